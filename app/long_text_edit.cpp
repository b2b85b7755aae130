/*
 * Keeps the whole text in one QString plus `rowStarts_`, the first position of every wrapped row
 * (starting as just 0), so painting, clicks and caret moves only walk the rows they touch. Every
 * change of the text (typing, paste, cut, setText, undo, redo) goes through `replace`, which can
 * record an `Edit`, drops the marks, collapses the selection after the inserted text, rewraps from
 * the change, scrolls to the caret and emits `textChanged`. The caret and anchor are text
 * positions, and the selection lies between them in either order. `cellOf` and `positionAt`
 * convert between positions and (column, row) cells by adding up each character's cells along its
 * row.
 */
#include "long_text_edit.h"

#include "app/wrapped_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Blank pixels on each side of the text, taken off in `columns`, `visibleRows` and every
// point-to-cell conversion.
constexpr int kMargin = 2;
constexpr int kCaretBlinkMs = 500;

} // namespace

LongTextEdit::LongTextEdit(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A fixed-width font lets every character be drawn in whole cells as wide as the '0' measured
    // in `changeEvent`.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, the bar never appears or vanishes as the row count changes, so the viewport
    // width and the wrapping stay steady.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    caretBlink_.setInterval(kCaretBlinkMs);
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        viewport()->update();
    });
    // The scroll value counts rows, not pixels, so a new value only changes which rows are
    // painted.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // A null event stands for the first measuring: the font metrics and the layout are made
    // without passing anything to the base class.
    changeEvent(nullptr);
}

void LongTextEdit::setText(const QString& text)
{
    // Because of this check, the same text adds no undo step and emits no `textChanged`.
    if (text == text_)
        return;
    replace(0, text_.size(), text, true);
    // `replace` left the caret after the new text, so it is put back at the start here.
    caret_ = anchor_ = 0;
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void LongTextEdit::setCaretPosition(qsizetype position, bool keepAnchor)
{
    // For example, -3 becomes 0 and a position past the end becomes `text_.size()`.
    caret_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!keepAnchor)
        anchor_ = caret_;
    restartCaretBlink();
    ensureCaretVisible();
    viewport()->update();
}

QString LongTextEdit::selectedText() const
{
    // With caret 2 and anchor 7, or the other way round, this gives `mid(2, 5)`.
    const qsizetype start = std::min(caret_, anchor_);
    return text_.mid(start, std::max(caret_, anchor_) - start);
}

void LongTextEdit::insertText(const QString& text)
{
    const qsizetype start = std::min(caret_, anchor_);
    replace(start, std::max(caret_, anchor_) - start, text, true);
}

void LongTextEdit::selectAll()
{
    anchor_ = 0;
    // The anchor is set first, and `keepAnchor` keeps it at 0, so the selection covers the whole
    // text.
    setCaretPosition(text_.size(), true);
}

void LongTextEdit::copy() const
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

void LongTextEdit::cut()
{
    if (!hasSelection())
        return;
    copy();
    insertText(QString());
}

void LongTextEdit::paste()
{
    const QString pasted = QApplication::clipboard()->text();
    // An empty clipboard still deletes a selection; with no selection it does nothing.
    if (!pasted.isEmpty() || hasSelection())
        insertText(pasted);
}

void LongTextEdit::undo()
{
    if (undoStack_.empty())
        return;
    // The edit moves from one stack to the other, so each undo can be redone in turn.
    Edit edit = std::move(undoStack_.back());
    undoStack_.pop_back();
    applyEdit(edit, true);
    redoStack_.push_back(std::move(edit));
}

void LongTextEdit::redo()
{
    if (redoStack_.empty())
        return;
    Edit edit = std::move(redoStack_.back());
    redoStack_.pop_back();
    applyEdit(edit, false);
    undoStack_.push_back(std::move(edit));
}

void LongTextEdit::applyEdit(const Edit& edit, bool reverse)
{
    // Example: an edit at 4 that removed "ab" and inserted "xyz" is undone by replacing 3
    // characters at 4 with "ab", and redone by replacing 2 with "xyz".
    const QString& present = reverse ? edit.inserted : edit.removed;
    const QString& wanted = reverse ? edit.removed : edit.inserted;
    // Replays are not recorded, so they push nothing and do not clear the redo stack.
    replace(edit.position, present.size(), wanted, false);
}

