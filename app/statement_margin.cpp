/*
 * Keeps the editor's text margin showing each line's address and machine-code bytes, and squiggles
 * rejected statements. Text changes set dirty_; onUpdated then lists short texts at once, and
 * longer ones after a typing pause on a pool thread. takeListing stores the result, recomputes
 * addresses and width, redraws the lines near the view and emits listed. Every new listing request
 * or drop bumps generation_, so a background result that arrives after a newer request is
 * discarded. drawn_ caches what each line shows so that only changed lines go to the editor.
 * listingWanted_ keeps listings coming while the margin itself is hidden.
 */
#include "statement_margin.h"

#include "assemble/program_assembler.h"
#include "editor/code_editor.h"
#include "editor/edit_menu.h"
#include "app/margin_text.h"
#include "platform/code_page.h"
#include "settings/window_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QThreadPool>
#include <QToolTip>

#include <memory>

using Sci = QsciScintillaBase;

namespace {

constexpr int kMargin = 2;          // margins 0 and 1 are the design's, kept at no width
constexpr int kMarginStyle = 40;    // after the lexer's and the highlighter's styles
constexpr int kRejectedStyle = 41;
constexpr int kBadByteStyle = 42;
constexpr unsigned long kBadByteFore = 0x0000FF; // red
constexpr int kRejectedIndicator = 9;
constexpr int kMarginPointSize = 8;
constexpr unsigned long kMarginBack = 0xF0F0F0; // 0x00BBGGRR
constexpr unsigned long kMarginFore = 0x707070;
constexpr unsigned long kRejectedFore = 0x0000D0;
// The editor of the designed 480-pixel window, and the statement text it must still show.
constexpr int kDesignedEditorWidth = 464;
constexpr int kStatementColumns = 40;
// Room the margin keeps after its text.
constexpr int kMarginPadding = 6;

const char* const kMenuCaption = "显示地址和机器码";
const char* const kCopyListingCaption = "复制地址和机器码";

} // namespace

StatementMargin::StatementMargin(CodeEditor& editor, QCheckBox& masmCheck)
    : QObject(&editor), editor_(editor), masmCheck_(masmCheck)
{
    // pause_ restarts on each change, so a long text is listed only once typing stops for
    // kPauseMilliseconds.
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &StatementMargin::listInBackground);
    // A change is listed right after the event that made it, whether or not a repaint follows.
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    connect(&soon_, &QTimer::timeout, this, &StatementMargin::onUpdated);
    connect(&editor_, &QsciScintilla::textChanged, this, &StatementMargin::onTextChanged);
    connect(&editor_, &CodeEditor::updated, this, &StatementMargin::onUpdated);
    // Switching to or from MASM changes the engine, so the same text must be listed again.
    connect(&masmCheck_, &QCheckBox::toggled, this, [this] {
        dirty_ = true;
        onUpdated();
    });
    editor_.viewport()->installEventFilter(this);
    editor_.installEventFilter(this);
    setUpLook();
    // Marking the text dirty lets the first onUpdated list the initial text.
    dirty_ = true;
    onUpdated();
}

void StatementMargin::setUpLook()
{
    // A text margin with mask 0 shows per-line text and no markers.
    editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, kMargin, Sci::SC_MARGIN_TEXT);
    editor_.SendScintilla(Sci::SCI_SETMARGINMASKN, kMargin, 0L);
    // All three styles share one size and background, so a line that mixes styles keeps one look.
    for (const int style : {kMarginStyle, kRejectedStyle, kBadByteStyle}) {
        editor_.SendScintilla(Sci::SCI_STYLESETSIZE, static_cast<unsigned long>(style), kMarginPointSize);
        editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(style), static_cast<long>(kMarginBack));
    }
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(kMarginStyle), static_cast<long>(kMarginFore));
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(kRejectedStyle),
                          static_cast<long>(kRejectedFore));
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(kBadByteStyle), static_cast<long>(kBadByteFore));
    editor_.SendScintilla(Sci::SCI_STYLESETBOLD, static_cast<unsigned long>(kBadByteStyle), 1L);
    editor_.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(kRejectedIndicator),
                          static_cast<long>(Sci::INDIC_SQUIGGLE));
    editor_.SendScintilla(Sci::SCI_INDICSETFORE, static_cast<unsigned long>(kRejectedIndicator),
                          static_cast<long>(kRejectedFore));

    // While the margin is hidden, fitToWidth only stores the width and byte count for setShown to
    // apply later.
    fitToWidth();
}

