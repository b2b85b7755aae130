#include "load_settings.h"

#include "editor/editor_control.h"
#include "settings/settings_file.h"

void loadSettings(EditorControl& editor)
{
    colourSettings = readSettingsFile();
    editor.setCaretLineVisible(colourSettings.caretLineVisible);
    if (colourSettings.caretLineVisible)
        editor.setCaretLineBack(static_cast<unsigned>(colourSettings.caretLineColour));
}
