#include "closing_bracket.h"

#include "editor/editor_control.h"

void completeBracket(EditorControl& editor, std::string_view addedText)
{
    if (addedText != "[")
        return;
    const long caret = editor.getCurrentPos();
    editor.insertText(caret, "]");
    editor.setIndicatorCurrent(kClosingBracketIndicator);
    editor.indicatorFillRange(caret, 1);
    editor.gotoPos(caret);
}

bool typeOverClosingBracket(EditorControl& editor)
{
    const Selection selection = editor.getSelection();
    const long caret = editor.getCurrentPos();
    // a selection is replaced by the typed "]"; a "]" of the user's own is typed in front of
    if (selection.start != selection.end || editor.getCharAt(caret) != ']'
        || editor.indicatorValueAt(kClosingBracketIndicator, caret) == 0)
        return false;
    // typed over once: another "]" in front of it is the user's own
    editor.setIndicatorCurrent(kClosingBracketIndicator);
    editor.indicatorClearRange(caret, 1);
    editor.gotoPos(caret + 1);
    return true;
}
