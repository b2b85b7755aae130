#pragma once
// The highlighter's start-up set-up, run when the main window has been created, right after the
// settings have been loaded.
struct ColourSettings;
class EditorControl;
class Highlighter;

// Without a settings file the four highlight colours of `colours` and its caret-line colour take
// their defaults. Then the
// highlighter is attached to the editor and given its style colours and keyword lists (the
// register names first, so that they win over the same names in the keyword table), and the
// editor is left empty.
void setUpHighlighter(Highlighter& highlighter, EditorControl& editor, ColourSettings& colours,
                      bool settingsFileExists);

// The four highlight colours of `colours` on the styles of the attached editor, on white.
void applyStyleColours(Highlighter& highlighter, const ColourSettings& colours);
