// The disassemble button in the main window with "CE引擎" checked: the whole editor text replaced
// by the built-in listing of the box, which the built-in engine assembles back to the box.
#include "app/main_window.h"
#include "app/program_objects.h"
#include "editor/code_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DisassembleWindow : public testing::Test {
protected:
    DisassembleWindow() { window.show(); }

    // Clicks the button on the box text; a message box that opens is read and closed.
    std::string click(const char* box)
    {
        window.setMachineCodeText(box);
        message.clear();
        QTimer::singleShot(0, [this] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = shown->text();
                shown->accept();
            }
        });
        window.disassembleButton->click();
        EditorControl& editor = window.codeEditor->control();
        return editor.getText(editor.getLength());
    }

    ProgramObjects objects;
    MainWindow window{objects};
    QString message;
};

} // namespace

TEST_F(DisassembleWindow, TheListingReplacesTheEditorText)
{
    window.codeEditor->control().setText("what the user typed");
    EXPECT_EQ(click("{85,139,236}"), "PUSH EBP\r\nMOV EBP,ESP\r\n");
    EXPECT_EQ(click("55 8B EC"), "PUSH EBP\r\nMOV EBP,ESP\r\n");
    EXPECT_EQ(click("C3"), "RET\r\n");
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(DisassembleWindow, NothingToListSaysSoAndLeavesTheEditor)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "机器码数据为空：没有可以转为汇编的字节"},
        {"{}", "机器码数据为空：没有可以转为汇编的字节"},
        {"hello world", "机器码格式无法识别：第 1 行第 1 列“hello world”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）"},
    };
    window.codeEditor->control().setText("what the user typed");
    for (const auto& [box, said] : cases) {
        EXPECT_EQ(click(box), "what the user typed") << box;
        EXPECT_EQ(message, QString::fromUtf8(said)) << box;
        EXPECT_EQ(window.machineCodeText(), box);
    }
}

TEST_F(DisassembleWindow, UndoTakesTheListingBackInOneStep)
{
    EditorControl& editor = window.codeEditor->control();
    editor.setText("what the user typed");
    click("55 8B EC");
    editor.undo();
    EXPECT_EQ(editor.getText(editor.getLength()), "what the user typed");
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

// With the check boxes as the window starts (both checked), a listing and then an assemble click
// give back the very bytes: the listing is read by the engine whose syntax it is in, the built-in
// one here, whose numbers are hexadecimal. A refused listing leaves the choice alone.
TEST_F(DisassembleWindow, TheNextAssembleClickReadsTheListingWithItsEngine)
{
    window.hexRadio->click();
    ASSERT_TRUE(window.masmCheck->isChecked());
    const char* const box = "55 8B EC 83 EC 10 B8 10 00 00 00 CD 80 E8 00 00 00 00 74 02 EB FE C9 C3";
    click(box);
    EXPECT_FALSE(window.masmCheck->isChecked());
    window.assembleButton->click();
    EXPECT_EQ(window.machineCodeText(), box);

    window.masmCheck->setChecked(true);
    click("");
    EXPECT_TRUE(window.masmCheck->isChecked());
}
