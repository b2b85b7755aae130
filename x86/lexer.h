#pragma once
// Tokens of one statement. Numbers are read by the dialect's radix rules; a word made only of
// hexadecimal digits in a radix-16 dialect stays a word, since it may also be a name.
#include <cstdint>

#include "x86/expression.h"
#include "x86/mode.h"
#include "x86/text.h"

namespace x86 {

enum class TokenType : std::uint8_t { End, Word, Number, Punct, Bad };

struct Token {
    TokenType type = TokenType::End;
    char punct = 0;
    Text text;               // the token as written
    std::uint32_t column = 0; // 1-based
    std::uint64_t number = 0;
};

class Lexer {
public:
    Lexer(Text source, const Dialect& dialect, Mode mode = Mode::Bits32);

    const Token& peek() const { return current_; }
    // The current token, and the lexer moves on.
    Token next();
    // Moves on to the next token.
    void advance() { scan(); }
    bool accept(char punct);
    inline bool acceptWord(const char* upperCaseWord);
    std::uint32_t column() const { return current_.column; }
    // At a '{': the text up to the next '}' ("k1", "1to16", "rn-sae") as written, without the
    // spaces around it, and the lexer moves past the '}'. False when no '}' follows.
    bool braced(Text& inside);
    const Dialect& dialect() const { return dialect_; }
    // The mode of the code the statement is in: which names are registers.
    Mode mode() const { return mode_; }

private:
    // Reads the next token into current_. Every field is written once: in the built-in engine's
    // sandbox each store costs as much as dozens of other instructions.
    void scan();

    Text source_;
    Dialect dialect_;
    Mode mode_;
    std::uint32_t pos_ = 0;
    Token current_;
};

// Case-insensitive comparison with an upper-case word. Inline, like acceptWord: the parser asks
// this of nearly every word, and a call costs the built-in engine's sandbox its stores.
inline bool wordIs(Text word, const char* upperCaseWord)
{
    std::uint32_t i = 0;
    for (; i < word.size; ++i) {
        char c = word.data[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        if (upperCaseWord[i] == 0 || c != upperCaseWord[i])
            return false;
    }
    return upperCaseWord[i] == 0;
}

bool Lexer::acceptWord(const char* upperCaseWord)
{
    if (current_.type != TokenType::Word || !wordIs(current_.text, upperCaseWord))
        return false;
    scan();
    return true;
}
// A word read as a number in the dialect (for radix-16 words such as FF or 0FFh).
bool wordAsNumber(Text word, const Dialect& dialect, std::uint64_t& value);

} // namespace x86
