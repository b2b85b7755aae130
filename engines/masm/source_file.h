#pragma once
// The text of a source file. Mapped where the file allows it: its pages then come straight from
// the file cache, while a copy takes a fresh page of memory for every 4 KiB, which on a large
// source costs more than assembling it. Read where it does not (an empty file, a pipe).
#include <cstddef>
#include <string>
#include <string_view>

namespace masm {

class SourceFile {
public:
    SourceFile() = default;
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;
    ~SourceFile();

    // False when the file cannot be opened or read.
    bool open(const std::string& path);
    std::string_view text() const;

private:
    void* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    std::string read_;
};

} // namespace masm
