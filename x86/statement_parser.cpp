// Statement text -> ParsedStatement: prefixes, mnemonic with aliases, operands.
#include "x86/linear_value.h"
#include "x86/statement.h"

namespace x86 {
namespace {

// An alternative spelling and the name it stands for; the tables below are searched by comparing
// packedFrom, so each entry costs one integer comparison.
struct Alias {
    const char* from;
    const char* to;
    // Initialized after `from` in declaration order, so an entry written as {"Z", "E"} gets its
    // packed key without writing it out; every `from` here has at most eight letters, so no key is
    // the 0 that packedName gives a longer name.
    std::uint64_t packedFrom = packedName(from);
};

// Condition suffixes only, with no stem: replaceCondition puts J, SET or CMOV in front, so "NZ"
// serves JNZ -> JNE, SETNZ -> SETNE and CMOVNZ -> CMOVNE alike.
constexpr Alias kConditionAliases[] = {
    {"Z", "E"},    {"NZ", "NE"}, {"C", "B"},   {"NAE", "B"}, {"NB", "AE"}, {"NC", "AE"},
    {"NA", "BE"},  {"NBE", "A"}, {"PE", "P"},  {"PO", "NP"}, {"NGE", "L"}, {"NL", "GE"},
    {"NG", "LE"},  {"NLE", "G"},
};

constexpr Alias kMnemonicAliases[] = {
    {"SAL", "SHL"},       {"XLATB", "XLAT"},    {"WAIT", "FWAIT"},   {"RETN", "RET"},
    {"LOOPZ", "LOOPE"},   {"LOOPNZ", "LOOPNE"}, {"INT03", "INT3"},
    // In 32-bit code these mean the 32-bit forms, as MASM and the disassemblers have them; the
    // 16-bit forms are written with a W.
    {"PUSHF", "PUSHFD"},  {"POPF", "POPFD"},    {"PUSHA", "PUSHAD"}, {"POPA", "POPAD"},
    {"IRET", "IRETD"},
};

// FWAIT followed by the no-wait form.
constexpr Alias kWaitForms[] = {
    {"FINIT", "FNINIT"}, {"FCLEX", "FNCLEX"}, {"FSTSW", "FNSTSW"},
    {"FSTCW", "FNSTCW"}, {"FSTENV", "FNSTENV"}, {"FSAVE", "FNSAVE"},
};

// x87 instructions written without operands, as MASM reads them: ST(1) alone, or the popping form
// on ST(1) and ST (FADD is FADDP ST(1),ST).
constexpr Alias kFpuOnSt1[] = {
    {"FXCH", "FXCH"}, {"FCOM", "FCOM"}, {"FCOMP", "FCOMP"}, {"FUCOM", "FUCOM"}, {"FUCOMP", "FUCOMP"},
};
// Entries whose name is already the popping form map to themselves, so a bare FADDP also gets its
// two implicit operands in completeImplicitOperands.
constexpr Alias kFpuPopping[] = {
    {"FADD", "FADDP"},   {"FADDP", "FADDP"},   {"FMUL", "FMULP"},   {"FMULP", "FMULP"},
    {"FSUB", "FSUBP"},   {"FSUBP", "FSUBP"},   {"FSUBR", "FSUBRP"}, {"FSUBRP", "FSUBRP"},
    {"FDIV", "FDIVP"},   {"FDIVP", "FDIVP"},   {"FDIVR", "FDIVRP"}, {"FDIVRP", "FDIVRP"},
};

// Joins prefix and rest into out, stopping at 23 characters so that out[23] is the most the
// terminator can need; a longer result is cut short, not rejected.
void copy(char (&out)[24], const char* prefix, const char* rest)
{
    unsigned n = 0;
    for (; *prefix != 0 && n < 23; ++prefix)
        out[n++] = *prefix;
    for (; *rest != 0 && n < 23; ++rest)
        out[n++] = *rest;
    out[n] = 0;
}

// Jcc, SETcc and CMOVcc with an alternative condition name.
bool replaceCondition(char (&m)[24])
{
    // Each stem is tried as a prefix of the upper-cased mnemonic; "JMP" matches J, but its rest
    // "MP" is in no alias list, so it stays as it is.
    static constexpr const char* kStems[] = {"J", "SET", "CMOV"};
    for (const char* stem : kStems) {
        unsigned n = 0;
        while (stem[n] != 0 && m[n] == stem[n])
            ++n;
        // The stem did not match in full, as SET against "SHL"; the next stem is tried.
        if (stem[n] != 0)
            continue;
        // The rest after the stem as one number; a rest longer than eight letters packs to 0,
        // which no alias key equals.
        const std::uint64_t condition = packedName(m + n);
        for (const Alias& a : kConditionAliases)
            if (a.packedFrom == condition) {
                // The new name is built in a buffer of its own, then copied over m with an empty
                // rest; "JNZ" becomes "JNE".
                char out[24];
                copy(out, stem, a.to);
                copy(m, out, "");
                return true;
            }
    }
    return false;
}

// Stores the column and message and returns false, so callers can write `return failAt(...)` and
// hand the failure up one level at a time.
bool failAt(ParseResult& r, std::uint32_t column, const char* message)
{
    r.error = {column, message};
    return false;
}

// Called with the ST word as the current token; a bare ST is ST(0), and ST(n) needs a number from
// 0 to 7 and a closing ')'.
bool parseStRegister(Lexer& lex, ParsedOperand& op, ParseResult& r)
{
    // ST, ST(0) .. ST(7)
    lex.advance();
    unsigned n = 0;
    if (lex.accept('(')) {
        const Token t = lex.next();
        if (t.type != TokenType::Number || t.number > 7)
            return failAt(r, t.column, "expected a register number from 0 to 7");
        n = static_cast<unsigned>(t.number);
        if (!lex.accept(')'))
            return failAt(r, lex.column(), "expected ')'");
    }
    op.type = OperandType::Register;
    op.reg = makeRegister(RegClass::St, n);
    return true;
}

// Declared ahead because toMemory, defined before it, calls it.
bool takeRegisters(LinearValue& v, ParsedOperand& op, ParseResult& r);

// The segment an address uses without a prefix: SS with EBP or ESP as its base, or BP in it, else DS.
Register defaultSegment(const ParsedOperand& op)
{
    // BP is register number 5 of the 16-bit class.
    const auto isBp = [](Register r) { return regClass(r) == RegClass::Gpr16 && regNumber(r) == 5; };
    // A 32-bit base of ESP (4) or EBP (5), or BP as base or index, means SS (segment number 2);
    // anything else means DS (3). [ebp+8] gives SS, [eax+ebp] gives DS since EBP is then the
    // index.
    const bool stack = (regClass(op.base) == RegClass::Gpr32 && (regNumber(op.base) == 4 || regNumber(op.base) == 5)) ||
                       isBp(op.base) || isBp(op.index);
    return makeRegister(RegClass::Segment, stack ? 2 : 3);
}

// Copies the expression's segment, size, constant and flags into a memory operand, then lets
// takeRegisters split the registers into base and index; this order matters because defaultSegment
// reads the base and index that takeRegisters sets.
bool toMemory(LinearValue& v, ParsedOperand& op, ParseResult& r, const Dialect& dialect)
{
    op.type = OperandType::Memory;
    op.segment = v.segment;
    op.size = v.size;
    op.value = v.constant;
    // Exactly one label makes the displacement a section address; parseOperand has already
    // rejected more than one.
    op.relocatable = v.labels == 1;
    op.pending = v.pending;
    // DS:9DBh is an address, as JMP DWORD PTR DS:9DBh reads it, not a label to branch to.
    op.directLabel = !v.bracketed && v.registerCount == 0 && v.segment == Register::None;
    op.broadcast = v.broadcast;
    if (!takeRegisters(v, op, r))
        return false;
    // DS: on a number alone, unbracketed, is how disassemblers write an absolute address whatever
    // its prefixes: the address, not a prefix byte, in both dialects.
    const bool absolute = !v.bracketed && op.base == Register::None && op.index == Register::None && !op.noIndexSib;
    // A segment equal to the default is dropped, so no prefix byte is asked for: always when the
    // dialect says so, else only for an unbracketed address with no registers, as "DS:9DBh", which
    // becomes the address 9DBh with no segment.
    if ((dialect.dropsDefaultSegment || absolute) && op.segment == defaultSegment(op))
        op.segment = Register::None;
    return true;
}

// EIZ, the index a SIB byte has when it names none: taken out of the registers, kept as a flag.
bool takeNoIndex(LinearValue& v, ParsedOperand& op, ParseResult& r)
{
    // Every EIZ is removed by moving the last register into its place and shortening the list; --i
    // makes the loop look again at the register moved in (at i = 0 the unsigned wrap and the
    // loop's ++i bring it back to 0).
    for (unsigned i = 0; i < v.registerCount; ++i) {
        if (v.registers[i].reg != kNoIndexRegister)
            continue;
        // A second EIZ in one address fails; the first one's factor becomes op.scale.
        if (op.noIndexSib)
            return failAt(r, op.column, "expected EIZ once");
        op.noIndexSib = true;
        op.scale = v.registers[i].scale;
        v.registers[i] = v.registers[v.registerCount - 1];
        --v.registerCount;
        --i;
    }
    return true;
}

// The first XMM, YMM or ZMM register is a gather's vector index; every other register must be of
// one class, all 32-bit or all 16-bit, so [eax+bx] and a second vector register both fail.
bool takeRegisters(LinearValue& v, ParsedOperand& op, ParseResult& r)
{
    if (!takeNoIndex(v, op, r))
        return false;
    RegClass cls = RegClass::None;
    int vector = -1; // the vector index of a gather's address
    for (unsigned i = 0; i < v.registerCount; ++i) {
        RegClass c = regClass(v.registers[i].reg);
        if ((c == RegClass::Xmm || c == RegClass::Ymm || c == RegClass::Zmm) && vector < 0) {
            vector = static_cast<int>(i);
            continue;
        }
        if ((c != RegClass::Gpr32 && c != RegClass::Gpr16) || (cls != RegClass::None && c != cls))
            return failAt(r, op.column, "expected 32-bit or 16-bit address registers");
        cls = c;
    }
    if (vector >= 0) {
        if (op.noIndexSib)
            return failAt(r, op.column, "expected EIZ only in place of an index of a 32-bit address");
        if (cls == RegClass::Gpr16)
            return failAt(r, op.column, "expected 32-bit address registers with a vector index");
        op.index = v.registers[vector].reg;
        op.scale = v.registers[vector].scale;
        // With two registers, one the vector, 1 - vector picks the other: in [eax+xmm1*4] vector
        // is 1, so EAX (entry 0) is the base and XMM1 the index with scale 4.
        if (v.registerCount == 2)
            op.base = v.registers[1 - vector].reg;
        if (op.base != Register::None && v.registers[1 - vector].scale != 1)
            return failAt(r, op.column, "expected at most one scaled register");
        return true;
    }
    // Base is a register written without a factor; ESP can only be the base.
    if (v.registerCount == 1) {
        if (!v.registers[0].scaled) {
            op.base = v.registers[0].reg;
        } else {
            op.index = v.registers[0].reg;
            op.scale = v.registers[0].scale;
        }
    } else if (v.registerCount == 2) {
        ScaledRegister a = v.registers[0], b = v.registers[1];
        // Swaps so that a holds the base: b becomes the base when it is unscaled and either a is
        // scaled or b is ESP in a 32-bit address. [eax*2+ebx] gives base EBX and index EAX*2;
        // [eax+esp] gives base ESP and index EAX.
        bool bIsBase = !b.scaled && (a.scaled || (regNumber(b.reg) == 4 && cls == RegClass::Gpr32));
        if (a.scale != 1 || bIsBase) {
            ScaledRegister t = a;
            a = b;
            b = t;
        }
        // After the swap a factor on the base means both registers were scaled, as [eax*2+ebx*4].
        if (a.scale != 1)
            return failAt(r, op.column, "expected at most one scaled register");
        op.base = a.reg;
        op.index = b.reg;
        op.scale = b.scale;
    }
    // ESP (number 4) cannot be a 32-bit index, so [esp*2] is rejected here.
    if (op.index != Register::None && cls == RegClass::Gpr32 && regNumber(op.index) == 4)
        return failAt(r, op.column, "expected ESP as a base, not as a scaled index");
    // EIZ stands for the index of a 32-bit SIB byte, so it fails with a real index beside it or in
    // a 16-bit address.
    if (op.noIndexSib && (op.index != Register::None || cls == RegClass::Gpr16))
        return failAt(r, op.column, "expected EIZ only in place of an index of a 32-bit address");
    return true;
}

// A register or a number with a ',' or the end after it: the commonest operands, which the
// expression parser would take through all its levels of operators to the same result.
bool parseLoneOperand(Lexer& lex, ParsedOperand& op)
{
    // A word that names no register of 32-bit code, or a token that is neither word nor number,
    // returns false before the lexer has moved, so parseOperand goes on from the same token.
    const Token& t = lex.peek();
    Register reg = Register::None;
    if (t.type == TokenType::Word) {
        reg = findRegister(t.text.data, t.text.size);
        if (reg == Register::None)
            return false;
    } else if (t.type != TokenType::Number) {
        return false;
    }
    // A copy of the lexer at the operand: restored when something other than ',' or the end
    // follows, as in "eax+4" or "zmm1{k1}", so the full expression parser sees the whole operand.
    const Lexer atOperand = lex;
    lex.advance();
    const Token& after = lex.peek();
    if (after.type != TokenType::End && (after.type != TokenType::Punct || after.punct != ',')) {
        lex = atOperand;
        return false;
    }
    // The value is read from the saved copy, whose current token is still the operand, not from
    // `t`, which refers to the lexer's token that advance has moved past.
    const Token& operand = atOperand.peek();
    if (reg != Register::None) {
        op.type = OperandType::Register;
        op.reg = reg;
    } else {
        op.type = OperandType::Immediate;
        op.value = static_cast<std::int64_t>(operand.number);
    }
    return true;
}

// Order of checks: SHORT or NEAR, then ST registers, then FAR, the lone register or number path,
// and last the expression parser, whose result becomes a far pair, a register, a memory operand or
// an immediate.
bool parseOperand(Lexer& lex, std::uint32_t address, const SymbolResolver& symbols,
                  ParsedOperand& op, ParseResult& r)
{
    op.column = lex.column();
    if (lex.acceptWord("SHORT"))
        op.shortJump = true;
    else if (lex.acceptWord("NEAR"))
        op.nearJump = true;
    const Token& first = lex.peek();
    if (first.type == TokenType::Word && (wordIs(first.text, "ST")))
        return parseStRegister(lex, op, r);
    bool far = lex.acceptWord("FAR");
    if (!far && parseLoneOperand(lex, op))
        return true;
    ExpressionContext context{lex, address, symbols, true, {}};
    LinearValue v;
    if (!parseExpression(context, v))
        return failAt(r, context.error.column, context.error.message);
    // Accumulated over every operand, so one place-dependent value marks the whole statement.
    r.placeDependent = r.placeDependent || context.placeDependent;
    // "jmp 10h:401000h": the first value becomes the selector, cut to 16 bits, and the second the
    // offset; both must be plain numbers.
    if (lex.accept(':')) {
        // selector:offset of a direct far branch
        LinearValue offset;
        if (!v.isPlainNumber() || !parseExpression(context, offset) || !offset.isPlainNumber())
            return failAt(r, op.column, "expected a selector:offset pair of numbers");
        r.placeDependent = r.placeDependent || context.placeDependent;
        op.type = OperandType::Far;
        op.selector = static_cast<std::uint16_t>(v.constant);
        op.value = offset.constant;
        return true;
    }
    if (far && !v.bracketed)
        return failAt(r, op.column, "expected selector:offset after FAR");
    op.farPointer = far;
    if (v.labels != 0 && v.labels != 1)
        return failAt(r, op.column, "expected at most one label address");
    // Brackets, an address-of-label or a segment make it memory, so "DS:9DBh" is an address
    // although it has no brackets.
    bool memory = v.bracketed || v.addressOfLabel || v.segment != Register::None;
    // A register with nothing added, reached here when the lone-operand path gave up, as for
    // "zmm1{k1}" where a brace follows.
    if (!memory && v.registerCount == 1 && v.registers[0].scale == 1 && v.constant == 0 &&
        v.labels == 0) {
        op.type = OperandType::Register;
        op.reg = v.registers[0].reg;
        return true;
    }
    // Registers outside brackets with something added, as "eax+4", are no operand.
    if (!memory && v.registerCount != 0)
        return failAt(r, op.column, "expected '[' and ']' around an address");
    if (memory)
        return toMemory(v, op, r, lex.dialect());
    op.type = OperandType::Immediate;
    op.value = v.constant;
    op.relocatable = v.labels == 1;
    op.pending = v.pending;
    return true;
}

// The decorations in braces after operand `index` (or, as an operand of its own after the
// registers, a rounding mode).
bool parseDecorations(Lexer& lex, ParsedStatement& out, unsigned index, ParseResult& r)
{
    // Reads every braced word after an operand; `index` equal to operandCount means the braces
    // stand as an operand of their own, and op is then null.
    static constexpr const char* kRounding[] = {"RN-SAE", "RD-SAE", "RU-SAE", "RZ-SAE", "SAE"};
    while (lex.peek().type == TokenType::Punct && lex.peek().punct == '{') {
        std::uint32_t column = lex.column();
        Text d;
        if (!lex.braced(d))
            return failAt(r, column, "expected '}'");
        Decorations& dec = out.decorations;
        out.decorated = true;
        const ParsedOperand* op = index < out.operandCount ? &out.operands[index] : nullptr;
        // Masks {k1} to {k7} are taken only after the first operand and once; {k0} falls through
        // to the rounding check and fails there.
        if (d.size == 2 && (d.data[0] == 'k' || d.data[0] == 'K') && d.data[1] >= '1' && d.data[1] <= '7') {
            if (index != 0 || dec.mask != 0)
                return failAt(r, column, "expected a mask {k1} to {k7} only after the first operand");
            dec.mask = static_cast<std::uint8_t>(d.data[1] - '0');
            out.maskColumn = column;
        } else if (wordIs(d, "Z")) {
            if (index != 0 || dec.zeroing)
                return failAt(r, column, "expected {z} only after the first operand");
            dec.zeroing = true;
            out.zeroingColumn = column;
        } else if (d.size >= 4 && d.data[0] == '1' && (d.data[1] == 't' || d.data[1] == 'T') &&
                   (d.data[2] == 'o' || d.data[2] == 'O')) {
            // Digits after "1to" build n; any other character sets 100, which ends the loop and
            // fails, so "{1to16}" gives 16 and "{1to3}" or "{1tox}" fail.
            unsigned n = 0;
            for (std::uint32_t i = 3; i < d.size && n < 100; ++i)
                n = d.data[i] >= '0' && d.data[i] <= '9' ? n * 10 + (d.data[i] - '0') : 100;
            if (n != 2 && n != 4 && n != 8 && n != 16 && n != 32)
                return failAt(r, column, "expected {1to2}, {1to4}, {1to8}, {1to16} or {1to32}");
            // "dword bcst [ecx]{1to16}": the count, where the registers do not give it.
            if (op == nullptr || op->type != OperandType::Memory || (dec.broadcast != 0 && !op->broadcast))
                return failAt(r, column, "expected a broadcast {1toN} only after a memory operand");
            dec.broadcast = static_cast<std::uint8_t>(n);
            out.broadcastColumn = column;
        } else {
            unsigned mode = 0;
            while (mode < 5 && !wordIs(d, kRounding[mode]))
                ++mode;
            if (mode == 5)
                return failAt(r, column, "expected {k1} to {k7}, {z}, {1toN}, {rn-sae}, {rd-sae}, {ru-sae}, {rz-sae} or {sae}");
            // As an operand of its own, or on the last register (ZMM3{rn-sae}) as Intel's manual
            // and the disassemblers write it.
            bool onRegister = op != nullptr && index != 0 && op->type == OperandType::Register;
            if ((op != nullptr && !onRegister) || dec.rounding != Rounding::None)
                return failAt(r, column, "expected a rounding mode once, as an operand of its own or after the last register");
            // The position in kRounding plus one, so RN-SAE is 1 and SAE 5.
            dec.rounding = static_cast<Rounding>(mode + 1);
            out.roundingColumn = column;
        }
    }
    return true;
}

// "dword bcst [ecx]": a broadcast to the vector length, once in a statement.
bool noteBroadcast(ParsedStatement& out, ParseResult& r)
{
    // Called right after an operand with bcst was parsed, so the last operand is the broadcast
    // one; any earlier broadcast fails.
    const ParsedOperand& op = out.operands[out.operandCount - 1];
    if (out.decorations.broadcast != 0)
        return failAt(r, op.column, "expected one broadcast operand");
    // The marker stays until a {1toN} on the same operand gives a count.
    out.decorations.broadcast = kBroadcastToLength;
    out.decorated = true;
    out.broadcastColumn = op.column;
    return true;
}

// What a statement leaves unwritten that MASM fills in: the implicit operands of x87 forms, and
// a 32-bit register moved to a segment register, which takes its low 16 bits (8E D8 is MOV DS,AX
// and MOV DS,EAX alike).
void completeImplicitOperands(ParsedStatement& out)
{
    // Both lists are checked only when no operand was written; their names differ, so at most one
    // entry matches, and `name` was packed before any rename so FADD is not matched again as
    // FADDP.
    const std::uint64_t name = packedName(out.mnemonic);
    // Sets operand i to ST(n), with the mnemonic's column so that later errors point at the
    // mnemonic.
    const auto st = [&](unsigned n, std::uint8_t i) {
        out.operands[i].type = OperandType::Register;
        out.operands[i].reg = makeRegister(RegClass::St, n);
        out.operands[i].column = out.mnemonicColumn;
    };
    if (out.operandCount == 0) {
        for (const Alias& a : kFpuOnSt1)
            if (a.packedFrom == name) {
                st(1, 0);
                out.operandCount = 1;
            }
        for (const Alias& a : kFpuPopping)
            if (a.packedFrom == name) {
                copy(out.mnemonic, a.to, "");
                st(1, 0);
                st(0, 1);
                out.operandCount = 2;
            }
    }
    ParsedOperand* ops = out.operands;
    // "mov ds, eax" becomes "mov ds, ax", the same number in the 16-bit class.
    if (name == packedName("MOV") && out.operandCount == 2 && ops[0].type == OperandType::Register &&
        regClass(ops[0].reg) == RegClass::Segment && ops[1].type == OperandType::Register &&
        regClass(ops[1].reg) == RegClass::Gpr32)
        ops[1].reg = makeRegister(RegClass::Gpr16, regNumber(ops[1].reg));
}

// Each value must be a constant with no label in -128 to 255; a negative one is kept as its two's
// complement byte, so -1 stores FFh. A sixteenth value fails.
bool parseDataBytes(Lexer& lex, std::uint32_t address, const SymbolResolver& symbols,
                    ParsedStatement& out, ParseResult& r)
{
    out.dataBytes = true;
    do {
        std::uint32_t column = lex.column();
        ExpressionContext context{lex, address, symbols, false, {}};
        LinearValue v;
        if (!parseExpression(context, v))
            return failAt(r, context.error.column, context.error.message);
        r.placeDependent = r.placeDependent || context.placeDependent;
        if (v.labels != 0 || v.constant < -128 || v.constant > 255)
            return failAt(r, column, "expected a byte value from -128 to 255");
        if (out.byteCount == 15)
            return failAt(r, column, "expected at most 15 bytes");
        out.bytes[out.byteCount++] = static_cast<std::uint8_t>(v.constant);
    } while (lex.accept(','));
    return true;
}

// The widths the encoding words ask of the statement's displacement and immediates.
struct Widths {
    FieldWidth displacement = FieldWidth::Shortest;
    FieldWidth immediate = FieldWidth::Shortest;
};

// One encoding word in braces before the mnemonic.
bool parseEncodingWord(Lexer& lex, ParsedStatement& out, Widths& widths, ParseResult& r)
{
    // The last of repeated words wins; {disp16} and {disp32} both ask for the whole displacement
    // field, {imm16} and {imm32} the whole immediate.
    const std::uint32_t column = lex.column();
    Text w;
    if (!lex.braced(w))
        return failAt(r, column, "expected '}'");
    if (wordIs(w, "LOAD"))
        out.direction = Direction::Load;
    else if (wordIs(w, "STORE"))
        out.direction = Direction::Store;
    else if (wordIs(w, "DISP8"))
        widths.displacement = FieldWidth::Byte;
    else if (wordIs(w, "DISP16") || wordIs(w, "DISP32"))
        widths.displacement = FieldWidth::Whole;
    else if (wordIs(w, "IMM16") || wordIs(w, "IMM32"))
        widths.immediate = FieldWidth::Whole;
    else if (wordIs(w, "VEX") || wordIs(w, "VEX2"))
        out.vex = VexChoice::Vex;
    else if (wordIs(w, "VEX3"))
        out.vex = VexChoice::Vex3;
    else if (wordIs(w, "EVEX"))
        out.vex = VexChoice::Evex;
    else if (wordIs(w, "VEXW1"))
        out.vexW1 = true;
    else if (wordIs(w, "VEXL1"))
        out.ignoredLength = 1;
    else if (wordIs(w, "VEXL2"))
        out.ignoredLength = 2;
    else
        return failAt(r, column, "expected {load}, {store}, {disp8}, {disp16}, {disp32}, {imm16}, {imm32}, {vex2}, {vex3}, "
                                 "{evex}, {vexw1}, {vexl1} or {vexl2} before the instruction");
    return true;
}

// A word for a prefix before the mnemonic; a segment register counts only when a word follows
// ("fs jmp eax", where "fs:" would be an operand). Every statement's mnemonic comes here first,
// so the word is compared as one number with each name.
bool acceptPrefixWord(Lexer& lex, ParsedStatement& out)
{
    // The word is upper-cased and packed first letter lowest, the layout packedName gives the
    // table's names, so each table entry costs one comparison; words over eight letters are no
    // prefix.
    const Token& t = lex.peek();
    if (t.type != TokenType::Word || t.text.size > 8)
        return false;
    std::uint64_t name = 0;
    for (std::uint32_t i = 0; i < t.text.size; ++i) {
        const char c = t.text.data[i];
        name |= std::uint64_t{static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c)} << (8 * i);
    }
    enum class Effect : std::uint8_t { Lock, Rep, Spelled };
    static constexpr struct {
        std::uint64_t name;
        Effect effect;
        std::uint8_t prefix;
    } kWords[] = {
        {packedName("LOCK"), Effect::Lock, 0xF0},        {packedName("REP"), Effect::Rep, 0xF3},
        {packedName("REPE"), Effect::Rep, 0xF3},         {packedName("REPZ"), Effect::Rep, 0xF3},
        {packedName("REPNE"), Effect::Rep, 0xF2},        {packedName("REPNZ"), Effect::Rep, 0xF2},
        {packedName("XRELEASE"), Effect::Spelled, 0xF3}, {packedName("BND"), Effect::Spelled, 0xF2},
        {packedName("XACQUIRE"), Effect::Spelled, 0xF2}, {packedName("DATA16"), Effect::Spelled, 0x66},
        {packedName("ADDR16"), Effect::Spelled, 0x67},   {packedName("NOTRACK"), Effect::Spelled, 0x3E},
    };
    std::uint8_t prefix = 0;
    for (const auto& w : kWords)
        if (w.name == name) {
            // XRELEASE, BND and XACQUIRE set rep too, as their F3 or F2 byte; only the Spelled
            // words set prefixesSpelled, so LOCK and the REP words alone leave the prefixes to the
            // operands.
            if (w.effect == Effect::Lock)
                out.lock = true;
            if (w.prefix == 0xF2 || w.prefix == 0xF3)
                out.rep = w.prefix;
            out.prefixesSpelled = out.prefixesSpelled || w.effect == Effect::Spelled;
            out.addr16 = out.addr16 || w.prefix == 0x67;
            prefix = w.prefix;
        }
    // Every table byte is nonzero, so 0 means no table word matched and only a segment register is
    // left to try.
    if (prefix == 0) {
        // A segment register only before another word: "fs:" begins an operand.
        const Register reg = t.text.size == 2 ? findRegister(t.text.data, 2) : Register::None;
        if (regClass(reg) != RegClass::Segment)
            return false;
        Lexer after = lex;
        after.advance();
        // "fs jmp eax" counts as a prefix; in "fs:[eax]" a ':' follows, and the word is left for
        // the operand.
        if (after.peek().type != TokenType::Word)
            return false;
        static constexpr std::uint8_t kSegmentPrefixes[6] = {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65};
        // The table follows the segment registers' numbers in ES, CS, SS, DS, FS, GS order; % 6
        // keeps the index inside its six entries.
        prefix = kSegmentPrefixes[regNumber(reg) % 6];
        out.prefixesSpelled = true;
    }
    // Each word's byte is kept in the order written, repeats included, up to the longest
    // instruction; a word past that is still consumed.
    if (out.prefixWordCount < kMaxInstructionLength)
        out.prefixWords[out.prefixWordCount++] = prefix;
    lex.advance();
    return true;
}

} // namespace