void LongTextEdit::replace(qsizetype position, qsizetype length, const QString& inserted, bool recordUndo)
{
    // An empty change returns here with no undo step and no signal.
    if (length == 0 && inserted.isEmpty())
        return;
    if (recordUndo) {
        // The removed text is copied before `text_` changes, so undo can put it back.
        undoStack_.push_back({position, text_.mid(position, length), inserted});
        redoStack_.clear();
    }
    text_.replace(position, length, inserted);
    marks_.clear(); // they stood for the text before; the owner marks the new one
    // Example: inserting "xyz" at 4 leaves the caret and anchor at 7.
    caret_ = anchor_ = position + inserted.size();
    relayout(position);
    restartCaretBlink();
    ensureCaretVisible();
    viewport()->update();
    emit textChanged();
}

void LongTextEdit::relayout(qsizetype changedFrom)
{
    const qsizetype row = rowOf(rowStarts_, changedFrom);
    // Rewrapping starts one row before the changed one (never below row 0), so the row ahead of
    // the change is wrapped afresh as well.
    rewrapFrom(rowStarts_, text_, columns(), static_cast<size_t>(std::max<qsizetype>(0, row - 1)));
    updateScrollBar();
}

int LongTextEdit::columns() const
{
    // Example: a viewport 464 wide with cells 7 wide gives (464 − 4) / 7 = 65 columns; it is never
    // less than 1.
    return std::max(1, (viewport()->width() - 2 * kMargin) / cellWidth_);
}

int LongTextEdit::visibleRows() const
{
    return std::max(1, (viewport()->height() - 2 * kMargin) / rowHeight_);
}

