#include "settings_file.h"

#include "platform/code_page.h"
#include "platform/profile.h"
#include "platform/text_number.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <string>

namespace {

// Section and key names are the program's UTF-8 literals; the file holds them in code page 936.
constexpr const char* kColourSection = "高亮";
constexpr const char* kSwitchSection = "背景高亮";
constexpr const char* kSwitchKey = "是否开启";
constexpr const char* kCaretLineColourKey = "背景高亮";

struct ColourEntry {
    const char* key;
    std::int32_t ColourSettings::*colour;
};

// Read and written in this order.
constexpr ColourEntry kColourEntries[] = {
    {"基础指令", &ColourSettings::instructionColour},
    {"寄存器", &ColourSettings::registerColour},
    {"注释文本", &ColourSettings::commentColour},
    {"数字文本", &ColourSettings::numberColour},
};

std::optional<std::filesystem::path> settingsDirectory;

std::string readValue(const char* section, const char* key)
{
    return readProfileString(settingsPath(), utf8ToCp936(section), utf8ToCp936(key));
}

bool writeValue(const char* section, const char* key, const std::string& value)
{
    return writeProfileString(settingsPath(), utf8ToCp936(section), utf8ToCp936(key), value);
}

} // namespace

std::filesystem::path settingsPath()
{
    if (settingsDirectory)
        return *settingsDirectory / "Kodrel.ini";
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString())
           / "Kodrel.ini";
}

void useSettingsDirectory(const std::filesystem::path& directory)
{
    settingsDirectory = directory;
}

bool settingsFileExists()
{
    return profileFileExists(settingsPath());
}

ColourSettings readSettingsFile()
{
    ColourSettings settings;
    for (const ColourEntry& entry : kColourEntries)
        settings.*entry.colour = readTextNumber(readValue(kColourSection, entry.key));
    settings.caretLineColour = readTextNumber(readValue(kColourSection, kCaretLineColourKey));
    settings.caretLineVisible = readValue(kSwitchSection, kSwitchKey) == "Yes";
    return settings;
}

bool writeSettingsFile(const ColourSettings& settings)
{
    for (const ColourEntry& entry : kColourEntries)
        if (!writeValue(kColourSection, entry.key, std::to_string(settings.*entry.colour)))
            return false;
    if (!settings.caretLineVisible)
        return writeValue(kSwitchSection, kSwitchKey, "No");
    return writeValue(kSwitchSection, kSwitchKey, "Yes")
           && writeValue(kColourSection, kCaretLineColourKey, std::to_string(settings.caretLineColour));
}

bool deleteSettingsFile()
{
    return deleteProfileFile(settingsPath());
}
