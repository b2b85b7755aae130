// The main window's section of the settings file, beside the colours.
#include "platform/code_page.h"
#include "settings/settings_file.h"
#include "settings/window_place.h"
#include "settings/window_settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

class WindowSettingsTest : public testing::Test {
protected:
    WindowSettingsTest() { useProgramFolder(dir.path().toStdString()); }

    static void writeFile(const char* utf8)
    {
        std::ofstream(settingsPath(), std::ios::binary) << utf8ToCp936(utf8);
    }

    static std::string fileText()
    {
        std::ifstream in(settingsPath(), std::ios::binary);
        return cp936ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    }

    QTemporaryDir dir;
};

TEST_F(WindowSettingsTest, RoundTripKeepsTheColours)
{
    writeFile("[高亮]\r\n基础指令=255\r\n");
    const WindowSettings saved{120, 80, 900, 700, false, false, true, x86::Mode::Bits64, 0x140001000};
    ASSERT_TRUE(writeWindowSettings(saved));
    EXPECT_EQ(readWindowSettings(), saved);
    EXPECT_EQ(readSettingsFile().instructionColour, 255);
    EXPECT_EQ(fileText(), "[高亮]\r\n基础指令=255\r\n[Window]\r\nX=120\r\nY=80\r\nWidth=900\r\nHeight=700\r\n"
                          "MasmEngine=No\r\nBuiltinDisasm=No\r\nForm=Hex\r\nBits=64\r\nStartAddress=0000000140001000\r\n");
    // every mode and the addresses at the ends of the range come back as they went
    for (const x86::Mode mode : {x86::Mode::Bits16, x86::Mode::Bits32, x86::Mode::Bits64}) {
        for (const std::uint64_t address : {std::uint64_t{0}, std::uint64_t{0x7C00}, ~std::uint64_t{0}}) {
            WindowSettings choice = kDesignedWindow;
            choice.mode = mode;
            choice.startAddress = address;
            ASSERT_TRUE(writeWindowSettings(choice));
            EXPECT_EQ(readWindowSettings(), choice) << static_cast<int>(mode) << " " << address;
        }
    }
}

TEST_F(WindowSettingsTest, MissingOrUnreadableValuesKeepTheDesign)
{
    const struct {
        const char* file;
        WindowSettings expected;
    } cases[] = {
        {"", kDesignedWindow},                                    // no file
        {"[高亮]\r\n基础指令=255\r\n", kDesignedWindow},            // a file from before the section
        {"[Window]\r\nWidth=600\r\n", {50, 50, 600, 460, true, true, false}},
        {"[window]\nform=Hex\nmasmengine=No\n", {50, 50, 480, 460, false, true, true}},
        {"[Window]\nForm=hex\nMasmEngine=yes\nX=\n", kDesignedWindow}, // switches are exact
        {"[Window]\nBits=16\nStartAddress=7C00\n", {50, 50, 480, 460, true, true, false, x86::Mode::Bits16, 0x7C00}},
        {"[Window]\nBits=64\nStartAddress=0x140001000\n", {50, 50, 480, 460, true, true, false, x86::Mode::Bits64, 0x140001000}},
        // a mode or an address that is none keeps the design: 32-bit code at 0
        {"[Window]\nBits=8\nStartAddress=xyz\n", kDesignedWindow},
        {"[Window]\nBits=64bit\nStartAddress=10000000000000000\n", kDesignedWindow},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(settingsPath());
        if (*c.file)
            writeFile(c.file);
        EXPECT_EQ(readWindowSettings(), c.expected) << c.file;
    }
}

// Every close writes the window's section; the colours must still be the defaults afterwards.
TEST_F(WindowSettingsTest, AFileWithOnlyTheWindowHoldsNoColours)
{
    ASSERT_TRUE(writeWindowSettings(kDesignedWindow));
    EXPECT_FALSE(settingsFileExists());
    writeFile("");
    EXPECT_FALSE(settingsFileExists());
    writeFile("[背景高亮]\r\n是否开启=Yes\r\n[Window]\r\nX=1\r\n");
    EXPECT_TRUE(settingsFileExists());
}

} // namespace

TEST(WindowPlace, FitsTheScreensAvailableArea)
{
    const ScreenArea area{0, 30, 1920, 1050}; // a panel above
    const struct {
        WindowSettings kept;
        WindowSettings fitted;
    } cases[] = {
        {{50, 50, 480, 460}, {50, 50, 480, 460}},
        {{50, 50, 99999999, 99999999}, {0, 30, 1920, 1050}},
        {{50, 50, 100, 100}, {50, 50, 480, 460}},                  // not below the design
        {{1800, 1000, 480, 460}, {1440, 620, 480, 460}},           // back inside from the right and bottom
        {{-300, 0, 480, 460}, {0, 30, 480, 460}},                  // the title bar below the panel
        {{2147483647, -2147483647 - 1, 2147483647, 600}, {0, 30, 1920, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedInto(c.kept, area, 480, 460), c.fitted) << c.kept.x << " " << c.kept.width;
    // a screen smaller than the design: the design, from the area's corner
    EXPECT_EQ(fittedInto({50, 50, 900, 900}, {0, 0, 400, 300}, 480, 460), (WindowSettings{0, 0, 480, 460}));
}
