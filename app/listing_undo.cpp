/*
 * Puts check-box changes into the editor's undo history: each change is a container action whose
 * token is its step number, and undoing or redoing that action sets the box to the step's before
 * or after state.
 */
#include "listing_undo.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>

using Sci = QsciScintillaBase;

ListingUndo::ListingUndo(QsciScintilla& editor, QCheckBox& check) : QObject(&editor), editor_(editor), check_(check)
{
    connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int modificationType, const char*, int, int, int, int, int, int token, int) {
                onModified(modificationType, token);
            });
}

void ListingUndo::recordCheck(bool before, bool after)
{
    // Tokens count from 1: the history holds steps by their number.
    steps_.push_back({before, after});
    editor_.SendScintilla(Sci::SCI_ADDUNDOACTION, static_cast<unsigned long>(steps_.size()), 0L);
    check_.setChecked(after);
}

void ListingUndo::onModified(int modificationType, int token)
{
    // Skips the editor's own text changes and any token that no recorded step has.
    if (!(modificationType & Sci::SC_MOD_CONTAINER) || token < 1 || static_cast<size_t>(token) > steps_.size())
        return;
    const Step& step = steps_[static_cast<size_t>(token) - 1];
    if (modificationType & Sci::SC_PERFORMED_UNDO)
        check_.setChecked(step.before);
    else if (modificationType & Sci::SC_PERFORMED_REDO)
        check_.setChecked(step.after);
}
