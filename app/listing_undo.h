#pragma once
// A listing puts its text into the editor and checks or clears 使用MASM引擎 for its dialect, as
// one step: undo and redo of the listing's text bring the check box they went with. The step
// carries a mark of its own in the editor's undo history, which the editor reports when it is
// undone or redone.
#include <QObject>

#include <vector>

class QCheckBox;
class QsciScintilla;

class ListingUndo : public QObject {
    Q_OBJECT
public:
    ListingUndo(QsciScintilla& editor, QCheckBox& check);

    // Within the listing's undo step: the check box as it was before and as the listing sets it.
    // Sets it.
    void recordCheck(bool before, bool after);

private:
    void onModified(int modificationType, int token);

    struct Step {
        bool before;
        bool after;
    };
    QsciScintilla& editor_;
    QCheckBox& check_;
    std::vector<Step> steps_;
};
