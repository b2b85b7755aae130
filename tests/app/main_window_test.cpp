/*
 * Drives the main window and the whole program through real widgets: a fixture shows a MainWindow
 * built on ProgramObjects, and the tests send it clicks, keys, a context menu and drag-and-drop
 * events, then read back the box, the counters, geometry, focus and the clipboard. A modal message
 * box, menu or progress dialog blocks the call that opens it, so the helpers arm a timer first
 * that reads the dialog and then accepts, closes or cancels it from inside its loop. Tests that
 * save settings remove the settings file around themselves. The program tests queue steps on
 * timers and then enter runProgram, expecting it to return 0.
 */
#include "about/about_window.h"
#include "app/code_origin_choice.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "app/run_program.h"
#include "editor/code_editor.h"
#include "platform/message_box.h"
#include "settings/settings_file.h"
#include "settings/colour_picker.h"
#include "settings/settings_window.h"
#include "settings/window_settings.h"
#include "window_test_support.h"

#include <Qsci/qsciscintillabase.h>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The visible window of that kind owned by `owner`.
template <typename Window>
Window* findChild(QWidget& owner)
{
    // findChildren searches the whole tree below owner; a window that was closed but still exists
    // is passed over because it is hidden.
    for (Window* child : owner.findChildren<Window*>())
        if (child->isVisible())
            return child;
    return nullptr;
}

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() { window.show(); }
    void setBox(const char* utf8) { window.machineCodeBox->setText(QString::fromUtf8(utf8)); }
    QString box() const { return window.machineCodeBox->text(); }
    QString byteCount() const { return window.byteCountLabel->text(); }

    // objects is declared first, so it is built before the window that is given it and destroyed
    // after that window.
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
    // The box sits inside its frame, so in the resize test its geometry is relative to the frame,
    // at (1,1).
    EXPECT_EQ(window.machineCodeBox->parentWidget(), window.machineCodeFrame);
    EXPECT_EQ(window.assembleButton->geometry(), QRect(221, 430, 88, 28));
}

TEST_F(MainWindowTest, ByteCounterFollowsEveryChange)
{
    // Every form the box reads counts its bytes: the list, spaced hex and unspaced hex all give 3,
    // full-width digits give 2, and text in no form gives 0.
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
    // 40,000 copies of "90 " make 120,000 characters; the two typed digits add one byte, and the
    // count is polled for up to two seconds because it follows only once typing pauses.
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
    // Each case goes to hex and back to decimal with two clicks on each radio; the second click
    // must leave the text as the first made it.
    for (const auto& [text, hex] : cases) {
        setBox(text);
        QTest::mouseClick(window.hexRadio, Qt::LeftButton);
        EXPECT_EQ(box(), QString::fromUtf8(hex)) << text;
        EXPECT_TRUE(window.hexRadio->isChecked());
        QTest::mouseClick(window.hexRadio, Qt::LeftButton);
        EXPECT_EQ(box(), QString::fromUtf8(hex)) << text;
        QTest::mouseClick(window.decimalRadio, Qt::LeftButton);
        QTest::mouseClick(window.decimalRadio, Qt::LeftButton);
        // Every non-empty case holds the same three bytes, so decimal always gives {85,139,236};
        // the empty list comes back as {}.
        EXPECT_EQ(box(), *hex ? QStringLiteral("{85,139,236}") : QStringLiteral("{}")) << text;
        EXPECT_TRUE(window.decimalRadio->isChecked());
    }
}

TEST_F(MainWindowTest, TheRadioFollowsAPastedList)
{
    for (const auto& [text, decimal] : {std::pair{"55 8B EC", false}, std::pair{"{85}", true},
                                        std::pair{"\\x55", false}, std::pair{"{}", true}}) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        // The whole box is selected first so the paste replaces it; the radio then shows the form
        // of the pasted text.
        window.machineCodeBox->selectAll();
        window.machineCodeBox->paste();
        EXPECT_EQ(window.decimalRadio->isChecked(), decimal) << text;
        EXPECT_EQ(window.hexRadio->isChecked(), !decimal) << text;
    }
    // a text in no form, or none, leaves the radio where it was
    setBox("hello");
    // The last pasted list was {}, so decimal is the form that must stay checked.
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
    // One Ctrl+Z takes back the whole conversion, not one character, and the counter still reads
    // three bytes.
    QTest::keyClick(window.machineCodeBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(), QStringLiteral("558BEC"));
    EXPECT_EQ(byteCount(), QStringLiteral("机器码字节:[3]"));
}

