/*
 * Colours assembly text in a Scintilla editor on top of its C/C++ lexer. attach sets the lexer,
 * UTF-8 and the banner, and colourVisibleLines restyles each line on screen by scanning it for
 * words and looking each up in a keyword store bucketed by the first byte of initialsKey(word).
 * Lines are scanned in GB2312, where a Chinese character is two bytes, and every styled range is
 * converted back to UTF-8 offsets before styling. onCharAdded copies the indentation of the line
 * above onto a new line while keeping the selection on the same text. insertText, setStyleColours
 * and setLineIndentation use the editor unchecked, so attach must come first.
 */
#include "highlighter.h"

#include "editor/editor_control.h"
#include "editor/highlighter_initials.h"
#include "editor/highlighter_text.h"
#include "platform/code_page.h"
#include "x86/text_lines.h"

namespace {

// The lexer, code page and end-of-line numbers are sent to Scintilla or compared with its answers,
// and kStyleMask lets startStyling write the low five style bits.
constexpr int kCppLexer = 3;
constexpr int kUtf8CodePage = 65001;
constexpr int kStyleMask = 31;
constexpr int kEolCrLf = 0;
constexpr int kEolCr = 1;
constexpr int kEolLf = 2;

// Only ever shown for a moment: the start-up empties the editor right after attaching.
constexpr std::string_view kBanner = "// 欢迎使用 Kodrel 汇编语句高亮模块\r\n// 高亮模块作者：Kodrel 开发者";

// At most `count` bytes of the text from `offset`; shorter or empty past its end.
std::string_view bytesAt(std::string_view text, std::size_t offset, std::size_t count)
{
    // Past the end it answers empty instead of letting substr throw; near the end substr keeps
    // only the bytes left, so at the last byte a two-byte view holds one byte.
    return offset < text.size() ? text.substr(offset, count) : std::string_view();
}

bool isWordChar(std::string_view c1, std::string_view c2)
{
    // c1 is the next byte and c2 the next two, the latter for the double-byte Chinese test.
    return isDigitChar(c1) || isWordStartChar(c1) || isChineseChar(c2);
}

// A selection end after an indentation change from `before` to `after` at the line's text.
long shiftedPosition(long position, long before, long after)
{
    // Growing from 4 to 8 moves a position of 6 to 10 and leaves 2. Shrinking from 8 to 4 moves 10
    // to 6, pulls 6, which stood in the removed indentation, back to 4, and leaves 2. Equal
    // positions change nothing.
    if (after > before)
        return position >= before ? position + (after - before) : position;
    if (after < before && position >= after)
        return position >= before ? position + (after - before) : after;
    return position;
}

} // namespace

void Highlighter::attach(EditorControl& editor)
{
    // Kept for every later call. The order matters: styleClearAll copies the default style onto
    // the lexer's styles set just before it, and the code page is UTF-8 before the banner's bytes
    // are added.
    editor_ = &editor;
    editor.setLexer(kCppLexer);
    // The lexer's styles look like the editor's default text; only the four coloured ones differ.
    editor.styleClearAll();
    editor.setCodePage(kUtf8CodePage);
    // The banner is turned into CP936 first because insertText reads GB2312 text and converts it
    // back to UTF-8.
    insertText(utf8ToCp936(kBanner));
}

void Highlighter::insertText(std::string_view ansiText)
{
    // If converting from GB2312 gives nothing, the text is converted again from "char"; an empty
    // text stays empty and adds nothing.
    std::string utf8 = convertOrEmpty("GB2312", "UTF-8", ansiText);
    if (utf8.empty())
        utf8 = convertOrEmpty("char", "UTF-8", ansiText);
    editor_->addText(utf8, -1);
    // Leaves the caret at the document's end.
    editor_->gotoPos(editor_->getLength());
}

void Highlighter::colourLine(long line)
{
    const long lineStart = editor_->positionFromLine(line);
    // The line is read in UTF-8 and scanned in GB2312. A line that isBlankOnly accepts keeps the
    // lexer's styles.
    const std::string text = convertOrEmpty("UTF-8", "GB2312", editor_->getLine(line));
    if (isBlankOnly(text))
        return;
    lineBuffer_ = text;
    const std::string_view t = lineBuffer_;
    const std::size_t n = t.size();

    auto style = [&](std::size_t start, std::string_view word, int s) {
        // start and word are GB2312 offsets and lengths, and utf8Length turns them into the
        // document's byte counts, so styling begins at lineStart plus the UTF-8 length of the
        // prefix.
        editor_->startStyling(lineStart + utf8Length(t.substr(0, start)), kStyleMask);
        editor_->setStyling(utf8Length(word), s);
    };

    std::size_t i = 0;
    while (i < n) {
        const std::string_view c1 = bytesAt(t, i, 1);
        const std::string_view c2 = bytesAt(t, i, 2);
        // A word starts at a word-start byte, a Chinese character or '#', then runs over word
        // bytes and whole Chinese characters.
        if (isWordStartChar(c1) || isChineseChar(c2) || c1 == "#") {
            const std::size_t start = i;
            i += isChineseChar(c2) ? 2 : 1;
            while (isWordChar(bytesAt(t, i, 1), bytesAt(t, i, 2)))
                i += isChineseChar(bytesAt(t, i, 2)) ? 2 : 1;
            const std::string_view word = t.substr(start, i - start);
            if (std::optional<int> s = findKeyword(word))
                style(start, word, *s);
            else if (bytesAt(t, i, 1) == "(" || bytesAt(t, i + 1, 1) == "(")
                style(start, word, kCallStyle);
        } else if (c1 == "\"") {
            // A quoted string is skipped unstyled; with no closing quote the scan ends at the end
            // of the line.
            i = t.find('"', i + 1);
            i = i == std::string_view::npos ? n : i + 1;
        } else if (c1 == ";") {
            // the engines' comment, which the C/C++ lexer does not know, coloured as its own
            style(i, t.substr(i, x86::lineEnd(t.data(), n, i) - i), kCommentStyle);
            return;
        } else if (c1 == "'" || c2 == "//" || c2 == "/*") {
            return;  // the rest of the line is the lexer's
        } else if (isDigitChar(c1)) {
            // A number and whatever follows it up to the next space are skipped together; with no
            // space the scan ends.
            i = t.find(' ', i + 1);
            i = i == std::string_view::npos ? n : i;
        } else {
            // a whole double-byte character, so that its second byte never starts a word
            i += characterSize(t.substr(i));
        }
    }
}

