/*
 * Finds Kodrel.ini in one of two places, beside the program or in the user's config folder, and
 * reads or writes the colour values and the caret-line switch there through the profile functions.
 * Section and key names are converted from UTF-8 to code page 936 on each access. Reading uses the
 * first place that has a colour or switch section, while writing always uses the first place in
 * the list. useProgramFolder replaces the application folder for every later lookup.
 */
#include "settings_file.h"

#include "platform/code_page.h"
#include "platform/profile.h"
#include "platform/text_number.h"
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <string>
#include <system_error>

namespace {

// Section and key names are the program's UTF-8 literals; the file holds them in code page 936.
constexpr const char* kColourSection = "高亮";
constexpr const char* kSwitchSection = "背景高亮";
constexpr const char* kSwitchKey = "是否开启";
constexpr const char* kCaretLineColourKey = "背景高亮";

struct ColourEntry {
    const char* key;
    // A member pointer lets one loop read and write all four colour fields.
    std::int32_t ColourSettings::*colour;
};

// Read and written in this order.
constexpr ColourEntry kColourEntries[] = {
    {"基础指令", &ColourSettings::instructionColour},
    {"寄存器", &ColourSettings::registerColour},
    {"注释文本", &ColourSettings::commentColour},
    {"数字文本", &ColourSettings::numberColour},
};

constexpr const char* kFileName = "Kodrel.ini";

std::optional<std::filesystem::path> programFolderInUse;

std::filesystem::path programFolder()
{
    if (programFolderInUse)
        return *programFolderInUse;
    // encodeName turns the folder into the locale's 8-bit file name encoding before it becomes a
    // path.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string readValue(const std::filesystem::path& file, const char* section, const char* key)
{
    return readProfileString(file, utf8ToCp936(section), utf8ToCp936(key));
}

bool writeValue(const std::filesystem::path& file, const char* section, const char* key, const std::string& value)
{
    return writeProfileString(file, utf8ToCp936(section), utf8ToCp936(key), value);
}

// The file start-up reads the colours from: the first of the places that holds them. A file with
// only the window's section, which every close writes, is not one: its colours are the defaults.
std::optional<std::filesystem::path> foundSettingsFile()
{
    // Places are checked in settingsPlaces order, so the preferred file wins when both hold
    // colours.
    for (const auto& place : settingsPlaces(programFolder()))
        if (profileSectionExists(place, utf8ToCp936(kColourSection))
            || profileSectionExists(place, utf8ToCp936(kSwitchSection)))
            return place;
    return std::nullopt;
}

} // namespace

std::array<std::filesystem::path, 2> settingsPlaces(const std::filesystem::path& programFolder)
{
    const std::filesystem::path beside = programFolder / kFileName;
    const std::filesystem::path ofTheUser = configHome() / "Kodrel" / kFileName;
    // When the program folder is writable, the file beside the program comes first; otherwise the
    // user's file comes first, for example when the program sits in a read-only folder.
    if (canWriteInto(programFolder))
        return {beside, ofTheUser};
    return {ofTheUser, beside};
}

std::filesystem::path settingsPath()
{
    return settingsPlaces(programFolder())[0];
}

void useProgramFolder(const std::filesystem::path& folder)
{
    programFolderInUse = folder;
}

bool settingsFileExists()
{
    return foundSettingsFile().has_value();
}

std::filesystem::path settingsPathToWrite()
{
    const std::filesystem::path file = settingsPath();
    std::error_code ignored; // a folder that cannot be made shows as the first value not written
    // Creates the Kodrel folder under configHome when the user's file is first in the list.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return file;
}

ColourSettings readSettingsFile()
{
    ColourSettings settings;
    const auto file = foundSettingsFile();
    // With no file found, the ColourSettings defaults are returned untouched.
    if (!file)
        return settings;
    for (const ColourEntry& entry : kColourEntries)
        settings.*entry.colour = readTextNumber(readValue(*file, kColourSection, entry.key));
    settings.caretLineColour = readTextNumber(readValue(*file, kColourSection, kCaretLineColourKey));
    // Only the exact text "Yes" switches the highlight on, so a missing key or "No" leaves it off.
    settings.caretLineVisible = readValue(*file, kSwitchSection, kSwitchKey) == "Yes";
    return settings;
}

bool writeSettingsFile(const ColourSettings& settings)
{
    const std::filesystem::path file = settingsPathToWrite();
    for (const ColourEntry& entry : kColourEntries)
        if (!writeValue(file, kColourSection, entry.key, std::to_string(settings.*entry.colour)))
            return false;
    // When the highlight is off, the caret-line colour key is not written, so any colour stored
    // earlier stays in the file.
    if (!settings.caretLineVisible)
        return writeValue(file, kSwitchSection, kSwitchKey, "No");
    return writeValue(file, kSwitchSection, kSwitchKey, "Yes")
           && writeValue(file, kColourSection, kCaretLineColourKey, std::to_string(settings.caretLineColour));
}

std::optional<std::filesystem::path> removeColourSettings()
{
    // Removes both sections from both places in order and returns the first place where a removal
    // failed, or nullopt when every removal succeeded.
    for (const auto& place : settingsPlaces(programFolder()))
        for (const char* section : {kColourSection, kSwitchSection})
            if (!removeProfileSection(place, utf8ToCp936(section)))
                return place;
    return std::nullopt;
}