TEST_F(MainWindowTest, EditorEventsKeepTheLineCounter)
{
    QTest::keyClicks(window.codeEditor, "nop");
    QTest::keyClick(window.codeEditor, Qt::Key_Return);
    QTest::keyClicks(window.codeEditor, "ret");
    // Pending events are handled before the line counter is read.
    QApplication::processEvents();
    EXPECT_EQ(window.lineCountLabel->text(), QStringLiteral("汇编语句行数:[2]"));
    EXPECT_EQ(window.codeEditor->control().getText(9), "nop\r\nret");
}

TEST_F(MainWindowTest, TypedBracketIsClosedAndTypedOver)
{
    window.codeEditor->control().setText("\r\nint 3");
    // Typing goes in before the existing "\r\nint 3"; the typed "]" passes over the bracket the
    // editor closed on "[", so only one remains.
    QTest::keyClicks(window.codeEditor, "mov eax,[ebp+8]");
    EditorControl& editor = window.codeEditor->control();
    EXPECT_EQ(editor.getText(editor.getLength()), "mov eax,[ebp+8]\r\nint 3");
}

// The entries of the box's context menu, read from the open menu and closed again.
QStringList contextMenuEntries(LongTextEdit* box)
{
    QStringList entries;
    // The menu runs its own event loop inside sendEvent, so this zero-delay timer fires while it
    // is open; the fatal assertion leaves only this lambda.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            entries << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->viewport(), &event);
    // sendEvent returns after the menu has closed, so entries is filled by then.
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
        // The first four actions collected are used below as the decimal, hex, escaped and C array
        // copies.
        copyActions << action;
    }
    // eight copy forms (the box's own four first), then saving the bytes or the text
    ASSERT_EQ(copyActions.size(), 10);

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
            // The clipboard is reset each time, so a copy that writes nothing fails the
            // comparison.
            QApplication::clipboard()->setText(QStringLiteral("before"));
            copyActions[form]->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c[form + 1])) << c[0] << " form " << form;
        }
        EXPECT_EQ(box(), QString::fromUtf8(c[0]));  // copying leaves the box alone
    }

    // a text in no form is not copied
    setBox("nonsense");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // The C array copy of text in no form shows the reader's message and leaves the clipboard
    // untouched.
    EXPECT_TRUE(messageOf([&] { copyActions[3]->trigger(); }).startsWith(QStringLiteral("机器码格式无法识别：第 1 行第 1 列")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(MainWindowTest, ControlsFollowTheWindowsSize)
{
    EXPECT_EQ(window.minimumSize(), QSize(480, 460));
    // 420 more pixels across and 240 down: the editor takes two thirds of the height, the box one
    // third; everything else keeps its place against the nearest edge.
    window.resize(900, 700);
    // Places follow the design plus the growth: the exit button moves from 411,430 to 831,670, and
    // the editor grows from 220 to 380 pixels high, two thirds of the 240 added.
    const std::pair<QWidget*, QRect> places[] = {
        {window.statementsLabel, {8, 10, 80, 16}},
        {window.masmCheck, {798, 8, 100, 16}},
        {window.editorFrame, {8, 29, 886, 382}},
        {window.codeEditor, {9, 30, 884, 380}},
        {window.machineCodeLabel, {8, 416, 80, 24}},
        {window.byteCountLabel, {88, 416, 150, 24}},
        {window.builtinDisasmCheck, {663, 421, 56, 16}},
        {window.hexRadio, {806, 421, 96, 16}},
        {window.machineCodeFrame, {8, 441, 886, 224}},
        {window.machineCodeBox, {1, 1, 884, 222}},
        {window.aboutButton, {7, 670, 65, 28}},
        {window.settingsButton, {165, 670, 48, 28}},
        {window.assembleButton, {641, 670, 88, 28}},
        {window.exitButton, {831, 670, 65, 28}},
        {window.originControls->modeChoice, {642, 6, 54, 20}},
        {window.originControls->startAddressLabel, {76, 676, 22, 16}},
        {window.originControls->startAddressEdit, {99, 673, 64, 22}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className() << " " << control->objectName().toStdString();
    // no smaller than the design, and back at the design's places there
    window.resize(300, 200);
    // A size below the minimum is raised to 480×460.
    EXPECT_EQ(window.size(), QSize(480, 460));
    EXPECT_EQ(window.codeEditor->geometry(), QRect(9, 30, 464, 220));
    EXPECT_EQ(window.exitButton->geometry(), QRect(411, 430, 65, 28));
}

TEST_F(MainWindowTest, KeysRunTheButtons)
{
    // The window is activated and awaited so that the key shortcuts reach it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.masmCheck->setChecked(false); // the built-in engine: no files written
    window.codeEditor->control().setText("nop");
    window.codeEditor->setFocus();
    QTest::keyClick(window.codeEditor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(box(), QStringLiteral("{144}"));
    setBox("{85}");
    window.machineCodeBox->setFocus();
    QTest::keyClick(window.machineCodeBox, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.codeEditor->text(), QStringLiteral("PUSH EBP\r\n"));
    // Ctrl with the keypad Enter is tried too; the box keeps {85}, the bytes of the PUSH EBP now
    // in the editor.
    QTest::keyClick(window.machineCodeBox, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(box(), QStringLiteral("{85}"));

    // Escape changes nothing and closes nothing
    for (QWidget* focused : {static_cast<QWidget*>(window.codeEditor), static_cast<QWidget*>(window.machineCodeBox)}) {
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(box(), QStringLiteral("{85}"));
    EXPECT_EQ(window.codeEditor->text(), QStringLiteral("PUSH EBP\r\n"));

    EXPECT_TRUE(window.assembleButton->toolTip().contains(QStringLiteral("Ctrl+Return")));
    EXPECT_TRUE(window.disassembleButton->toolTip().contains(QStringLiteral("Ctrl+Shift+Return")));
}

TEST_F(MainWindowTest, TabFollowsTheReadingOrder)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.masmCheck->setFocus();
    QTest::keyClick(window.masmCheck, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.codeEditor);
    // the editor keeps Tab for its text; from the next control on:
    window.builtinDisasmCheck->setFocus();
    // The list ends at masmCheck, where the round began, so the order is a closed cycle.
    const QWidget* expected[] = {window.decimalRadio,
                                 window.machineCodeBox,
                                 window.aboutButton,
                                 window.originControls->startAddressEdit,
                                 window.settingsButton,
                                 window.assembleButton,
                                 window.disassembleButton,
                                 window.exitButton,
                                 window.originControls->modeChoice,
                                 window.masmCheck};
    for (const QWidget* next : expected) {
        // Each Tab goes to whichever widget has focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

// Accepts the next message box once it shows; its text into `text` when given.
void acceptNextMessageBox(QString* text = nullptr)
{
    // A modal box blocks the call that opens it, so a timer polls every 5 ms for the active modal
    // box, keeps polling until one shows, and then deletes itself; the QString behind text must
    // outlive that moment.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (text)
                *text = box->text();
            box->accept();
            poll->deleteLater();
        }
    });
    poll->start(5);
}

TEST_F(MainWindowTest, SavedColoursApplyAtOnceAndRestoringShowsTheDefaults)
{
    QsciScintillaBase& editor = *window.codeEditor;
    const auto styleFore = [&](int style) { return editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style); };
    const auto caretLine = [&] {
        return std::pair(editor.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE) != 0,
                         editor.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEBACK));
    };
    window.settingsButton->click();
    // The settings window opened by the button is found as a visible child of the main window.
    auto* settings = findChild<SettingsWindow>(window);
    ASSERT_NE(settings, nullptr);
    settings->instructionColourPicker->setColour(0x112233);
    settings->numberColourPicker->setColour(0x445566);
    settings->caretLineColourPicker->setColour(0x00FFFF);
    settings->caretLineCheck->setChecked(true);
    // Armed before the OK click, which shows a modal message box.
    acceptNextMessageBox();
    settings->okButton->click();
    EXPECT_EQ(styleFore(21), 0x112233);
    EXPECT_EQ(styleFore(4), 0x445566);
    EXPECT_EQ(styleFore(20), 0x0000FF);
    EXPECT_EQ(caretLine(), std::pair(true, 0x00FFFFL));

    // Delivers pending deferred deletions so the first settings window is gone before the button
    // opens another.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.settingsButton->click();
    settings = findChild<SettingsWindow>(window);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->instructionColourPicker->colour(), 0x112233);
    acceptNextMessageBox();
    settings->restoreDefaultsButton->click();
    EXPECT_EQ(styleFore(21), 0xFF0000);
    EXPECT_EQ(styleFore(4), 0x000080);
    EXPECT_FALSE(caretLine().first);
    // The saved colours are removed so later tests start from the defaults.
    std::filesystem::remove(settingsPath());
}

// Drags `file` onto `control` and drops it there, as a file manager does; whether it was taken.
bool dropFile(QAbstractScrollArea* control, const QString& file)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at = control->viewport()->rect().center();
    // As in a real drag, the drop is sent only when the enter event was accepted; the mime data
    // outlives both events, which refer to it.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control->viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control->viewport(), &drop);
    // Queued work started by the drop runs before its acceptance is returned.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

TEST_F(MainWindowTest, DroppedFilesFillTheBoxAndTheEditor)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, const std::string& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    };
    const QString code = write("code.bin", std::string("\x55\x8B\xEC", 3));
    const QString list = write("list.txt", "{144,195}\n");
    const QString source = write("source.asm", "push ebp\r\nret\r\n");

    // With decimal checked, raw bytes appear as a decimal list; after the switch to hex, the
    // dropped text file is read as a byte list and shown as 90 C3.
    ASSERT_TRUE(dropFile(window.machineCodeBox, code));
    EXPECT_EQ(box(), QStringLiteral("{85,139,236}"));
    EXPECT_EQ(byteCount(), QStringLiteral("机器码字节:[3]"));
    window.hexRadio->click();
    ASSERT_TRUE(dropFile(window.machineCodeBox, list));
    EXPECT_EQ(box(), QStringLiteral("90 C3"));

    ASSERT_TRUE(dropFile(window.codeEditor, source));
    EXPECT_EQ(window.codeEditor->text(), QStringLiteral("push ebp\r\nret\r\n"));

    // refused with a message, nothing changes
    const QString large = write("large.bin", "");
    // One byte over 16 MiB; the drop is still accepted, and the refusal comes as a message.
    std::filesystem::resize_file(large.toStdString(), 16 * 1024 * 1024 + 1);
    for (QAbstractScrollArea* control : {static_cast<QAbstractScrollArea*>(window.machineCodeBox),
                                         static_cast<QAbstractScrollArea*>(window.codeEditor)}) {
        QString message;
        acceptNextMessageBox(&message);
        EXPECT_TRUE(dropFile(control, large));
        EXPECT_TRUE(message.startsWith(QStringLiteral("文件超过16 MiB"))) << message.toStdString();
    }
    QString notText;
    acceptNextMessageBox(&notText);
    // A file holding a zero byte is refused for the editor with a message that it is not text.
    EXPECT_TRUE(dropFile(window.codeEditor, write("zero.bin", std::string("\x6A\x00", 2))));
    EXPECT_TRUE(notText.startsWith(QStringLiteral("不是文本文件："))) << notText.toStdString();
    EXPECT_EQ(box(), QStringLiteral("90 C3"));
    EXPECT_EQ(window.codeEditor->text(), QStringLiteral("push ebp\r\nret\r\n"));

    // a drag of text, not of a file, is left to the control
    QMimeData text;
    text.setText(QStringLiteral("nop"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.machineCodeBox->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// Cancels the progress dialog once it shows; its label into `label`.
void cancelProgressWhenShown(QString& label)
{
    auto* poll = new QTimer;
    // Every 20 ms all widgets are scanned for a visible progress dialog; the first found is
    // cancelled, its label kept and the timer deleted, so label must outlive that moment.
    QObject::connect(poll, &QTimer::timeout, [poll, &label] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) {
                label = dialog->labelText();
                dialog->cancel();
                poll->deleteLater();
                return;
            }
    });
    poll->start(20);
}

