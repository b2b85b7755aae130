#include "zydis_reference.h"

#include <Zydis/Zydis.h>

#include <cstring>
#include <set>
#include <string>

#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/table.h"

namespace {

// Zydis set up as our table reads code: 32-bit code formatted as MASM writes it, or 64-bit code.
struct Reference {
    ZydisDecoder decoder;
    ZydisFormatter formatter;
    Reference(ZydisMachineMode mode, ZydisStackWidth stackWidth, ZydisFormatterStyle style)
    {
        ZydisDecoderInit(&decoder, mode, stackWidth);
        // The hint-NOP space and branch prefixes as plain x86 reads them, except for the
        // instructions our table names there: ENDBR32/64 and RDSSPD (CET), CLDEMOTE. MPX's bound
        // instructions are told apart (Agreement::BoundsAsNop): Zydis's MPX mode reads the whole
        // hint space as MPX, where our table keeps the NOPs a 16-bit address gives.
        ZydisDecoderEnableMode(&decoder, ZYDIS_DECODER_MODE_MPX, ZYAN_FALSE);
        ZydisDecoderEnableMode(&decoder, ZYDIS_DECODER_MODE_CET, ZYAN_TRUE);
        ZydisDecoderEnableMode(&decoder, ZYDIS_DECODER_MODE_KNC, ZYAN_FALSE);
        ZydisDecoderEnableMode(&decoder, ZYDIS_DECODER_MODE_CLDEMOTE, ZYAN_TRUE);
        ZydisFormatterInit(&formatter, style);
    }
};

Reference& reference()
{
    static Reference r(ZYDIS_MACHINE_MODE_LEGACY_32, ZYDIS_STACK_WIDTH_32, ZYDIS_FORMATTER_STYLE_INTEL_MASM);
    return r;
}

std::string lower(const char* s)
{
    std::string out;
    for (; *s != 0; ++s)
        out += static_cast<char>(*s >= 'A' && *s <= 'Z' ? *s + 32 : *s);
    return out;
}

// Our mnemonic in Zydis's spelling where the two name the same instruction differently.
std::string referenceSpelling(std::string m)
{
    static const char* const kConditions[][2] = {
        {"e", "z"}, {"ne", "nz"}, {"ae", "nb"}, {"a", "nbe"}, {"ge", "nl"}, {"g", "nle"},
    };
    for (const char* stem : {"j", "set", "cmov"}) {
        std::size_t n = std::strlen(stem);
        if (m.compare(0, n, stem) != 0)
            continue;
        std::string cc = m.substr(n);
        for (const auto& c : kConditions)
            if (cc == c[0])
                return stem + std::string(c[1]);
    }
    static const char* const kNames[][2] = {
        {"retf", "ret"},
        {"wbnoinvd", "wbinvd"}, // Zydis 4.0 reads F3 0F 09 as the CPUs before it run it
        {"pushaw", "pusha"}, {"popaw", "popa"}, {"pushfw", "pushf"}, {"popfw", "popf"}, {"iretw", "iret"},
        {"pfrsqrt", "pfsqrt"}, // 3DNow! 0F 0F /r 97 and A6
        {"pfrcpit1", "pfcpit1"},
        {"xcryptecb", "xcrypt_ecb"}, {"xcryptcbc", "xcrypt_cbc"}, {"xcryptctr", "xcrypt_ctr"},
        {"xcryptcfb", "xcrypt_cfb"}, {"xcryptofb", "xcrypt_ofb"},
    };
    for (const auto& n : kNames)
        if (m == n[0])
            return n[1];
    return m;
}

std::string registerText(x86::Register r)
{
    std::string name = x86::registerName(r);
    std::string out;
    for (char c : name)
        if (c != '(' && c != ')')
            out += c;
    return out;
}

bool sameOperand(const x86::Operand& o, const ZydisDecodedOperand& z,
                 const ZydisDecodedInstruction& zi, std::uint32_t address)
{
    switch (o.type) {
    case x86::OperandType::Register:
        return z.type == ZYDIS_OPERAND_TYPE_REGISTER &&
               registerText(o.reg) == ZydisRegisterGetString(z.reg.value);
    case x86::OperandType::Memory: {
        if (z.type != ZYDIS_OPERAND_TYPE_MEMORY)
            return false;
        auto name = [](x86::Register r) { return r == x86::Register::None ? std::string() : registerText(r); };
        auto zname = [](ZydisRegister r) { return r == ZYDIS_REGISTER_NONE ? std::string() : std::string(ZydisRegisterGetString(r)); };
        if (name(o.mem.base) != zname(z.mem.base) || name(o.mem.index) != zname(z.mem.index))
            return false;
        if (o.mem.index != x86::Register::None && o.mem.scale != z.mem.scale)
            return false;
        std::uint32_t mask = o.mem.addressSize == 16 ? 0xFFFF : 0xFFFFFFFF;
        if ((static_cast<std::uint32_t>(o.mem.disp) & mask) != (static_cast<std::uint32_t>(z.mem.disp.value) & mask))
            return false;
        // Zydis drops the segment of an address that is only computed (LEA).
        if (o.mem.segment != x86::Register::None && z.mem.type != ZYDIS_MEMOP_TYPE_AGEN &&
            name(o.mem.segment) != zname(z.mem.segment))
            return false;
        if (o.size != 0 && z.size != 0 && o.size * 8u != z.size)
            return false;
        return true;
    }
    case x86::OperandType::Immediate: {
        if (z.type != ZYDIS_OPERAND_TYPE_IMMEDIATE)
            return false;
        unsigned bytes = o.size != 0 ? o.size : 4;
        std::uint32_t mask = bytes >= 4 ? 0xFFFFFFFF : (1u << (8 * bytes)) - 1;
        return (o.imm & mask) == (static_cast<std::uint32_t>(z.imm.value.u) & mask);
    }
    case x86::OperandType::Relative: {
        if (z.type != ZYDIS_OPERAND_TYPE_IMMEDIATE || !z.imm.is_relative)
            return false;
        ZyanU64 target = 0;
        ZydisCalcAbsoluteAddress(&zi, &z, address, &target);
        std::uint32_t mask = o.immSize == 2 ? 0xFFFF : 0xFFFFFFFF;
        return o.imm == (static_cast<std::uint32_t>(target) & mask);
    }
    case x86::OperandType::Far:
        return z.type == ZYDIS_OPERAND_TYPE_POINTER && z.ptr.segment == o.selector &&
               z.ptr.offset == o.imm;
    case x86::OperandType::None: break;
    }
    return false;
}

bool sameDecorations(const x86::Instruction& ours, const ZydisDecodedInstruction& zi)
{
    const x86::Decorations& d = ours.decorations;
    if (zi.encoding != ZYDIS_INSTRUCTION_ENCODING_EVEX)
        return d.mask == 0 && !d.zeroing && d.broadcast == 0 && d.rounding == x86::Rounding::None;
    unsigned zmask = zi.avx.mask.reg == ZYDIS_REGISTER_NONE ? 0 : zi.avx.mask.reg - ZYDIS_REGISTER_K0;
    // A compare into a mask register zeroes the masked-off bits without {z}: Zydis says zeroing.
    bool maskDestination = ours.operandCount != 0 && ours.operands[0].type == x86::OperandType::Register &&
                           x86::regClass(ours.operands[0].reg) == x86::RegClass::Mask;
    // A blend's mask chooses between its sources; with {z} Zydis calls it a zeroing control mask.
    bool zzero = (zi.avx.mask.mode == ZYDIS_MASK_MODE_ZEROING || zi.avx.mask.mode == ZYDIS_MASK_MODE_CONTROL_ZEROING) &&
                 !maskDestination;
    unsigned zbcst = 0;
    // VBROADCASTSS and its kin broadcast by their nature, which Zydis counts as a broadcast too.
    switch (zi.avx.broadcast.is_static ? ZYDIS_BROADCAST_MODE_INVALID : zi.avx.broadcast.mode) {
    case ZYDIS_BROADCAST_MODE_1_TO_2: zbcst = 2; break;
    case ZYDIS_BROADCAST_MODE_1_TO_4: zbcst = 4; break;
    case ZYDIS_BROADCAST_MODE_1_TO_8: zbcst = 8; break;
    case ZYDIS_BROADCAST_MODE_1_TO_16: zbcst = 16; break;
    case ZYDIS_BROADCAST_MODE_1_TO_32: zbcst = 32; break;
    default: break;
    }
    x86::Rounding zround = x86::Rounding::None;
    switch (zi.avx.rounding.mode) {
    case ZYDIS_ROUNDING_MODE_RN: zround = x86::Rounding::Nearest; break;
    case ZYDIS_ROUNDING_MODE_RD: zround = x86::Rounding::Down; break;
    case ZYDIS_ROUNDING_MODE_RU: zround = x86::Rounding::Up; break;
    case ZYDIS_ROUNDING_MODE_RZ: zround = x86::Rounding::Zero; break;
    default: zround = zi.avx.has_sae ? x86::Rounding::SaeOnly : x86::Rounding::None; break;
    }
    return d.mask == zmask && d.zeroing == zzero && d.broadcast == zbcst && d.rounding == zround;
}

} // namespace