int StatementMargin::textWidth(int style, const std::string& text) const
{
    return static_cast<int>(editor_.SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<unsigned long>(style), text.c_str()));
}

void StatementMargin::fitToWidth()
{
    // At least what the designed window allows beside 40 columns of statements; more in a wider
    // editor, up to the bytes of the longest line.
    const int statements = textWidth(Sci::STYLE_DEFAULT, std::string(kStatementColumns, '0'));
    const int textMargins = static_cast<int>(editor_.SendScintilla(Sci::SCI_GETMARGINLEFT)) +
                            static_cast<int>(editor_.SendScintilla(Sci::SCI_GETMARGINRIGHT));
    int otherMargins = 0;
    for (int margin = 0, count = static_cast<int>(editor_.SendScintilla(Sci::SCI_GETMARGINS)); margin < count; ++margin)
        if (margin != kMargin)
            otherMargins += static_cast<int>(editor_.SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin));
    const int chrome = 2 * editor_.frameWidth() + editor_.verticalScrollBar()->sizeHint().width() + statements +
                       textMargins + otherMargins + 1;
    const int designedRoom = kDesignedEditorWidth - chrome;
    // The room never drops below the designed room, so a narrow editor still shows the designed
    // number of bytes.
    const int room = std::max(designedRoom, editor_.width() - chrome);
    size_t longest = 0;
    for (const ListedLine& line : lines())
        longest = std::max(longest, line.bytes.size());
    ListedLine sample{ListedLine::Kind::Placed, 0x1A, {}, {}};
    // fits(shown, width) asks whether shown+1 bytes fit. With 5 bytes fitting the designed room, 8
    // fitting the real room, and a longest line of 7 bytes, the first loop stops at 5 and the
    // second grows to 7, then stops because 7 is not less than 7.
    const auto fits = [&](unsigned shown, int width) {
        sample.bytes.assign(shown + 1, 0x8B);
        return textWidth(kMarginStyle, marginText(sample, shown + 1, true, addresses_)) + kMarginPadding <= width;
    };
    unsigned shown = 1;
    while (fits(shown, designedRoom))
        ++shown;
    while (shown < longest && fits(shown, room))
        ++shown;
    // The final width is measured with exactly the chosen number of bytes, not the one-larger
    // sample that fits tried.
    sample.bytes.assign(shown, 0x8B);
    const int width = textWidth(kMarginStyle, marginText(sample, shown, true, addresses_)) + kMarginPadding;
    // An unchanged width skips the costly clear and redraw that a resize would otherwise cause.
    if (shown == bytesShown_ && width == marginWidth_)
        return;
    bytesShown_ = shown;
    marginWidth_ = width;
    if (!shown_)
        return;
    editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, kMargin, marginWidth_);
    forgetDrawn();
    drawVisibleLines();
}

StatementFlavour StatementMargin::engine() const
{
    return masmCheck_.isChecked() ? StatementFlavour::Masm : StatementFlavour::Builtin;
}

long StatementMargin::caretLine() const
{
    const EditorControl& control = editor_.control();
    return control.lineFromPosition(control.getCurrentPos());
}

void StatementMargin::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    // A hidden margin takes no width but keeps marginWidth_ for when it is shown again.
    editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, kMargin, shown ? marginWidth_ : 0);
    if (shown) {
        dirty_ = true;
        onUpdated();
        return;
    }
    // The listing is dropped only when nothing else wants it; otherwise it stays current while
    // hidden.
    if (!listingWanted_)
        dropListing();
    // Clearing the drawn text means a margin shown again redraws every line from the listing.
    forgetDrawn();
}

void StatementMargin::setListingWanted(bool wanted)
{
    if (wanted == listingWanted_)
        return;
    listingWanted_ = wanted;
    // A shown margin lists in any case, so the wanted flag changes nothing until it is hidden.
    if (shown_)
        return;
    if (wanted) {
        dirty_ = true;
        onUpdated();
    } else {
        dropListing();
    }
}

