// Every form of the instruction table in every variant it has (operand size, register or memory,
// vector length), as a statement, the bytes it assembles to and the listing texts of those bytes in
// both styles, against the checked-in golden/forms.txt. A change to any encoding choice, a row
// moved so that another of two equally short forms wins included, shows in that file's diff.
// `make rebase-golden` writes the file anew from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "size_keywords.h"
#include "test_bytes.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/listing.h"
#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace {

constexpr std::uint32_t kAddress = 0x401000;

// How a memory operand's address is written: a base and a displacement, a number alone, an index
// alone with a displacement, or 16-bit registers.
enum class Address { BaseDisp, Absolute, IndexOnly, Word };

struct Variant {
    bool opSize16 = false;
    bool memory = false;
    unsigned vexL = 0;
    Address address = Address::BaseDisp;
};

std::string hexNumber(std::uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%Xh", v);
    return text[0] >= 'A' ? "0" + std::string(text) : std::string(text);
}

// A register of the set for the operand in place `i`: numbers that differ from place to place
// and that every set has (segment registers from DS on, control registers from CR2 on).
std::string registerFor(const x86::OperandKind& k, unsigned i, const Variant& v)
{
    x86::RegClass c = x86::resolveClass(k.regs, v.opSize16, v.vexL);
    unsigned number = k.loc == x86::Loc::Fixed ? k.fixed : i + 1;
    if (c == x86::RegClass::Segment && k.loc != x86::Loc::Fixed)
        number = 3 + i % 3;
    if (c == x86::RegClass::Control)
        number = 2 + i % 3;
    return x86::registerName(x86::makeRegister(c, number));
}

std::string operandText(const x86::Form& f, unsigned i, const Variant& v)
{
    const x86::OperandKind& k = x86::kOperandKinds[f.operands[i]];
    unsigned size = x86::resolveSize(k.size, v.opSize16, v.vexL);
    switch (k.loc) {
    case x86::Loc::Rm:
        if (!v.memory)
            return registerFor(k, i, v);
        if (k.vectorIndex != x86::RegSet::None) // the index differs from destination and mask
            return sizeKeyword(size) + std::string(v.address == Address::IndexOnly ? "[" : "[eax+") +
                   x86::registerName(x86::makeRegister(x86::resolveClass(k.vectorIndex, false, v.vexL), 7)) +
                   (v.address == Address::IndexOnly ? "*4+100h]" : "*4+10h]");
        switch (v.address) {
        case Address::BaseDisp: return sizeKeyword(size) + std::string("[eax+12h]");
        case Address::Absolute: return sizeKeyword(size) + std::string("[100h]");
        case Address::IndexOnly: return sizeKeyword(size) + std::string("[ecx*4+100h]");
        case Address::Word: return sizeKeyword(size) + std::string("[bx+si+12h]");
        }
        return "";
    case x86::Loc::Reg:
    case x86::Loc::OpReg:
    case x86::Loc::Vvvv:
    case x86::Loc::Is4:
    case x86::Loc::Fixed: return registerFor(k, i, v);
    case x86::Loc::Constant: return std::to_string(k.fixed);
    case x86::Loc::Imm:
        if (k.signExtended)
            return "-2";
        return hexNumber(size == 1 ? 0x12 : size == 2 ? 0x1234 : 0x12345678);
    case x86::Loc::Is4Low: return "3";
    case x86::Loc::Rel: return hexNumber(kAddress + (size == 1 ? 0x10 : 0x1000));
    case x86::Loc::Far: return "far 1234h:" + hexNumber(v.opSize16 ? 0x5678 : 0x12345678);
    case x86::Loc::Moffs: return sizeKeyword(size) + std::string("[12345678h]");
    case x86::Loc::StrSrc: // string instructions are written without operands; XLAT's table
        return std::string(sizeKeyword(size)) + "[" + x86::registerName(x86::makeRegister(x86::RegClass::Gpr32, k.fixed)) + "]";
    case x86::Loc::StrDst: break;
    }
    return "";
}

bool hasVectorIndex(const x86::Form& f)
{
    for (unsigned i = 0; i < f.operandCount; ++i)
        if (x86::kOperandKinds[f.operands[i]].vectorIndex != x86::RegSet::None)
            return true;
    return false;
}

std::string statementText(const x86::Form& f, const Variant& v)
{
    std::string text = x86::lowerMnemonicOf(f);
    if (x86::isStringForm(f))
        return text; // written without operands
    for (unsigned i = 0; i < f.operandCount; ++i) {
        text += (i == 0 ? " " : ", ") + operandText(f, i, v);
        if (i == 0 && x86::isEvexMap(f.map) && hasVectorIndex(f)) // an EVEX gather or scatter needs a mask
            text += "{k1}";
    }
    return text;
}

