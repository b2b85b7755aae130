#include "about/about_window.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "app/run_program.h"
#include "editor/code_editor.h"
#include "platform/message_box.h"
#include "settings/settings_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() { window.show(); }
    void setBox(const char* utf8) { window.machineCodeBox->setText(QString::fromUtf8(utf8)); }
    QString box() const { return window.machineCodeBox->text(); }
    QString byteCount() const { return window.byteCountLabel->text(); }

    ProgramObjects objects;
    MainWindow window{objects};
};

TEST_F(MainWindowTest, StateAfterStartUp)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("汇编代码转换器  By:Norvane"));
    EXPECT_TRUE(window.masmCheck->isChecked());
    EXPECT_TRUE(window.builtinDisasmCheck->isChecked());
    EXPECT_TRUE(window.decimalRadio->isChecked());
    EXPECT_FALSE(window.hexRadio->isChecked());
    EXPECT_EQ(window.codeEditor->control().getLength(), 0);
    EXPECT_EQ(box(), QString());
    EXPECT_EQ(byteCount(), QStringLiteral("机器码字节:[0]"));
    EXPECT_EQ(window.lineCountLabel->text(), QStringLiteral("汇编语句行数:[Null]"));
    EXPECT_EQ(window.machineCodeBox->parentWidget(), window.machineCodeFrame);
    EXPECT_EQ(window.assembleButton->geometry(), QRect(221, 430, 88, 28));
}

// The text of the message box that `act` opens, closed again; empty when none opens.
QString messageOf(const std::function<void()>& act)
{
    QString text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    act();
    return text;
}

TEST_F(MainWindowTest, ByteCounterFollowsEveryChange)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{85,139,236}", "机器码字节:[3]"},
        {"55 8B EC", "机器码字节:[3]"},
        {"558BEC", "机器码字节:[3]"},
        {"", "机器码字节:[0]"},
        {"{}", "机器码字节:[0]"},
        {"nonsense", "机器码字节:[0]"},
        {"55 8B E?", "机器码字节:[3]"},  // what it can read
        {"{８５,１}", "机器码字节:[2]"},
    };
    for (const auto& [text, caption] : cases) {
        setBox(text);
        EXPECT_EQ(byteCount(), QString::fromUtf8(caption)) << text;
    }
}

TEST_F(MainWindowTest, ALongTextIsCountedOnceTypingPauses)
{
    const QString longList = QStringLiteral("90 ").repeated(40000);
    setBox(longList.toUtf8().constData());
    QTest::keyClicks(window.machineCodeBox, "C3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return byteCount() == QStringLiteral("机器码字节:[40001]"); }, 2000))
        << byteCount().toStdString();
}

TEST_F(MainWindowTest, RadioButtonsConvertFromAnyFormAndASecondClickChangesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{85,139,236}", "55 8B EC"},
        {"55 8B EC", "55 8B EC"},
        {"558BEC", "55 8B EC"},
        {"\\x55\\x8B\\xEC", "55 8B EC"},
        {"0x55, 0x8B, 0xEC", "55 8B EC"},
        {"{}", ""},
    };
    for (const auto& [text, hex] : cases) {
        setBox(text);
        QTest::mouseClick(window.hexRadio, Qt::LeftButton);
        EXPECT_EQ(box(), QString::fromUtf8(hex)) << text;
        EXPECT_TRUE(window.hexRadio->isChecked());
        QTest::mouseClick(window.hexRadio, Qt::LeftButton);
        EXPECT_EQ(box(), QString::fromUtf8(hex)) << text;
        QTest::mouseClick(window.decimalRadio, Qt::LeftButton);
        QTest::mouseClick(window.decimalRadio, Qt::LeftButton);
        EXPECT_EQ(box(), *hex ? QStringLiteral("{85,139,236}") : QStringLiteral("{}")) << text;
        EXPECT_TRUE(window.decimalRadio->isChecked());
    }
}

TEST_F(MainWindowTest, TheRadioFollowsAPastedList)
{
    for (const auto& [text, decimal] : {std::pair{"55 8B EC", false}, std::pair{"{85}", true},
                                        std::pair{"\\x55", false}, std::pair{"{}", true}}) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        window.machineCodeBox->selectAll();
        window.machineCodeBox->paste();
        EXPECT_EQ(window.decimalRadio->isChecked(), decimal) << text;
        EXPECT_EQ(window.hexRadio->isChecked(), !decimal) << text;
    }
    // a text in no form, or none, leaves the radio where it was
    setBox("hello");
    setBox("");
    EXPECT_TRUE(window.decimalRadio->isChecked());
}

TEST_F(MainWindowTest, AClickOnTextInNoFormSaysWhereAndChangesNothing)
{
    setBox("55 8B\nEC 4G");
    for (QRadioButton* radio : {window.hexRadio, window.decimalRadio}) {
        const QString message = messageOf([&] { QTest::mouseClick(radio, Qt::LeftButton); });
        EXPECT_EQ(message, QStringLiteral("机器码格式无法识别：第 2 行第 5 列“G”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）"));
        EXPECT_EQ(box(), QStringLiteral("55 8B\nEC 4G"));
        EXPECT_TRUE(window.decimalRadio->isChecked());  // as before the click
    }
}

