// The disassemble button in the main window with "CE引擎" checked: the whole editor text replaced
// by the built-in listing of the box, which the built-in engine assembles back to the box.
#include "app/main_window.h"
#include "app/program_objects.h"
#include "editor/code_editor.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DisassembleWindow : public testing::Test {
protected:
    DisassembleWindow() { window.show(); }

    std::string click(const char* box)
    {
        window.setMachineCodeText(box);
        window.disassembleButton->click();
        EditorControl& editor = window.codeEditor->control();
        return editor.getText(editor.getLength());
    }

    ProgramObjects objects;
    MainWindow window{objects};
};

} // namespace

TEST_F(DisassembleWindow, TheListingReplacesTheEditorText)
{
    window.codeEditor->control().setText("what the user typed");
    EXPECT_EQ(click("{85,139,236}"), "PUSH EBP\r\nMOV EBP,ESP\r\n");
    EXPECT_EQ(click("55 8B EC"), "PUSH EBP\r\nMOV EBP,ESP\r\n");
    EXPECT_EQ(click("C3"), "RET\r\n");
    EXPECT_EQ(click(""), "");
}

TEST_F(DisassembleWindow, TheListingIsInViewAtOnce)
{
    click("55 8B EC");
    QTest::qWait(50);
    const QImage view = window.codeEditor->viewport()->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            drawn += view.pixel(x, y) != view.pixel(0, 0);
    EXPECT_GT(drawn, 100);
}

TEST_F(DisassembleWindow, TheListingAssemblesBackToTheBox)
{
    window.hexRadio->click();
    window.masmCheck->setChecked(false);
    const char* const box = "55 90 EB 00 C3";
    EXPECT_EQ(click(box), "PUSH EBP\r\nNOP\r\nJMP 00000004\r\nRET\r\n");
    window.assembleButton->click();
    EXPECT_EQ(window.machineCodeText(), box);
}
