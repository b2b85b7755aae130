#include "load_settings.h"

#include "editor/editor_control.h"
#include "settings/settings_file.h"

ColourSettings loadSettings(EditorControl& editor)
{
    const ColourSettings colours = readSettingsFile();
    editor.setCaretLineVisible(colours.caretLineVisible);
    if (colours.caretLineVisible)
        editor.setCaretLineBack(static_cast<unsigned>(colours.caretLineColour));
    return colours;
}
