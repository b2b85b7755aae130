#pragma once
// The main window's place and choices, kept between runs in the settings file's section "Window",
// beside the colours. A missing section or key gives the designed value.
#include "x86/mode.h"

#include <cstdint>
#include <string>

struct WindowSettings {
    // The window's top-left corner on the screen and the size of its client area.
    int x = 50;
    int y = 50;
    int width = 480;
    int height = 460;
    bool masmEngine = true;    // "使用MASM引擎"
    bool builtinDisasm = true; // "CE引擎"
    bool hexForm = false;      // "显示十六进制" rather than "显示十进制"
    // The code's mode and the address of its first byte, for both commands and the margin.
    x86::Mode mode = x86::Mode::Bits32;
    std::uint64_t startAddress = 0;

    bool operator==(const WindowSettings&) const = default;
};

inline constexpr WindowSettings kDesignedWindow{};

// The section as the file where the settings are written holds it.
WindowSettings readWindowSettings();

// Writes every value into the section of the file where the settings are written; the colour
// sections keep their lines. False when the file could not be written.
bool writeWindowSettings(const WindowSettings& settings);

// Whether the editor shows its margin of offsets and bytes: "StatementMargin" in the same section,
// "No" to hide it; shown when the file says nothing. Written at once when the user turns it off or
// on, not with the rest on close.
bool statementMarginShown();
// False when the file could not be written.
bool rememberStatementMarginShown(bool shown);

// Whether the editor shows its column of registers (what each line did when the statements ran):
// "RegisterColumn" in the same section, "Yes" to show it; hidden when the file says nothing.
// Written at once, as the margin's.
bool registerColumnShown();
bool rememberRegisterColumnShown(bool shown);

// Whether that run goes on after a system call with EAX=0 rather than stopping there:
// "SkipSystemCalls" in the same section, "Yes" to go on; it stops when the file says nothing.
bool systemCallsSkipped();
bool rememberSystemCallsSkipped(bool skipped);

// The bytes to avoid as the user wrote them ("00,0A,0D"): "BadBytes" in the same section,
// kDefaultBadBytesText when the file says nothing. Written by the settings window.
std::string badBytesText();
// False when the file could not be written.
bool rememberBadBytesText(const std::string& text);