const char* agreementName(Agreement a)
{
    switch (a) {
    case Agreement::Same: return "same";
    case Agreement::BothInvalid: return "both invalid";
    case Agreement::LengthDiffers: return "length differs";
    case Agreement::MnemonicDiffers: return "mnemonic differs";
    case Agreement::OperandsDiffer: return "operands differ";
    case Agreement::LengthOnly: return "not in our table, same length";
    case Agreement::ReferenceOnly: return "only Zydis decodes";
    case Agreement::OursOnly: return "only we decode";
    case Agreement::PrefixReadDifferently: return "Zydis reads a prefix differently";
    case Agreement::NewerThanReference: return "newer than Zydis";
    case Agreement::BoundsAsNop: return "MPX, a hint NOP to Zydis";
    }
    return "";
}

// The forms of the extensions Zydis 4.0 predates: AVX-VNNI-INT8, AVX-NE-CONVERT, RAO-INT, and the
// VEX forms of AVX512-BF16's and AVX512-IFMA's instructions.
bool newerThanReference(const x86::Form& f)
{
    static const std::set<std::string> kNewer = {
        "VPDPBSSD",       "VPDPBSSDS",    "VPDPBSUD",       "VPDPBSUDS",    "VPDPBUUD",       "VPDPBUUDS",
        "VBCSTNEBF162PS", "VBCSTNESH2PS", "VCVTNEEBF162PS", "VCVTNEEPH2PS", "VCVTNEOBF162PS", "VCVTNEOPH2PS",
        "AADD",           "AAND",         "AOR",            "AXOR"};
    static const std::set<std::string> kNewerVex = {"VCVTNEPS2BF16", "VPMADD52LUQ", "VPMADD52HUQ"};
    bool vex = f.map == x86::kMapVex0F38 && kNewerVex.count(x86::mnemonicOf(f)) != 0;
    return kNewer.count(x86::mnemonicOf(f)) != 0 || vex;
}

