// Our encoder against NASM: one statement per table form (register and memory variants), the
// bytes compared where both pick the shortest form, and Zydis decoding our bytes to the same
// instruction as NASM's where the two choose different, equally short encodings.
#include <gtest/gtest.h>

#include "tests/x86/size_keywords.h"

#include <Zydis/Zydis.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "zydis_reference.h"
#include "x86/assembler.h"
#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace {

struct Statement {
    std::string ours;  // MASM dialect
    std::string nasm;
};

struct Sample {
    std::string ours, nasm;
};

// Maps a byte size to NASM's size keyword with its trailing space, so it can be put straight
// before a bracketed address; any other size, 0 included, gives an empty prefix.
const char* nasmSize(unsigned size)
{
    switch (size) {
    case 1: return "byte ";
    case 2: return "word ";
    case 4: return "dword ";
    case 8: return "qword ";
    case 10: return "tword ";
    case 16: return "oword ";
    case 32: return "yword ";
    case 64: return "zword ";
    default: return "";
    }
}

// Passes the sample's operand-size choice (word) and vector-length choice (length) through to
// x86::resolveSize, so a kind's size code becomes bytes the same way the table does.
unsigned resolve(std::uint8_t code, bool word, unsigned length) { return x86::resolveSize(code, word, length); }

