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

struct AssemblyResult {
    AssembledCode code;
    std::vector<Diagnostic> errors; // in line order; the code is only meaningful without errors
};

AssemblyResult assembleSource(std::string_view source);

} // namespace masm