void StatementMargin::dropListing()
{
    pause_.stop();
    ++generation_; // a listing on its way is not wanted any more
    // An empty listing replaces the old one rather than a null pointer, so readers of the listing
    // always find an object.
    listing_ = std::make_shared<const MarginListing>();
}

void StatementMargin::showMachineCode(const ByteList& bytes)
{
    if (!listingKept())
        return;
    pause_.stop();
    dirty_ = false;
    // Bumping the generation discards any background listing on its way, so it cannot overwrite
    // the decoded bytes.
    ++generation_;
    typingLine_ = -1;
    // Without an origin, pending work is already cancelled, but no decoded listing is taken.
    if (!origin_)
        return;
    const EditorControl& control = editor_.control();
    takeListing(std::make_shared<const MarginListing>(
        MarginListing{utf8ToCp936(control.getText(control.getLength())),
                      decodedLines(bytes, static_cast<size_t>(control.getLineCount()), *origin_), *origin_}));
}

void StatementMargin::setOrigin(const std::optional<x86::CodeOrigin>& origin)
{
    // The same origin needs no new listing.
    if (origin == origin_)
        return;
    origin_ = origin;
    dirty_ = true;
    onUpdated();
}

void StatementMargin::onTextChanged()
{
    dirty_ = true;
    // The caret's line is remembered only for changes made while typing; onUpdated invalidates
    // that line's cache once the caret leaves it.
    typingLine_ = typing_ ? caretLine() : -1;
    drawn_.clear(); // lines may have come or gone: what was drawn where is not known
    soon_.start();
}

void StatementMargin::onUpdated()
{
    if (!listingKept())
        return;
    const long caret = caretLine();
    // Marking the typed line unknown makes drawVisibleLines send its text and underline again,
    // even if they compare equal.
    if (typingLine_ >= 0 && caret != typingLine_) {
        if (static_cast<size_t>(typingLine_) < drawn_.size())
            drawn_[typingLine_].known = false;
        typingLine_ = -1;
    }
    if (dirty_) {
        // Texts up to kSynchronousLines lines are listed at once; longer ones wait for pause_.
        if (editor_.control().getLineCount() <= kSynchronousLines)
            listNow();
        else
            pause_.start(); // after a pause in the typing
    }
    // Lines are drawn even when nothing is dirty, because a scroll brings new lines into the drawn
    // range.
    drawVisibleLines();
}

void StatementMargin::listNow()
{
    dirty_ = false;
    ++generation_;
    const EditorControl& control = editor_.control();
    auto listing = std::make_shared<MarginListing>();
    // The listing works on the code-page-936 form of the text; reasons are converted back to UTF-8
    // for tooltips.
    listing->text = utf8ToCp936(control.getText(control.getLength()));
    // Without an origin, the listing has no lines and a default origin, so every margin line is
    // blank.
    listing->origin = origin_.value_or(x86::CodeOrigin{});
    if (origin_)
        listing->lines = listEditorText(listing->text, engine(), *origin_);
    takeListing(std::move(listing));
}

void StatementMargin::listInBackground()
{
    // Only one background listing runs at a time; the reply restarts pause_ when dirty_ was set in
    // the meantime.
    if (running_ || !listingKept())
        return; // the listing on its way looks at dirty_ when it is done
    // Without an origin nothing is assembled, so the cheap synchronous path is used.
    if (!origin_)
        return listNow();
    dirty_ = false;
    running_ = true;
    const unsigned generation = ++generation_;
    const EditorControl& control = editor_.control();
    std::string text = utf8ToCp936(control.getText(control.getLength()));
    // The task gets copies of the text, engine and origin, so the pool thread never touches the
    // editor; QPointer detects a margin destroyed meanwhile.
    QThreadPool::globalInstance()->start([self = QPointer(this), text = std::move(text), engine = engine(),
                                          origin = *origin_, generation]() mutable {
        auto listing = std::make_shared<MarginListing>();
        listing->lines = listEditorText(text, engine, origin);
        listing->text = std::move(text);
        listing->origin = origin;
        // The result is queued back to the application's thread, which alone touches the margin's
        // members.
        QMetaObject::invokeMethod(
            qApp,
            [self, listing = std::shared_ptr<const MarginListing>(std::move(listing)), generation] {
                if (!self)
                    return;
                self->running_ = false;
                // A result whose generation is not the latest is dropped, but running_ is still
                // cleared so the next listing can start.
                if (generation == self->generation_)
                    self->takeListing(listing);
                if (self->dirty_)
                    self->pause_.start();
            },
            Qt::QueuedConnection);
    });
}

