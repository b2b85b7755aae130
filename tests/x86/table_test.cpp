// Properties of the compiled instruction table that the decoder relies on.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "editor/extension_keywords.h"
#include "x86/assembler.h"
#include "x86/operand_kinds.h"
#include "x86/registers.h"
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

// The highlighter's keywords beyond its table name what the codec knows, and every mnemonic that
// only EVEX, XOP, 3DNow! or opmask forms have is among them.
TEST(InstructionTable, ExtensionKeywordsFollowTheTable)
{
    std::set<std::string> listed;
    std::istringstream words{std::string(extensionKeywords)};
    for (std::string w; words >> w;) {
        listed.insert(w);
        x86::Text t{w.data(), static_cast<std::uint32_t>(w.size())};
        EXPECT_TRUE(x86::isMnemonic(t) || x86::findRegister(t.data, t.size) != x86::Register::None) << w;
    }
    std::set<std::string> newOnly, older;
    for (std::uint32_t i = 0; i < x86::kFormCount; ++i) {
        const x86::Form& f = x86::kForms[i];
        bool opmask = false;
        for (unsigned k = 0; k < f.operandCount; ++k)
            opmask = opmask || x86::kOperandKinds[f.operands[k]].regs == x86::RegSet::Mask;
        bool extension = x86::isXopMap(f.map) || x86::isEvexMap(f.map) || f.map == x86::kMap3DNow || opmask;
        (extension ? newOnly : older).insert(x86::lowerMnemonicOf(f));
    }
    for (const std::string& m : newOnly)
        if (older.count(m) == 0)
            EXPECT_EQ(listed.count(m), 1u) << m;
}

} // namespace
