/*
 * Turns one statement's text into tokens, one at a time. The constructor scans the first token
 * into current_. After that, next, accept, braced and acceptWord each hand over or check that
 * token and then call scan to read the one after. A 256-entry class table, built at compile time,
 * answers the per-byte questions. readNumber applies the dialect's hex prefix or radix suffix and
 * rejects overflow. Scanning stops at the end of the text, at ';', or at '//' in C notation; there
 * scan keeps producing End, because pos_ does not move.
 */
#include "x86/lexer.h"

namespace x86 {
namespace {

// What each byte can be in a token, looked up once instead of compared with each kind in turn:
// the lexer asks it of every byte of every statement.
enum CharClass : std::uint8_t { kBlank = 1, kDigit = 2, kWordStart = 4, kWordChar = 8 };

struct CharClasses {
    std::uint8_t of[256] = {};
};

constexpr CharClasses makeCharClasses()
{
    CharClasses t;
    for (unsigned c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        const bool wordStart = letter || c == '_' || c == '@' || c == '?' || c == '.';
        // Bits combine per byte: 'a' gets kWordStart|kWordChar, while '$' gets only kWordChar, so
        // scan must admit a leading '$' itself.
        t.of[c] = static_cast<std::uint8_t>((c == ' ' || c == '\t' || c == '\r' || c == '\n' ? kBlank : 0) |
                                            (digit ? kDigit : 0) | (wordStart ? kWordStart : 0) |
                                            (wordStart || digit || c == '$' ? kWordChar : 0));
    }
    return t;
}
constexpr CharClasses kCharClasses = makeCharClasses();

bool is(char c, CharClass cls) { return (kCharClasses.of[static_cast<unsigned char>(c)] & cls) != 0; }
bool isDigit(char c) { return is(c, kDigit); }
bool isWordChar(char c) { return is(c, kWordChar); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

int digitValue(char c)
{
    c = upper(c);
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // 99 exceeds every radix used here, so any non-digit fails readNumber's digit check.
    return 99;
}

// Reads digits with an optional radix suffix, or after 0x; false when the text is no number of the
// dialect.
bool readNumber(Text t, const Dialect& d, std::uint64_t& value)
{
    if (t.size == 0)
        return false;
    unsigned radix = d.defaultRadix;
    std::uint32_t n = t.size;
    // Needs n > 2, so a bare "0x" falls to the suffix branch and fails on 'X'.
    if (d.cNotation && n > 2 && t.data[0] == '0' && upper(t.data[1]) == 'X') {
        radix = 16;
        t.data += 2;
        n -= 2;
        t.size = n;
    } else if (d.numberSuffixes && n > 1) {
        const char last = upper(t.data[n - 1]);
        if (last == 'H') {
            radix = 16;
            --n;
        } else if (last == 'O' || last == 'Q') {
            radix = 8;
            --n;
        } else if (last == 'Y') {
            radix = 2;
            --n;
        } else if (last == 'T') {
            radix = 10;
            --n;
        } else if (d.defaultRadix <= 10 && last == 'B') {
            radix = 2;
            --n;
        } else if (d.defaultRadix <= 10 && last == 'D') {
            radix = 10;
            --n;
        }
    }
    std::uint64_t v = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        int digit = digitValue(t.data[i]);
        if (digit >= static_cast<int>(radix))
            return false;
        // Values that need more than 64 bits are rejected rather than wrapped.
        if (__builtin_mul_overflow(v, radix, &v) || __builtin_add_overflow(v, static_cast<unsigned>(digit), &v))
            return false;
    }
    value = v;
    return true;
}

} // namespace

bool wordAsNumber(Text word, const Dialect& dialect, std::uint64_t& value)
{
    // False in every dialect whose default radix is not 16, whatever the word.
    return dialect.defaultRadix == 16 && readNumber(word, dialect, value);
}

Lexer::Lexer(Text source, const Dialect& dialect, Mode mode) : source_(source), dialect_(dialect), mode_(mode)
{
    scan();
}

Token Lexer::next()
{
    // Copied first because scan overwrites current_.
    Token t = current_;
    scan();
    return t;
}

bool Lexer::accept(char punct)
{
    if (current_.type != TokenType::Punct || current_.punct != punct)
        return false;
    scan();
    return true;
}

bool Lexer::braced(Text& inside)
{
    // pos_ is already past the current '{' token. On failure, neither pos_ nor current_ changes.
    std::uint32_t start = pos_;
    std::uint32_t end = start;
    while (end < source_.size && source_.data[end] != '}')
        ++end;
    if (end >= source_.size)
        return false;
    std::uint32_t first = start, last = end;
    // Only spaces are trimmed; tabs stay in the text.
    while (first < last && source_.data[first] == ' ')
        ++first;
    while (last > first && source_.data[last - 1] == ' ')
        --last;
    inside = {source_.data + first, last - first};
    pos_ = end + 1;
    scan();
    return true;
}

void Lexer::scan()
{
    while (pos_ < source_.size && is(source_.data[pos_], kBlank))
        ++pos_;
    Token& t = current_;
    // The 1-based offset of the token's first byte, after blanks.
    t.column = pos_ + 1;
    t.punct = 0;
    t.number = 0;
    if (pos_ >= source_.size || source_.data[pos_] == ';' ||
        (dialect_.cNotation && source_.data[pos_] == '/' && pos_ + 1 < source_.size && source_.data[pos_ + 1] == '/')) {
        t.type = TokenType::End;
        // End's text is empty and sits at the end of the source, even when scanning stopped at
        // ';'.
        t.text = {source_.data + source_.size, 0};
        return;
    }
    std::uint32_t start = pos_;
    char c = source_.data[pos_];
    if (c == '\'' || c == '"') {
        // A character constant as MASM reads it: the characters' codes, the first one the most
        // significant ('A' is 41h, 'AB' 4142h), up to eight.
        std::uint32_t end = pos_ + 1;
        std::uint64_t value = 0;
        while (end < source_.size && source_.data[end] != c)
            value = value << 8 | static_cast<unsigned char>(source_.data[end++]);
        const std::uint32_t characters = end - pos_ - 1;
        // An unterminated constant consumes the rest of the text and, like an empty '', becomes
        // Bad.
        pos_ = end < source_.size ? end + 1 : end;
        t.text = {source_.data + start, pos_ - start};
        t.number = value;
        t.type = end < source_.size && characters >= 1 && characters <= 8 ? TokenType::Number : TokenType::Bad;
        return;
    }
    if (isDigit(c)) {
        // The digits run over all word characters, so "12ab" is one token (Bad unless the dialect
        // reads it as a number) rather than two.
        while (pos_ < source_.size && isWordChar(source_.data[pos_]))
            ++pos_;
        t.text = {source_.data + start, pos_ - start};
        t.type = readNumber(t.text, dialect_, t.number) ? TokenType::Number : TokenType::Bad;
        return;
    }
    if (is(c, kWordStart) || c == '$') {
        while (pos_ < source_.size && isWordChar(source_.data[pos_]))
            ++pos_;
        t.text = {source_.data + start, pos_ - start};
        t.type = TokenType::Word;
        return;
    }
    // Any other byte, including bytes of 128 and above, is a one-character Punct.
    ++pos_;
    t.text = {source_.data + start, 1};
    t.type = TokenType::Punct;
    t.punct = c;
}

} // namespace x86
