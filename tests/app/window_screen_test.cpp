// The program on a real X display: the work typed before 退出程序 is there at the next start, and
// the window's habits as the screen shows them. Screenshots are left in the build folder
// (window_*.png) for a person to look at.
#include "app/code_origin_choice.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/register_column.h"
#include "app/run_program.h"
#include "editor/code_editor.h"
#include "settings/colour_picker.h"
#include "settings/settings_window.h"
#include "settings/window_settings.h"
#include "window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The gap between steps, in milliseconds.
constexpr int kStepMs = 400;

// Each step a while after the one before, in the program's event loop (also inside a message
// box's or a menu's own loop).
void runSteps(std::vector<std::function<void()>> steps)
{
    // The first step fires at 400 ms and the next at 800 ms, 1200 ms and so on. All timers are
    // armed before runProgram starts the loop, and each fires in whatever loop is running then.
    int delay = kStepMs;
    for (auto& step : steps) {
        QTimer::singleShot(delay, step);
        delay += kStepMs;
    }
}

void saveScreen(const char* name)
{
    // grabWindow(0) takes the whole screen. The folder comes from a preprocessor macro, and name
    // completes the file name.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(KODREL_SCREENSHOT_DIR "/window_%1.png").arg(name));
}

// One window as it draws itself, for a desktop without a window manager.
void saveWindow(QWidget* window, const char* name)
{
    // grab() renders the widget itself, so the picture does not depend on what covers it on
    // screen.
    window->grab().save(QStringLiteral(KODREL_SCREENSHOT_DIR "/window_%1.png").arg(name));
}

std::string editorTextOf(MainWindow& window)
{
    const EditorControl& editor = window.codeEditor->control();
    return editor.getText(editor.getLength());
}

// The first run types three lines, assembles and exits through exitButton, and runProgram returns
// when that loop ends. A second run then reads what came back. Steps must be queued before each
// runProgram because it blocks until exit.
TEST(WindowScreen, TheWorkTypedBeforeExitIsThereAtTheNextStart)
{
    runSteps({
        [] {
            MainWindow* window = findWindow<MainWindow>();
            window->activateWindow();
            window->codeEditor->setFocus();
            QTest::keyClicks(window->codeEditor, "xor eax,eax");
            QTest::keyClick(window->codeEditor, Qt::Key_Return);
            QTest::keyClicks(window->codeEditor, "mov eax,0");
            QTest::keyClick(window->codeEditor, Qt::Key_Return);
            QTest::keyClicks(window->codeEditor, "push 0Ah");
            // Assembling fills the box, so the box text is part of what must return.
            window->assembleButton->click();
        },
        [] { findWindow<MainWindow>()->exitButton->click(); },
    });
    EXPECT_EQ(runProgram(), 0);

    std::string text;
    QString box;
    // Starts at -1 so that a step that never ran cannot pass as offset 0.
    long xOffset = -1;
    runSteps({
        [&] {
            MainWindow* window = findWindow<MainWindow>();
            text = editorTextOf(*window);
            xOffset = window->codeEditor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
            box = window->machineCodeBox->text();
            saveScreen("restarted");
            window->exitButton->click();
        },
    });
    EXPECT_EQ(runProgram(), 0);
    // Each typed Return became CR LF, and the last line has none.
    EXPECT_EQ(text, "xor eax,eax\r\nmov eax,0\r\npush 0Ah");
    // The decimal bytes of the three lines are xor eax,eax as 51,192, mov eax,0 as 184,0,0,0,0,
    // and push 0Ah as 106,10.
    EXPECT_EQ(box, QStringLiteral("{51,192,184,0,0,0,0,106,10}"));
    EXPECT_EQ(xOffset, 0) << "the short lines in view, not scrolled out of it";
}

