/*
 * Reads and writes the main window's section of the settings file. Each value is described once in
 * a table: the numbers and switches by a key and a pointer to their WindowSettings member, and the
 * mode by its text. The reader and the writer walk the same tables, so they cannot disagree on a
 * key. Reading goes through settingsPath() and writing through settingsPathToWrite(), which also
 * makes the folder. The single switches and the bytes to avoid are read and written one key at a
 * time, each call finding the file again.
 */
#include "window_settings.h"

#include "bytelist/bad_bytes.h"
#include "bytelist/hex_number.h"
#include "platform/code_page.h"
#include "platform/profile.h"
#include "platform/text_number.h"
#include "settings/settings_file.h"

#include <filesystem>
#include <string>

namespace {

constexpr const char* kSection = "Window";
constexpr const char* kMarginKey = "StatementMargin";
constexpr const char* kRegisterColumnKey = "RegisterColumn";
constexpr const char* kSkipSystemCallsKey = "SkipSystemCalls";
constexpr const char* kBadBytesKey = "BadBytes";
constexpr const char* kModeKey = "Bits";
constexpr const char* kStartAddressKey = "StartAddress";

struct ModeEntry {
    x86::Mode mode;
    const char* text;
};

constexpr ModeEntry kModes[] = {
    {x86::Mode::Bits16, "16"},
    {x86::Mode::Bits32, "32"},
    {x86::Mode::Bits64, "64"},
};

struct NumberEntry {
    const char* key;
    // A pointer to member, so that one loop reads or writes x, y, width and height alike.
    int WindowSettings::*value;
};

struct SwitchEntry {
    const char* key;
    bool WindowSettings::*value;
    // The texts that stand for true and false; "Form" uses "Hex" and "Decimal" rather than "Yes"
    // and "No".
    const char* on;
    const char* off;
};

constexpr NumberEntry kNumberEntries[] = {
    {"X", &WindowSettings::x},
    {"Y", &WindowSettings::y},
    {"Width", &WindowSettings::width},
    {"Height", &WindowSettings::height},
};

constexpr SwitchEntry kSwitchEntries[] = {
    {"MasmEngine", &WindowSettings::masmEngine, "Yes", "No"},
    {"BuiltinDisasm", &WindowSettings::builtinDisasm, "Yes", "No"},
    {"Form", &WindowSettings::hexForm, "Hex", "Decimal"},
};

} // namespace

WindowSettings readWindowSettings()
{
    // Starts from the designed values (480 x 460 at 50, 50), so each key the file lacks leaves its
    // member as designed.
    WindowSettings settings;
    const std::filesystem::path file = settingsPath();
    // A key that is missing, or holds something else, keeps the designed value.
    for (const NumberEntry& entry : kNumberEntries) {
        const std::string text = readProfileString(file, kSection, entry.key);
        if (!text.empty())
            settings.*entry.value = readTextNumber(text);
    }
    for (const SwitchEntry& entry : kSwitchEntries) {
        const std::string text = readProfileString(file, kSection, entry.key);
        // Only these two exact texts change the member: "yes" or "1" keeps the designed value.
        if (text == entry.on || text == entry.off)
            settings.*entry.value = text == entry.on;
    }
    const std::string mode = readProfileString(file, kSection, kModeKey);
    // A text that matches no entry, such as "8", leaves the mode at Bits32.
    for (const ModeEntry& entry : kModes)
        if (mode == entry.text)
            settings.mode = entry.mode;
    if (const auto address = readAddressText(readProfileString(file, kSection, kStartAddressKey)))
        settings.startAddress = *address;
    return settings;
}

bool writeWindowSettings(const WindowSettings& settings)
{
    const std::filesystem::path file = settingsPathToWrite();
    // Stops at the first value that fails; the values written before it stay in the file.
    for (const NumberEntry& entry : kNumberEntries)
        if (!writeProfileString(file, kSection, entry.key, std::to_string(settings.*entry.value)))
            return false;
    for (const SwitchEntry& entry : kSwitchEntries)
        if (!writeProfileString(file, kSection, entry.key, settings.*entry.value ? entry.on : entry.off))
            return false;
    // Only the entry that matches the mode writes, so the loop writes at most one "Bits" line.
    for (const ModeEntry& entry : kModes)
        if (entry.mode == settings.mode && !writeProfileString(file, kSection, kModeKey, entry.text))
            return false;
    // The address goes in as hex text from formatHexAddress, in the form readAddressText reads
    // back.
    return writeProfileString(file, kSection, kStartAddressKey, formatHexAddress(settings.startAddress));
}

namespace {

// A choice of the editor's, written at once when the user makes it: "Yes" or "No", anything else
// (or nothing) the default.
bool readSwitch(const char* key, bool byDefault)
{
    const std::string text = readProfileString(settingsPath(), kSection, key);
    // The same rule as the switch table: "yes" gives byDefault, not true.
    return text == "Yes" || text == "No" ? text == "Yes" : byDefault;
}

bool writeSwitch(const char* key, bool on)
{
    return writeProfileString(settingsPathToWrite(), kSection, key, on ? "Yes" : "No");
}

} // namespace

bool statementMarginShown()
{
    return readSwitch(kMarginKey, true);
}

bool rememberStatementMarginShown(bool shown)
{
    return writeSwitch(kMarginKey, shown);
}

bool registerColumnShown()
{
    return readSwitch(kRegisterColumnKey, false);
}

bool rememberRegisterColumnShown(bool shown)
{
    return writeSwitch(kRegisterColumnKey, shown);
}

bool systemCallsSkipped()
{
    return readSwitch(kSkipSystemCallsKey, false);
}

bool rememberSystemCallsSkipped(bool skipped)
{
    return writeSwitch(kSkipSystemCallsKey, skipped);
}

std::string badBytesText()
{
    // An empty value is a choice (no byte to avoid); only a missing key takes the default.
    const std::filesystem::path file = settingsPath();
    if (!profileKeyExists(file, kSection, kBadBytesKey))
        return std::string(kDefaultBadBytesText);
    // The file holds code-page-936 text and callers compare against UTF-8 strings, so the value is
    // converted here and converted back in rememberBadBytesText.
    return cp936ToUtf8(readProfileString(file, kSection, kBadBytesKey));
}

bool rememberBadBytesText(const std::string& text)
{
    return writeProfileString(settingsPathToWrite(), kSection, kBadBytesKey, utf8ToCp936(text));
}
