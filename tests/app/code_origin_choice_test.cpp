// The choice of the code's mode and start address beside the engine check boxes: read for the
// commands, refused with a message that leaves the editor and the box as they were, kept in the
// settings file.
#include "app/code_origin_choice.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "app/statement_margin.h"
#include "editor/code_editor.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"
#include "window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

TEST(OriginChoice, ReadsTheAddressForTheMode)
{
    using x86::Mode;
    const struct {
        Mode mode;
        const char* text;
        std::optional<std::uint64_t> address; // nullopt: refused
        const char* refusalHas;
    } cases[] = {
        {Mode::Bits32, "00401000", 0x401000, ""},
        {Mode::Bits32, "0x401000", 0x401000, ""},
        {Mode::Bits32, "401000h", 0x401000, ""},
        {Mode::Bits32, "FFFFFFFF", 0xFFFFFFFF, ""},
        {Mode::Bits32, "０ｘ４０１０００", 0x401000, ""}, // full-width, as a Chinese input method types it
        {Mode::Bits32, "xyz", std::nullopt, "起始地址“xyz”不是地址"},
        {Mode::Bits32, "", std::nullopt, "不是地址"},
        {Mode::Bits32, "100000000", std::nullopt, "超出了32 位代码的地址范围（0 到 FFFFFFFF）"},
        {Mode::Bits16, "10000", std::nullopt, "超出了16 位代码的地址范围（0 到 FFFF）"},
        // the modes the codec does not read yet are refused, whatever the address
        {Mode::Bits16, "7C00", std::nullopt, "还不能汇编或反汇编16 位代码"},
        {Mode::Bits64, "140001000", std::nullopt, "还不能汇编或反汇编64 位代码"},
    };
    for (const auto& c : cases) {
        const OriginChoice read = readOriginChoice(c.mode, c.text);
        if (c.address) {
            EXPECT_EQ(read.origin, (x86::CodeOrigin{c.mode, *c.address})) << c.text;
            EXPECT_EQ(read.refusal, "") << c.text;
        } else {
            EXPECT_EQ(read.origin, std::nullopt) << c.text;
            EXPECT_NE(read.refusal.find(c.refusalHas), std::string::npos) << c.text << ": " << read.refusal;
        }
    }
}

class OriginWindowTest : public testing::Test {
protected:
    OriginWindowTest()
    {
        std::filesystem::remove(settingsPath());
        window.show();
        // the built-in engine: no files written
        window.masmCheck->setChecked(false);
    }
    ~OriginWindowTest() override { std::filesystem::remove(settingsPath()); }

    void typeAddress(const QString& text)
    {
        window.originControls->startAddressEdit->clear();
        QTest::keyClicks(window.originControls->startAddressEdit, text);
    }
    std::string box() const { return window.machineCodeBox->text().toStdString(); }
    std::string editorText() const { return window.codeEditor->text().toStdString(); }

    ProgramObjects objects;
    MainWindow window{objects};
};

TEST_F(OriginWindowTest, StartsAt32BitCodeAtZero)
{
    EXPECT_EQ(window.originControls->mode(), x86::Mode::Bits32);
    EXPECT_EQ(window.originControls->modeChoice->currentText(), QStringLiteral("32位"));
    EXPECT_EQ(window.originControls->startAddressEdit->text(), QStringLiteral("00000000"));
    EXPECT_EQ(window.originControls->startAddressLabel->text(), QStringLiteral("地址"));
    EXPECT_EQ(startAddressText(0x140001000), QStringLiteral("140001000"));
}

