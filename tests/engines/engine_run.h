#pragma once
// Runs the MASM engine on a source in a fresh directory of its own and collects what it leaves.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EngineRun {
    int exitStatus = -1;
    std::string output;                             // what it printed
    std::optional<std::vector<std::uint8_t>> object; // "test.obj", when written
    std::string listing;                             // objdump -dr of the object, when written
};

enum class SourcePath { Relative, Absolute };

// The source is written to "test.asm" as bytes; `arguments` come before the file's name, given as
// "test.asm" or as its absolute path. The directory is removed before the result is returned.
EngineRun runEngine(std::string_view source, const std::vector<std::string>& arguments = {"/c", "/coff"},
                    SourcePath path = SourcePath::Relative);

// The object's code: the raw data of its first section.
std::vector<std::uint8_t> codeOf(const std::vector<std::uint8_t>& object);

// A source as the program writes it around the given statements (lines joined by CR LF).
std::string programSource(std::string_view statements);