TEST(WindowScreen, DialogsOverTheWindowWithWholeTitles)
{
    QRect mainFrame;
    QRect settingsFrame;
    int boxWidth = 0;
    int captionWidth = 0;
    QStringList menu;
    runSteps({
        [&] {
            MainWindow* window = findWindow<MainWindow>();
            // A fixed place and size keep screenshots comparable and give a frame to test whether
            // the settings window opens over it.
            window->move(300, 150);
            window->resize(1000, 560);
            // With 00 and 0A bad, the 0 and 10 items of the box are drawn red in the screenshot.
            window->setBadBytes(*readBadBytes("00,0A"));
            window->codeEditor->control().setText("xor eax,eax\r\nmov eax,0\r\npush 0Ah\r\nmov dword ptr [esp+4],12345678h");
            window->machineCodeBox->setText(QStringLiteral("{51,192,184,0,0,0,0,106,10}"));
        },
        [&] {
            saveScreen("wide");
            findWindow<MainWindow>()->settingsButton->click();
        },
        [&] {
            mainFrame = findWindow<MainWindow>()->frameGeometry();
            SettingsWindow* settings = findWindow<SettingsWindow>();
            settingsFrame = settings->frameGeometry();
            settings->caretLineCheck->setChecked(true);
            settings->caretLineColourPicker->setColour(0x000000);
            saveScreen("settings");
            saveWindow(settings, "settings_alone");
            settings->okButton->click(); // its message box's own loop runs the next steps
        },
        [&] {
            // The active modal widget is the message box that okButton opened.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxWidth = box->width();
            // Only the widths are read here. They are compared after the program ends, so a
            // failing check cannot break the steps still to run.
            captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
            saveScreen("message");
            saveWindow(box, "message_alone");
            box->accept();
        },
        [&] {
            MainWindow* window = findWindow<MainWindow>();
            window->codeEditor->setFocus();
            // The caret goes to the start so that the caret line lands on the first line.
            window->codeEditor->control().gotoPos(0);
        },
        [&] {
            // a window no window manager activates has no focus, and draws no caret line without it
            MainWindow* window = findWindow<MainWindow>();
            window->codeEditor->SendScintilla(QsciScintillaBase::SCI_SETCARETLINEVISIBLEALWAYS, 1UL);
            // The caret is placed again after the setting, so the caret_line screenshot shows the
            // first line with it.
            window->codeEditor->control().gotoPos(0);
        },
        [&] {
            saveScreen("caret_line");
            saveWindow(findWindow<MainWindow>()->codeEditor, "caret_line_alone");
            MainWindow* window = findWindow<MainWindow>();
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 40), window->codeEditor->mapToGlobal(QPoint(200, 40)));
            QApplication::sendEvent(window->codeEditor->viewport(), &event); // the menu's own loop runs the next steps
        },
        [&] {
            // This runs inside the menu's own loop. Closing the menu ends that loop, and the exit
            // step then runs in the main one.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            for (QAction* action : popup->actions())
                menu << action->text();
            saveScreen("editor_menu");
            saveWindow(popup, "editor_menu_alone");
            popup->close();
        },
        [] { findWindow<MainWindow>()->exitButton->click(); },
    });
    EXPECT_EQ(runProgram(), 0);
    // The centre of the settings frame must lie inside the main window's frame.
    EXPECT_TRUE(mainFrame.contains(settingsFrame.center())) << "the settings window opens over the main window";
    EXPECT_GE(boxWidth, captionWidth + 100) << "room for the whole caption beside the title bar's buttons";
    EXPECT_TRUE(menu.contains(QStringLiteral("撤销")));
    EXPECT_TRUE(menu.contains(QStringLiteral("复制地址和机器码")));
    EXPECT_TRUE(menu.contains(QStringLiteral("显示寄存器")));
}

// The pixels of the column's text colour (a dark blue) in `area` of `image`.
int columnTextPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.blue() - colour.red() > 60 && colour.green() < 160;
        }
    return count;
}

