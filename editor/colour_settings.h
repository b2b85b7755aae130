#pragma once
// The editor's colours as the settings file gives them, Windows colour values 0x00BBGGRR. The
// program keeps one set, all 0 until the settings are loaded at start-up.
#include <cstdint>

struct ColourSettings {
    std::int32_t instructionColour = 0;  // style 21: instructions, directives
    std::int32_t registerColour = 0;     // style 20: register names
    std::int32_t commentColour = 0;      // style 2: "//" comments
    std::int32_t numberColour = 0;       // style 4: numbers
    std::int32_t caretLineColour = 0;    // background of the caret line, when it is highlighted
    bool caretLineVisible = false;       // whether the caret line is highlighted

    bool operator==(const ColourSettings&) const = default;
};

// The colours without a settings file: blue instructions, red registers, green comments, dark red
// numbers; the settings window offers yellow for the caret line, which is not highlighted.
inline constexpr ColourSettings kDefaultColourSettings{0xFF0000, 0x0000FF, 0x008000, 0x000080, 0x00FFFF, false};
