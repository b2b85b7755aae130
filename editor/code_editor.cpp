/*
 * Sets up a Scintilla editor for code page 936 text with CRLF line ends, a fixed-pitch font, a
 * hidden bracket indicator and no margins, and turns its notifications into the updated and
 * charAdded signals. Typed keys and short input-method commits pass through typeText, which lets
 * the closing-bracket helpers step over a completed "]" and groups a "[" with its completion into
 * one undo step. Commits longer than three bytes skip the per-character notifications: inCommit_
 * silences onScintillaCharAdded while Scintilla takes them, and the whole text is emitted once.
 */
#include "code_editor.h"

#include "editor/closing_bracket.h"
#include "platform/code_page.h"

#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>

using Sci = QsciScintillaBase;

namespace {

constexpr unsigned long kWhite = 0xFFFFFF;
constexpr unsigned long kNavy = 0x800000;   // 0x00BBGGRR
constexpr unsigned long kBlack = 0x000000;
constexpr unsigned long kYellow = 0x00FFFF;
constexpr int kAnsiCodePage = 936;

// Encodes a code point as UTF-8 by its range: one byte below 0x80, then two, three or four bytes,
// each continuation byte carrying six bits; for example 0xE9 gives 0xC3 0xA9.
std::string utf8OfCodePoint(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent), control_(*this)
{
    // The code page makes Scintilla read the document's bytes as that multi-byte encoding,
    // matching the cp936 text that charAdded emits.
    SendScintilla(Sci::SCI_SETCODEPAGE, kAnsiCodePage);
    SendScintilla(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
    SendScintilla(Sci::SCI_SETHSCROLLBAR, 0UL);
    SendScintilla(Sci::SCI_SETVSCROLLBAR, 1UL);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(Sci::SCI_SETVIEWWS, Sci::SCWS_INVISIBLE);
    SendScintilla(Sci::SCI_SETVIEWEOL, 0UL);
    SendScintilla(Sci::SCI_SETSELFORE, 1UL, static_cast<long>(kWhite));
    SendScintilla(Sci::SCI_SETSELBACK, 1UL, static_cast<long>(kNavy));
    SendScintilla(Sci::SCI_SETCARETFORE, kBlack);
    SendScintilla(Sci::SCI_SETCARETWIDTH, 1UL);
    SendScintilla(Sci::SCI_SETCARETPERIOD, 500UL);
    SendScintilla(Sci::SCI_SETINDENTATIONGUIDES, Sci::SC_IV_REAL);
    SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_NONE);
    SendScintilla(Sci::SCI_SETCARETLINEVISIBLE, 0UL);
    SendScintilla(Sci::SCI_SETCARETLINEBACK, kYellow);
    // A font by point size: the editor's styles take their size in points, not pixels.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    setFont(font);
    // the mark of a completed "]" is not drawn
    SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(kClosingBracketIndicator),
                  static_cast<long>(Sci::INDIC_HIDDEN));
    // no line-number or folding margin: the design shows the text alone
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);

    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { emit updated(); });
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, &CodeEditor::onScintillaCharAdded);
}

void CodeEditor::onScintillaCharAdded(int character)
{
    if (inCommit_)
        return;
    // A negative value holds no code point to encode, so no signal is raised.
    if (character < 0)
        return;
    emit charAdded(utf8ToCp936(utf8OfCodePoint(static_cast<char32_t>(character))));
}

template <typename TakeInput>
void CodeEditor::typeText(const QString& typed, TakeInput&& takeInput)
{
    if (typed == QLatin1String("]") && typeOverClosingBracket(control_))
        return;
    // The undo group spans takeInput, so edits made while Scintilla takes the "[" and raises its
    // notifications fall into the same step.
    const bool opening = typed == QLatin1String("[");
    if (opening)
        control_.beginUndoAction();
    takeInput();
    if (opening)
        control_.endUndoAction();
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    typeText(event->text(), [&] { QsciScintilla::keyPressEvent(event); });
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event)
{
    QByteArray committed = event->commitString().toUtf8();
    // Up to three UTF-8 bytes covers one character below 0x10000, so such a commit is handled like
    // one typed key.
    if (committed.size() <= 3) {
        // a commit that also changes the text being composed is taken as it comes
        const QString typed = event->preeditString().isEmpty() ? event->commitString() : QString();
        typeText(typed, [&] { QsciScintilla::inputMethodEvent(event); });
        return;
    }
    // A word committed at once is one added text, not one event per character.
    inCommit_ = true;
    QsciScintilla::inputMethodEvent(event);
    inCommit_ = false;
    emit charAdded(utf8ToCp936(committed.toStdString()));
}