TEST_F(MainWindowTest, LongCommandsShowProgressAndCancelLeavesBoxAndEditorAsTheyWere)
{
    // far more than half a second's work for the built-in engine
    window.masmCheck->setChecked(false);
    std::string statements;
    for (int i = 0; i < 100000; ++i)
        statements += "nop\r\n";
    window.codeEditor->control().setText(statements);
    setBox("{1,2}");
    QString label;
    cancelProgressWhenShown(label);
    window.assembleButton->click();
    EXPECT_TRUE(label.startsWith(QStringLiteral("汇编转机器码："))) << label.toStdString();
    EXPECT_TRUE(label.contains(QStringLiteral(" / 1000"))) << label.toStdString(); // of every statement
    EXPECT_TRUE(label.endsWith(QStringLiteral(" 行"))) << label.toStdString();
    // After the cancel, the box and the editor's length are as they were before the click.
    EXPECT_EQ(box(), QStringLiteral("{1,2}"));
    EXPECT_EQ(window.codeEditor->control().getLength(), static_cast<long>(statements.size()));

    // 2,000,000 zero bytes as hexadecimal digits without blanks: far more than half a second's work
    setBox(std::string(4000000, '0').c_str());
    // 4,000,000 hex digits make 2,000,000 bytes, the total the label ends with.
    label.clear();
    cancelProgressWhenShown(label);
    window.disassembleButton->click();
    EXPECT_TRUE(label.startsWith(QStringLiteral("机器码转汇编："))) << label.toStdString();
    EXPECT_TRUE(label.endsWith(QStringLiteral(" / 2000000 字节"))) << label.toStdString();
    EXPECT_EQ(window.codeEditor->control().getLength(), static_cast<long>(statements.size()));
}