void StatementMargin::takeListing(std::shared_ptr<const MarginListing> listing)
{
    listing_ = std::move(listing);
    // The addresses are recomputed first because fitToWidth and drawing both use them.
    addresses_ = marginAddresses(listing_->origin, lines());
    // Clearing the cache makes drawVisibleLines send every line in range from the new listing.
    forgetDrawn();
    fitToWidth();
    drawVisibleLines();
    // listed is emitted last, so a listener such as the register column reads a complete listing.
    emit listed();
}

void StatementMargin::setBadBytes(const BadBytes& bad)
{
    if (bad == bad_)
        return;
    bad_ = bad;
    // The cache is cleared without clearing the editor, so only the lines in range are sent again.
    drawn_.clear(); // every line's colours drawn again
    drawVisibleLines();
}

std::string StatementMargin::listingText() const
{
    const EditorControl& control = editor_.control();
    std::vector<std::string> texts;
    for (long line = 0, count = control.getLineCount(); line < count; ++line) {
        std::string text = control.getLine(line);
        // Both CR and LF are trimmed, so CRLF line ends leave no trailing characters.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        texts.push_back(std::move(text));
    }
    // The :: prefix calls the free listingText, not this member.
    return ::listingText(lines(), texts, addresses_);
}

void StatementMargin::forgetDrawn()
{
    // Every margin text and squiggle is cleared, not just those in range, since the cache can no
    // longer say which were set.
    editor_.SendScintilla(Sci::SCI_MARGINTEXTCLEARALL);
    EditorControl& control = editor_.control();
    control.setIndicatorCurrent(kRejectedIndicator);
    control.indicatorClearRange(0, control.getLength());
    drawn_.clear();
}

// Only the lines in view and a screen either side: a long text costs no more than a short one.
void StatementMargin::drawVisibleLines()
{
    if (!shown_)
        return;
    EditorControl& control = editor_.control();
    const long lineCount = control.getLineCount();
    const long screen = control.linesOnScreen() + 1;
    const long first = std::max(0L, control.getFirstVisibleLine() - screen);
    const long end = std::min(lineCount, control.getFirstVisibleLine() + 2 * screen);
    // Lines added since the last draw get unknown entries, so they are sent in full.
    drawn_.resize(static_cast<size_t>(lineCount));
    // A line past the end of an older, shorter listing is drawn blank.
    static const ListedLine kBlank;
    for (long line = first; line < end; ++line) {
        const ListedLine& listed = static_cast<size_t>(line) < lines().size() ? lines()[line] : kBlank;
        const bool rejected = listed.kind == ListedLine::Kind::Rejected && marked(line);
        std::string text = marginText(listed, bytesShown_, marked(line), addresses_);
        std::string styles = marginStyles(listed, bytesShown_, marked(line), bad_, static_cast<char>(kMarginStyle),
                                          static_cast<char>(kBadByteStyle), addresses_);
        Drawn& drawn = drawn_[line];
        // Only text or styles that differ from the cache are sent to the editor.
        if (!drawn.known || drawn.text != text || drawn.styles != styles) {
            editor_.SendScintilla(Sci::SCI_MARGINSETTEXT, static_cast<unsigned long>(line), text.c_str());
            // With no per-character styles, one style covers the whole text: the rejected style or
            // the usual one.
            if (styles.empty())
                editor_.SendScintilla(Sci::SCI_MARGINSETSTYLE, static_cast<unsigned long>(line),
                                      static_cast<long>(rejected ? kRejectedStyle : kMarginStyle));
            else
                editor_.SendScintilla(Sci::SCI_MARGINSETSTYLES, static_cast<unsigned long>(line), styles.c_str());
        }
        // The squiggle runs from the line's indentation to its end, so leading spaces are not
        // underlined.
        if (!drawn.known || drawn.underlined != rejected) {
            const long start = control.getLineIndentPosition(line);
            const long length = control.getLineEndPosition(line) - start;
            control.setIndicatorCurrent(kRejectedIndicator);
            if (rejected)
                control.indicatorFillRange(start, length);
            else
                control.indicatorClearRange(start, length);
        }
        drawn = {true, std::move(text), rejected, std::move(styles)};
    }
}

