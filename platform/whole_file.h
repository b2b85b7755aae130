#pragma once
// Whole files as byte strings: the run files of the assembler and the system libraries.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a read of a stream or file of unknown length gave.
struct BoundedRead {
    enum class Status { Read, TooLarge, Failed };
    Status status = Status::Failed;
    std::string bytes; // Read: all of them
    int error = 0;     // Failed: the errno of the read
};

// Reads `fd` to its end, but takes no more than `limit` bytes: TooLarge as soon as there is more,
// without reading on, so that an endless input (/dev/zero, a pipe that never ends) is refused
// rather than filling the memory. `expectedSize`, when known, is room taken up front.
BoundedRead readAtMost(int fd, std::size_t limit, std::size_t expectedSize = 0);

// nullopt when the file cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path);

// Creates or replaces the file; false when it cannot be written completely.
bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

enum class NewFileMode { Plain, Executable };

// Creates a file that does not exist yet (it fails when the name exists, so no one else's file is
// ever replaced); an Executable one can be run by its owner. False when the name exists, or when
// the file cannot be written completely (it is then removed again).
bool createNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, NewFileMode mode);
// The same with the bytes of `parts` one after another.
bool createNewFile(const std::filesystem::path& path, std::span<const std::span<const std::uint8_t>> parts,
                   NewFileMode mode);