void LongTextEdit::updateScrollBar()
{
    // The scroll bar takes an int, so a larger row count is capped at INT_MAX.
    const int rows = static_cast<int>(std::min<size_t>(rowStarts_.size(), INT_MAX));
    // Example: with 100 rows and 10 in view the range is 0 to 90, so the last row can sit at the
    // bottom.
    verticalScrollBar()->setRange(0, std::max(0, rows - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
}

qsizetype LongTextEdit::rowEnd(qsizetype row) const
{
    // The last row has no next start and ends at the end of the text.
    if (static_cast<size_t>(row + 1) >= rowStarts_.size())
        return text_.size();
    qsizetype end = rowStarts_[static_cast<size_t>(row + 1)];
    // a row that ends in a line break ends before it
    if (end > 0 && text_[end - 1] == u'\n') {
        --end;
        // The CR is only dropped if it lies inside this row, so `end` never goes before the row's
        // start.
        if (end > rowStarts_[static_cast<size_t>(row)] && text_[end - 1] == u'\r')
            --end;
    }
    return end;
}

QPoint LongTextEdit::cellOf(qsizetype position) const
{
    const qsizetype row = rowOf(rowStarts_, position);
    int column = 0;
    // Columns are counted in cells, so a character of two cells moves the column by 2.
    for (qsizetype i = rowStarts_[static_cast<size_t>(row)]; i < position; ++i)
        column += cellsOf(text_[i]);
    return {column, static_cast<int>(row)};
}

qsizetype LongTextEdit::positionAt(const QPoint& point) const
{
    // The row is clamped to the rows there are, so a click below the text lands in the last row.
    const qsizetype row = std::clamp<qsizetype>(verticalScrollBar()->value() + (point.y() - kMargin) / rowHeight_,
                                                0, static_cast<qsizetype>(rowStarts_.size()) - 1);
    // Adding half a cell rounds to the nearest boundary. With cells 7 wide, a click 10 pixels in
    // gives (10 + 3) / 7 = 1, after the first cell.
    const int targetColumn = (point.x() - kMargin + cellWidth_ / 2) / cellWidth_;
    qsizetype position = rowStarts_[static_cast<size_t>(row)];
    const qsizetype end = rowEnd(row);
    int column = 0;
    while (position < end) {
        const int cells = cellsOf(text_[position]);
        // The loop stops before the character that would pass the target column; characters of no
        // cells are stepped over.
        if (column + cells > targetColumn && cells > 0)
            break;
        column += cells;
        ++position;
    }
    return position;
}

qsizetype LongTextEdit::stepOver(qsizetype position, int direction) const
{
    // Example: in "a\r\nb", moving right from 1 reaches 2, between CR and LF, and goes on to 3.
    position = std::clamp<qsizetype>(position + direction, 0, text_.size());
    // never stop between the halves of a surrogate pair or of a CR LF
    if (position > 0 && position < text_.size() &&
        ((text_[position].isLowSurrogate() && text_[position - 1].isHighSurrogate()) ||
         (text_[position] == u'\n' && text_[position - 1] == u'\r')))
        position += direction;
    return position;
}

void LongTextEdit::ensureCaretVisible()
{
    const int row = cellOf(caret_).y();
    QScrollBar* bar = verticalScrollBar();
    // The view scrolls only as far as needed, leaving the caret in the top or bottom row of the
    // view.
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visibleRows())
        bar->setValue(row - visibleRows() + 1);
}

void LongTextEdit::restartCaretBlink()
{
    caretShown_ = true;
    if (hasFocus())
        caretBlink_.start();
}

void LongTextEdit::removeSelectionOrChar(bool forward)
{
    if (!hasSelection()) {
        // With no selection, the neighbouring character becomes the selection that `insertText`
        // removes. At either end of the text `stepOver` returns the caret itself, and nothing is
        // removed.
        const qsizetype other = stepOver(caret_, forward ? 1 : -1);
        if (other == caret_)
            return;
        anchor_ = other;
    }
    insertText(QString());
}

void LongTextEdit::moveVertically(qsizetype rows, bool keepAnchor)
{
    const QPoint cell = cellOf(caret_);
    const qsizetype row = std::clamp<qsizetype>(cell.y() + rows, 0, static_cast<qsizetype>(rowStarts_.size()) - 1);
    const int scrolled = verticalScrollBar()->value();
    // The point keeps the caret's column in pixels. Its row is taken relative to the scroll value,
    // which `positionAt` adds back.
    const QPoint point(kMargin + cell.x() * cellWidth_, kMargin + static_cast<int>(row - scrolled) * rowHeight_);
    setCaretPosition(positionAt(point), keepAnchor);
}

void LongTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Standard key sequences are tested first, so Ctrl+A and the like are never typed as text.
    if (event == QKeySequence::SelectAll)
        selectAll();
    else if (event == QKeySequence::Copy)
        copy();
    else if (event == QKeySequence::Cut)
        cut();
    else if (event == QKeySequence::Paste)
        paste();
    else if (event == QKeySequence::Undo)
        undo();
    else if (event == QKeySequence::Redo)
        redo();
    else {
        switch (event->key()) {
        case Qt::Key_Left: setCaretPosition(stepOver(caret_, -1), shift); break;
        case Qt::Key_Right: setCaretPosition(stepOver(caret_, 1), shift); break;
        case Qt::Key_Up: moveVertically(-1, shift); break;
        case Qt::Key_Down: moveVertically(1, shift); break;
        case Qt::Key_PageUp: moveVertically(-visibleRows(), shift); break;
        case Qt::Key_PageDown: moveVertically(visibleRows(), shift); break;
        case Qt::Key_Home:
            // Home goes to the row's start and Ctrl+Home to the text's start. End stops before the
            // row's line break.
            setCaretPosition(control ? 0 : rowStarts_[static_cast<size_t>(cellOf(caret_).y())], shift);
            break;
        case Qt::Key_End: setCaretPosition(control ? text_.size() : rowEnd(cellOf(caret_).y()), shift); break;
        case Qt::Key_Backspace: removeSelectionOrChar(false); break;
        case Qt::Key_Delete: removeSelectionOrChar(true); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: insertText(QStringLiteral("\n")); break;
        default: {
            const QString typed = event->text();
            // Unhandled keys go to the base class unaccepted, so shortcuts of the window still get
            // them.
            if (typed.isEmpty() || control || !typed.at(0).isPrint()) {
                QAbstractScrollArea::keyPressEvent(event);
                return;
            }
            insertText(typed);
        }
        }
    }
    event->accept();
}

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is inserted; the text still being composed is not shown.
    if (!event->commitString().isEmpty())
        insertText(event->commitString());
    event->accept();
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // This tells the input method where the caret is, in viewport pixels of the scrolled view.
    if (query == Qt::ImCursorRectangle) {
        const QPoint cell = cellOf(caret_);
        const int y = kMargin + (cell.y() - verticalScrollBar()->value()) * rowHeight_;
        return QRect(kMargin + cell.x() * cellWidth_, y, 1, rowHeight_);
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}

