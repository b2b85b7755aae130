#pragma once
// The second disassembler's listing: _Disasm@4 of BeaEngine.dll, called in the sandbox
// instruction by instruction. Where the engine's text is the codec's text of the instruction the
// codec decodes there, the line is built from the codec's record of it, numbered from the first
// listed byte as the built-in listing is, so that its branch targets are offsets from there.
#include "bytelist/byte_list.h"
#include "platform/progress.h"
#include "platform/sandbox32.h"
#include "x86/code_origin.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// One listed instruction, as the listing reports it.
struct BeaListedLine {
    std::uint32_t address = 0;  // its first byte's, in the engine's numbering
    std::uint32_t length = 1;   // its bytes
    // The line: the codec's text of its record in the engine's style, "dword ptr " left out
    // where the text says the size without it; a data line where that text would not read back;
    // the text of an engine that reads the bytes otherwise as the engine wrote it.
    std::string text;
};

using BeaListingReport = std::function<void(const BeaListedLine& line)>;

// Lists `bytes` with the _Disasm@4 at sandbox address `disasm`, reporting one line per listed
// instruction. A position the engine does not decode, and an instruction that would run past the
// last byte, are listed as one data byte ("db 0E8h") and the listing goes on at the next byte.
// nullopt when the listing reached the last byte; otherwise why it stopped early: the engine
// returned 0 (at which byte), the call failed, or the sandbox is full. `progress`, when given, is told the bytes listed before
// each instruction; when it returns false the listing ends there, as at the last byte. The lines
// number the bytes from `origin`, the address of the first.
std::optional<std::string> beaEngineListing(Sandbox32& sandbox, std::uint32_t disasm, const ByteList& bytes,
                                            const BeaListingReport& report, const Progress& progress = {},
                                            const x86::CodeOrigin& origin = {});

// What the listing builds across its reports. The program keeps one for its whole run and the
// disassemble command empties it before every listing, so a listing never continues another.
struct BeaListingTexts {
    std::string listing; // every line so far, each ended by "\r\n"
};

// The disassemble command's handling of a report: appends the line to the listing. Returns the
// line, "\r\n" included.
std::string appendListingLine(BeaListingTexts& texts, const BeaListedLine& line);
