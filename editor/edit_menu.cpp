/*
 * Builds a new context menu for one editor, with every action wired to one of the editor's own
 * slots, and hands it to the caller to own and show. The enabled states are read once, while the
 * menu is built, so a menu kept past later edits shows states that no longer match the editor.
 */
#include "edit_menu.h"

#include <Qsci/qsciscintilla.h>

#include <QKeySequence>
#include <QMenu>

std::unique_ptr<QMenu> makeEditMenu(QsciScintilla& editor)
{
    auto menu = std::make_unique<QMenu>();
    const bool selected = editor.hasSelectedText();
    const bool writable = !editor.isReadOnly();
    const auto add = [&](const char* caption, QKeySequence::StandardKey key, auto slot, bool enabled) {
        QAction* action = menu->addAction(QString::fromUtf8(caption), &editor, slot);
        action->setShortcut(key); // shown beside the caption; the editor takes the key itself
        action->setEnabled(enabled);
    };
    add("撤销", QKeySequence::Undo, &QsciScintilla::undo, writable && editor.isUndoAvailable());
    add("重做", QKeySequence::Redo, &QsciScintilla::redo, writable && editor.isRedoAvailable());
    menu->addSeparator();
    add("剪切", QKeySequence::Cut, &QsciScintilla::cut, writable && selected);
    add("复制", QKeySequence::Copy, &QsciScintilla::copy, selected);
    add("粘贴", QKeySequence::Paste, &QsciScintilla::paste, writable);
    add("删除", QKeySequence::Delete, &QsciScintilla::removeSelectedText, writable && selected);
    menu->addSeparator();
    // A lambda, because selectAll takes a bool with a default value, and a direct member
    // connection would pass it the action's checked flag, false, which clears the selection
    // instead. Enabled only when the document has at least one byte.
    add("全选", QKeySequence::SelectAll, [&editor] { editor.selectAll(); }, editor.length() > 0);
    return menu;
}
