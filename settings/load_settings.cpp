#include "load_settings.h"

#include "editor/editor_control.h"
#include "settings/settings_file.h"

ColourSettings loadSettings(EditorControl& editor)
{
    const ColourSettings colours = readSettingsFile();
    applyCaretLine(editor, colours);
    return colours;
}

bool hidesBlackText(std::int32_t colour)
{
    // Perceived brightness of 0x00BBGGRR, 0 to 255: below the middle, black text is hard to read.
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    return 299 * red + 587 * green + 114 * blue < 128 * 1000;
}

void applyCaretLine(EditorControl& editor, const ColourSettings& settings)
{
    editor.setCaretLineVisible(settings.caretLineVisible);
    if (!settings.caretLineVisible)
        return;
    editor.setCaretLineBack(static_cast<unsigned>(settings.caretLineColour));
    // A dark colour is laid over the line translucent, so that the text stays readable; a light
    // one is drawn under the text as chosen.
    editor.setCaretLineBackAlpha(hidesBlackText(settings.caretLineColour) ? kDarkCaretLineAlpha : kOpaqueCaretLine);
}