// Words over 22 characters are rejected so that out keeps room for its terminator; a word that is
// no alias is kept upper-cased and still succeeds, so "jz" gives "JE" and "mov" gives "MOV".
bool canonicalMnemonic(Text word, char (&out)[24])
{
    if (word.size == 0 || word.size > 22)
        return false;
    for (std::uint32_t i = 0; i < word.size; ++i) {
        char c = word.data[i];
        out[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    out[word.size] = 0;
    // Condition names are tried first, and a match ends the search, since no mnemonic alias begins
    // with J, SET or CMOV.
    if (replaceCondition(out))
        return true;
    const std::uint64_t name = packedName(out);
    for (const Alias& a : kMnemonicAliases)
        if (a.packedFrom == name) {
            copy(out, a.to, "");
            return true;
        }
    return true;
}

ParseResult parseStatement(Text text, std::uint32_t address, const Dialect& dialect,
                           const SymbolResolver& symbols, ParsedStatement& out)
{
    ParseResult r;
    Lexer lex(text, dialect);
    if (lex.peek().type == TokenType::End) {
        r.ok = true;
        r.empty = true;
        return r;
    }
    // Encoding words and prefix words.
    Widths widths;
    // Braced encoding words and prefix words may come in any order and number; the loop ends at
    // the first word that is neither, taken as the mnemonic.
    for (;;) {
        if (lex.peek().type == TokenType::Punct && lex.peek().punct == '{') {
            if (!parseEncodingWord(lex, out, widths, r))
                return r;
        } else if (!acceptPrefixWord(lex, out)) {
            break;
        }
    }
    // A statement of prefixes alone, as "lock", leaves the end here and fails as no instruction.
    const Token m = lex.next();
    if (m.type != TokenType::Word || !canonicalMnemonic(m.text, out.mnemonic)) {
        failAt(r, m.column, "expected an instruction");
        return r;
    }
    // "name:" defines a label, which only an assembler with names can place ("es:" is a prefix).
    if (symbols.lookup == nullptr && lex.peek().type == TokenType::Punct && lex.peek().punct == ':' &&
        findRegister(m.text.data, m.text.size) == Register::None) {
        failAt(r, m.column, kNoLabelsMessage);
        return r;
    }
    out.mnemonicColumn = m.column;
    const std::uint64_t name = packedName(out.mnemonic);
    // FINIT becomes FNINIT with waitPrefix set; `name` keeps the packed name from before the
    // rename, which the DB check below also uses.
    for (const Alias& a : kWaitForms)
        if (a.packedFrom == name) {
            copy(out.mnemonic, a.to, "");
            out.waitPrefix = true;
        }
    if (name == packedName("DB")) {
        if (!parseDataBytes(lex, address, symbols, out, r))
            return r;
    } else if (lex.peek().type != TokenType::End) {
        do {
            // A rounding mode stands where an operand would, after the registers.
            if (lex.peek().type == TokenType::Punct && lex.peek().punct == '{') {
                // continue goes to the loop's test, so a rounding mode as an operand must be
                // followed by a comma or the end.
                if (!parseDecorations(lex, out, out.operandCount, r))
                    return r;
                continue;
            }
            if (out.operandCount == kMaxOperands) {
                failAt(r, lex.column(), "expected at most five operands");
                return r;
            }
            // The count goes up before the operand is parsed, so parseOperand fills the new slot
            // in place.
            if (!parseOperand(lex, address, symbols, out.operands[out.operandCount++], r))
                return r;
            if (out.operands[out.operandCount - 1].broadcast && !noteBroadcast(out, r))
                return r;
            if (lex.peek().type == TokenType::Punct && lex.peek().punct == '{' &&
                !parseDecorations(lex, out, out.operandCount - 1u, r))
                return r;
        } while (lex.accept(','));
    }
    if (lex.peek().type != TokenType::End) {
        failAt(r, lex.column(), "expected ',' or the end of the statement");
        return r;
    }
    // Applied to every operand of its kind: with {disp32}, each memory operand gets Whole;
    // registers and far pairs stay Shortest.
    for (unsigned i = 0; i < out.operandCount; ++i) {
        ParsedOperand& o = out.operands[i];
        o.width = o.type == OperandType::Memory ? widths.displacement
                  : o.type == OperandType::Immediate ? widths.immediate : FieldWidth::Shortest;
    }
    // Run last, since it needs the final operand count and operands.
    completeImplicitOperands(out);
    r.ok = true;
    return r;
}

} // namespace x86
