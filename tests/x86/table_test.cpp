// Properties of the compiled instruction table that the decoder relies on.
#include <gtest/gtest.h>

#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace {

TEST(InstructionTable, FormsOfOneOpcodeAgreeOnModrm)
{
    // The decoder reads ModRM before it knows which form matches.
    for (unsigned map = 0; map < x86::kMapCount; ++map)
        for (unsigned op = 0; op < 256; ++op) {
            x86::FormRange r = x86::formsForOpcode(map, op);
            for (std::uint32_t i = 1; i < r.count; ++i)
                EXPECT_EQ(x86::kForms[r.first[i]].modrm == x86::ModrmUse::None,
                          x86::kForms[r.first[0]].modrm == x86::ModrmUse::None)
                    << x86::mnemonicOf(x86::kForms[r.first[i]]) << " map " << map << " op " << op;
        }
}

TEST(InstructionTable, OneByteMapIsComplete)
{
    // Apart from prefixes and the escapes, every one-byte opcode names an instruction.
    for (unsigned op = 0; op < 256; ++op) {
        bool prefixOrEscape = op == 0x0F || op == 0x26 || op == 0x2E || op == 0x36 || op == 0x3E ||
                              (op >= 0x64 && op <= 0x67) || op == 0xF0 || op == 0xF2 || op == 0xF3;
        EXPECT_EQ(x86::formsForOpcode(x86::kMapOne, op).count == 0, prefixOrEscape) << std::hex << op;
    }
}

TEST(InstructionTable, MnemonicLookupFindsEveryForm)
{
    for (std::uint32_t i = 0; i < x86::kFormCount; ++i) {
        const char* name = x86::mnemonicOf(x86::kForms[i]);
        std::uint32_t n = 0;
        while (name[n] != 0)
            ++n;
        x86::FormRange r = x86::formsNamed(name, n);
        bool found = false;
        for (std::uint32_t k = 0; k < r.count; ++k)
            found = found || r.first[k] == i;
        EXPECT_TRUE(found) << name;
    }
}

} // namespace
