#include "whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeNewOrReplaced(const std::filesystem::path& path, std::span<const std::span<const std::uint8_t>> parts,
                        int flags, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode);
    if (fd < 0)
        return false;
    bool written = true;
    for (const auto part : parts)
        written = written && writeAll(fd, part);
    const bool closed = ::close(fd) == 0;
    // A new file that could not be written whole is ours to take back.
    if ((flags & O_EXCL) && !(written && closed))
        ::unlink(path.c_str());
    return written && closed;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // Room for the file at its size, so that a large one is not copied as it grows.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(static_cast<size_t>(status.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return writeNewOrReplaced(path, std::span(&bytes, 1), O_TRUNC, 0644);
}

bool createNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, NewFileMode mode)
{
    return createNewFile(path, std::span(&bytes, 1), mode);
}

bool createNewFile(const std::filesystem::path& path, std::span<const std::span<const std::uint8_t>> parts,
                   NewFileMode mode)
{
    return writeNewOrReplaced(path, parts, O_EXCL, mode == NewFileMode::Executable ? 0755 : 0644);
}