void LongTextEdit::mousePressEvent(QMouseEvent* event)
{
    // Shift+click keeps the anchor and extends the selection.
    if (event->button() == Qt::LeftButton)
        setCaretPosition(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void LongTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        setCaretPosition(positionAt(event->position().toPoint()), true);
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The menu is built again at each opening, so each entry is enabled as the state is then.
    menu.addAction(QStringLiteral("撤销"), this, &LongTextEdit::undo)->setEnabled(!undoStack_.empty());
    menu.addSeparator();
    menu.addAction(QStringLiteral("剪切"), this, &LongTextEdit::cut)->setEnabled(hasSelection());
    menu.addAction(QStringLiteral("复制"), this, &LongTextEdit::copy)->setEnabled(hasSelection());
    menu.addAction(QStringLiteral("粘贴"), this, &LongTextEdit::paste);
    menu.addAction(QStringLiteral("删除"), this, [this] { removeSelectionOrChar(true); })->setEnabled(hasSelection());
    menu.addSeparator();
    menu.addAction(QStringLiteral("全选"), this, &LongTextEdit::selectAll);
    // the owner's own entries, such as the copy forms of the main window
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(event->globalPos());
}

void LongTextEdit::focusInEvent(QFocusEvent* event)
{
    restartCaretBlink();
    QAbstractScrollArea::focusInEvent(event);
}

void LongTextEdit::focusOutEvent(QFocusEvent* event)
{
    caretBlink_.stop();
    // The caret is hidden and the blink stops until focus returns; `focusInEvent` restarts it.
    caretShown_ = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void LongTextEdit::changeEvent(QEvent* event)
{
    if (!event || event->type() == QEvent::FontChange) {
        const QFontMetrics metrics(font());
        // Both sizes are at least 1, since `columns`, `visibleRows` and `positionAt` divide by
        // them.
        cellWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
        rowHeight_ = std::max(1, metrics.height());
        ascent_ = metrics.ascent();
        relayout();
    }
    if (event)
        QAbstractScrollArea::changeEvent(event);
}

void LongTextEdit::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change the column count, so every row is wrapped again.
    relayout();
}

void LongTextEdit::setMarks(std::vector<Mark> marks, const QColor& colour)
{
    // The marks stay in effect until `replace` clears them at the next change of the text.
    marks_ = std::move(marks);
    markColour_ = colour;
    viewport()->update();
}

void LongTextEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.fillRect(viewport()->rect(), colours.base());
    const qsizetype selectionStart = std::min(caret_, anchor_);
    const qsizetype selectionEnd = std::max(caret_, anchor_);
    const qsizetype firstRow = verticalScrollBar()->value();
    // One extra row draws the row partly shown at the bottom; the count is capped at the number of
    // rows.
    const qsizetype lastRow = std::min<qsizetype>(firstRow + visibleRows() + 1, static_cast<qsizetype>(rowStarts_.size()));

    // the first mark that ends after the first character in view, and on from there
    auto mark = std::lower_bound(marks_.begin(), marks_.end(), firstRow < lastRow ? rowStarts_[static_cast<size_t>(firstRow)] : 0,
                                 [](const Mark& m, qsizetype at) { return m.start + m.length <= at; });
    // The marks are in order, so `mark` only moves forward as `i` grows across rows.
    for (qsizetype row = firstRow; row < lastRow; ++row) {
        const int y = kMargin + static_cast<int>(row - firstRow) * rowHeight_;
        int x = kMargin;
        for (qsizetype i = rowStarts_[static_cast<size_t>(row)], end = rowEnd(row); i < end; ++i) {
            const int cells = cellsOf(text_[i]);
            // A character of no cells takes no room and is not drawn on its own.
            if (cells == 0)
                continue;
            // Example: a mark {10, 3} covers 10 to 12 and is passed once `i` reaches 13.
            while (mark != marks_.end() && mark->start + mark->length <= i)
                ++mark;
            const bool marked = mark != marks_.end() && mark->start <= i;
            const bool selected = i >= selectionStart && i < selectionEnd;
            if (selected)
                painter.fillRect(x, y, cells * cellWidth_, rowHeight_, colours.highlight());
            // The selection's colour wins over a mark's.
            painter.setPen(selected ? colours.highlightedText().color() : marked ? markColour_ : colours.text().color());
            // A high surrogate is drawn together with the unit after it, but only when that unit
            // is in the same row.
            const bool pair = text_[i].isHighSurrogate() && i + 1 < end;
            painter.drawText(QPoint(x, y + ascent_), pair ? text_.mid(i, 2) : QString(text_[i]));
            x += cells * cellWidth_;
        }
    }
    // The caret is drawn only in the shown half of its blink, with focus, and when its row is
    // among the rows painted.
    if (caretShown_ && hasFocus()) {
        const QPoint cell = cellOf(caret_);
        if (cell.y() >= firstRow && cell.y() < lastRow)
            painter.fillRect(kMargin + cell.x() * cellWidth_, kMargin + static_cast<int>(cell.y() - firstRow) * rowHeight_,
                             1, rowHeight_, colours.text());
    }
}
