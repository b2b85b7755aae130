#pragma once
// Reading the lines of a source file in code page 936: a byte from 0x81 to 0xFE starts a
// two-byte character, whose second byte may look like ASCII punctuation ("\", "]", "|") and must
// never be taken for it.
#include <string>
#include <string_view>
#include <vector>

namespace masm {

struct SourceLine {
    unsigned number; // from 1
    std::string_view text;
};

// The lines of a source one at a time, rather than all at once: on a large source the pages a
// list of them would fill cost more than reading them. Lines end at CR LF, a lone CR or a lone LF
// (x86/text_lines.h), as the editor's do.
class LineReader {
public:
    explicit LineReader(std::string_view source) : rest_(source) {}
    // False after the last line.
    bool next(SourceLine& line);

private:
    std::string_view rest_;
    unsigned number_ = 0;
};

// How many lines a LineReader gives.
unsigned lineCount(std::string_view source);

// How many bytes the character at `text[i]` takes: 2 for a lead byte with a byte after it, else 1.
size_t characterSize(std::string_view text, size_t i);

// The text before a ";" or "//" that is not inside a quoted string.
std::string_view withoutComment(std::string_view line);

// Without leading and trailing blanks (space, tab, CR, vertical tab, form feed).
std::string_view trimmed(std::string_view text);

bool isIdentifierStart(unsigned char c);
bool isIdentifierByte(unsigned char c);

// The identifier at the start of `text` ("" when there is none), double-byte characters included.
std::string_view leadingIdentifier(std::string_view text);

// The first word (up to a blank) and the trimmed rest.
std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text);

// The comma-separated items of an operand list; commas inside quotes or parentheses do not split.
// Each item is trimmed; nullopt-like empty result with `unterminated` set when a quote is not closed.
struct Items {
    std::vector<std::string_view> items;
    bool unterminatedString = false;
};
Items splitItems(std::string_view text);

// Inline: the engine asks it of every statement's first word, for each directive it knows.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The instruction codec reads ASCII names only: a name with double-byte characters is handed to
// it as "?@" followed by its bytes in hexadecimal. Quoted strings are left as they are.
std::string escapeWideNames(std::string_view text);
// The name as the source wrote it.
std::string unescapeName(std::string_view name);

} // namespace masm
