#pragma once
// The column of registers beside the editor, right of the margin of offsets and bytes: the
// statements run on a CPU of their own as the user types, and each line shows what it changed the
// last time it ran (`EAX=00000037 ZF=1 ×10`), every register before and after on hover. It runs
// the lines the margin lists, outside the window's thread, after each new listing.
#include "app/register_column_text.h"

#include <QStaticText>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

class CodeEditor;
class StatementMargin;

class RegisterColumn : public QWidget {
    Q_OBJECT
public:
    RegisterColumn(CodeEditor& editor, StatementMargin& margin);
    ~RegisterColumn() override;

    bool shown() const { return shown_; }
    void setShown(bool shown);
    SystemCalls systemCalls() const { return systemCalls_; }
    void setSystemCalls(SystemCalls systemCalls);

    // What each line shows, as last run (tests).
    const std::vector<ColumnLine>& lines() const { return lines_; }
    // What resting the mouse at `at` (in the editor's viewport) shows, rich text in UTF-8; empty
    // outside the column and beside a line the run did not reach.
    std::string tooltipAt(const QPoint& at) const;
    // True while a listing or a run is on its way (tests, benchmarks).
    bool pending() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Ran {
        RunOutcome outcome;
        std::vector<ColumnLine> lines;
    };

    void setUpLook();
    // As wide as a usual line's changes in the designed window, wider in a wider editor.
    void fitToWidth();
    // Over the room the editor keeps for the column, right of the margins before it.
    void place();
    void rerun();
    void take(Ran ran);
    long lineAt(const QPoint& at) const;

    CodeEditor& editor_;
    StatementMargin& margin_;
    bool shown_ = false;
    SystemCalls systemCalls_ = SystemCalls::Stop;
    int width_ = 0;
    long firstShown_ = 0; // the first line in view when the column was last drawn whole
    RunOutcome outcome_;
    std::vector<ColumnLine> lines_;
    // The lines drawn so far, laid out once for their text: the editor repaints the column with
    // every change.
    struct LaidOut {
        std::string text;
        QStaticText shown;
    };
    std::unordered_map<long, LaidOut> laidOut_;
    bool dirty_ = false;   // the listing changed since the run on its way began
    bool running_ = false; // a run outside the window's thread is on its way
    unsigned generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_; // of the run on its way
    QThreadPool runs_;
};

// Puts the column beside `editor`, right of `margin`, on or off as the settings say, with its
// entries in the editor's context menu.
RegisterColumn& attachRegisterColumn(CodeEditor& editor, StatementMargin& margin);
