#include "register_column.h"

#include "app/statement_margin.h"
#include "editor/code_editor.h"
#include "platform/background_priority.h"
#include "settings/window_settings.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using Sci = QsciScintillaBase;

namespace {

constexpr int kColumnMargin = 3; // right of the margin of offsets and bytes (2)
constexpr int kPointSize = 8;    // the margin's
constexpr int kPadding = 4;
constexpr std::size_t kLaidOutKept = 1000; // lines, a few screens
const QColor kBack(0xF7, 0xF7, 0xF2);
const QColor kEdge(0xD8, 0xD8, 0xD0);
const QColor kFore(0x1F, 0x4E, 0x96);
const QColor kStoppedFore(0xC0, 0x00, 0x00);
// The designed editor's width, the changes the column shows whole there, and as many as it shows
// at most in a wider one.
constexpr int kDesignedEditorWidth = 464;
const char* const kDesignedSample = "EAX=00000037 ZF=1 ×10";
const char* const kWidestSample = "EAX=00000037 EBX=00000022 PF=0 AF=0 ×10";

const char* const kShowCaption = "显示寄存器";
const char* const kOnly32Bits = "只运行 32 位代码";
const char* const kSkipCaption = "跳过系统调用，EAX=0";

} // namespace

RegisterColumn::RegisterColumn(CodeEditor& editor, StatementMargin& margin)
    : QWidget(editor.viewport()), editor_(editor), margin_(margin)
{
    // One run at a time, on a thread of the column's own that gives way to the window's.
    runs_.setMaxThreadCount(1);
    // The editor takes the mouse: a click selects the line, as in the other margin.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&margin_, &StatementMargin::listed, this, &RegisterColumn::rerun);
    // The editor repaints what a change touches, the column over it included; a scroll moves every line.
    connect(&editor_, &CodeEditor::updated, this, [this] {
        place();
        const long first = editor_.control().getFirstVisibleLine();
        if (first != firstShown_) {
            firstShown_ = first;
            update();
        }
    });
    editor_.installEventFilter(this);
    editor_.viewport()->installEventFilter(this);
    setUpLook();
    hide();
}

RegisterColumn::~RegisterColumn()
{
    if (cancel_)
        cancel_->store(true);
}

void RegisterColumn::setUpLook()
{
    QFont small = editor_.font();
    small.setPointSize(kPointSize);
    setFont(small);
    if (editor_.SendScintilla(Sci::SCI_GETMARGINS) <= kColumnMargin)
        editor_.SendScintilla(Sci::SCI_SETMARGINS, static_cast<unsigned long>(kColumnMargin + 1));
    editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, kColumnMargin, Sci::SC_MARGIN_SYMBOL);
    editor_.SendScintilla(Sci::SCI_SETMARGINMASKN, kColumnMargin, 0L);
    editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, kColumnMargin, 0L);
}

void RegisterColumn::fitToWidth()
{
    const QFontMetrics metrics(font());
    const int designed = metrics.horizontalAdvance(QString::fromUtf8(kDesignedSample)) + 2 * kPadding;
    const int widest = metrics.horizontalAdvance(QString::fromUtf8(kWidestSample)) + 2 * kPadding;
    // A third of the room beyond the designed width, the statements and the bytes taking the rest.
    const int width = std::clamp(designed + (editor_.width() - kDesignedEditorWidth) / 3, designed, widest);
    const int shownWidth = shown_ ? width : 0;
    if (width == width_ && editor_.SendScintilla(Sci::SCI_GETMARGINWIDTHN, kColumnMargin) == shownWidth)
        return;
    width_ = width;
    laidOut_.clear();
    editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, kColumnMargin, shownWidth);
    margin_.fitToWidth();
    place();
    // Margins wider than a window not yet laid out scroll its text out of sight: the caret's
    // scroll waits for the window's width.
    editor_.SendScintilla(Sci::SCI_SETXOFFSET, 0UL);
    QTimer::singleShot(0, &editor_, [editor = &editor_] { editor->SendScintilla(Sci::SCI_SCROLLCARET); });
}

void RegisterColumn::place()
{
    int left = 0;
    for (int margin = 0; margin < kColumnMargin; ++margin)
        left += static_cast<int>(editor_.SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin));
    const QRect wanted(left, 0, width_, editor_.viewport()->height());
    if (geometry() != wanted)
        setGeometry(wanted);
}

void RegisterColumn::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    setVisible(shown);
    fitToWidth();
    if (shown) {
        // a hidden margin lists the text now, and the run follows its listing
        const bool listedAnew = !margin_.shown();
        margin_.setListingWanted(true);
        if (!listedAnew)
            rerun();
        return;
    }
    margin_.setListingWanted(false);
    ++generation_; // a run on its way is not wanted any more
    if (cancel_)
        cancel_->store(true);
    dirty_ = false;
    outcome_ = {};
    lines_.clear();
    laidOut_.clear();
}

void RegisterColumn::setSystemCalls(SystemCalls systemCalls)
{
    if (systemCalls == systemCalls_)
        return;
    systemCalls_ = systemCalls;
    rerun();
}

bool RegisterColumn::pending() const
{
    return shown_ && (running_ || dirty_ || margin_.pending());
}

