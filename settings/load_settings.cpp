#include "load_settings.h"

#include "editor/editor_control.h"
#include "settings/settings_file.h"

ColourSettings loadSettings(EditorControl& editor)
{
    const ColourSettings colours = readSettingsFile();
    applyCaretLine(editor, colours);
    return colours;
}

void applyCaretLine(EditorControl& editor, const ColourSettings& settings)
{
    editor.setCaretLineVisible(settings.caretLineVisible);
    if (settings.caretLineVisible)
        editor.setCaretLineBack(static_cast<unsigned>(settings.caretLineColour));
}
