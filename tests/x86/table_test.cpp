// Properties of the compiled instruction table that the decoder relies on.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "editor/extension_keywords.h"
#include "x86/assembler.h"
#include "x86/instruction_rows.h"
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

// The extensions the highlighter's own keyword table predates, by the CPU column of the rows.
bool newerExtension(const std::string& cpu)
{
    static const std::set<std::string> kNewer = {"XOP",     "FMA4",      "TBM",    "LWP",    "3DNOW",
                                                 "3DNOWA",  "PADLOCK",   "KEYLOCKER", "ENQCMD", "PTWRITE",
                                                 "AVXNECONVERT", "AVXVNNIINT8", "MPX", "AVXIFMA", "RAOINT"};
    return cpu.rfind("AVX512", 0) == 0 || kNewer.count(cpu) != 0;
}

// The highlighter's keywords beyond its table name what the codec knows, and every mnemonic that
// only rows of those newer extensions have is among them.
TEST(InstructionTable, ExtensionKeywordsFollowTheTable)
{
    std::set<std::string> listed;
    std::istringstream words{std::string(extensionKeywords) + " " + std::string(encodingKeywords)};
    for (std::string w; words >> w;) {
        listed.insert(w);
        x86::Text t{w.data(), static_cast<std::uint32_t>(w.size())};
        EXPECT_TRUE(x86::isMnemonic(t) || x86::findRegister(t.data, t.size) != x86::Register::None) << w;
    }
    // MNEMONIC | OPCODE | OPERANDS | CPU ...: the rows as written.
    std::set<std::string> newOnly, older;
    std::istringstream rows{std::string(x86::kInstructionRows)};
    for (std::string row; std::getline(rows, row);) {
        std::istringstream columns{row};
        std::string mnemonic, opcode, operands, cpu;
        if (row.empty() || row[0] == '#' || !std::getline(columns, mnemonic, '|') || !std::getline(columns, opcode, '|') ||
            !std::getline(columns, operands, '|') || !(columns >> cpu))
            continue;
        std::istringstream name{mnemonic};
        name >> mnemonic;
        for (char& c : mnemonic)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        (newerExtension(cpu) ? newOnly : older).insert(mnemonic);
    }
    EXPECT_GT(newOnly.size(), 500u);
    for (const std::string& m : newOnly) {
        if (older.count(m) == 0) {
            EXPECT_EQ(listed.count(m), 1u) << m;
        }
    }
}

} // namespace
