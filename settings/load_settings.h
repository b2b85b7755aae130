#pragma once
// Start-up: the colours from the settings file, and the caret-line highlight of the editor.
#include "editor/colour_settings.h"

class EditorControl;

// The colours of the settings file; switches the caret-line highlight of `editor` on (in its
// colour) or off. The editor's style colours are the highlighter's to set.
ColourSettings loadSettings(EditorControl& editor);

// The caret-line highlight of `settings` on `editor`: on in its colour, or off (the colour is then
// left as it is).
void applyCaretLine(EditorControl& editor, const ColourSettings& settings);