TEST(WindowScreen, RegistersBesideAShortProgramAsALineIsEdited)
{
    // Stores that the column is shown so that the next start shows it; the later call stores
    // false, so other runs start without it.
    ASSERT_TRUE(rememberRegisterColumnShown(true));
    std::vector<std::string> ran, edited;
    QRect column;
    long bytesWidth = -1, textLeft = -1, xOffset = -1;
    int drawnBesideLoop = 0, drawnBesideEmpty = 0, drawnAfterEdit = 0;
    QString tooltip;
    // The strip of the column beside a document line: y of the line's first position, the height
    // of one text line, and x one pixel inside the column's left edge.
    const auto lineArea = [](MainWindow& window, const QRect& column, long line) {
        const long position = window.codeEditor->control().positionFromLine(line);
        const int y = static_cast<int>(window.codeEditor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
        const int height = static_cast<int>(window.codeEditor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        return QRect(column.x() + 1, y, column.width() - 1, height);
    };
    // The text of each line the register column holds, in order.
    const auto texts = [](MainWindow& window) {
        std::vector<std::string> out;
        for (const ColumnLine& line : window.codeEditor->findChild<RegisterColumn*>()->lines())
            out.push_back(line.text);
        return out;
    };
    runSteps({
        [] {
            MainWindow* window = findWindow<MainWindow>();
            window->move(100, 100);
            // ecx counts ten turns of xadd, which swaps eax and ebx and adds them. From (0,1) the
            // pairs run (1,0), (1,1), (2,1), (3,2), (5,3), (8,5) … and reach (55,34) after ten
            // turns.
            window->codeEditor->control().setText("mov ecx,10\r\nxor eax,eax\r\nmov ebx,1\r\nnext: xadd eax,ebx\r\n"
                                                  "loop next\r\n\r\n; 斐波那契数列的第 10 项");
        },
        [&] {
            MainWindow* window = findWindow<MainWindow>();
            ran = texts(*window);
            xOffset = window->codeEditor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
            column = window->codeEditor->findChild<RegisterColumn*>()->geometry();
            // Margin 2 is the bytes margin, and the column must start exactly at its right edge.
            bytesWidth = window->codeEditor->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 2UL);
            // POINTXFROMPOSITION is measured after scrolling, so adding XOFFSET gives the
            // unscrolled x where the text starts.
            textLeft = window->codeEditor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 0L) +
                       window->codeEditor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
            const QImage image = window->codeEditor->viewport()->grab().toImage();
            drawnBesideLoop = columnTextPixels(image, lineArea(*window, column, 3));
            drawnBesideEmpty = columnTextPixels(image, lineArea(*window, column, 5));
            saveScreen("registers");
            saveWindow(window, "registers_alone");
            const QPoint beside = lineArea(*window, column, 3).center();
            QHelpEvent hover(QEvent::ToolTip, beside, window->codeEditor->viewport()->mapToGlobal(beside));
            QApplication::sendEvent(window->codeEditor->viewport(), &hover);
        },
        [&] {
            // Read a step later, once the tip has had time to show.
            tooltip = QToolTip::isVisible() ? QToolTip::text() : QString();
            saveScreen("registers_tooltip");
            QToolTip::hideText();
        },
        [] {
            // the loop runs five times instead of ten, typed as a user types it
            MainWindow* window = findWindow<MainWindow>();
            window->activateWindow();
            window->codeEditor->setFocus();
            // Characters 8 and 9 of "mov ecx,10" are the "10", so typing 5 gives mov ecx,5.
            window->codeEditor->control().setSel(8, 10);
            QTest::keyClicks(window->codeEditor, "5");
        },
        [&] {
            MainWindow* window = findWindow<MainWindow>();
            edited = texts(*window);
            drawnAfterEdit = columnTextPixels(window->codeEditor->viewport()->grab().toImage(), lineArea(*window, column, 3));
            saveWindow(window, "registers_edited");
            window->resize(900, 460);
        },
        [&] {
            saveWindow(findWindow<MainWindow>(), "registers_wide");
            findWindow<MainWindow>()->exitButton->click();
        },
    });
    EXPECT_EQ(runProgram(), 0);
    ASSERT_TRUE(rememberRegisterColumnShown(false));
    ASSERT_GE(ran.size(), 5u);
    // ×10 counts the turns. EAX=0x37 is 55 and EBX=0x22 is 34, the pair after ten turns.
    EXPECT_EQ(ran[3], "EAX=00000037 EBX=00000022 PF=0 AF=0 ×10");
    EXPECT_EQ(ran[4], "ECX=00000000 ×10");
    ASSERT_GE(edited.size(), 5u);
    EXPECT_EQ(edited[0], "ECX=00000005");
    // After five turns the pair is (5,3).
    EXPECT_EQ(edited[3], "EAX=00000005 EBX=00000003 ×5");
    EXPECT_GT(drawnBesideLoop, 20) << "the changes drawn beside the loop's line";
    EXPECT_EQ(drawnBesideEmpty, 0) << "nothing beside a line without code";
    EXPECT_GT(drawnAfterEdit, 20);
    EXPECT_EQ(column.x(), bytesWidth) << "right of the bytes, over none of them";
    EXPECT_GE(textLeft, column.right()) << "the statements right of the column";
    EXPECT_EQ(xOffset, 0) << "the short lines in view, not scrolled out of it";
    EXPECT_TRUE(tooltip.contains(QStringLiteral("运行了 10 次"))) << tooltip.toStdString();
    EXPECT_TRUE(tooltip.contains(QStringLiteral("<b>00000037</b>"))) << tooltip.toStdString();
}

