#pragma once
// What the editor's two events do besides colouring: the statement line counter and the
// closing bracket.
#include <QString>

#include <string_view>

class EditorControl;

// "汇编语句行数:[Null]" for a document of one line, else the count of lines.
QString lineCountCaption(long lineCount);

// After a "[" was typed: a "]" at the end of the whole document, the caret just before it.
void completeBracket(EditorControl& editor, std::string_view addedText);
