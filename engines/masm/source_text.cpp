/*
 * Splits source text into lines, words and comma-separated items, stepping over each double-byte
 * character as one unit so that a trail byte is never taken for a quote, comment sign or comma.
 * LineReader hands out views into the source, so the source must outlive every line it gives.
 * escapeWideNames and unescapeName undo each other for names holding a byte of 0x80 or above.
 */
#include "source_text.h"

#include "x86/text_lines.h"

#include <algorithm>

namespace masm {

// Each call takes the text up to the next break and steps past that break; a source ending in a
// break is left empty, so no empty last line is given, which matches lineCount.
bool LineReader::next(SourceLine& line)
{
    if (rest_.empty())
        return false;
    const size_t end = x86::lineEnd(rest_.data(), rest_.size(), 0);
    line = {++number_, rest_.substr(0, end)};
    rest_ = end == rest_.size() ? std::string_view() : rest_.substr(end + x86::lineBreakAt(rest_.data(), rest_.size(), end));
    return true;
}

// A break at the very end closes the last line, so the break count stands; otherwise the text
// after the last break is one more line, as in "ab\ncd": one break, two lines.
unsigned lineCount(std::string_view source)
{
    const auto breaks = static_cast<unsigned>(x86::linesBefore(source.data(), source.size(), source.size()));
    return source.empty() || source.back() == '\n' || source.back() == '\r' ? breaks : breaks + 1;
}

// A lead byte that is the text's last byte counts as 1, so no caller's step runs past the end.
size_t characterSize(std::string_view text, size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    return c >= 0x81 && c <= 0xFE && i + 1 < text.size() ? 2 : 1;
}

std::string_view withoutComment(std::string_view line)
{
    if (line.find(';') == std::string_view::npos && line.find("//") == std::string_view::npos)
        return line; // most lines: nothing to look at character by character
    // Quotes are tracked so a ";" inside a string does not end the line; stepping by characterSize
    // keeps a trail byte from being read as a quote or ";".
    char quote = 0;
    for (size_t i = 0; i < line.size(); i += characterSize(line, i)) {
        const char c = line[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';' || (c == '/' && i + 1 < line.size() && line[i + 1] == '/')) {
            return line.substr(0, i);
        }
    }
    return line;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isIdentifierStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '@' || c == '?' || c == '$' ||
           c >= 0x80;
}

bool isIdentifierByte(unsigned char c)
{
    return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

std::string_view leadingIdentifier(std::string_view text)
{
    if (text.empty() || !isIdentifierStart(static_cast<unsigned char>(text[0])))
        return {};
    // Stops at the first single byte that cannot be in a name; a double-byte character is taken
    // whole even when its second byte is punctuation.
    size_t i = 0;
    while (i < text.size()) {
        const size_t size = characterSize(text, i);
        if (size == 1 && !isIdentifierByte(static_cast<unsigned char>(text[i])))
            break;
        i += size;
    }
    return text.substr(0, i);
}

std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text)
{
    text = trimmed(text);
    size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t')
        ++end;
    if (end == text.size())
        return {text, {}};
    return {text.substr(0, end), trimmed(text.substr(end))};
}

Items splitItems(std::string_view text)
{
    Items result;
    char quote = 0;
    // The depth count keeps "(a, b)" as one item; with no comma at depth 0 the result is one item,
    // which is empty for empty text.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); i += characterSize(text, i)) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            result.items.push_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    result.unterminatedString = quote != 0;
    result.items.push_back(trimmed(text.substr(start)));
    return result;
}

namespace {

constexpr std::string_view kEscapePrefix = "?@";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

} // namespace

std::string escapeWideNames(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    char quote = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (quote || c == '"' || c == '\'') {
            if (!quote)
                quote = c;
            else if (c == quote)
                quote = 0;
            const size_t size = characterSize(text, i);
            result.append(text.substr(i, size));
            i += size;
            continue;
        }
        // A name may start only where the previous byte cannot be part of one: in "0FFh" the 0
        // starts no name and every later byte follows an identifier byte, so the number is copied
        // byte by byte instead of giving the name "FFh".
        const std::string_view name = (i == 0 || !isIdentifierByte(static_cast<unsigned char>(text[i - 1])))
                                          ? leadingIdentifier(text.substr(i))
                                          : std::string_view();
        if (name.empty()) {
            result.push_back(c);
            ++i;
            continue;
        }
        // Any byte of 0x80 or above turns the whole name into "?@" and two uppercase hex digits
        // per byte.
        if (std::none_of(name.begin(), name.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; })) {
            result.append(name);
        } else {
            result.append(kEscapePrefix);
            for (unsigned char b : name) {
                result.push_back(kHexDigits[b >> 4]);
                result.push_back(kHexDigits[b & 15]);
            }
        }
        i += name.size();
    }
    return result;
}

std::string unescapeName(std::string_view name)
{
    // Text not shaped like an escape, or holding a non-hex digit, comes back unchanged, so plain
    // names pass through.
    if (!name.starts_with(kEscapePrefix) || name.size() % 2 != 0)
        return std::string(name);
    std::string bytes;
    for (size_t i = kEscapePrefix.size(); i < name.size(); i += 2) {
        const size_t high = kHexDigits.find(name[i]), low = kHexDigits.find(name[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos)
            return std::string(name);
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

} // namespace masm