TEST_F(MainWindowTest, ALongMasmEngineRunShowsItsStatementsAndCancelStopsIt)
{
    // seconds of work for the MASM engine, which takes half a second for a quarter of these on
    // this machine: jumps whose sizes take passes to settle
    constexpr int kJumps = 600000;
    std::string statements;
    for (int i = 0; i < kJumps; ++i)
        statements += QStringLiteral("l%1: jmp l%2\r\nmov eax,[ebp+8]\r\n").arg(i).arg((i + 7) % kJumps).toStdString();
    window.codeEditor->control().setText(statements);
    setBox("{1,2}");
    QString label;
    cancelProgressWhenShown(label);
    window.assembleButton->click();
    // the engine cannot tell how far it has come: the statements and a busy bar
    EXPECT_EQ(label, QStringLiteral("汇编转机器码：共 1200000 行，进行中"));
    EXPECT_EQ(box(), QStringLiteral("{1,2}"));
    EXPECT_EQ(window.codeEditor->control().getLength(), static_cast<long>(statements.size()));
    // the run's files went with it
    for (const char* name : {"asm.exe", "cciniasm.asm", "cciniasm.obj"})
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / name)) << name;
}

TEST(MainWindowSettingsTest, PlaceAndChoicesComeBackAfterAClose)
{
    // The settings file is removed before and after, so the run starts from none and leaves none.
    std::filesystem::remove(settingsPath());
    ProgramObjects objects;
    {
        MainWindow window(objects);
        window.show();
        window.resize(700, 600);
        window.masmCheck->setChecked(false);
        QTest::mouseClick(window.hexRadio, Qt::LeftButton);
        // Closing the window writes its size and choices, read back below.
        window.close();
    }
    const WindowSettings saved = readWindowSettings();
    EXPECT_EQ(saved.width, 700);
    EXPECT_EQ(saved.height, 600);
    EXPECT_FALSE(saved.masmEngine);
    EXPECT_TRUE(saved.builtinDisasm);
    EXPECT_TRUE(saved.hexForm);
    // only the window's section: the colours stay the defaults
    EXPECT_FALSE(settingsFileExists());

    MainWindow again(objects);
    EXPECT_EQ(again.size(), QSize(700, 600));
    EXPECT_FALSE(again.masmCheck->isChecked());
    EXPECT_TRUE(again.hexRadio->isChecked());
    EXPECT_FALSE(again.decimalRadio->isChecked());

    // a place too small, and one on no screen, give way to the design
    ASSERT_TRUE(writeWindowSettings({-5000, -5000, 100, 100, true, true, false}));
    MainWindow lost(objects);
    EXPECT_EQ(lost.size(), QSize(480, 460));
    // A saved 100×100 place at −5000,−5000 gives the design size, placed at 50,50.
    EXPECT_EQ(lost.pos(), QPoint(50, 50));

    // a size and place beyond the screen are fitted to it, and kept so
    std::filesystem::remove(settingsPath());
    // A hand-written Window section with a huge size; the window is fitted to the primary screen's
    // available area and closes with that area saved.
    std::ofstream(settingsPath()) << "[Window]\r\nX=400\r\nY=300\r\nWidth=99999999\r\nHeight=99999999\r\n";
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        MainWindow huge(objects);
        huge.show();
        EXPECT_EQ(huge.size(), available.size());
        EXPECT_EQ(huge.pos(), available.topLeft());
        huge.close();
    }
    const WindowSettings kept = readWindowSettings();
    EXPECT_EQ(QRect(kept.x, kept.y, kept.width, kept.height), available);
    std::filesystem::remove(settingsPath());
}

