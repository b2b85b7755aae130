#include "whole_file.h"

#include <algorithm>
#include <cerrno>
#include <memory>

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

BoundedRead readAtMost(int fd, std::size_t limit, std::size_t expectedSize)
{
    // The first piece is the text itself, room for the expected size: a file of known size is read
    // straight into it. More goes into pieces of its own, joined once at the end, so that an input
    // that turns out too large costs no copy and no piece is cleared before it is read into.
    struct Piece {
        std::unique_ptr<char[]> owned;
        char* bytes = nullptr;
        std::size_t room = 0;
        std::size_t filled = 0;
    };
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    BoundedRead read;
    // One byte past the limit, or past the expected size, tells a full input from a larger one.
    read.bytes.resize(std::min(expectedSize > 0 ? expectedSize + 1 : kPiece, limit + 1));
    std::vector<Piece> pieces;
    pieces.push_back({nullptr, read.bytes.data(), read.bytes.size(), 0});
    std::size_t total = 0;
    for (;;) {
        if (pieces.back().filled == pieces.back().room) {
            const std::size_t room = std::min(kPiece, limit - total + 1);
            auto owned = std::make_unique_for_overwrite<char[]>(room);
            char* bytes = owned.get();
            pieces.push_back({std::move(owned), bytes, room, 0});
        }
        Piece& piece = pieces.back();
        const ssize_t n = ::read(fd, piece.bytes + piece.filled, piece.room - piece.filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || total + static_cast<std::size_t>(n) > limit) {
            read.status = n < 0 ? BoundedRead::Status::Failed : BoundedRead::Status::TooLarge;
            read.error = n < 0 ? errno : 0;
            read.bytes = std::string();
            return read;
        }
        if (n == 0)
            break;
        piece.filled += static_cast<std::size_t>(n);
        total += static_cast<std::size_t>(n);
    }
    read.bytes.resize(pieces.front().filled);
    read.bytes.reserve(total);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        read.bytes.append(pieces[i].bytes, pieces[i].filled);
    read.status = BoundedRead::Status::Read;
    return read;
}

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
