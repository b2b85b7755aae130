// One formatter; FormatStyle decides letter case, number notation and spacing.
#include "x86/formatter.h"

#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace x86 {
namespace {

class Writer {
public:
    Writer(char* out, std::uint32_t capacity, const FormatStyle& style)
        : out_(out), capacity_(capacity), style_(style)
    {
    }

    void put(char c)
    {
        if (length_ + 1 < capacity_)
            out_[length_] = c;
        ++length_;
    }
    // Text already in the style's case.
    void text(const char* s)
    {
        for (; *s != 0; ++s)
            put(*s);
    }
    // Letters follow the style's case; text is given in either case.
    void word(const char* s)
    {
        for (; *s != 0; ++s) {
            char c = *s;
            if (style_.upperCase && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            else if (!style_.upperCase && c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
            put(c);
        }
    }
    // A number in hexadecimal with at least `digits` digits (upper-case digits in every style).
    void hex(std::uint32_t v, unsigned digits)
    {
        char buf[8];
        unsigned n = 0;
        do {
            buf[n++] = "0123456789ABCDEF"[v & 0xF];
            v >>= 4;
        } while (v != 0);
        while (n < digits && n < 8)
            buf[n++] = '0';
        if (style_.hexSuffix && buf[n - 1] > '9')
            put('0');
        while (n > 0)
            put(buf[--n]);
        if (style_.hexSuffix)
            put(style_.upperCase ? 'H' : 'h');
    }
    // Numbers that the style pads to the width of their field.
    void field(std::uint32_t v, unsigned bytes) { hex(v, style_.padNumbers ? bytes * 2 : 1); }
    void reg(Register r) { text(style_.upperCase ? registerNameUpper(r) : registerName(r)); }
    bool upper() const { return style_.upperCase; }
    void separator()
    {
        put(',');
        if (style_.spaceAfterComma)
            put(' ');
    }
    std::uint32_t finish()
    {
        if (capacity_ != 0)
            out_[length_ < capacity_ ? length_ : capacity_ - 1] = 0;
        return length_ < capacity_ ? length_ : (capacity_ != 0 ? capacity_ - 1 : 0);
    }

private:
    char* out_;
    std::uint32_t capacity_;
    const FormatStyle& style_;
    std::uint32_t length_ = 0;
};

const char* sizeName(unsigned size, bool upper)
{
    switch (size) {
    case 1: return upper ? "BYTE PTR " : "byte ptr ";
    case 2: return upper ? "WORD PTR " : "word ptr ";
    case 4: return upper ? "DWORD PTR " : "dword ptr ";
    case 6: return upper ? "FWORD PTR " : "fword ptr ";
    case 8: return upper ? "QWORD PTR " : "qword ptr ";
    case 10: return upper ? "TBYTE PTR " : "tbyte ptr ";
    case 16: return upper ? "XMMWORD PTR " : "xmmword ptr ";
    case 32: return upper ? "YMMWORD PTR " : "ymmword ptr ";
    default: return "";
    }
}

void writeMemory(Writer& w, const Operand& o)
{
    const MemoryRef& m = o.mem;
    w.text(sizeName(o.size, w.upper()));
    if (m.segment != Register::None) {
        w.reg(m.segment);
        w.put(':');
    }
    w.put('[');
    bool any = false;
    if (m.base != Register::None) {
        w.reg(m.base);
        any = true;
    }
    if (m.index != Register::None) {
        if (any)
            w.put('+');
        w.reg(m.index);
        if (m.scale > 1) {
            w.put('*');
            w.put(static_cast<char>('0' + m.scale));
        }
        any = true;
    }
    if (!any) {
        std::uint32_t mask = m.addressSize == 16 ? 0xFFFF : 0xFFFFFFFF;
        w.field(static_cast<std::uint32_t>(m.disp) & mask, m.dispSize);
    } else if (m.dispSize != 0) {
        std::uint32_t v = static_cast<std::uint32_t>(m.disp);
        if (m.disp < 0) {
            w.put('-');
            v = 0u - v;
        } else {
            w.put('+');
        }
        w.field(v, m.dispSize);
    }
    w.put(']');
}

void writeOperand(Writer& w, const Operand& o)
{
    switch (o.type) {
    case OperandType::Register: w.reg(o.reg); break;
    case OperandType::Memory: writeMemory(w, o); break;
    case OperandType::Immediate: w.field(o.imm, o.size != 0 ? o.size : 1); break;
    case OperandType::Relative: w.hex(o.imm, 8); break;
    case OperandType::Far:
        w.word("far ");
        w.field(o.selector, 2);
        w.put(':');
        w.hex(o.imm, 8);
        break;
    case OperandType::None: break;
    }
}

bool isStringForm(const Form& f) { return (f.flags & (kFormRep | kFormRepe)) != 0; }

// A string instruction whose memory operands are the default DS:[ESI] and ES:[EDI].
bool hasDefaultStringOperands(const Instruction& insn)
{
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        if (o.type != OperandType::Memory)
            continue;
        bool esDestination = regNumber(o.mem.base) == 7;
        bool defaultSegment = esDestination ? true : o.mem.segment == Register::None;
        if (o.mem.addressSize != 32 || !defaultSegment)
            return false;
    }
    return true;
}

void writeDataBytes(Writer& w, const Instruction& insn)
{
    w.word("db ");
    for (unsigned i = 0; i < insn.length; ++i) {
        if (i != 0)
            w.separator();
        w.hex(insn.bytes[i], 2);
    }
}

} // namespace

std::uint32_t formatInstruction(const Instruction& insn, const FormatStyle& style, char* out,
                                std::uint32_t capacity)
{
    Writer w(out, capacity, style);
    if (insn.status != DecodeStatus::Ok || insn.form >= kFormCount) {
        writeDataBytes(w, insn);
        return w.finish();
    }
    const Form& form = kForms[insn.form];
    if ((insn.prefixes & kPrefixLock) != 0)
        w.word("lock ");
    if ((form.flags & kFormRep) != 0 && (insn.prefixes & (kPrefixRep | kPrefixRepne)) != 0)
        w.word((insn.prefixes & kPrefixRep) != 0 ? "rep " : "repne ");
    if ((form.flags & kFormRepe) != 0 && (insn.prefixes & (kPrefixRep | kPrefixRepne)) != 0)
        w.word((insn.prefixes & kPrefixRep) != 0 ? "repe " : "repne ");

    const char* mnemonic = mnemonicOf(form);
    if (isStringForm(form)) {
        if (hasDefaultStringOperands(insn)) {
            w.text(style.upperCase ? mnemonic : lowerMnemonicOf(form));
            return w.finish();
        }
        // MOVS BYTE PTR ES:[EDI],BYTE PTR FS:[ESI]: the mnemonic without its size letter.
        char stem[16] = {};
        for (unsigned i = 0; mnemonic[i + 1] != 0 && i + 1 < sizeof stem; ++i)
            stem[i] = mnemonic[i];
        w.word(stem);
        bool first = true;
        for (unsigned i = 0; i < insn.operandCount; ++i) {
            const Operand& o = insn.operands[i];
            if (o.type != OperandType::Memory)
                continue;
            first ? w.put(' ') : w.separator();
            first = false;
            Operand shown = o;
            if (regNumber(o.mem.base) == 7)
                shown.mem.segment = makeRegister(RegClass::Segment, 0);
            writeMemory(w, shown);
        }
        return w.finish();
    }

    w.text(style.upperCase ? mnemonic : lowerMnemonicOf(form));
    bool first = true;
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const OperandKind& k = kOperandKinds[form.operands[i]];
        const Operand& o = insn.operands[i];
        if (k.loc == Loc::Imm && k.fixed != 0 && o.imm == k.fixed)
            continue; // AAM and AAD with their usual base 10
        first ? w.put(' ') : w.separator();
        first = false;
        writeOperand(w, o);
    }
    return w.finish();
}

} // namespace x86
