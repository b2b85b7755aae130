// The disassemble button with "CE引擎" cleared: the second disassembler's listing grows in the
// editor; a BeaEngine.dll that cannot run is named in a message and the editor keeps its text.
#include "app/main_window.h"
#include "app/program_objects.h"
#include "editor/code_editor.h"
#include "platform/whole_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class BeaWindow : public testing::Test {
protected:
    BeaWindow()
    {
        setenv("KODREL_SYSTEM_DIR", folder.c_str(), 1);
        window.show();
        window.builtinDisasmCheck->setChecked(false);
    }

    // Clicks the button on the box text; a message box that opens is read and closed.
    std::string click(const char* box)
    {
        window.setMachineCodeText(box);
        message.clear();
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = shown->text();
                shown->accept();
            }
        });
        closer.start(10);
        window.disassembleButton->click();
        EditorControl& editor = window.codeEditor->control();
        return editor.getText(editor.getLength());
    }

    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    ProgramObjects objects;
    MainWindow window{objects};
    QString message;
};

} // namespace

TEST_F(BeaWindow, TheListingReplacesTheEditorTextAndAnEmptyBoxLeavesIt)
{
    window.codeEditor->control().setText("what the user typed");
    EXPECT_EQ(click("{85,139,236}"), "push ebp\r\nmov ebp, esp\r\n");
    EXPECT_EQ(click("83 EC 08 E8 00 00 00 00"), "sub esp, 00000008h\r\ncall 00000008h\r\n");
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    EXPECT_EQ(click(""), "sub esp, 00000008h\r\ncall 00000008h\r\n");
    EXPECT_EQ(message, QStringLiteral("机器码数据为空：没有可以转为汇编的字节"));
    EXPECT_TRUE(window.disassembleButton->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(folder / "BeaEngine.dll"));
}

// The second listing is in MASM's syntax: the next assemble click reads it with the MASM engine,
// and gets the very bytes back.
TEST_F(BeaWindow, TheNextAssembleClickReadsTheListingWithTheMasmEngine)
{
    window.hexRadio->click();
    window.masmCheck->setChecked(false);
    const char* const box = "55 8B EC 83 EC 10 C7 45 FC 01 00 00 00 FF 50 04 E8 00 00 00 00 C9 C3";
    click(box);
    EXPECT_TRUE(window.masmCheck->isChecked());
    window.assembleButton->click();
    EXPECT_EQ(window.machineCodeText(), box);
}

TEST_F(BeaWindow, AnEngineFileThatCannotRunIsNamedAndTheEditorKeepsItsText)
{
    ASSERT_TRUE(writeWholeFile(folder / "BeaEngine.dll", std::vector<std::uint8_t>(100, 'M')));
    window.codeEditor->control().setText("what the user typed");
    EXPECT_EQ(click("55 8B EC"), "what the user typed");
    EXPECT_TRUE(message.startsWith(QString::fromStdString("BeaEngine未能运行：" + (folder / "BeaEngine.dll").string())))
        << message.toStdString();
    EXPECT_TRUE(window.disassembleButton->isEnabled());
}

TEST_F(BeaWindow, ALongListingShowsProgressAndCancelGivesTheEditorItsTextBack)
{
    window.codeEditor->control().setText("what the user typed");
    QString label;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible() && !dialog->wasCanceled()) {
                label = dialog->labelText();
                dialog->cancel();
            }
    });
    canceller.start(20);
    // 2,000,000 zero bytes as hexadecimal digits without blanks: far more than half a second's listing
    EXPECT_EQ(click(std::string(4000000, '0').c_str()), "what the user typed");
    EXPECT_TRUE(label.endsWith(QStringLiteral(" / 2000000 字节"))) << label.toStdString();
    EXPECT_EQ(message, QString());
    EXPECT_TRUE(window.disassembleButton->isEnabled());
}
