#pragma once
// One command of kodrel-cli: its usage, its options and what runs it. The tool's exit statuses
// are those of every command-line program: 0 done, 1 an input rejected or a file not read (the
// message on standard error, nothing on standard output), 2 a wrong command line.
#include "cli/command_line.h"
#include "x86/mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kExitDone = 0;
inline constexpr int kExitRejected = 1;
inline constexpr int kExitUsage = 2;

struct CliCommand {
    std::string_view name;
    std::string_view synopsis;    // after "kodrel-cli ": "asm [--engine masm|builtin] [--hex] [FILE]"
    std::string_view description; // lines that follow the synopsis in --help
    std::vector<OptionRule> options;
    int (*run)(const Arguments& arguments);
};

// The named file's bytes, or standard input's without a file or for "-"; nullopt after the
// message on standard error when it cannot be read (missing, a directory, not permitted) or holds
// more than 256 MiB; a pipe or a FIFO is read to its end like a file.
std::optional<std::string> readInput(const std::optional<std::string>& file);

// The input as a user would paste it into the window: code page 936, and a file's final line
// break is not part of it.
std::string pastedText(std::string utf8);

// `cp936Text` on standard output in UTF-8, ended by a line break when it has none.
void printText(const std::string& cp936Text);

// "kodrel-cli: " + message on standard error; returns kExitRejected.
int reject(const std::string& message);

// Hexadecimal, with or without "0x".
std::optional<std::uint64_t> parseHex(std::string s);

// --bits 16|32|64: the mode of the code a command reads or writes.
inline const OptionRule kBitsOption{"--bits", OptionRule::Kind::Choice, {"32", "16", "64"}};
// The mode --bits names, 32-bit code without it.
x86::Mode codeMode(const Arguments& arguments);

// --address HEX, 0 without it; nullopt after the message on standard error when it is not a
// number or does not fit the mode's addresses (32 bits, 64 in 64-bit code).
std::optional<std::uint64_t> startAddress(const Arguments& arguments, x86::Mode mode = x86::Mode::Bits32);

// The text with every lone LF or lone CR made CR LF (x86/text_lines.h): the editor's lines end with
// CR LF, a script's with LF. A text whose lines all end with CR LF is kept as it is, not copied.
std::string withCrLf(std::string text);
