/*
 * Wraps one Scintilla widget, turning each typed call into a SendScintilla message, so callers
 * work with long positions and line numbers and std::string texts. Several line and position calls
 * stop a negative argument: the getters answer empty or 0 and the setters do nothing. The
 * indentation, visibility, indicator and styling calls pass every value through. Texts go in and
 * out as raw bytes with no conversion. Calls that depend on one another, such as the indicator and
 * styling pairs, rely on state kept inside Scintilla and not in this class.
 */
#include "editor_control.h"

#include <Qsci/qsciscintillabase.h>

#include <vector>

using Sci = QsciScintillaBase;

long EditorControl::getLength() const
{
    return editor_.SendScintilla(Sci::SCI_GETLENGTH);
}

// SCI_GETTEXT takes the buffer size, one more than the bytes wanted, and writes a terminating
// zero, so for length 5 the buffer has 6 bytes and 6 is sent. The string is read up to the first
// zero byte, so a length above the document's yields just the document.
std::string EditorControl::getText(long length) const
{
    if (length < 0)
        return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    editor_.SendScintilla(Sci::SCI_GETTEXT, static_cast<unsigned long>(length + 1), buffer.data());
    return std::string(buffer.data());
}

void EditorControl::setText(std::string_view text)
{
    // Copied so that Scintilla, which reads up to a zero byte, finds the view's end; a view on its
    // own need not be terminated.
    std::string terminated(text);
    editor_.SendScintilla(Sci::SCI_SETTEXT, 0UL, terminated.c_str());
}

void EditorControl::clearAll()
{
    editor_.SendScintilla(Sci::SCI_CLEARALL);
}

void EditorControl::addText(std::string_view text, long length)
{
    // A text of 10 bytes with length 4 adds 4 bytes, and with 20 or -1 it adds all 10; the clamp
    // keeps Scintilla from reading past the view.
    if (length < -1)
        return;
    if (length == -1 || static_cast<size_t>(length) > text.size())
        length = static_cast<long>(text.size());
    editor_.SendScintilla(Sci::SCI_ADDTEXT, static_cast<uintptr_t>(length), text.data());
}

void EditorControl::appendText(std::string_view text)
{
    // Sent with the byte count, so the view needs no terminator and any zero bytes inside it are
    // added too.
    editor_.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()), text.data());
}

int EditorControl::getModEventMask() const
{
    return static_cast<int>(editor_.SendScintilla(Sci::SCI_GETMODEVENTMASK));
}

void EditorControl::setModEventMask(int mask)
{
    editor_.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
}

void EditorControl::insertText(long position, std::string_view text)
{
    if (position < 0)
        return;
    // SCI_INSERTTEXT takes no length and reads up to the zero byte, hence the terminated copy.
    std::string terminated(text);
    editor_.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(position), terminated.c_str());
}

// Without the unsigned char cast, a byte of 0x80 or above, such as part of a UTF-8 character,
// would come back negative; with it the result is 0 to 255.
int EditorControl::getCharAt(long position) const
{
    if (position < 0)
        return 0;
    // Scintilla gives the byte as a signed char
    return static_cast<unsigned char>(editor_.SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(position)));
}

void EditorControl::gotoPos(long position)
{
    if (position < 0)
        return;
    editor_.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(position));
}

long EditorControl::getLineCount() const
{
    return editor_.SendScintilla(Sci::SCI_GETLINECOUNT);
}

long EditorControl::getFirstVisibleLine() const
{
    return editor_.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
}

long EditorControl::linesOnScreen() const
{
    return editor_.SendScintilla(Sci::SCI_LINESONSCREEN);
}

bool EditorControl::getLineVisible(long line) const
{
    // Nonzero from Scintilla means the line is not hidden inside a folded block.
    return editor_.SendScintilla(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)) != 0;
}