// Names register n of a set as both assemblers spell it. Sets with fewer than eight registers wrap
// n: segments modulo 6, debug and bound registers modulo 4, and control registers give cr0 for
// even n and cr3 for odd n. GprV follows word; VecL and HalfVecL follow length, so length 1 gives
// ymm for VecL and xmm for HalfVecL. None gives an empty string, which callers read as an operand
// that cannot be written.
std::string registerOf(x86::RegSet set, unsigned n, bool word, unsigned length)
{
    static const char* const kGpr8[] = {"al", "cl", "dl", "bl", "ah", "ch", "dh", "bh"};
    static const char* const kGpr16[] = {"ax", "cx", "dx", "bx", "sp", "bp", "si", "di"};
    static const char* const kGpr32[] = {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"};
    static const char* const kSeg[] = {"es", "cs", "ss", "ds", "fs", "gs"};
    switch (set) {
    case x86::RegSet::Gpr8: return kGpr8[n];
    case x86::RegSet::Gpr16: return kGpr16[n];
    case x86::RegSet::Gpr32: return kGpr32[n];
    case x86::RegSet::GprV: return word ? kGpr16[n] : kGpr32[n];
    case x86::RegSet::Seg: return kSeg[n % 6];
    case x86::RegSet::Cr: return "cr" + std::to_string(n % 2 == 0 ? 0 : 3);
    case x86::RegSet::Dr: return "dr" + std::to_string(n % 4);
    case x86::RegSet::St: return "st" + std::to_string(n);
    case x86::RegSet::Mmx: return "mm" + std::to_string(n);
    case x86::RegSet::Xmm: return "xmm" + std::to_string(n);
    case x86::RegSet::Ymm: return "ymm" + std::to_string(n);
    case x86::RegSet::Zmm: return "zmm" + std::to_string(n);
    case x86::RegSet::Mask: return "k" + std::to_string(n);
    case x86::RegSet::Bound: return "bnd" + std::to_string(n % 4);
    case x86::RegSet::VecL: return (length == 0 ? "xmm" : length == 1 ? "ymm" : "zmm") + std::to_string(n);
    case x86::RegSet::HalfVecL: return (length < 2 ? "xmm" : "ymm") + std::to_string(n);
    case x86::RegSet::None: break;
    }
    return "";
}

// One operand of the form as both assemblers write it; false when it cannot be written.
bool sample(const x86::OperandKind& k, unsigned index, bool memory, bool word, unsigned length, bool far,
            Sample& s)
{
    unsigned n = index + 1; // distinct registers per operand
    // Resolved once here for the memory, immediate and moffs cases below.
    unsigned size = resolve(k.size, word, length);
    // Writes both texts at once; the two differ only for the x87 stack, which NASM writes st3 and
    // MASM st(3).
    auto reg = [&](x86::RegSet set, unsigned number) {
        std::string r = registerOf(set, number, word, length);
        s.nasm = r;
        s.ours = set == x86::RegSet::St ? "st(" + std::to_string(number) + ")" : r;
    };
    switch (k.loc) {
    case x86::Loc::Rm:
        // Memory is used only in the memory variant and only when the kind accepts memory;
        // register-only kinds fall through to the register case. Every memory operand uses the
        // same address, with a base, a scaled index and a displacement.
        if (memory && k.access != x86::Access::RegOnly && k.access != x86::Access::RegAnyMod) {
            // A kind with neither a register set nor a size code gets no size keyword in either
            // dialect.
            s.nasm = std::string(nasmSize(k.regs == x86::RegSet::None && k.size == 0 ? 0 : size)) + "[ebx+esi*4+0x12]";
            s.ours = std::string(sizeKeyword(k.regs == x86::RegSet::None && k.size == 0 ? 0 : size)) + "[ebx+esi*4+12h]";
            if (k.vectorIndex != x86::RegSet::None) { // a gather's vector index
                // The index is register 5 of the kind's vector set, chosen by length; a VecL index
                // at length 1 is ymm5.
                std::string index = registerOf(k.vectorIndex, 5, word, length);
                s.nasm = "[ebx+" + index + "*4+0x12]";
                s.ours = std::string(sizeKeyword(size)) + "[ebx+" + index + "*4+12h]";
            } else if (k.size == x86::kSizeP && far) { // CALL/JMP through a far pointer
                s.nasm = "far [ebx+esi*4+0x12]";
                // With 16-bit operand size a far pointer is a 2-byte offset plus a 2-byte
                // selector, 4 bytes in all, so MASM says dword; otherwise it is 4 plus 2, 6 bytes,
                // fword.
                s.ours = std::string(word ? "dword" : "fword") + " ptr [ebx+esi*4+12h]";
            } else if (size == 6 || k.size == x86::kSizeP || k.size == x86::kSizeA) { // NASM writes no size here
                s.nasm = "[ebx+esi*4+0x12]";
                s.ours = "[ebx+esi*4+12h]";
            }
            return true;
        }
        // The register variant of an r/m operand is shifted by three from the numbering used for
        // Reg, so the two ModRM fields usually differ: an r/m operand at index 0 gets register 4
        // while a Reg at index 1 gets register 2.
        reg(k.regs, (n + 3) % 8);
        return !s.nasm.empty();
    case x86::Loc::Reg:
    case x86::Loc::OpReg:
    case x86::Loc::Vvvv:
    // These take register (index + 1) mod 8, so the operand at index 2 gets register 3.
    case x86::Loc::Is4: reg(k.regs, n % 8); return !s.nasm.empty();
    // Names the kind's own register number and always counts as writable.
    case x86::Loc::Fixed: reg(k.regs, k.fixed); return true;
    case x86::Loc::Constant: s.ours = s.nasm = std::to_string(k.fixed); return true;
    case x86::Loc::Imm: {
        // The value fills the operand's width: 0x12 for a byte, 0x1234 for a word, 0x12345678
        // otherwise; a byte kind with a nonzero fixed value takes 8. MASM hex starts with a digit
        // and ends in h, so 0x12 is written "012h" and 0x12345678 "012345678h".
        unsigned v = size == 1 ? (k.fixed != 0 ? 8 : 0x12) : size == 2 ? 0x1234 : 0x12345678;
        char o[32], a[32];
        std::snprintf(o, sizeof o, "0%Xh", v);
        std::snprintf(a, sizeof a, "0x%X", v);
        s.ours = o;
        s.nasm = a;
        return true;
    }
    case x86::Loc::Is4Low: s.ours = s.nasm = "3"; return true;
    // Targets are relative to the statement's own address ($): a byte-sized kind jumps 0x10 ahead
    // as short, others 0x1000 ahead as near, which needs a full displacement.
    case x86::Loc::Rel:
        s.ours = k.size == 1 ? "short $+10h" : "$+1000h";
        s.nasm = k.size == 1 ? "short $+0x10" : "near $+0x1000";
        return true;
    // A direct far pointer with selector 8 and offset 0x12345678; NASM takes selector:offset with
    // no keyword.
    case x86::Loc::Far: s.ours = "far 8:12345678h"; s.nasm = "0x8:0x12345678"; return true;
    case x86::Loc::Moffs:
        s.ours = std::string(sizeKeyword(size)) + "[12345678h]";
        s.nasm = std::string(nasmSize(size)) + "[0x12345678]";
        return true;
    case x86::Loc::StrSrc:
    // Returning false drops the whole statement. Forms flagged for REP or REPE never get here,
    // because their operands are not sampled at all.
    case x86::Loc::StrDst: return false;
    }
    return false;
}

// True when any operand of the form passes test; a form with no operands gives false.
bool hasKind(const x86::Form& f, bool (*test)(const x86::OperandKind&))
{
    for (unsigned i = 0; i < f.operandCount; ++i)
        if (test(x86::kOperandKinds[f.operands[i]]))
            return true;
    return false;
}

// An EVEX statement with the decorations its form allows, both assemblers writing them alike:
// {k3}{z} after the destination, {1toN} on the memory operand, a rounding mode last.
void addDecorated(const x86::Form& f, const Statement& plain, bool memory, unsigned length,
                  std::vector<Statement>& out)
{
    const auto& first = x86::kOperandKinds[f.operands[0]];
    // Puts the decoration just before the first comma, so after the destination, or at the end
    // when there is no comma: "vaddps zmm1,zmm2,zmm3" with "{k3}" becomes "vaddps
    // zmm1{k3},zmm2,zmm3".
    auto afterFirst = [](const std::string& text, const std::string& decoration) {
        std::size_t comma = text.find(',');
        return comma == std::string::npos ? text + decoration : text.substr(0, comma) + decoration + text.substr(comma);
    };
    // A store writes memory through its first operand. Zeroing-masking is not allowed on a memory
    // destination, so a store gets plain {k3}, and broadcast applies only to a memory source, so a
    // store gets none.
    bool store = memory && first.loc == x86::Loc::Rm;
    if ((f.evex & x86::kEvexMask) != 0) {
        std::string d = (f.evex & x86::kEvexZero) != 0 && !store ? "{k3}{z}" : "{k3}";
        out.push_back({afterFirst(plain.ours, d), afterFirst(plain.nasm, d)});
    }
    // Element size in bytes from the form's EVEX bits; a form flagged kFormElementDisp8 gets 0 and
    // so no broadcast variant.
    unsigned element = (f.flags & x86::kFormElementDisp8) != 0 ? 0 : f.evex & x86::kEvexElementSize;
    // Size of the last r/m operand at this length with 32-bit operand size; the broadcast count is
    // memorySize / element, so 64 bytes of 4-byte elements gives {1to16}.
    unsigned memorySize = 0;
    for (unsigned i = 0; i < f.operandCount; ++i)
        if (x86::kOperandKinds[f.operands[i]].loc == x86::Loc::Rm)
            memorySize = resolve(x86::kOperandKinds[f.operands[i]].size, false, length);
    if (memory && element != 0 && !store) {
        std::string n = "{1to" + std::to_string(memorySize / element) + "}";
        Statement b = plain;
        // In each dialect, the text from after the comma before '[' up to '[' (the old size
        // keyword) becomes the element's keyword, and {1toN} follows ']'. "zword [ebx+esi*4+0x12]"
        // becomes "dword [ebx+esi*4+0x12]{1to16}".
        for (std::string* text : {&b.ours, &b.nasm}) {
            std::size_t open = text->find('[');
            std::size_t close = text->find(']');
            std::size_t sizeStart = text->rfind(',', open) + 1;
            std::string size = text == &b.ours ? sizeKeyword(element) : nasmSize(element);
            *text = text->substr(0, sizeStart) + size + text->substr(open, close + 1 - open) + n + text->substr(close + 1);
        }
        out.push_back(b);
    }
    // Only register forms get a rounding or SAE variant, and only at length 2 (zmm) or when the
    // form's vexL is kAnyValue.
    bool rounds = (f.evex & (x86::kEvexRounding | x86::kEvexSae)) != 0 && !memory &&
                  (length == 2 || f.vexL == x86::kAnyValue);
    if (rounds) { // after the registers, before an immediate
        std::string r = (f.evex & x86::kEvexRounding) != 0 ? "{rd-sae}" : "{sae}";
        Statement s = plain;
        for (std::string* text : {&s.ours, &s.nasm}) {
            // A trailing immediate keeps its place last: "...,zmm3,0x12" becomes
            // "...,zmm3,{sae},0x12". With no immediate the decoration is appended.
            bool immediate = x86::kOperandKinds[f.operands[f.operandCount - 1]].loc == x86::Loc::Imm;
            std::size_t last = text->rfind(',');
            *text = immediate ? text->substr(0, last) + "," + r + text->substr(last) : *text + "," + r;
        }
        out.push_back(s);
    }
}

// Builds every test statement from the table. Each form's mnemonic is lower-cased, then it gets
// one statement per combination of register or memory, 32- or 16-bit operand size and vector
// length, each followed by its EVEX decorated variants. NASM listings and results are matched to
// these by index, so the order of the vector is the order of the lines.
std::vector<Statement> statementsOfTable()
{
    std::vector<Statement> out;
    for (std::uint32_t i = 0; i < x86::kFormCount; ++i) {
        const x86::Form& f = x86::kForms[i];
        std::string mnemonic = x86::mnemonicOf(f);
        for (char& c : mnemonic)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Forms flagged REP or REPE are written as a bare mnemonic and get no operand-size
        // variant.
        bool string = (f.flags & (x86::kFormRep | x86::kFormRepe)) != 0;
        bool rm = hasKind(f, [](const x86::OperandKind& k) {
            return k.loc == x86::Loc::Rm && k.access != x86::Access::RegOnly && k.access != x86::Access::RegAnyMod;
        });
        bool sized = hasKind(f, [](const x86::OperandKind& k) {
            return k.regs == x86::RegSet::GprV || k.size == x86::kSizeV;
        });
        // A memory pass happens only when some r/m kind accepts memory. A 16-bit pass happens only
        // for sized forms that are not strings. Lengths run 0..1 for a VEX form of both lengths
        // and 0..2 for an EVEX one, so an r/m EVEX form of both lengths gives 2 × 3 = 6 plain
        // statements.
        for (int memory = 0; memory <= (rm ? 1 : 0); ++memory)
            for (int word = 0; word <= (sized && !string ? 1 : 0); ++word)
                for (unsigned wide = 0; wide <= (f.vexL == x86::kVexLBoth ? (x86::isEvexMap(f.map) ? 2u : 1u) : 0u); ++wide) {
                    // Forms tied to one operand size are sampled only at that size: a 16-bit form
                    // with sized operands is skipped in the 32-bit pass, and a 32-bit form is
                    // skipped in the 16-bit pass.
                    if ((f.opSize == 16 && !word && sized) || (f.opSize == 32 && word))
                        continue;
                    Statement s{mnemonic, mnemonic};
                    bool ok = true;
                    bool first = true;
                    for (unsigned k = 0; k < f.operandCount && !string && ok; ++k) {
                        Sample smp;
                        ok = sample(x86::kOperandKinds[f.operands[k]], k, memory == 1, word == 1,
                                    f.vexL <= 2 ? f.vexL : wide, mnemonic == "call" || mnemonic == "jmp", smp);
                        s.ours += (first ? " " : ",") + smp.ours;
                        s.nasm += (first ? " " : ",") + smp.nasm;
                        first = false;
                    }
                    // NASM writes the one-byte INT 3 as INT3 (its INT 3 is CD 03).
                    if (mnemonic == "int" && f.opcode == 0xCC)
                        s.nasm = "int3";
                    // NASM writes ENQCMD(S) with a 16-bit address, MONITORX AX without its 67, PTWRITE without its F3,
                    // VCVTNEPS2BF16 and VRCPPH with a register in EVEX.vvvv, VREDUCESH with its
                    // sources swapped and these FP16 forms with other opcodes (Zydis reads its
                    // bytes as other instructions or none): no comparison there.
                    for (const char* m : {"enqcmd", "enqcmds", "monitorx", "ptwrite", "vcvtneps2bf16", "vrcpph", "vreducesh",
                                          "vgetmantph", "vfmadd132ph", "vfmadd213ph", "vfmadd231ph",
                                          "vfmsub132ph", "vfmsub213ph", "vfmsub231ph"})
                        ok = ok && mnemonic != m;
                    // The samples' addresses are 32-bit: a 16-bit-address form with memory takes none.
                    ok = ok && !(f.addrSize == 16 && rm);
                    // An EVEX gather or scatter is written with its mask only (below).
                    bool needsMask = x86::isEvexMap(f.map) && hasKind(f, [](const x86::OperandKind& k) {
                        return k.vectorIndex != x86::RegSet::None;
                    });
                    if (ok && !needsMask)
                        out.push_back(s);
                    // Decorated variants follow their plain statement, with up to three more lines
                    // (masked, broadcast, rounded).
                    if (ok && x86::isEvexMap(f.map))
                        addDecorated(f, s, memory == 1, f.vexL <= 2 ? f.vexL : wide, out);
                }
    }
    return out;
}

// Each map is keyed by statement index, the NASM source line minus 2. offsets holds the address
// NASM assembled each statement at, so ours can be assembled at the same address for relative
// targets. rejected lists the indices NASM reported errors for.
struct NasmResult {
    std::map<unsigned, std::vector<std::uint8_t>> bytes; // by source line
    std::map<unsigned, unsigned> offsets;
    std::vector<unsigned> rejected;
};

// Assembles the lines with NASM, dropping the lines it rejects, and reads its listing.
NasmResult runNasm(std::vector<std::string> lines)
{
    NasmResult r;
    // The process id keeps parallel runs out of each other's scratch folder.
    auto dir = std::filesystem::temp_directory_path() / ("kodrel-nasm-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<bool> dropped(lines.size(), false);
    // Each failed run drops the lines named in NASM's errors and assembles again. It stops after a
    // clean run, after a run whose errors name no new line, or after 8 rounds.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::ofstream src(dir / "t.asm");
        src << "bits 32\n";
        for (std::size_t i = 0; i < lines.size(); ++i)
            src << (dropped[i] ? "" : lines[i]) << "\n";
        src.close();
        // -O9 lets NASM optimise over many passes, so it picks short forms; warnings are off and
        // errors go to t.err.
        std::string cmd = "cd " + dir.string() + " && nasm -f bin -O9 -w-all -o t.bin -l t.lst t.asm 2> t.err";
        if (std::system(cmd.c_str()) == 0)
            break;
        std::ifstream err(dir / "t.err");
        bool any = false;
        for (std::string l; std::getline(err, l);) {
            auto p = l.find("t.asm:");
            if (p == std::string::npos || l.find("error") == std::string::npos)
                continue;
            unsigned line = static_cast<unsigned>(std::atoi(l.c_str() + p + 6));
            if (line >= 2 && !dropped[line - 2]) {
                dropped[line - 2] = true;
                r.rejected.push_back(line - 2);
                any = true;
            }
        }
        if (!any)
            break;
    }
    // A listing line reads line number, 8-digit offset, hex bytes, source. Long encodings carry on
    // over further listing lines with the same number, and the hex there ends in '-'.
    std::ifstream lst(dir / "t.lst");
    unsigned last = 0;
    for (std::string l; std::getline(lst, l);) {
        std::istringstream in(l);
        unsigned number = 0;
        std::string offset, hex;
        if (!(in >> number))
            continue;
        if (!(in >> offset >> hex) || offset.size() != 8)
            continue;
        bool continuation = !hex.empty() && hex.back() == '-';
        if (continuation)
            hex.pop_back();
        // Lines whose third field is not plain uppercase hex carry no bytes and are skipped.
        if (hex.find_first_not_of("0123456789ABCDEF") != std::string::npos)
            continue;
        unsigned index = number - 2;
        // The offset comes only from a statement's first listing line; later lines with the same
        // number only add bytes.
        if (number != last) {
            r.offsets[index] = static_cast<unsigned>(std::stoul(offset, nullptr, 16));
            last = number;
        }
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            r.bytes[index].push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    std::filesystem::remove_all(dir);
    return r;
}

// Decodes one instruction in 32-bit mode at address, so relative targets print as absolute
// addresses and agree when both buffers sit at the same address; a failed decode gives
// "(invalid)".
std::string zydisText(const std::uint8_t* b, unsigned n, unsigned address)
{
    static ZydisDisassembledInstruction insn;
    if (!ZYAN_SUCCESS(ZydisDisassembleIntel(ZYDIS_MACHINE_MODE_LEGACY_32, address, b, n, &insn)))
        return "(invalid)";
    return insn.text;
}

// Uppercase hex with a space after each byte: {0x0F, 0x05} gives "0F 05 ". buf holds two digits,
// the space and the terminator.
std::string hex(const std::uint8_t* b, unsigned n)
{
    std::string s;
    char buf[4];
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02X ", b[i]);
        s += buf;
    }
    return s;
}

TEST(EncoderOracle, EveryTableFormAgainstNasm)
{
    auto statements = statementsOfTable();
    std::vector<std::string> nasmLines;
    for (const auto& s : statements)
        nasmLines.push_back(s.nasm);
    NasmResult nasm = runNasm(nasmLines);
    // With no bytes at all, NASM did not run or produced no listing.
    ASSERT_FALSE(nasm.bytes.empty()) << "install nasm (scripts/install-deps)";

    std::size_t same = 0, equallyShort = 0, oursShorter = 0, nasmRejects = nasm.rejected.size();
    std::size_t oursRejects = 0, differ = 0;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        // Statements NASM rejected have no bytes and are not compared.
        if (nasm.bytes.count(static_cast<unsigned>(i)) == 0)
            continue;
        const auto& theirs = nasm.bytes[static_cast<unsigned>(i)];
        unsigned address = nasm.offsets[static_cast<unsigned>(i)];
        // Assembled at NASM's offset, so address-dependent bytes can match.
        auto r = x86::assembleStatement(x86::makeText(statements[i].ours.c_str()), address,
                                        x86::kMasmDialect, {});
        if (!r.ok) {
            ++oursRejects;
            // At most 40 failures are kept for the report.
            if (faults.size() < 40)
                faults.push_back(statements[i].ours + " | error: " + r.error.message);
            continue;
        }
        std::vector<std::uint8_t> ours(r.encoding.bytes, r.encoding.bytes + r.encoding.length);
        if (ours == theirs) {
            ++same;
            continue;
        }
        std::string a = zydisText(ours.data(), static_cast<unsigned>(ours.size()), address);
        std::string b = zydisText(theirs.data(), static_cast<unsigned>(theirs.size()), address);
        // A form newer than Zydis (the VEX forms of the 52-bit multiply-adds, where NASM takes
        // EVEX): our decoder names it, with the mnemonic Zydis gives NASM's bytes.
        Comparison newer = compareWithZydis(ours.data(), static_cast<std::uint32_t>(ours.size()), address);
        // Accepted only when our decoder reports a form newer than Zydis and its mnemonic matches
        // the first word of Zydis's text for NASM's bytes; then NASM's text stands in for ours.
        if (newer.agreement == Agreement::NewerThanReference &&
            newer.ours.substr(0, newer.ours.find(' ')) == b.substr(0, b.find(' ')))
            a = b;
        // XCHG of two registers reads the same either way round.
        bool swappedXchg = a.rfind("xchg", 0) == 0 && b.rfind("xchg", 0) == 0 && ours.size() == theirs.size();
        // The same text at the same length counts as equally short. The same text in fewer bytes
        // counts as ours shorter. Anything else, including a longer encoding of ours, differs.
        if ((a == b || swappedXchg) && ours.size() == theirs.size()) {
            ++equallyShort;
        } else if (a == b && ours.size() < theirs.size()) {
            ++oursShorter;
        } else {
            ++differ;
            if (faults.size() < 40)
                faults.push_back(statements[i].ours + " | ours " + hex(ours.data(), static_cast<unsigned>(ours.size())) +
                                 a + " | nasm " + hex(theirs.data(), static_cast<unsigned>(theirs.size())) + b);
        }
    }
    std::printf("encoder vs NASM: %zu statements; %zu same bytes, %zu equally short other encoding, "
                "%zu shorter than NASM's, %zu rejected by NASM, %zu rejected by us, %zu differ\n",
                statements.size(), same, equallyShort, oursShorter, nasmRejects, oursRejects, differ);
    for (const auto& f : faults)
        std::printf("    %s\n", f.c_str());
    // Each count is also printed above, with up to 40 failure lines, so a failing expectation can
    // be traced.
    EXPECT_EQ(differ, 0u);
    EXPECT_EQ(oursRejects, 0u);
    // Pinned: a change to an encoding choice changes these here.
    EXPECT_EQ(statements.size(), 10998u);
    EXPECT_EQ(same, 10191u);
    EXPECT_EQ(equallyShort, 68u);
    EXPECT_EQ(oursShorter, 163u);
    EXPECT_EQ(nasmRejects, 570u);
}

} // namespace
