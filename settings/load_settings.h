#pragma once
// Start-up: the colours from the settings file, and the caret-line highlight of the editor.
#include "settings/colour_settings.h"

class EditorControl;

// Fills `colourSettings` from the settings file and switches the caret-line highlight of `editor`
// on (in its colour) or off. The editor's style colours are the highlighter's to set.
void loadSettings(EditorControl& editor);

// The caret-line highlight of `settings` on `editor`: on in its colour, or off (the colour is then
// left as it is).
void applyCaretLine(EditorControl& editor, const ColourSettings& settings);
