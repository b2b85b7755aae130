#include "whole_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

#include <fcntl.h>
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

bool writeNewOrReplaced(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, int flags,
                        mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    // A new file that could not be written whole is ours to take back.
    if ((flags & O_EXCL) && !(written && closed))
        ::unlink(path.c_str());
    return written && closed;
}

} // namespace

BoundedRead readAtMost(int fd, std::size_t limit, std::size_t expectedSize)
{
    // The input is read into pieces, joined once at its end: an input that turns out too large
    // costs no copy, and no piece is cleared before it is read into.
    struct Piece {
        std::unique_ptr<char[]> bytes;
        std::size_t room = 0;
        std::size_t filled = 0;
    };
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::vector<Piece> pieces;
    std::size_t total = 0;
    BoundedRead read;
    for (;;) {
        if (pieces.empty() || pieces.back().filled == pieces.back().room) {
            // One byte past the limit, or past the expected size, tells a full input from a larger one.
            const std::size_t room = std::min(pieces.empty() && expectedSize > 0 ? expectedSize + 1 : kPiece,
                                              limit - total + 1);
            pieces.push_back({std::make_unique_for_overwrite<char[]>(room), room, 0});
        }
        Piece& piece = pieces.back();
        const ssize_t n = ::read(fd, piece.bytes.get() + piece.filled, piece.room - piece.filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.error = errno;
            return read;
        }
        if (n == 0)
            break;
        piece.filled += static_cast<std::size_t>(n);
        total += static_cast<std::size_t>(n);
        if (total > limit) {
            read.status = BoundedRead::Status::TooLarge;
            return read;
        }
    }
    read.bytes.reserve(total);
    for (const Piece& piece : pieces)
        read.bytes.append(piece.bytes.get(), piece.filled);
    read.status = BoundedRead::Status::Read;
    return read;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    BoundedRead read = readAtMost(fd, std::numeric_limits<std::size_t>::max() - 1);
    ::close(fd);
    if (read.status != BoundedRead::Status::Read)
        return std::nullopt;
    return std::vector<std::uint8_t>(read.bytes.begin(), read.bytes.end());
}

bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return writeNewOrReplaced(path, bytes, O_TRUNC, 0644);
}

bool createNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, NewFileMode mode)
{
    return writeNewOrReplaced(path, bytes, O_EXCL, mode == NewFileMode::Executable ? 0755 : 0644);
}
