#include "editor_handlers.h"

#include "editor/editor_control.h"

QString lineCountCaption(long lineCount)
{
    if (lineCount == 1)
        return QStringLiteral("汇编语句行数:[Null]");
    return QStringLiteral("汇编语句行数:[%1]").arg(lineCount);
}

void completeBracket(EditorControl& editor, std::string_view addedText)
{
    if (addedText != "[")
        return;
    std::string text = editor.getText(editor.getLength());
    text += ']';
    editor.setText(text);
    editor.gotoPos(editor.getLength() - 1);
}
