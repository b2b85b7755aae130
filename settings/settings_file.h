#pragma once
// The settings file "Kodrel.ini" beside the executable: the editor's colours in section "高亮" and
// the caret-line switch in section "背景高亮", as a private-profile file in code page 936.
// Every call builds the path again and opens the file anew; nothing is kept between calls.
#include "settings/colour_settings.h"

#include <filesystem>

std::filesystem::path settingsPath();

// Points the settings file into another directory than the executable's (tests).
void useSettingsDirectory(const std::filesystem::path& directory);

bool settingsFileExists();

// The file's values. A missing entry, or one that holds no number, gives 0; the switch is on only
// for exactly "Yes". Without a file everything is 0 and off.
ColourSettings readSettingsFile();

// Writes the four colours and the switch, and the caret-line colour only when the switch is on
// (otherwise the file keeps the one it has). False as soon as a value could not be written.
bool writeSettingsFile(const ColourSettings& settings);

// True when the file is gone afterwards, also when there was none.
bool deleteSettingsFile();
