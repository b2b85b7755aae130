#include "profile_text.h"

#include <vector>

namespace {

bool isLeadByte(char c)
{
    unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first or the last `c` that is a character of its own: the second byte of a Chinese
// character may have the value of "]" and must not count as one.
size_t findCharacter(std::string_view text, char c, bool last)
{
    size_t found = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isLeadByte(text[i]) && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == c) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (isLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
        } else if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

enum class LineKind { Blank, Comment, Section, Entry };

struct Line {
    size_t start = 0;       // offset of the line in the file text
    size_t contentEnd = 0;  // offset of its line break
    size_t end = 0;         // offset after its line break
    LineKind kind = LineKind::Blank;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // the entry's value, trimmed
};

Line readLine(std::string_view text, size_t start)
{
    Line line;
    line.start = start;
    size_t newline = text.find('\n', start);
    line.end = newline == std::string_view::npos ? text.size() : newline + 1;
    line.contentEnd = newline == std::string_view::npos ? text.size() : newline;
    if (line.contentEnd > start && text[line.contentEnd - 1] == '\r')
        --line.contentEnd;
    std::string_view content = trimBlanks(text.substr(start, line.contentEnd - start));
    if (content.empty())
        return line;
    line.kind = LineKind::Comment;
    if (content.front() == ';')
        return line;
    if (content.front() == '[') {
        size_t close = findCharacter(content, ']', true);
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = content.substr(1, close - 1);
            return line;
        }
    }
    // Any other line is an entry; one without "=" is a key without a value.
    line.kind = LineKind::Entry;
    size_t equals = findCharacter(content, '=', false);
    if (equals == std::string_view::npos) {
        line.name = content;
        return line;
    }
    line.name = trimBlanks(content.substr(0, equals));
    line.value = trimBlanks(content.substr(equals + 1));
    return line;
}

std::vector<Line> readLines(std::string_view text)
{
    std::vector<Line> lines;
    for (size_t start = 0; start < text.size(); start = lines.back().end)
        lines.push_back(readLine(text, start));
    return lines;
}

// Where the first section of that name is: the index of its header and the index after its last
// line; nullopt when there is none.
struct SectionRange {
    size_t header = 0;
    size_t end = 0;
};

std::optional<SectionRange> findSection(const std::vector<Line>& lines, std::string_view section)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !sameName(lines[i].name, section))
            continue;
        size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section)
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> findEntry(const std::vector<Line>& lines, SectionRange range, std::string_view key)
{
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (lines[i].kind == LineKind::Entry && sameName(lines[i].name, key))
            return i;
    return std::nullopt;
}

// New lines follow the file's own line breaks.
std::string_view lineBreakOf(std::string_view text)
{
    size_t newline = text.find('\n');
    if (newline != std::string_view::npos && (newline == 0 || text[newline - 1] != '\r'))
        return "\n";
    return "\r\n";
}

} // namespace

std::optional<std::string> findProfileValue(std::string_view fileText, std::string_view section,
                                            std::string_view key)
{
    std::vector<Line> lines = readLines(fileText);
    std::optional<SectionRange> range = findSection(lines, section);
    if (!range)
        return std::nullopt;
    std::optional<size_t> entry = findEntry(lines, *range, key);
    if (!entry)
        return std::nullopt;
    std::string_view value = lines[*entry].value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

bool hasProfileSection(std::string_view fileText, std::string_view section)
{
    return findSection(readLines(fileText), section).has_value();
}

std::string setProfileValue(std::string_view fileText, std::string_view section, std::string_view key,
                            std::string_view value)
{
    const std::string_view lineBreak = lineBreakOf(fileText);
    std::vector<Line> lines = readLines(fileText);
    std::string text(fileText);

    std::optional<SectionRange> range = findSection(lines, section);
    if (!range) {
        if (!text.empty() && text.back() != '\n')
            text += lineBreak;
        return text.append("[").append(section).append("]").append(lineBreak)
            .append(key).append("=").append(value).append(lineBreak);
    }

    if (std::optional<size_t> entry = findEntry(lines, *range, key)) {
        // The key keeps its spelling in the file; the line keeps its line break.
        const Line& line = lines[*entry];
        std::string rewritten = std::string(line.name).append("=").append(value);
        return text.replace(line.start, line.contentEnd - line.start, rewritten);
    }

    size_t last = range->header;
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (lines[i].kind != LineKind::Blank)
            last = i;
    std::string inserted = std::string(key).append("=").append(value).append(lineBreak);
    size_t at = lines[last].end;
    if (at == text.size() && text.back() != '\n') {
        text += lineBreak;
        at = text.size();
    }
    return text.insert(at, inserted);
}

std::string withoutProfileSection(std::string_view fileText, std::string_view section)
{
    std::string text(fileText);
    // Every section of the name goes: with the first gone, a repeated one would be read instead.
    while (const std::optional<SectionRange> range = findSection(readLines(text), section)) {
        const std::vector<Line> lines = readLines(text);
        text.erase(lines[range->header].start, lines[range->end - 1].end - lines[range->header].start);
    }
    return text;
}