// Both commands place the code at the start address: the branches assembled and listed there.
TEST_F(OriginWindowTest, BothCommandsWorkAtTheStartAddress)
{
    typeAddress(QStringLiteral("401000"));
    window.codeEditor->control().setText("call 401005\r\nmov eax,$");
    window.assembleButton->click();
    EXPECT_EQ(box(), "{232,0,0,0,0,184,5,16,64,0}");

    window.disassembleButton->click();
    EXPECT_EQ(editorText(), "CALL NEAR 00401005\r\nMOV EAX,401005\r\n");
    window.assembleButton->click();
    EXPECT_EQ(box(), "{232,0,0,0,0,184,5,16,64,0}") << "the listing assembles back in place";

    // the second disassembler numbers its lines there too, and the MASM engine reads them back
    window.builtinDisasmCheck->setChecked(false);
    window.disassembleButton->click();
    EXPECT_EQ(editorText(), "call 00401005h\r\nmov eax, 00401005h\r\n");
    ASSERT_TRUE(window.masmCheck->isChecked());
    window.assembleButton->click();
    EXPECT_EQ(box(), "{232,0,0,0,0,184,5,16,64,0}");

    const auto* margin = window.codeEditor->findChild<StatementMargin*>();
    ASSERT_NE(margin, nullptr);
    ASSERT_EQ(margin->lines().size(), 3u);
    EXPECT_EQ(margin->lines()[1].offset, 5u);
    EXPECT_NE(margin->listingText().find("00401005  B8 05 10 40 00"), std::string::npos) << margin->listingText();
}

// An address that is no address, and a mode the program does not read yet, are told in a message;
// the editor, the box and the field keep what they held.
TEST_F(OriginWindowTest, ARefusedChoiceLosesNothing)
{
    window.codeEditor->control().setText("nop");
    window.machineCodeBox->setText(QStringLiteral("{85}"));
    for (const QString& bad : {QStringLiteral("xyz"), QStringLiteral("100000000"), QStringLiteral("0x")}) {
        typeAddress(bad);
        EXPECT_TRUE(window.originControls->startAddressEdit->styleSheet().contains(QStringLiteral("color")));
        EXPECT_TRUE(window.originControls->startAddressEdit->toolTip().startsWith(QStringLiteral("起始地址“") + bad));
        EXPECT_TRUE(messageOf([&] { window.assembleButton->click(); }).startsWith(QStringLiteral("起始地址“") + bad));
        EXPECT_TRUE(messageOf([&] { window.disassembleButton->click(); }).startsWith(QStringLiteral("起始地址“") + bad));
        EXPECT_EQ(box(), "{85}");
        EXPECT_EQ(editorText(), "nop");
        EXPECT_EQ(window.originControls->startAddressEdit->text(), bad);
    }
    typeAddress(QStringLiteral("401000"));
    EXPECT_EQ(window.originControls->startAddressEdit->styleSheet(), QString());
    window.originControls->modeChoice->setCurrentIndex(2);
    EXPECT_EQ(window.originControls->mode(), x86::Mode::Bits64);
    EXPECT_TRUE(window.originControls->modeChoice->toolTip().contains(QStringLiteral("64 位")));
    EXPECT_TRUE(messageOf([&] { window.assembleButton->click(); }).contains(QStringLiteral("64 位")));
    EXPECT_TRUE(messageOf([&] { window.disassembleButton->click(); }).contains(QStringLiteral("64 位")));
    EXPECT_EQ(box(), "{85}");
    EXPECT_EQ(editorText(), "nop");
    // no 32-bit listing beside code read as 64-bit
    const auto* margin = window.codeEditor->findChild<StatementMargin*>();
    ASSERT_NE(margin, nullptr);
    EXPECT_TRUE(margin->lines().empty());
}

TEST(OriginSettingsTest, TheChoiceComesBackAfterAClose)
{
    std::filesystem::remove(settingsPath());
    ProgramObjects objects;
    {
        MainWindow window(objects);
        window.show();
        window.originControls->modeChoice->setCurrentIndex(0);
        window.originControls->startAddressEdit->clear();
        QTest::keyClicks(window.originControls->startAddressEdit, QStringLiteral("7c00"));
        window.close();
    }
    EXPECT_EQ(readWindowSettings().mode, x86::Mode::Bits16);
    EXPECT_EQ(readWindowSettings().startAddress, 0x7C00u);
    {
        MainWindow again(objects);
        EXPECT_EQ(again.originControls->mode(), x86::Mode::Bits16);
        EXPECT_EQ(again.originControls->startAddressEdit->text(), QStringLiteral("00007C00"));
        // a text left that is no address keeps the last address that was one
        again.show();
        QTest::keyClicks(again.originControls->startAddressEdit, QStringLiteral("zz"));
        again.close();
    }
    EXPECT_EQ(readWindowSettings().startAddress, 0x7C00u);
    std::filesystem::remove(settingsPath());
}

} // namespace
