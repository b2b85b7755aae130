#pragma once
// The closing bracket the editor adds after a typed "[", and typing over it.
#include <string_view>

class EditorControl;

// The indicator that marks a "]" the completion added; the editor hides it.
inline constexpr int kClosingBracketIndicator = 8;

// After a "[" was typed: a "]" right after the caret, marked as the completion's own, with the
// caret between the two. Any other added text does nothing.
void completeBracket(EditorControl& editor, std::string_view addedText);

// Before a "]" is typed: when the caret stands right in front of a "]" that completeBracket added,
// the caret moves over it and true says the typed "]" is not to be inserted.
bool typeOverClosingBracket(EditorControl& editor);
