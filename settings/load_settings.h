#pragma once
// Start-up: the colours from the settings file, and the caret-line highlight of the editor.
#include "editor/colour_settings.h"

#include <cstdint>

class EditorControl;

// The colours of the settings file; switches the caret-line highlight of `editor` on (in its
// colour) or off. The editor's style colours are the highlighter's to set.
ColourSettings loadSettings(EditorControl& editor);

// How a dark caret-line colour is laid over the text (0 to 255), and the value for a light one.
inline constexpr int kDarkCaretLineAlpha = 60;
inline constexpr int kOpaqueCaretLine = 256;

// Whether black text is hard to read on `colour` (0x00BBGGRR).
bool hidesBlackText(std::int32_t colour);

// The caret-line highlight of `settings` on `editor`: on in its colour, or off (the colour is then
// left as it is); a colour that would hide black text is drawn translucent over the line.
void applyCaretLine(EditorControl& editor, const ColourSettings& settings);
