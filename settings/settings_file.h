#pragma once
// The settings file "Kodrel.ini": the editor's colours in section "高亮" and the caret-line switch
// in section "背景高亮", as a private-profile file in code page 936. It lives beside the executable
// when that folder can be written (a portable copy keeps its settings with it), else in the
// user's configuration folder. Every call finds the file again; its text is read again only when
// the file has changed.
#include "editor/colour_settings.h"

#include <array>
#include <filesystem>
#include <optional>

// Where start-up looks for the file, in order: beside the executable in `programFolder` when that
// can be written, else $XDG_CONFIG_HOME/Kodrel/Kodrel.ini (~/.config when XDG_CONFIG_HOME is
// unset); then the other of the two. The first is where the file is written, so what is saved is
// what the next start reads.
std::array<std::filesystem::path, 2> settingsPlaces(const std::filesystem::path& programFolder);

// Where the file is written: the first of the places for the executable's folder.
std::filesystem::path settingsPath();

// settingsPath(), its folder made where it is missing, for a writer.
std::filesystem::path settingsPathToWrite();

// Takes `folder` for the executable's folder (tests).
void useProgramFolder(const std::filesystem::path& folder);

// Whether a settings file holds the colours (either of their two sections); one that holds only
// the window's own settings does not.
bool settingsFileExists();

// The values of the file start-up reads, the first of the places that holds one. A missing entry, or one that holds no number, gives 0; the switch is on
// only for exactly "Yes". Without a file everything is 0 and off.
ColourSettings readSettingsFile();

// Writes the four colours and the switch into settingsPath(), making its folder when needed, and
// the caret-line colour only when the switch is on (otherwise the file keeps the one it has).
// False as soon as a value could not be written.
bool writeSettingsFile(const ColourSettings& settings);

// Deletes the file from every place start-up looks, so that the next start finds none. The file
// that could not be deleted, if any.
std::optional<std::filesystem::path> deleteSettingsFile();
