#pragma once
// An edit box for one long text, such as a byte list of several megabytes: the text is wrapped at
// the box's width into rows of character cells, and only the rows in view are drawn, so setting,
// typing and scrolling stay fast however long the text is. Actions added to the box (addAction)
// follow the usual entries of its context menu.
#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <QTimer>

#include <vector>

class LongTextEdit : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LongTextEdit(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // Replaces the whole text, as the program does, in one step that undo takes back; the caret
    // goes to the start. The same text again changes nothing.
    void setText(const QString& text);

    qsizetype caretPosition() const { return caret_; }
    void setCaretPosition(qsizetype position, bool keepAnchor = false);
    QString selectedText() const;
    // Replaces the selection (or inserts at the caret) as typing does.
    void insertText(const QString& text);

    // Characters drawn in `colour`, such as the bytes to avoid: spans in order, not overlapping,
    // until the next change of the text or of the marks.
    struct Mark {
        qsizetype start;
        qsizetype length;
    };
    void setMarks(std::vector<Mark> marks, const QColor& colour);
    const std::vector<Mark>& marks() const { return marks_; }

    void selectAll();
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One change of the text, kept to undo and redo it.
    struct Edit {
        qsizetype position;
        QString removed;
        QString inserted;
    };

    void replace(qsizetype position, qsizetype length, const QString& inserted, bool recordUndo);
    void applyEdit(const Edit& edit, bool reverse);
    // The rows wrapped again, those that end before `changedFrom` kept.
    void relayout(qsizetype changedFrom = 0);
    void updateScrollBar();
    void ensureCaretVisible();
    void removeSelectionOrChar(bool forward);
    void moveVertically(qsizetype rows, bool keepAnchor);
    qsizetype positionAt(const QPoint& point) const;
    QPoint cellOf(qsizetype position) const;
    qsizetype rowEnd(qsizetype row) const;
    qsizetype stepOver(qsizetype position, int direction) const;
    int visibleRows() const;
    int columns() const;
    bool hasSelection() const { return caret_ != anchor_; }
    void restartCaretBlink();

    QString text_;
    std::vector<Mark> marks_;
    QColor markColour_;
    std::vector<qsizetype> rowStarts_{0};
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    std::vector<Edit> undoStack_;
    std::vector<Edit> redoStack_;
    int cellWidth_ = 1;
    int rowHeight_ = 1;
    int ascent_ = 0;
    QTimer caretBlink_;
    bool caretShown_ = false;
};