// The variants a form has: both operand sizes where a size follows it, a register and a memory
// operand where rm may be either, every vector length where VEX.L or EVEX.L'L chooses; and a
// memory operand also as a number alone, an index alone and 16-bit registers (a gather's or
// scatter's vector index also alone), where the usual one is a base and a displacement.
std::vector<Variant> variantsOf(const x86::Form& f)
{
    bool sized = false, rmRegister = false, rmMemory = false;
    for (unsigned i = 0; i < f.operandCount; ++i) {
        const x86::OperandKind& k = x86::kOperandKinds[f.operands[i]];
        sized = sized || k.regs == x86::RegSet::GprV || k.size == x86::kSizeV || k.size == x86::kSizeA ||
                k.size == x86::kSizeP;
        if (k.loc == x86::Loc::Rm) {
            rmRegister = k.access != x86::Access::MemOnly;
            rmMemory = k.access == x86::Access::RegOrMem || k.access == x86::Access::MemOnly;
        }
    }
    std::vector<bool> sizes = f.opSize == 16 ? std::vector<bool>{true}
                              : sized && f.opSize != 32 ? std::vector<bool>{false, true}
                                                        : std::vector<bool>{false};
    std::vector<bool> places = rmRegister && rmMemory ? std::vector<bool>{false, true} : std::vector<bool>{rmMemory};
    std::vector<unsigned> lengths = f.vexL == x86::kVexLBoth ? std::vector<unsigned>{0, 1}
                                    : std::vector<unsigned>{f.vexL <= 2 ? f.vexL : 0u};
    if (f.vexL == x86::kVexLBoth && x86::isEvexMap(f.map))
        lengths.push_back(2);
    std::vector<Address> addresses = {Address::BaseDisp};
    if (rmMemory && f.addrSize == x86::kAnyValue)
        addresses = hasVectorIndex(f) ? std::vector<Address>{Address::BaseDisp, Address::IndexOnly}
                                      : std::vector<Address>{Address::BaseDisp, Address::Absolute,
                                                             Address::IndexOnly, Address::Word};
    std::vector<Variant> out;
    for (bool word : sizes)
        for (bool memory : places)
            for (unsigned l : lengths)
                for (Address address : memory ? addresses : std::vector<Address>{Address::BaseDisp})
                    out.push_back({word, memory, l, address});
    return out;
}

// What tells this variant from the form's others: " o16 mem L1" and the like.
std::string variantName(const Variant& v, const std::vector<Variant>& all)
{
    bool sizes = false, places = false, lengths = false;
    for (const Variant& other : all) {
        sizes = sizes || other.opSize16 != v.opSize16;
        places = places || other.memory != v.memory;
        lengths = lengths || other.vexL != v.vexL;
    }
    std::string name;
    if (sizes)
        name += v.opSize16 ? " o16" : " o32";
    if (places)
        name += v.memory ? " mem" : " reg";
    if (lengths)
        name += " L" + std::to_string(v.vexL);
    static constexpr const char* kAddresses[] = {"", " absolute", " index", " a16"};
    return name + kAddresses[static_cast<unsigned>(v.address)];
}

std::string listed(const x86::Instruction& insn, const x86::ListingStyle& style)
{
    char text[x86::kMaxListingLineText];
    x86::formatListingLine(insn, style, text, sizeof text, nullptr);
    return text;
}

std::string goldenLine(const x86::Form& f, const Variant& v, const std::vector<Variant>& all)
{
    std::string statement = statementText(f, v);
    std::string line = x86::mnemonicOf(f);
    for (unsigned i = 0; i < f.operandCount; ++i)
        line += (i == 0 ? " " : ",") + std::string(x86::kOperandKinds[f.operands[i]].name);
    line += variantName(v, all) + " | " + statement + " | ";
    auto r = x86::assembleStatement(x86::makeText(statement.c_str()), kAddress, x86::kMasmDialect, {});
    if (!r.ok)
        return line + "error: column " + std::to_string(r.error.column) + ": " + r.error.message;
    x86::Instruction insn;
    x86::decode(r.encoding.bytes, r.encoding.length, kAddress, insn);
    return line + hexOf(r.encoding.bytes, r.encoding.length) + " | " + listed(insn, x86::kBuiltinListing) + " | " +
           listed(insn, x86::kBeaListing);
}

std::vector<std::string> goldenLines()
{
    std::vector<std::string> lines;
    for (std::uint32_t i = 0; i < x86::kFormCount; ++i) {
        const x86::Form& f = x86::kForms[i];
        const auto variants = variantsOf(f);
        for (const Variant& v : variants)
            lines.push_back(goldenLine(f, v, variants));
    }
    return lines;
}

std::vector<std::string> fileLines(const char* path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(GoldenForms, EveryFormAndVariantEncodesAndListsAsRecorded)
{
    const auto lines = goldenLines();
    if (std::getenv("KODREL_REBASE_GOLDEN") != nullptr) {
        std::ofstream out(KODREL_GOLDEN_FORMS);
        for (const auto& line : lines)
            out << line << '\n';
        std::printf("wrote %zu lines to %s\n", lines.size(), KODREL_GOLDEN_FORMS);
        return;
    }
    const auto recorded = fileLines(KODREL_GOLDEN_FORMS);
    ASSERT_FALSE(recorded.empty()) << KODREL_GOLDEN_FORMS << " is missing";
    if (lines == recorded)
        return;
    // What changed, as a diff would show it: the lines only one side has, in order.
    std::multiset<std::string> now(lines.begin(), lines.end()), then(recorded.begin(), recorded.end());
    std::string report;
    unsigned shown = 0;
    for (const auto& line : recorded)
        if (now.count(line) < then.count(line) && shown++ < 20)
            report += "\n  - " + line;
    for (const auto& line : lines)
        if (then.count(line) < now.count(line) && shown++ < 20)
            report += "\n  + " + line;
    ADD_FAILURE() << "the table's encodings differ from " << KODREL_GOLDEN_FORMS
                  << " (- recorded, + now; if the change is meant, `make rebase-golden` and review its diff):"
                  << report;
}

} // namespace