std::optional<int> Highlighter::findKeyword(std::string_view word) const
{
    // Only words whose initials key starts with a byte from 1 to 127 are looked up; an empty key,
    // or a first byte of 0x80 or above read as signed, answers nothing.
    const std::string key = initialsKey(word);
    const auto first = key.empty() ? 0 : static_cast<signed char>(key[0]);
    if (first <= 0)
        return std::nullopt;
    const std::string lower = lowerAscii(word);
    const KeywordBucket& b = buckets_[static_cast<unsigned char>(first)];
    for (int k = 0; k < b.count; ++k) {
        // Slot numbers count from 1, because addKeywords stores the vector's size after the push.
        const KeywordEntry& e = keywords_[b.slotNumbers[k] - 1];
        // The length test comes before the string compare. The first match in slot order wins, so
        // a word added twice keeps the style it was first added with.
        if (static_cast<std::size_t>(e.length) == lower.size() && e.text == lower)
            return e.style;
    }
    return std::nullopt;
}

void Highlighter::addKeywords(std::string_view text, std::int32_t style)
{
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // Splits at single spaces: runs of spaces give empty words, which are skipped, and the
        // last word takes the rest of the text.
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        if (word.empty())
            continue;
        // Every word is stored, even one that no bucket will hold; only the low byte of the style
        // is kept, and the length is held in 16 bits.
        keywords_.push_back({std::string(word), static_cast<std::int16_t>(word.size()),
                             static_cast<std::uint8_t>(style & 0xFF)});
        const std::string key = initialsKey(word);
        const auto first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
        KeywordBucket& b = buckets_[first];
        if (first == 0 || b.count >= KeywordBucket::kSlots || keywords_.size() > kMaxKeywords)
            continue;  // past the store's limits the keyword is kept but never found
        // The slot number is the keyword's 1-based index, which findKeyword turns back into an
        // index with -1.
        b.slotNumbers[b.count++] = static_cast<std::int16_t>(keywords_.size());
    }
}

void Highlighter::colourVisibleLines()
{
    if (!editor_)
        return;  // the editor's events may come before the start-up has attached it
    long line = editor_->getFirstVisibleLine();
    const long onScreen = editor_->linesOnScreen();
    const long lineCount = editor_->getLineCount();
    for (long done = 0; done < onScreen && line < lineCount; ++line) {
        if (editor_->getLineVisible(line)) {
            colourLine(line);
            ++done;
        }
    }
}

void Highlighter::setStyleColours(int style, std::int32_t fore, std::int32_t back)
{
    editor_->styleSetFore(style, static_cast<unsigned>(fore));
    editor_->styleSetBack(style, static_cast<unsigned>(back));
}

void Highlighter::setLineIndentation(long line, long indent)
{
    // The selection is read before the change and set again after it, each end shifted by how far
    // the line's text moved.
    const Selection selection = editor_->getSelection();
    const long before = editor_->getLineIndentPosition(line);
    editor_->setLineIndentation(line, indent);
    const long after = editor_->getLineIndentPosition(line);
    editor_->setSel(shiftedPosition(selection.start, before, after),
                    shiftedPosition(selection.end, before, after));
}

void Highlighter::maintainIndentation(std::string_view addedText)
{
    const int mode = editor_->getEolMode();
    const long current = editor_->lineFromPosition(editor_->getCurrentPos());
    // In CR+LF and LF modes a new line arrives as "\n", and in CR mode as "\r"; any other added
    // text leaves the indentation alone.
    const bool lineEnded = ((mode == kEolCrLf || mode == kEolLf) && addedText == "\n")
                        || (mode == kEolCr && addedText == "\r");
    if (!lineEnded)
        return;
    long above = current - 1;
    // The nearest line above with nonzero length supplies the indentation; when there is none, or
    // its indentation is zero, the new line is left as it is.
    while (above >= 0 && editor_->lineLength(above) == 0)
        --above;
    const long indent = above >= 0 ? editor_->getLineIndentation(above) : 0;
    if (indent > 0)
        setLineIndentation(current, indent);
}

void Highlighter::onCharAdded(std::string_view addedText)
{
    // Guarded like colourVisibleLines, since characters may arrive before attach.
    if (!editor_)
        return;
    maintainIndentation(addedText);
}