long EditorControl::positionFromLine(long line) const
{
    if (line < 0)
        return 0;
    return editor_.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

std::string EditorControl::getLine(long line) const
{
    // The length is taken first because SCI_GETLINE writes no terminating zero; it counts the
    // line's break bytes too.
    long length = lineLength(line);
    if (line < 0 || length <= 0)
        return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    editor_.SendScintilla(Sci::SCI_GETLINE, static_cast<unsigned long>(line), buffer.data());
    // Built with the explicit length, so the line comes through whole, break included, even if it
    // contains a zero byte.
    return std::string(buffer.data(), static_cast<size_t>(length));
}

long EditorControl::lineLength(long line) const
{
    if (line < 0)
        return 0;
    return editor_.SendScintilla(Sci::SCI_LINELENGTH, static_cast<unsigned long>(line));
}

long EditorControl::lineFromPosition(long position) const
{
    if (position < 0)
        return 0;
    return editor_.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
}

long EditorControl::getCurrentPos() const
{
    return editor_.SendScintilla(Sci::SCI_GETCURRENTPOS);
}

// The start is never above the end, whichever way the selection was made; setSel takes an anchor
// and a caret instead.
Selection EditorControl::getSelection() const
{
    return {editor_.SendScintilla(Sci::SCI_GETSELECTIONSTART), editor_.SendScintilla(Sci::SCI_GETSELECTIONEND)};
}

void EditorControl::setSel(long anchor, long caret)
{
    // Only a negative anchor stops the call; the caret is passed as a signed value, so a negative
    // caret reaches Scintilla.
    if (anchor < 0)
        return;
    editor_.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
}

long EditorControl::getLineIndentation(long line) const
{
    return editor_.SendScintilla(Sci::SCI_GETLINEINDENTATION, static_cast<unsigned long>(line));
}

void EditorControl::setLineIndentation(long line, long columns)
{
    editor_.SendScintilla(Sci::SCI_SETLINEINDENTATION, static_cast<unsigned long>(line), columns);
}

long EditorControl::getLineIndentPosition(long line) const
{
    return editor_.SendScintilla(Sci::SCI_GETLINEINDENTPOSITION, static_cast<unsigned long>(line));
}

long EditorControl::getLineEndPosition(long line) const
{
    if (line < 0)
        return 0;
    return editor_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
}

void EditorControl::beginUndoAction()
{
    editor_.SendScintilla(Sci::SCI_BEGINUNDOACTION);
}

void EditorControl::endUndoAction()
{
    editor_.SendScintilla(Sci::SCI_ENDUNDOACTION);
}

void EditorControl::undo()
{
    editor_.SendScintilla(Sci::SCI_UNDO);
}

void EditorControl::setIndicatorCurrent(int indicator)
{
    // Chooses the indicator that indicatorFillRange and indicatorClearRange then act on;
    // indicatorValueAt names its indicator itself.
    editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
}

void EditorControl::indicatorFillRange(long position, long length)
{
    editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(position), length);
}

void EditorControl::indicatorClearRange(long position, long length)
{
    editor_.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(position), length);
}

int EditorControl::indicatorValueAt(int indicator, long position) const
{
    return static_cast<int>(
        editor_.SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), position));
}

void EditorControl::styleSetFore(int style, unsigned colour)
{
    // The colour is a 0x00BBGGRR value as ColourSettings holds it; setStyleColours casts the int32
    // setting to unsigned, and it is cast to long here, unchanged for every value below
    // 0x80000000.
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style), static_cast<long>(colour));
}

void EditorControl::styleSetBack(int style, unsigned colour)
{
    editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(style), static_cast<long>(colour));
}

void EditorControl::setLexer(int lexer)
{
    editor_.SendScintilla(Sci::SCI_SETLEXER, static_cast<unsigned long>(lexer));
}

void EditorControl::styleClearAll()
{
    editor_.SendScintilla(Sci::SCI_STYLECLEARALL);
}

void EditorControl::startStyling(long position, int mask)
{
    // Sets where the next setStyling begins, and the mask limits which style bits are written;
    // each setStyling then moves that start past the bytes it styled.
    editor_.SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(position), static_cast<long>(mask));
}

void EditorControl::setStyling(long length, int style)
{
    editor_.SendScintilla(Sci::SCI_SETSTYLING, static_cast<unsigned long>(length), static_cast<long>(style));
}

void EditorControl::setCodePage(int codePage)
{
    editor_.SendScintilla(Sci::SCI_SETCODEPAGE, static_cast<unsigned long>(codePage));
}

void EditorControl::setCaretLineVisible(bool visible)
{
    // The bool is sent as 1 or 0.
    editor_.SendScintilla(Sci::SCI_SETCARETLINEVISIBLE, static_cast<unsigned long>(visible));
}

void EditorControl::setCaretLineBack(unsigned colour)
{
    editor_.SendScintilla(Sci::SCI_SETCARETLINEBACK, static_cast<unsigned long>(colour));
}

void EditorControl::setCaretLineBackAlpha(int alpha)
{
    editor_.SendScintilla(Sci::SCI_SETCARETLINEBACKALPHA, static_cast<unsigned long>(alpha));
}

int EditorControl::caretLineBackAlpha() const
{
    return static_cast<int>(editor_.SendScintilla(Sci::SCI_GETCARETLINEBACKALPHA));
}

int EditorControl::getEolMode() const
{
    // Answers Scintilla's end-of-line mode number, which maintainIndentation compares with the
    // highlighter's own constants.
    return static_cast<int>(editor_.SendScintilla(Sci::SCI_GETEOLMODE));
}
