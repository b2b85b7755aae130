// Expression evaluation with MASM's operator precedence: OR XOR < AND < NOT < + - < * / MOD
// SHL SHR < unary, and postfix [ ] as addition (lbl[ebx]).
#include "x86/expression.h"

#include "x86/linear_value.h"

namespace x86 {
namespace {

// Arithmetic wraps at 64 bits, as an assembler's does, instead of overflowing.
std::int64_t wrapAdd(std::int64_t a, std::int64_t b)
{
    // Unsigned arithmetic is defined modulo 2^64. For example, the largest int64 value plus 1
    // comes back as the most negative one, with no undefined overflow.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrapSub(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t wrapMul(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Only the first error is kept. A failure deep in the recursion then keeps its own column as every
// caller above it also returns false. The constant false lets callers write `return failAt(...)`.
bool failAt(ExpressionContext& c, std::uint32_t column, const char* message)
{
    if (c.error.message == nullptr)
        c.error = {column, message};
    return false;
}

// Folds b into a as a + b or a - b. Subtracting a register is refused, and at most two registers
// may appear in all. Label terms are counted with their sign, so lbl1 - lbl2 nets to 0 labels and
// becomes a plain distance. For size and segment, the first nonzero value wins.
bool addValues(ExpressionContext& c, LinearValue& a, const LinearValue& b, bool subtract,
               std::uint32_t column)
{
    if (subtract && b.registerCount != 0)
        return failAt(c, column, "expected no register after '-'");
    if (a.registerCount + b.registerCount > 2)
        return failAt(c, column, "expected at most two registers in an address");
    for (unsigned i = 0; i < b.registerCount; ++i)
        a.registers[a.registerCount++] = b.registers[i];
    a.constant = subtract ? wrapSub(a.constant, b.constant) : wrapAdd(a.constant, b.constant);
    a.labels += subtract ? -b.labels : b.labels;
    a.pending = a.pending || b.pending;
    // The address-of-label mark survives only while a label term remains. After lbl - lbl it
    // clears even though both sides carried it.
    a.addressOfLabel = a.labels != 0 && (a.addressOfLabel || b.addressOfLabel);
    a.bracketed = a.bracketed || b.bracketed;
    if (a.size == 0)
        a.size = b.size;
    if (a.segment == Register::None)
        a.segment = b.segment;
    return true;
}

bool parseOr(ExpressionContext& c, LinearValue& out);

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// RAX to RDI, R8 to R15 with their D, W, B and L forms, SPL to DIL and RIP: names of 64-bit code
// that people bring along.
bool is64BitRegisterName(Text word)
{
    // A word that does not start with R, or has fewer than 2 or more than 4 letters, can only be
    // one of the four byte forms.
    if (word.size < 2 || word.size > 4 || upper(word.data[0]) != 'R') {
        static constexpr const char* kByteForms[] = {"SPL", "BPL", "SIL", "DIL"};
        for (const char* name : kByteForms)
            if (wordIs(word, name))
                return true;
        return false;
    }
    static constexpr const char* kWide[] = {"RAX", "RBX", "RCX", "RDX", "RSI", "RDI", "RSP", "RBP", "RIP"};
    for (const char* name : kWide)
        if (wordIs(word, name))
            return true;
    // R8 .. R15, optionally followed by D, W, B or L
    std::uint32_t i = 1;
    unsigned number = 0;
    // Reads the digits after R, at most three, so the number cannot overflow. "R10D" stops at i =
    // 3 with number 10, and the D at the last position is accepted. "R7" fails on number < 8,
    // "R08" fails on its leading zero, and "RAXX" fails because it has no digits (i == 1).
    for (; i < word.size && word.data[i] >= '0' && word.data[i] <= '9'; ++i)
        number = number * 10 + static_cast<unsigned>(word.data[i] - '0');
    if (i == 1 || number < 8 || number > 15 || (i == 3 && word.data[1] == '0'))
        return false;
    if (i == word.size)
        return true;
    const char suffix = upper(word.data[i]);
    return i + 1 == word.size && (suffix == 'D' || suffix == 'W' || suffix == 'B' || suffix == 'L');
}

bool parseUnary(ExpressionContext& c, LinearValue& out);

bool parsePrimary(ExpressionContext& c, LinearValue& out)
{
    Lexer& lex = c.lexer;
    // Reads one operand: a number, a parenthesised or bracketed subexpression, $, a register, a
    // segment override, or a symbol. Anything else fails at the token's column.
    const Token t = lex.peek();
    switch (t.type) {
    case TokenType::Number:
        lex.advance();
        out.constant = static_cast<std::int64_t>(t.number);
        return true;
    case TokenType::Bad:
        return failAt(c, t.column, "expected a valid number");
    case TokenType::End:
        return failAt(c, t.column, "expected an expression");
    case TokenType::Punct:
        if (t.punct == '(' || t.punct == '[') {
            lex.advance();
            if (!parseOr(c, out))
                return false;
            char close = t.punct == '(' ? ')' : ']';
            if (!lex.accept(close))
                return failAt(c, lex.column(), close == ')' ? "expected ')'" : "expected ']'");
            // The bracket mark is ORed in, so a '[' nested inside '(' still marks the result.
            out.bracketed = out.bracketed || t.punct == '[';
            return true;
        }
        return failAt(c, t.column, "expected an expression");
    case TokenType::Word: break;
    }
    lex.advance();
    // $ is the statement's address and counts as one label term, so it stays relocatable like a
    // label. It also makes the result depend on where the statement is placed.
    if (wordIs(t.text, "$")) {
        c.placeDependent = true;
        out.constant = c.address;
        out.labels = 1;
        return true;
    }
    Register reg = findRegister(t.text.data, t.text.size, lex.mode());
    if (reg != Register::None) {
        // A segment register followed by ':' is an override, as in FS:[EAX]. The segment is
        // recorded, and what follows is parsed into the same value.
        if (regClass(reg) == RegClass::Segment && lex.accept(':')) {
            out.segment = reg;
            return parseUnary(c, out);
        }
        if (!c.allowRegisters)
            return failAt(c, t.column, "expected a constant, not a register");
        out.registers[0] = {reg, 1};
        out.registerCount = 1;
        return true;
    }
    // A 64-bit name gets its own message, and only after findRegister has found no register of the
    // lexer's mode by that name.
    if (is64BitRegisterName(t.text))
        return failAt(c, t.column, k64BitRegisterMessage);
    Symbol s;
    if (c.symbols.lookup != nullptr) {
        // Even a name not found decides the value: defined, it would be the name's.
        c.placeDependent = true;
        s = c.symbols.lookup(c.symbols.context, t.text);
    }
    // A name the resolver does not know may still be a number in the dialect's notation;
    // wordAsNumber decides. Without a resolver, the message says that names need a whole-source
    // assembler.
    if (s.state == SymbolState::Unknown) {
        std::uint64_t v = 0;
        if (wordAsNumber(t.text, lex.dialect(), v)) {
            out.constant = static_cast<std::int64_t>(v);
            return true;
        }
        return failAt(c, t.column, c.symbols.lookup == nullptr ? kNoLabelsMessage : "expected a defined symbol");
    }
    // A defined or pending symbol gives its value, size and relocatability. A relocatable label
    // counts as one label term.
    out.constant = s.value;
    out.pending = s.state == SymbolState::Pending;
    out.labels = s.relocatable ? 1 : 0;
    out.addressOfLabel = s.relocatable;
    out.size = s.size;
    return true;
}

bool parsePostfix(ExpressionContext& c, LinearValue& out)
{
    if (!parsePrimary(c, out))
        return false;
    // lbl[ebx][esi]: each bracket adds to what stands before it.
    while (c.lexer.peek().type == TokenType::Punct && c.lexer.peek().punct == '[') {
        // The column is taken before parsePrimary consumes the '['. parsePrimary then parses the
        // bracket itself, so lbl[ebx] adds EBX to lbl's value.
        std::uint32_t column = c.lexer.column();
        LinearValue inner;
        if (!parsePrimary(c, inner) || !addValues(c, out, inner, false, column))
            return false;
    }
    return true;
}

bool parseUnaryOnce(ExpressionContext& c, LinearValue& out)
{
    Lexer& lex = c.lexer;
    std::uint32_t column = lex.column();
    const Token& t = lex.peek();
    // Unary minus is computed as 0 - operand through addValues. So -EAX is refused as a register
    // after '-', and -lbl gives a label count of -1, which a caller may cancel or reject. out is
    // reset first so that the subtraction starts from zero.
    if (t.type == TokenType::Punct && (t.punct == '-' || t.punct == '+')) {
        bool minus = t.punct == '-';
        lex.advance();
        LinearValue inner;
        if (!parseUnary(c, inner))
            return false;
        out = LinearValue{};
        return addValues(c, out, inner, minus, column);
    }
    // OFFSET drops the memory marks, so "offset lbl" is a plain address value rather than a memory
    // reference. A register inside it is refused.
    if (lex.acceptWord("OFFSET")) {
        if (!parseUnary(c, out))
            return false;
        if (out.registerCount != 0)
            return failAt(c, column, "expected no register after OFFSET");
        out.addressOfLabel = false;
        out.bracketed = false;
        return true;
    }
    if (lex.peek().type == TokenType::Word) {
        std::uint8_t size = sizeKeyword(lex.peek().text);
        if (size != 0) {
            lex.advance();
            // DWORD BCST [ECX]: one element, broadcast to the vector (MASM's and objdump's way
            // of writing {1toN}).
            const bool ptr = lex.acceptWord("PTR");
            const bool broadcast = !ptr && lex.acceptWord("BCST");
            if (!ptr && !broadcast)
                return failAt(c, lex.column(), "expected PTR");
            // The operand is parsed first, then the keyword's size overrides any size a data label
            // supplied.
            if (!parseUnary(c, out))
                return false;
            out.size = size;
            if (broadcast)
                out.broadcast = true;
            return true;
        }
    }
    return parsePostfix(c, out);
}

// Operators and brackets nest by recursion: a bound keeps a statement of a thousand '[' or '-'
// from running the stack out (the built-in engine's above all).
constexpr unsigned kMaxNesting = 32;

bool parseUnary(ExpressionContext& c, LinearValue& out)
{
    // The check comes before the increment, so the 33rd nested unary level fails. Every exit path
    // restores the depth.
    if (c.depth == kMaxNesting)
        return failAt(c, c.lexer.column(), "expected at most 32 nested operators and brackets");
    ++c.depth;
    bool ok = parseUnaryOnce(c, out);
    --c.depth;
    return ok;
}

// Every operator except '+', '-' and '*' requires plain numbers: no registers and no label
// addresses.
bool requirePlain(ExpressionContext& c, const LinearValue& v, std::uint32_t column)
{
    if (v.registerCount != 0)
        return failAt(c, column, "expected a constant, not a register");
    if (v.labels != 0)
        return failAt(c, column, "expected a constant, not a label address");
    return true;
}

enum class BinaryOp { None, Mul, Div, Mod, Shl, Shr, And, Or, Xor };

BinaryOp mulOperator(Lexer& lex)
{
    const Token& t = lex.peek();
    if (t.type == TokenType::Punct && t.punct == '*')
        return BinaryOp::Mul;
    if (t.type == TokenType::Punct && t.punct == '/')
        return BinaryOp::Div;
    if (t.type == TokenType::Word && wordIs(t.text, "MOD"))
        return BinaryOp::Mod;
    if (t.type == TokenType::Word && wordIs(t.text, "SHL"))
        return BinaryOp::Shl;
    if (t.type == TokenType::Word && wordIs(t.text, "SHR"))
        return BinaryOp::Shr;
    return BinaryOp::None;
}

bool multiply(ExpressionContext& c, LinearValue& a, const LinearValue& b, std::uint32_t column)
{
    // A register may be scaled by a constant on either side; labels only by 1.
    const LinearValue* value = &a;
    const LinearValue* factor = &b;
    // The plain number becomes the factor, so 4*EBX and EBX*4 both scale EBX. With two numbers, b
    // is the factor.
    if (a.isPlainNumber() && !b.isPlainNumber()) {
        value = &b;
        factor = &a;
    }
    if (!factor->isPlainNumber())
        return failAt(c, column, "expected a constant factor");
    LinearValue r = *value;
    r.constant = wrapMul(value->constant, factor->constant);
    // A label may be multiplied only by 1, so lbl*1 passes and lbl*2 fails.
    if (r.labels != 0 && factor->constant != 1)
        return failAt(c, column, "expected a constant, not a label address");
    for (unsigned i = 0; i < r.registerCount; ++i) {
        std::int64_t f = factor->constant;
        // Scales compound across factors: EBX*2*4 gives 8, while EBX*2*8 gives 16 and fails. A
        // factor outside 1 to 8 (EBX*0, EBX*-1) gives 0 and fails.
        std::int64_t scale = f >= 1 && f <= 8 ? r.registers[i].scale * f : 0;
        if (scale != 1 && scale != 2 && scale != 4 && scale != 8)
            return failAt(c, column, "expected a scale of 1, 2, 4 or 8");
        r.registers[i].scale = static_cast<std::uint8_t>(scale);
        r.registers[i].scaled = true;
    }
    r.pending = a.pending || b.pending;
    // A value without a size takes the factor's size, if the factor had one.
    if (r.size == 0)
        r.size = factor->size;
    a = r;
    return true;
}

bool arithmetic(ExpressionContext& c, LinearValue& a, const LinearValue& b, BinaryOp op,
                std::uint32_t column)
{
    if (op == BinaryOp::Mul)
        return multiply(c, a, b, column);
    if (!requirePlain(c, a, column) || !requirePlain(c, b, column))
        return false;
    std::int64_t x = a.constant, y = b.constant;
    std::uint64_t ux = static_cast<std::uint64_t>(x);
    switch (op) {
    case BinaryOp::Div:
    case BinaryOp::Mod:
        if (y == 0)
            return failAt(c, column, "expected a divisor other than zero");
        if (y == -1) // the one quotient that overflows
            x = op == BinaryOp::Div ? static_cast<std::int64_t>(0 - ux) : 0;
        else
            x = op == BinaryOp::Div ? x / y : x % y;
        break;
    // Shift counts outside 0 to 63 give 0 instead of an undefined shift, so 1 SHL 64 is 0.
    case BinaryOp::Shl: x = y >= 64 || y < 0 ? 0 : static_cast<std::int64_t>(ux << y); break;
    case BinaryOp::Shr: x = y >= 64 || y < 0 ? 0 : static_cast<std::int64_t>(ux >> y); break;
    case BinaryOp::And: x &= y; break;
    case BinaryOp::Or: x |= y; break;
    case BinaryOp::Xor: x ^= y; break;
    default: break;
    }
    a.constant = x;
    a.pending = a.pending || b.pending;
    return true;
}

bool parseMul(ExpressionContext& c, LinearValue& out)
{
    if (!parseUnary(c, out))
        return false;
    for (BinaryOp op = mulOperator(c.lexer); op != BinaryOp::None; op = mulOperator(c.lexer)) {
        // The column is taken before advancing, so an error points at the operator.
        std::uint32_t column = c.lexer.column();
        c.lexer.advance();
        LinearValue rhs;
        if (!parseUnary(c, rhs) || !arithmetic(c, out, rhs, op, column))
            return false;
    }
    return true;
}

bool parseAdd(ExpressionContext& c, LinearValue& out)
{
    if (!parseMul(c, out))
        return false;
    while (c.lexer.peek().type == TokenType::Punct &&
           (c.lexer.peek().punct == '+' || c.lexer.peek().punct == '-')) {
        std::uint32_t column = c.lexer.column();
        // next() consumes the operator and returns its token, which decides between addition and
        // subtraction.
        bool minus = c.lexer.next().punct == '-';
        LinearValue rhs;
        if (!parseMul(c, rhs) || !addValues(c, out, rhs, minus, column))
            return false;
    }
    return true;
}

bool parseNot(ExpressionContext& c, LinearValue& out)
{
    std::uint32_t column = c.lexer.column();
    if (!c.lexer.acceptWord("NOT"))
        return parseAdd(c, out);
    // NOT binds looser than + and -. So NOT 1+1 is NOT 2, which is -3, and NOT NOT x recurses.
    if (!parseNot(c, out) || !requirePlain(c, out, column))
        return false;
    out.constant = ~out.constant;
    return true;
}

bool parseAnd(ExpressionContext& c, LinearValue& out)
{
    if (!parseNot(c, out))
        return false;
    while (c.lexer.peek().type == TokenType::Word && wordIs(c.lexer.peek().text, "AND")) {
        std::uint32_t column = c.lexer.column();
        c.lexer.advance();
        LinearValue rhs;
        if (!parseNot(c, rhs) || !arithmetic(c, out, rhs, BinaryOp::And, column))
            return false;
    }
    return true;
}

bool parseOr(ExpressionContext& c, LinearValue& out)
{
    if (!parseAnd(c, out))
        return false;
    while (c.lexer.peek().type == TokenType::Word &&
           (wordIs(c.lexer.peek().text, "OR") || wordIs(c.lexer.peek().text, "XOR"))) {
        std::uint32_t column = c.lexer.column();
        // OR and XOR share one level and apply left to right: 1 OR 2 XOR 3 gives 3 XOR 3, which is
        // 0.
        BinaryOp op = wordIs(c.lexer.next().text, "OR") ? BinaryOp::Or : BinaryOp::Xor;
        LinearValue rhs;
        if (!parseAnd(c, rhs) || !arithmetic(c, out, rhs, op, column))
            return false;
    }
    return true;
}

} // namespace

std::uint8_t sizeKeyword(Text word)
{
    static constexpr struct {
        const char* name;
        std::uint8_t size;
    } kSizes[] = {{"BYTE", 1},  {"WORD", 2},   {"DWORD", 4},    {"FWORD", 6},    {"QWORD", 8},
                  {"TBYTE", 10}, {"OWORD", 16}, {"XMMWORD", 16}, {"YMMWORD", 32},
                  {"ZMMWORD", 64}};
    // Every size keyword ends in WORD or BYTE: most words (registers, names) are turned away by
    // their length or last letter.
    if (word.size < 4 || word.size > 7)
        return 0;
    // ORing in 0x20 lower-cases an ASCII letter. "BYTE" ends in e and every "…WORD" ends in d, so
    // "EAX" (length 3) and "EBP" (last letter p) are turned away before the table is searched.
    char last = static_cast<char>(word.data[word.size - 1] | 0x20);
    if (last != 'd' && last != 'e')
        return 0;
    for (const auto& s : kSizes)
        if (wordIs(word, s.name))
            return s.size;
    return 0;
}

bool parseExpression(ExpressionContext& context, LinearValue& out)
{
    return parseOr(context, out);
}

ExpressionResult evaluateExpression(Text text, std::uint32_t address, const Dialect& dialect,
                                    const SymbolResolver& symbols)
{
    Lexer lexer(text, dialect);
    ExpressionContext context{lexer, address, symbols, false, {}};
    LinearValue v;
    ExpressionResult result;
    if (!parseExpression(context, v)) {
        result.error = context.error;
        return result;
    }
    // Trailing text is an error: "1 2" parses 1 and then finds 2 where an operator or the end
    // should be.
    if (lexer.peek().type != TokenType::End) {
        result.error = {lexer.column(), "expected an operator or the end of the expression"};
        return result;
    }
    // A constant may hold one net label term. lbl1 + lbl2 gives 2 and -lbl gives -1, and both are
    // rejected. lbl1 - lbl2 gives 0 and passes as a plain number. No single operator is to blame,
    // so column 1 is reported.
    if (v.labels != 0 && v.labels != 1) {
        result.error = {1, "expected at most one label address in a constant"};
        return result;
    }
    result.ok = true;
    // The result is relocatable exactly when one label term remains.
    result.value = {v.constant, v.labels == 1, v.pending};
    return result;
}

} // namespace x86
