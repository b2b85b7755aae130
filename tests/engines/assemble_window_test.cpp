// The assemble button in the main window: the box text it leaves, the message for a rejected
// statement, and the program's directory as clean as before.
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "editor/code_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AssembleWindow : public testing::Test {
protected:
    // The current directory is changed to a fresh folder, so the destructor can check that no file
    // is left behind there.
    AssembleWindow()
    {
        setenv("KODREL_SYSTEM_DIR", KODREL_FIXTURE_LIBRARIES, 1);
        fs::create_directories(directory_);
        fs::current_path(directory_); // the program's directory, as start-up makes it
        window.show();
    }
    // Restores the previous current directory before deleting the test folder, so the process is
    // never left inside a removed folder.
    ~AssembleWindow() override
    {
        EXPECT_TRUE(fs::is_empty(directory_)) << "a run left files behind";
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }

    // Clicks the button on the editor text; a message box that opens is read and closed.
    QString click(const char* editorText)
    {
        window.codeEditor->control().setText(editorText);
        message.clear();
        // A zero-delay timer fires only when an event loop runs. The modal message box runs its
        // own loop, so the timer reads and accepts the box; without it, click would block. If no
        // box opens, the timer later finds no modal widget and does nothing.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        window.assembleButton->click();
        // Returns the box text whether or not the statement was rejected, so callers can check
        // that the old text is kept.
        return QString::fromStdString(window.machineCodeText());
    }

    // previous_ is captured in its initializer, before the constructor body changes the current
    // directory.
    fs::path previous_ = fs::current_path();
    fs::path directory_ = fs::path(testing::TempDir()) / ("assemble-window-" + std::to_string(getpid()));
    // Declared before window, because window is constructed from objects.
    ProgramObjects objects;
    MainWindow window{objects};
    QString message;
};

} // namespace

TEST_F(AssembleWindow, BoxShowsTheCodeInTheSelectedForm)
{
    EXPECT_EQ(click("nop"), "{144}");
    EXPECT_EQ(click("a:\r\njmp a"), "{235,254}");
    window.hexRadio->click();
    EXPECT_EQ(click("push ebp\r\nret"), "55 C3");
    EXPECT_TRUE(message.isEmpty());
    // the result is one step that undo takes back
    window.machineCodeBox->undo();
    EXPECT_EQ(window.machineCodeText(), "EB FE");  // as the click on 显示十六进制 left it
}

TEST_F(AssembleWindow, RejectedStatementIsShownByName)
{
    window.setMachineCodeText("{1,2}");
    // When a statement is rejected, the machine-code box keeps its old text.
    EXPECT_EQ(click("nop\r\nfoo eax"), "{1,2}");  // the box keeps what it held
    EXPECT_TRUE(message.startsWith(QStringLiteral("第 2 行第 1 列，错误语句：foo eax\n"))) << message.toStdString();
    EXPECT_TRUE(message.contains("error A")) << message.toStdString();
}

TEST_F(AssembleWindow, AfterTheMessageTheRejectedLineIsSelected)
{
    EditorControl& editor = window.codeEditor->control();
    for (const bool masm : {true, false}) {
        window.masmCheck->setChecked(masm);
        long selectionWhileBoxOpen = -1;
        // This timer is queued before the one in click, so it also runs inside the box's loop. It
        // records the selection while the box is still open.
        QTimer::singleShot(0, [&] { selectionWhileBoxOpen = editor.getSelection().end - editor.getSelection().start; });
        EXPECT_EQ(click("nop\r\nnop\r\nfoo eax\r\nnop\r\nnop"), "");
        EXPECT_TRUE(message.startsWith(QStringLiteral("第 3 行第 1 列，错误语句：foo eax\n"))) << message.toStdString();
        EXPECT_EQ(selectionWhileBoxOpen, 0) << masm;  // the line is selected once the box is closed

        const Selection selection = editor.getSelection();
        EXPECT_EQ(selection.start, editor.positionFromLine(2)) << masm;
        EXPECT_EQ(selection.end, selection.start + 7) << masm;  // "foo eax", without its line break
        EXPECT_EQ(editor.lineFromPosition(editor.getCurrentPos()), 2) << masm;
        EXPECT_EQ(window.focusWidget(), window.codeEditor) << masm;
        // Focus is moved away so that the next pass's focus check proves the editor regained
        // focus.
        window.assembleButton->setFocus();
    }
}

TEST_F(AssembleWindow, BuiltinEngineAssemblesStatementByStatement)
{
    window.masmCheck->setChecked(false);
    // The jump is placed at offset 2, where its bytes land.
    EXPECT_EQ(click("push ebp\r\nret\r\njmp 0"), "{85,195,235,252}");
    EXPECT_TRUE(message.isEmpty());
    window.hexRadio->click();
    // The third statement is rejected, so the box keeps the previous result, now shown in hex.
    EXPECT_EQ(click("nop\r\nnop\r\nfoo eax\r\nnop"), "55 C3 EB FC");
    EXPECT_TRUE(message.startsWith(QStringLiteral("第 3 行第 1 列，错误语句：foo eax\n"))) << message.toStdString();
    EXPECT_EQ(click("call 00401000"), "B8 00 10 40 00 FF D0");
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(AssembleWindow, MessagesSayWhatIsWrongAndWhere)
{
    // The missing-library note is expected only when that folder is absent. Otherwise noWine is
    // empty, and contains with an empty string always passes.
    const std::string noWine =
        std::filesystem::is_directory("/usr/lib/i386-linux-gnu/wine/i386-windows") ? "" : "（没有 Wine 的 32 位库文件夹";
    for (const bool masm : {true, false}) {
        window.masmCheck->setChecked(masm);
        click("nop\r\n  mov rax, rbx");
        EXPECT_TRUE(message.startsWith(QStringLiteral("第 2 行第 7 列，错误语句：  mov rax, rbx\n"
                                                      "32 位代码中没有 64 位寄存器（RAX、R8 等）")))
            << masm << message.toStdString();
        click("push 0x10 // C's notations\r\ncall NoSuchFunction");
        EXPECT_TRUE(message.startsWith(QStringLiteral("第 2 行第 6 列，错误语句：call NoSuchFunction\n"
                                                      "在系统库中按名字查找了函数“NoSuchFunction”，没有找到。\n查找过的文件夹：\n  ")
                                       + QString::fromUtf8(KODREL_FIXTURE_LIBRARIES)))
            << masm << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromStdString(noWine))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("sudo apt-get install libwine:i386"))) << message.toStdString();
    }
    click("nop\r\nstart:\r\njmp start");
    EXPECT_EQ(message, QStringLiteral("第 2 行第 1 列，错误语句：start:\n"
                                      "内置引擎逐条汇编语句，不认识标号和名字：用到标号的源文本请勾选“使用MASM引擎”"));
}
