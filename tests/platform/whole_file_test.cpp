// Reading a stream to its end, but no further than a limit.
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// What readAtMost gives for `bytes` arriving through a pipe, written in pieces of `piece` bytes.
BoundedRead readThroughPipe(const std::string& bytes, std::size_t limit, std::size_t piece)
{
    // A pipe lets the test choose how the bytes arrive: a writer thread feeds the write end in
    // pieces while readAtMost drains the read end here, so the read must join pieces and may see
    // short ones.
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    std::thread writer([&] {
        // Pieces are `piece` bytes except the last: 11 bytes in pieces of 4 go as 4, 4 and 3. An
        // empty string writes nothing and only closes, which the reader sees as the end.
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            if (::write(fds[1], bytes.data() + at, std::min(piece, bytes.size() - at)) < 0)
                break; // the reader stopped reading
        ::close(fds[1]);
    });
    BoundedRead read = readAtMost(fds[0], limit);
    ::close(fds[0]);
    // Joined only after the read end is closed, so a writer still holding bytes when the reader
    // stopped at its limit gets a failed write and leaves through its break instead of blocking.
    writer.join();
    return read;
}

} // namespace

TEST(ReadAtMost, TakesUpToTheLimitAndRefusesMore)
{
    // Each size sits at the limit or one past it, sent in single bytes or in one piece, so the
    // limit is inclusive either way: 10 bytes under a limit of 10 are read, 11 are refused.
    const struct {
        std::size_t size;
        std::size_t limit;
        std::size_t piece;
        BoundedRead::Status status;
    } cases[] = {
        {0, 10, 1, BoundedRead::Status::Read},
        {10, 10, 1, BoundedRead::Status::Read},
        {10, 10, 10, BoundedRead::Status::Read},
        {11, 10, 11, BoundedRead::Status::TooLarge},
        {11, 10, 1, BoundedRead::Status::TooLarge},
        {200000, 200000, 4096, BoundedRead::Status::Read},
        {200001, 200000, 65536, BoundedRead::Status::TooLarge},
    };
    for (const auto& c : cases) {
        // i * 7 cut to a char changes from byte to byte and includes zero, so a lost, doubled or
        // reordered piece changes the string compared below.
        std::string bytes(c.size, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7);
        const BoundedRead read = readThroughPipe(bytes, c.limit, c.piece);
        EXPECT_EQ(read.status, c.status) << c.size << " " << c.limit;
        // A refused read carries no bytes at all, not the part taken before the limit.
        EXPECT_EQ(read.bytes, c.status == BoundedRead::Status::Read ? bytes : std::string()) << c.size;
    }
}

TEST(ReadAtMost, AnEndlessInputIsRefusedAtTheLimitAndAReadErrorIsTold)
{
    const int zero = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    // /dev/zero never reaches an end, so only the limit, 1 << 20 = 1048576 bytes, can stop the
    // read.
    EXPECT_EQ(readAtMost(zero, 1 << 20).status, BoundedRead::Status::TooLarge);
    ::close(zero);

    const int writeOnly = ::open("/dev/null", O_WRONLY);
    // A write-only descriptor cannot be read: the failure comes back as Failed, with the read's
    // errno, EBADF, in error.
    const BoundedRead failed = readAtMost(writeOnly, 10);
    EXPECT_EQ(failed.status, BoundedRead::Status::Failed);
    EXPECT_EQ(failed.error, EBADF);
    ::close(writeOnly);
}