TEST_F(MainWindowTest, UndoTakesBackAConversion)
{
    QTest::keyClicks(window.machineCodeBox, "558BEC");
    QTest::mouseClick(window.decimalRadio, Qt::LeftButton);
    EXPECT_EQ(box(), QStringLiteral("{85,139,236}"));
    QTest::keyClick(window.machineCodeBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(), QStringLiteral("558BEC"));
    EXPECT_EQ(byteCount(), QStringLiteral("机器码字节:[3]"));
}

TEST_F(MainWindowTest, EditorEventsKeepTheLineCounter)
{
    QTest::keyClicks(window.codeEditor, "nop");
    QTest::keyClick(window.codeEditor, Qt::Key_Return);
    QTest::keyClicks(window.codeEditor, "ret");
    QApplication::processEvents();
    EXPECT_EQ(window.lineCountLabel->text(), QStringLiteral("汇编语句行数:[2]"));
    EXPECT_EQ(window.codeEditor->control().getText(9), "nop\r\nret");
}

TEST_F(MainWindowTest, TypedBracketIsClosedAndTypedOver)
{
    window.codeEditor->control().setText("\r\nint 3");
    QTest::keyClicks(window.codeEditor, "mov eax,[ebp+8]");
    EditorControl& editor = window.codeEditor->control();
    EXPECT_EQ(editor.getText(editor.getLength()), "mov eax,[ebp+8]\r\nint 3");
}

// The entries of the box's context menu, read from the open menu and closed again.
QStringList contextMenuEntries(LongTextEdit* box)
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            entries << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->viewport(), &event);
    return entries;
}

TEST_F(MainWindowTest, ContextMenuCopiesTheBoxInFourForms)
{
    const QStringList entries = contextMenuEntries(window.machineCodeBox);
    EXPECT_TRUE(entries.contains(QStringLiteral("复制")));
    EXPECT_TRUE(entries.contains(QStringLiteral("全选")));
    QList<QAction*> copyActions;
    for (QAction* action : window.machineCodeBox->actions()) {
        EXPECT_TRUE(entries.contains(action->text())) << action->text().toStdString();
        copyActions << action;
    }
    ASSERT_EQ(copyActions.size(), 4);

    // box text, then what each entry (decimal, hex, escaped, C array) puts on the clipboard
    const std::vector<std::vector<const char*>> cases = {
        {"{85,139,236}", "{85,139,236}", "55 8B EC", "\\x55\\x8B\\xEC", "0x55, 0x8B, 0xEC"},
        {"55 8B EC", "{85,139,236}", "55 8B EC", "\\x55\\x8B\\xEC", "0x55, 0x8B, 0xEC"},
        {"{８５,１}", "{85,1}", "55 01", "\\x55\\x01", "0x55, 0x01"},
        {"{}", "{}", "", "", ""},
    };
    for (const auto& c : cases) {
        setBox(c[0]);
        for (int form = 0; form < 4; ++form) {
            QApplication::clipboard()->setText(QStringLiteral("before"));
            copyActions[form]->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c[form + 1])) << c[0] << " form " << form;
        }
        EXPECT_EQ(box(), QString::fromUtf8(c[0]));  // copying leaves the box alone
    }

    // a text in no form is not copied
    setBox("nonsense");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_TRUE(messageOf([&] { copyActions[3]->trigger(); }).startsWith(QStringLiteral("机器码格式无法识别：第 1 行第 1 列")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST(ProgramObjectsTest, ExitStepRunsOnce)
{
    ProgramObjects objects;
    objects.exitStep();
    EXPECT_TRUE(objects.exitStepDone());
    objects.exitStep();  // and the destructor: nothing is destroyed twice
}

// Runs `steps` one after another from the event loop of a running program.
void runSteps(std::vector<std::function<void()>> steps)
{
    int delay = 50;
    for (auto& step : steps) {
        QTimer::singleShot(delay, step);
        delay += 50;
    }
}

template <typename Window>
Window* findWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

TEST(ProgramTest, ExitButtonEndsWithEveryWindowOpen)
{
    bool bothOpen = false;
    runSteps({
        [] { findWindow<MainWindow>()->settingsButton->click(); },
        [] { findWindow<MainWindow>()->aboutButton->click(); },
        [&] {
            bothOpen = findWindow<SettingsWindow>() && findWindow<AboutWindow>();
            findWindow<MainWindow>()->exitButton->click();
        },
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(bothOpen);
    EXPECT_EQ(findWindow<QWidget>(), nullptr);
}

TEST(ProgramTest, AnOpenAboutWindowKeepsTheProgramRunning)
{
    bool runningWithoutMainWindow = false;
    runSteps({
        [] { findWindow<MainWindow>()->aboutButton->click(); },
        [] { findWindow<MainWindow>()->close(); },
        [&] {
            runningWithoutMainWindow = findWindow<MainWindow>() == nullptr && findWindow<AboutWindow>();
            findWindow<AboutWindow>()->close();
        },
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(runningWithoutMainWindow);
}

QString captionOfNextMessageBox(const std::function<void()>& show)
{
    QString caption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        box->accept();
    });
    show();
    return caption;
}

TEST(MessageBoxTest, CaptionDefaultsToInformation)
{
    EXPECT_EQ(captionOfNextMessageBox([] { showMessageBox(QStringLiteral("错误语句：nop")); }),
              QStringLiteral("信息"));
    EXPECT_EQ(captionOfNextMessageBox([] {
                  showMessageBox(QStringLiteral("配置写入完毕 请重新启动程序"), kMessageBoxIconInformation,
                                 QStringLiteral("设置完毕"));
              }),
              QStringLiteral("设置完毕"));
}

} // namespace
