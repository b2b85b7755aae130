#include "load_settings.h"

#include "editor/editor_control.h"
#include "settings/settings_file.h"

void loadSettings(EditorControl& editor)
{
    colourSettings = readSettingsFile();
    applyCaretLine(editor, colourSettings);
}

void applyCaretLine(EditorControl& editor, const ColourSettings& settings)
{
    editor.setCaretLineVisible(settings.caretLineVisible);
    if (settings.caretLineVisible)
        editor.setCaretLineBack(static_cast<unsigned>(settings.caretLineColour));
}
