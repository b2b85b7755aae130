/*
 * Gives a file's text through a read-only private mapping when the file is regular and not empty,
 * and otherwise through a copy read in 64 KiB chunks; text() views the mapping while one exists,
 * else the copy.
 */
#include "source_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace masm {

namespace {

bool readAll(int file, std::string& text)
{
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file, chunk, sizeof chunk);
        if (n == 0)
            return true;
        if (n < 0)
            return false;
        text.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace

SourceFile::~SourceFile()
{
    if (mapped_)
        ::munmap(mapped_, mappedSize_);
}

bool SourceFile::open(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<size_t>(status.st_size);
        if (void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0); at != MAP_FAILED) {
            mapped_ = at;
            mappedSize_ = size;
        }
    }
    // The descriptor is closed on both paths, since the mapping stays valid without it; only a
    // file that could not be mapped is read into read_.
    const bool ok = mapped_ || readAll(file, read_);
    ::close(file);
    return ok;
}

std::string_view SourceFile::text() const
{
    return mapped_ ? std::string_view(static_cast<const char*>(mapped_), mappedSize_) : std::string_view(read_);
}

} // namespace masm
