/*
 * Checks that clicking each palette swatch of a ColourPicker sets the picker's colour in Windows
 * byte order; each swatch is found among its tool buttons by the Qt colour name in its tooltip.
 * For example, #ff0000 becomes 0x0000FF, with red in the low byte and blue in the third.
 */
#include "settings/colour_picker.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

// A palette colour, named as Qt names it (#rrggbb), becomes a Windows colour 0x00BBGGRR.
TEST(ColourPickerTest, PaletteGivesWindowsColours)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"#ff0000", 0x0000FF},
        {"#0000ff", 0xFF0000},
        {"#008000", 0x008000},
        {"#800000", 0x000080},
        {"#ffff00", 0x00FFFF},
        {"#ffffff", 0xFFFFFF},
    };
    ColourPicker picker(nullptr);
    for (const auto& [name, expected] : cases) {
        QToolButton* swatch = nullptr;
        // When several buttons share the name, the last one found is taken.
        for (QToolButton* button : picker.findChildren<QToolButton*>())
            if (button->toolTip() == QLatin1String(name))
                swatch = button;
        ASSERT_NE(swatch, nullptr) << name;
        swatch->click();
        EXPECT_EQ(picker.colour(), expected) << name;
    }
}

} // namespace
