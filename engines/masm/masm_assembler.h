#pragma once
// MASM source to the code of one section: labels, procedures, equates, data, alignment, and every
// instruction of the x86 codec. Jump sizes are found by assembling the source again until no
// label moves, every jump starting short.
#include "diagnostics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace masm {

struct CodeLabel {
    std::string name;
    std::uint32_t offset = 0;
    bool isPublic = false;   // "name::" and procedures
    bool isProcedure = false;
};

struct AssembledCode {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> relocations; // offsets of 32-bit fields holding a section offset
    std::vector<CodeLabel> labels;
    std::uint32_t alignment = 16;           // the largest alignment the code asks for
};

// Where one source line's code lies in the section. A line with an error takes no bytes, so the
// lines after it keep the offsets they would have without it.
struct LineSpan {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool placed = false; // a label, an instruction or data: the line has a place in the code
};

struct AssemblyResult {
    AssembledCode code;
    std::vector<Diagnostic> errors; // in line order; the code is only meaningful without errors
    std::vector<LineSpan> lines;    // one per source line, line 1 first
};

// The code placed from `origin`: the address of its first byte, which relative branches to numbers,
// "$" and the labels' values count from. The section's offsets (the lines', the labels', the
// relocations') still count from 0.
AssemblyResult assembleSource(std::string_view source, std::uint32_t origin = 0);

} // namespace masm