// One run at a time: a new listing while one is on its way cancels it and runs once it has ended.
void RegisterColumn::rerun()
{
    if (!shown_)
        return;
    if (running_) {
        dirty_ = true;
        cancel_->store(true);
        return;
    }
    dirty_ = false;
    running_ = true;
    const unsigned generation = ++generation_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    runs_.start([self = QPointer(this), listing = margin_.listing(), cancel = cancel_, systemCalls = systemCalls_,
                 generation] {
        giveWayToTheWindow();
        RunLimits limits;
        limits.cancel = cancel.get();
        auto ran = std::make_shared<Ran>();
        if (listing->origin.mode == x86::Mode::Bits32) {
            // the editor's lines name the system functions that lines call
            ran->outcome = runStatements(listing->lines, editorLines(listing->text),
                                         static_cast<std::uint32_t>(listing->origin.address), limits, systemCalls);
        } else {
            ran->outcome.message = kOnly32Bits;
        }
        ran->lines = registerColumnLines(listing->lines, ran->outcome);
        QMetaObject::invokeMethod(
            qApp,
            [self, ran, generation] {
                if (!self)
                    return;
                self->running_ = false;
                // a run of a text that has changed since is not shown: the next one follows
                if (generation == self->generation_ && !self->dirty_ && ran->outcome.end != RunEnd::Cancelled)
                    self->take(std::move(*ran));
                if (self->dirty_)
                    self->rerun();
            },
            Qt::QueuedConnection);
    });
}

void RegisterColumn::take(Ran ran)
{
    outcome_ = std::move(ran.outcome);
    lines_ = std::move(ran.lines);
    // what was laid out stays for the lines whose text is the same; the rest of a long text goes
    if (laidOut_.size() > kLaidOutKept)
        laidOut_.clear();
    update();
}

// Only the lines in the part to be drawn: a long text costs no more than a short one, and a key
// that repaints its line draws one line of the column.
void RegisterColumn::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    painter.fillRect(area, kBack);
    painter.setPen(kEdge);
    painter.drawLine(0, area.top(), 0, area.bottom());
    const QFontMetrics metrics(font());
    const EditorControl& control = editor_.control();
    // every line is as high as the first: the editor wraps no line and shows nothing between them
    const long first = control.getFirstVisibleLine();
    const int top = static_cast<int>(
        editor_.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, control.positionFromLine(first)));
    const int height = std::max(1, static_cast<int>(editor_.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL)));
    const long begin = first + std::max(0, area.top() - top) / height;
    const long end = std::min({control.getLineCount(), first + (area.bottom() - top) / height + 1,
                               static_cast<long>(lines_.size())});
    for (long line = begin; line < end; ++line) {
        const ColumnLine& shown = lines_[static_cast<size_t>(line)];
        if (shown.text.empty())
            continue;
        const QRect room(kPadding, top + static_cast<int>(line - first) * height, width() - 2 * kPadding, height);
        LaidOut& laidOut = laidOut_[line];
        if (laidOut.text != shown.text) {
            laidOut.text = shown.text;
            laidOut.shown.setText(metrics.elidedText(QString::fromStdString(shown.text), Qt::ElideRight, room.width()));
            laidOut.shown.setTextFormat(Qt::PlainText);
            laidOut.shown.prepare(QTransform(), font());
        }
        painter.setPen(shown.stopped ? kStoppedFore : kFore);
        painter.drawStaticText(room.left(), room.top() + (room.height() - metrics.height()) / 2, laidOut.shown);
    }
}

long RegisterColumn::lineAt(const QPoint& at) const
{
    if (!shown_ || !geometry().contains(at))
        return -1;
    const long position = editor_.SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(x() + width()),
                                                static_cast<long>(at.y()));
    return editor_.control().lineFromPosition(position);
}

std::string RegisterColumn::tooltipAt(const QPoint& at) const
{
    const long line = lineAt(at);
    if (line < 0 || static_cast<size_t>(line) >= lines_.size() || lines_[static_cast<size_t>(line)].text.empty())
        return {};
    return registerColumnTooltip(outcome_, static_cast<size_t>(line));
}

bool RegisterColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &editor_) {
        if (event->type() == QEvent::Resize)
            fitToWidth();
        return false;
    }
    if (event->type() == QEvent::Resize) {
        place();
        return false;
    }
    if (event->type() != QEvent::ToolTip || lineAt(static_cast<QHelpEvent*>(event)->pos()) < 0)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const std::string tip = tooltipAt(help->pos());
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip), editor_.viewport());
    return true;
}

RegisterColumn& attachRegisterColumn(CodeEditor& editor, StatementMargin& margin)
{
    auto* column = new RegisterColumn(editor, margin);
    auto* show = new QAction(QString::fromUtf8(kShowCaption), column);
    show->setCheckable(true);
    auto* skip = new QAction(QString::fromUtf8(kSkipCaption), column);
    skip->setCheckable(true);
    skip->setToolTip(QStringLiteral("调用系统函数、中断或系统调用不运行，EAX 置 0 后接着运行，而不是停在那里"));
    QObject::connect(show, &QAction::toggled, column, [column, skip](bool shown) {
        column->setShown(shown);
        skip->setEnabled(shown);
        rememberRegisterColumnShown(shown);
    });
    QObject::connect(skip, &QAction::toggled, column, [column](bool skipped) {
        column->setSystemCalls(skipped ? SystemCalls::Skip : SystemCalls::Stop);
        rememberSystemCallsSkipped(skipped);
    });
    const bool shown = registerColumnShown();
    const bool skipped = systemCallsSkipped();
    column->setSystemCalls(skipped ? SystemCalls::Skip : SystemCalls::Stop);
    column->setShown(shown);
    {
        const QSignalBlocker quiet(show), quietToo(skip);
        show->setChecked(shown);
        skip->setChecked(skipped);
    }
    skip->setEnabled(shown);
    margin.addMenuEntries({show, skip});
    return *column;
}
