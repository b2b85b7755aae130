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
#include <string_view>

// What the listing builds across its reports. The program keeps one for its whole run and the
// disassemble command empties it before every listing, so a listing never continues another.
struct BeaListingTexts {
    std::string listing;      // every line so far, each ended by "\r\n"
    std::string addresses;    // every address text reported so far, each ended by "\r\n"
    std::uint32_t base = 0;   // the address of the first listed byte, set by the first report
};

// One report per listed instruction: the address just past it (eight hexadecimal digits), its
// text, and its bytes in the hexadecimal byte list form ("8B EC").
using BeaListingReport =
    std::function<void(const std::string& address, const std::string& instruction, const std::string& bytes)>;

// Lists `bytes` with the _Disasm@4 at sandbox address `disasm`. A position the engine does not
// decode, and an instruction that would run past the last byte, are listed as one data byte
// ("db 0E8h") and the listing goes on at the next byte; a result of 0 ends it. nullopt when the
// listing ended so; otherwise why it stopped early (the call failed, or the sandbox is full).
// `progress`, when given, is told the bytes listed before each instruction; when it returns
// false the listing ends there, as at the last byte.
std::optional<std::string> beaEngineListing(Sandbox32& sandbox, std::uint32_t disasm, const ByteList& bytes,
                                            const BeaListingReport& report, const Progress& progress = {});

// The disassemble command's handling of a report: records the address, rewrites the target of
// a relative branch or call (known from the bytes themselves) into an offset from the first
// listed byte, and appends the line to the listing. Returns the line, "\r\n" included.
std::string appendListingLine(BeaListingTexts& texts, std::string_view address, std::string_view instruction,
                              std::string_view bytes);
