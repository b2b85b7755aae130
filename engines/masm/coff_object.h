#pragma once
// The i386 COFF object the engine writes: one section, ".text", with the code, its DIR32
// relocations against the section symbol (the field holds the label's offset, the linker adds
// the section's address), a symbol table with the file, the section and the labels.
#include "masm_assembler.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace masm {

std::vector<std::uint8_t> coffObject(const AssembledCode& code, std::string_view sourceFileName);

} // namespace masm