TEST(ProgramObjectsTest, ExitStepRunsOnce)
{
    ProgramObjects objects;
    // exitStepDone reports the first call; the second call and the destructor must then do nothing
    // more.
    objects.exitStep();
    EXPECT_TRUE(objects.exitStepDone());
    objects.exitStep();  // and the destructor: nothing is destroyed twice
}

// Runs `steps` one after another from the event loop of a running program.
void runSteps(std::vector<std::function<void()>> steps)
{
    // Steps fire 50 ms apart from 50 ms on; the timers are set before runProgram starts the event
    // loop that runs them.
    int delay = 50;
    for (auto& step : steps) {
        QTimer::singleShot(delay, step);
        delay += 50;
    }
}

TEST(ProgramTest, ExitButtonEndsWithEveryWindowOpen)
{
    bool bothOpen = false;
    runSteps({
        [] { findWindow<MainWindow>()->settingsButton->click(); },
        [] { findWindow<MainWindow>()->aboutButton->click(); },
        [&] {
            // Checked before the exit click, which must end the program with both windows still
            // open.
            bothOpen = findWindow<SettingsWindow>() && findWindow<AboutWindow>();
            findWindow<MainWindow>()->exitButton->click();
        },
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(bothOpen);
    // No window is left once runProgram has returned.
    EXPECT_EQ(findWindow<QWidget>(), nullptr);
}

TEST(ProgramTest, AnOpenAboutWindowKeepsTheProgramRunning)
{
    bool runningWithoutMainWindow = false;
    runSteps({
        [] { findWindow<MainWindow>()->aboutButton->click(); },
        [] { findWindow<MainWindow>()->close(); },
        [&] {
            // The program is still running although the main window is closed; closing the about
            // window then lets runProgram return 0.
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
    // The zero-delay timer fires inside the message box's own loop, which show() enters and
    // accept() ends.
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
    // With no caption given the box is titled 信息; an explicit caption replaces it.
    EXPECT_EQ(captionOfNextMessageBox([] { showMessageBox(QStringLiteral("错误语句：nop")); }),
              QStringLiteral("信息"));
    EXPECT_EQ(captionOfNextMessageBox([] {
                  showMessageBox(QStringLiteral("配置写入完毕 请重新启动程序"), kMessageBoxIconInformation,
                                 QStringLiteral("设置完毕"));
              }),
              QStringLiteral("设置完毕"));
}

} // namespace