Comparison compareWithZydis(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t address)
{
    Comparison c;
    x86::Instruction ours;
    x86::decode(bytes, size, address, ours);
    char text[x86::kMaxInstructionText];
    x86::formatInstruction(ours, x86::kBeaStyle, text, sizeof text);
    c.ours = text;
    c.ourLength = ours.length;

    Reference& ref = reference();
    ZydisDecodedInstruction zi;
    ZydisDecodedOperand decoded[ZYDIS_MAX_OPERAND_COUNT];
    ZydisDecodedOperand* zo = decoded;
    bool valid = ZYAN_SUCCESS(ZydisDecoderDecodeFull(&ref.decoder, bytes, size, &zi, zo));
    if (valid) {
        char buf[256];
        ZydisFormatterFormatInstruction(&ref.formatter, &zi, zo, zi.operand_count_visible, buf,
                                        sizeof buf, address, nullptr);
        c.reference = buf;
        c.referenceLength = zi.length;
    }
    bool oursOk = ours.status == x86::DecodeStatus::Ok;
    if (!valid) {
        c.agreement = oursOk ? Agreement::OursOnly : Agreement::BothInvalid;
        if (oursOk && newerThanReference(x86::kForms[ours.form]))
            c.agreement = Agreement::NewerThanReference;
        // A CPU ignores a repeat or operand-size prefix on an instruction that has no use for
        // it; Zydis refuses such encodings of some two-byte-map instructions.
        if (oursOk && x86::kForms[ours.form].prefix == x86::MandatoryPrefix::Any &&
            x86::kForms[ours.form].map != x86::kMapOne &&
            (ours.prefixes & (x86::kPrefixRep | x86::kPrefixRepne | x86::kPrefixOpSize)) != 0)
            c.agreement = Agreement::PrefixReadDifferently;
        return c;
    }
    if (ours.status == x86::DecodeStatus::Invalid || ours.status == x86::DecodeStatus::Truncated) {
        c.agreement = Agreement::ReferenceOnly;
        // BND4 to BND7 do not exist: MPX's opcodes naming them are no instruction to us.
        for (std::uint32_t i = 0; i + 1 < size && i < 4; ++i)
            if (bytes[i] == 0x0F && (bytes[i + 1] == 0x1A || bytes[i + 1] == 0x1B) && zi.mnemonic == ZYDIS_MNEMONIC_NOP)
                c.agreement = Agreement::BoundsAsNop;
        return c;
    }
    if (ours.length != zi.length) {
        c.agreement = Agreement::LengthDiffers;
        return c;
    }
    if (!oursOk) {
        c.agreement = Agreement::LengthOnly;
        return c;
    }
    const x86::Form& form = x86::kForms[ours.form];
    if (std::string(x86::mnemonicOf(form)).rfind("BND", 0) == 0 && zi.mnemonic == ZYDIS_MNEMONIC_NOP) {
        c.agreement = Agreement::BoundsAsNop;
        return c;
    }
    // 66 90 is the two-byte NOP, which we list as XCHG AX,AX: the text that assembles back to it.
    if (form.map == x86::kMapOne && form.opcode == 0x90 && zi.mnemonic == ZYDIS_MNEMONIC_NOP)
        return c;
    if (referenceSpelling(lower(x86::mnemonicOf(form))) != ZydisMnemonicGetString(zi.mnemonic)) {
        c.agreement = Agreement::MnemonicDiffers;
        return c;
    }
    // String instructions: Zydis hides their memory operands.
    if ((form.flags & (x86::kFormRep | x86::kFormRepe)) != 0)
        return c;
    // EVEX: Zydis lists the mask as an operand; we keep it, the zeroing, the broadcast and the
    // rounding as the instruction's decorations.
    if (!sameDecorations(ours, zi)) {
        c.agreement = Agreement::OperandsDiffer;
        return c;
    }
    ZydisDecodedOperand shown[ZYDIS_MAX_OPERAND_COUNT];
    unsigned visible = 0;
    for (unsigned i = 0; i < zi.operand_count_visible; ++i)
        if (zo[i].encoding != ZYDIS_OPERAND_ENCODING_MASK)
            shown[visible++] = zo[i];
    zo = shown;
    // Zydis writes the implied ST(0) of some x87 compares ("fucomp st0, st3").
    unsigned skip = visible == ours.operandCount + 1u && zo[0].type == ZYDIS_OPERAND_TYPE_REGISTER &&
                            zo[0].reg.value == ZYDIS_REGISTER_ST0
                        ? 1
                        : 0;
    // ...and hides the implied XMM0 of PBLENDVB, BLENDVPS/PD and SHA256RNDS2, which we write.
    unsigned compared = ours.operandCount;
    if (visible + 1 == ours.operandCount && ours.operands[compared - 1].type == x86::OperandType::Register &&
        ours.operands[compared - 1].reg == x86::makeRegister(x86::RegClass::Xmm, 0))
        --compared;
    if (visible != compared + skip) {
        c.agreement = Agreement::OperandsDiffer;
        return c;
    }
    for (unsigned i = 0; i < compared; ++i)
        if (!sameOperand(ours.operands[i], zo[i + skip], zi, address)) {
            // Zydis keeps 32-bit operands on hint NOPs, UD0 and UD1 under a 66 prefix.
            std::string mnemonic = x86::mnemonicOf(form);
            bool ignoredOpSize = (mnemonic == "NOP" || mnemonic == "UD0" || mnemonic == "UD1") &&
                                 (ours.prefixes & x86::kPrefixOpSize) != 0;
            c.agreement = ignoredOpSize ? Agreement::PrefixReadDifferently : Agreement::OperandsDiffer;
            return c;
        }
    return c;
}

unsigned referenceLength64(const std::uint8_t* bytes, std::uint32_t size, std::string* text)
{
    static Reference ref(ZYDIS_MACHINE_MODE_LONG_64, ZYDIS_STACK_WIDTH_64, ZYDIS_FORMATTER_STYLE_INTEL);
    ZydisDecodedInstruction zi;
    ZydisDecodedOperand zo[ZYDIS_MAX_OPERAND_COUNT];
    if (!ZYAN_SUCCESS(ZydisDecoderDecodeFull(&ref.decoder, bytes, size, &zi, zo)))
        return 0;
    if (text != nullptr) {
        char buffer[256];
        ZydisFormatterFormatInstruction(&ref.formatter, &zi, zo, zi.operand_count_visible, buffer, sizeof buffer, 0,
                                        nullptr);
        *text = buffer;
    }
    return zi.length;
}