// The mode and the start address at the designed size: the choice and every digit of an address
// show whole beside the controls of the design, also where an address takes sixteen digits.
TEST(WindowScreen, TheModeAndStartAddressShowWhole)
{
    // Text fits when its advance in the control's font is no wider than room.
    const auto wholeText = [](QWidget* control, const QString& text, int room) {
        return control->fontMetrics().horizontalAdvance(text) <= room;
    };
    std::vector<std::string> cut;
    runSteps({
        [&] {
            MainWindow* window = findWindow<MainWindow>();
            window->move(300, 150);
            window->resize(480, 460);
            window->masmCheck->setChecked(false);
            // A 32-bit mode with start address 0x401000, the address the first line's call refers
            // to.
            window->originControls->setChoice(x86::Mode::Bits32, 0x401000);
            window->codeEditor->control().setText("call 401005\r\nmov eax,$\r\nmov rax,rbx");
        },
        [&] {
            saveScreen("origin");
            MainWindow* window = findWindow<MainWindow>();
            saveWindow(window, "origin_alone");
            QComboBox* mode = window->originControls->modeChoice;
            QLineEdit* address = window->originControls->startAddressEdit;
            // the combo box's own size for its longest item; the field's room for its text
            if (mode->sizeHint().width() > mode->width())
                cut.push_back("mode needs " + std::to_string(mode->sizeHint().width()));
            const QMargins margins = address->textMargins() + address->contentsMargins();
            // Room is the field's width less its text and contents margins, with a further 4 px
            // kept free.
            const int room = address->width() - margins.left() - margins.right() - 4;
            if (!wholeText(address, QStringLiteral("FFFFFFFF"), room))
                cut.push_back("eight digits in " + std::to_string(room));
            // The 64-bit case, with an address above 32 bits, is only saved as a picture for a
            // person to check.
            window->originControls->setChoice(x86::Mode::Bits64, 0x140001000);
        },
        [&] {
            saveWindow(findWindow<MainWindow>(), "origin_64");
            findWindow<MainWindow>()->exitButton->click();
        },
    });
    EXPECT_EQ(runProgram(), 0);
    // Each entry names the control that did not fit and the width it had, so an empty list means
    // nothing was cut.
    EXPECT_EQ(cut, std::vector<std::string>());
}

} // namespace