bool StatementMargin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &editor_) {
        if (event->type() == QEvent::Resize)
            fitToWidth();
        // A change made while a key or an input method's text is taken is the user's typing.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
            typing_ = true;
            // typing_ clears on the next pass of the event loop, so only changes made while this
            // key is handled count as typing.
            QTimer::singleShot(0, this, [this] { typing_ = false; });
        }
        // Returning false lets the editor handle the key and resize itself.
        return false;
    }
    if (watched != editor_.viewport())
        return false;
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        showTooltip(help->pos(), help->globalPos());
        // A tooltip event is always consumed; with nothing to show, any shown tip is hidden.
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

std::string StatementMargin::tooltipAt(const QPoint& at) const
{
    if (!shown_)
        return {};
    // Margins 0 and 1 have no width, so margin 2 starts at x 0. Clamping x to the margin's right
    // edge finds the line under a point over the margin.
    const long position = editor_.SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(std::max(at.x(), marginWidth_)),
                                                static_cast<long>(at.y()));
    const long line = editor_.control().lineFromPosition(position);
    if (line < 0 || static_cast<size_t>(line) >= lines().size())
        return {};
    const ListedLine& listed = lines()[line];
    if (at.x() < marginWidth_)
        return listed.kind == ListedLine::Kind::Blank ? std::string() : marginTooltip(listed, addresses_);
    if (listed.kind != ListedLine::Kind::Rejected || !marked(line))
        return {};
    // POSITIONFROMPOINTCLOSE gives -1 away from text, and the indicator check limits the reason to
    // the squiggled part.
    const long close = editor_.SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(at.x()),
                                             static_cast<long>(at.y()));
    if (close < 0 || editor_.control().indicatorValueAt(kRejectedIndicator, close) == 0)
        return {};
    // The reason is held in code page 936 and shown in UTF-8.
    return cp936ToUtf8(listed.reason);
}

void StatementMargin::showTooltip(const QPoint& at, const QPoint& global)
{
    const std::string tip = tooltipAt(at);
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, QString::fromStdString(tip), editor_.viewport());
}

void StatementMargin::showContextMenu(const QPoint& global)
{
    std::unique_ptr<QMenu> menu = makeEditMenu(editor_);
    menu->addSeparator();
    QAction* copyListing = menu->addAction(QString::fromUtf8(kCopyListingCaption), this,
                                           [this] { QApplication::clipboard()->setText(QString::fromStdString(listingText())); });
    // Copying is disabled while hidden, when the listing may be dropped or stale.
    copyListing->setEnabled(shown_);
    QAction* toggle = menu->addAction(QString::fromUtf8(kMenuCaption));
    toggle->setCheckable(true);
    toggle->setChecked(shown_);
    connect(toggle, &QAction::toggled, this, [this](bool shown) {
        setShown(shown);
        rememberStatementMarginShown(shown);
    });
    // Other components add their entries through menuEntries_, for example the register column's
    // toggles.
    menu->addActions(menuEntries_);
    // the window's own entries, such as opening and saving files
    if (!editor_.actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(editor_.actions());
    }
    // exec blocks until the menu closes, and the menu is deleted when this returns.
    menu->exec(global);
}

StatementMargin& attachStatementMargin(CodeEditor& editor, QCheckBox& masmCheck)
{
    // The editor is the margin's QObject parent and deletes it.
    auto* margin = new StatementMargin(editor, masmCheck);
    margin->setShown(statementMarginShown());
    return *margin;
}

void showMachineCodeInMargin(CodeEditor& editor, const ByteList& bytes)
{
    // Only a direct child is searched, which is where attachStatementMargin puts it; an editor
    // without a margin is left alone.
    if (auto* margin = editor.findChild<StatementMargin*>(QString(), Qt::FindDirectChildrenOnly))
        margin->showMachineCode(bytes);
}
