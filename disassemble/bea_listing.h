#pragma once
// The second disassembler's listing: _Disasm@4 of BeaEngine.dll, called in the sandbox
// instruction by instruction, each text cleaned up and its branch target rewritten as an offset
// from the first listed byte, the numbering the built-in listing uses.
#include "bytelist/byte_list.h"
#include "platform/progress.h"
#include "platform/sandbox32.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// One listed instruction, as the listing reports it.
struct BeaListedLine {
    std::uint32_t address = 0;  // its first byte's, in the engine's numbering
    std::uint32_t length = 1;   // its bytes
    std::string text;           // the engine's text, cleaned up, or a data line
    std::optional<std::uint32_t> target;  // the target of a relative branch or call, from its bytes
};

using BeaListingReport = std::function<void(const BeaListedLine& line)>;

// Lists `bytes` with the _Disasm@4 at sandbox address `disasm`, reporting one line per listed
// instruction. A position the engine does not decode, and an instruction that would run past the
// last byte, are listed as one data byte ("db 0E8h") and the listing goes on at the next byte.
// nullopt when the listing reached the last byte; otherwise why it stopped early: the engine
// returned 0 (at which byte), the call failed, or the sandbox is full. `progress`, when given, is told the bytes listed before
// each instruction; when it returns false the listing ends there, as at the last byte.
std::optional<std::string> beaEngineListing(Sandbox32& sandbox, std::uint32_t disasm, const ByteList& bytes,
                                            const BeaListingReport& report, const Progress& progress = {});

// What the listing builds across its reports. The program keeps one for its whole run and the
// disassemble command empties it before every listing, so a listing never continues another.
struct BeaListingTexts {
    std::string listing;                // every line so far, each ended by "\r\n"
    std::optional<std::uint32_t> base;  // the address of the first listed byte, from the first line
};

// The disassemble command's handling of a report: rewrites the target of a relative branch or
// call into an offset from the first listed byte and appends the line to the listing. Returns
// the line, "\r\n" included.
std::string appendListingLine(BeaListingTexts& texts, const BeaListedLine& line);
