#pragma once
// The editor's context menu entries for editing, in Chinese as the rest of the window: undo,
// redo, cut, copy, paste, delete and select all, each enabled when it can do something.
#include <memory>

class QMenu;
class QsciScintilla;

std::unique_ptr<QMenu> makeEditMenu(QsciScintilla& editor);
