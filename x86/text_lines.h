#pragma once
// What a line of text is, for every reader of lines in the program: a line ends at CR LF, at a
// lone CR or at a lone LF, as the editor shows it, so that a line has the same number in the
// editor, its margin, the engines' messages and kodrel-cli. Freestanding, like the rest of the
// codec, so that the engines built from it read their sources by the same rule.
#include <cstddef>

namespace x86 {

// The length of the line break that starts at text[i] (i < size): 2 for CR LF, 1 for a lone CR
// or LF, 0 where no line ends.
constexpr std::size_t lineBreakAt(const char* text, std::size_t size, std::size_t i)
{
    if (text[i] == '\n')
        return 1;
    if (text[i] != '\r')
        return 0;
    return i + 1 < size && text[i + 1] == '\n' ? 2 : 1;
}

// Where the line that starts at `from` ends: the offset of its line break, or `size`.
constexpr std::size_t lineEnd(const char* text, std::size_t size, std::size_t from)
{
    while (from < size && text[from] != '\n' && text[from] != '\r')
        ++from;
    return from;
}

// The line breaks that end before `end` in text[0, size): the line (from 0) that holds the byte
// at `end`. A CR LF counts once, and not at all when `end` falls between its two bytes.
constexpr std::size_t linesBefore(const char* text, std::size_t size, std::size_t end)
{
    std::size_t lines = 0;
    for (std::size_t i = lineEnd(text, size, 0); i < size; i = lineEnd(text, size, i)) {
        const std::size_t next = i + lineBreakAt(text, size, i);
        if (next > end)
            break;
        ++lines;
        i = next;
    }
    return lines;
}

// The offset where line `line` (from 0) starts in text[0, size); `size` + 1 when the text has
// fewer lines.
constexpr std::size_t lineStart(const char* text, std::size_t size, std::size_t line)
{
    std::size_t at = 0;
    for (; line > 0; --line) {
        at = lineEnd(text, size, at);
        if (at == size)
            return size + 1;
        at += lineBreakAt(text, size, at);
    }
    return at;
}

} // namespace x86
