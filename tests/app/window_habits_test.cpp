// What a user keeps coming back to: the work kept between runs, files, the bytes to avoid in red,
// the number rule of the checked engine, undo of a listing with its check box, the editor's menu.
#include "app/byte_marks.h"
#include "app/code_origin_choice.h"
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "app/session_state.h"
#include "app/window_files.h"
#include "editor/code_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string fileBytes(const QString& file)
{
    std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The session path lies two folders below the temporary dir, and those folders do not exist yet,
// so the first ASSERT passing means writeSession creates them.
TEST(SessionState, ReadsBackWhatWasWritten)
{
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath(QStringLiteral("state/Kodrel/session")).toStdString();
    // The cases cover CR LF text with a path holding a space, an all-empty session, and texts with
    // embedded NUL and 0xFF bytes. Each must read back equal, so the stored form cannot depend on
    // where newlines, equals signs or zero bytes fall inside the texts.
    const Session cases[] = {
        {"xor eax,eax\r\nmov eax,0", "{51,192}", 5, "/home/u/a b.asm", true, false, false},
        {"", "", 0, "", false, false, false},
        {"line\nwith=signs\nbox=3\n", "55\n8B", 3, "", false, false, false}, // texts that look like its lines
        {std::string("\0\x01\xFF", 3), "x", 0, "", false, false, false},
    };
    // Every case writes over the same file, so each read must see only the session just written
    // and nothing left from the one before.
    for (const Session& session : cases) {
        ASSERT_TRUE(writeSession(session, file));
        EXPECT_EQ(readSession(file), session) << session.editorText;
    }
    // a file that is not a session is ignored
    for (const char* text : {"", "Kodrel session 1\n", "Kodrel session 1\ncaret=0\nfile=\nmodified=0\neditor=5\nab\nbox=0\n\n",
                             "something else"}) {
        // Each text replaces the session file directly: an empty file, a header alone, a header
        // with fields that do not make a whole session, and unrelated text. readSession must give
        // nullopt for each rather than a partial Session.
        std::ofstream(file, std::ios::binary) << text;
        EXPECT_EQ(readSession(file), std::nullopt) << text;
    }
    // A path that does not exist also gives nullopt rather than failing.
    EXPECT_EQ(readSession(file.parent_path() / "missing"), std::nullopt);
}

TEST(SessionState, ATextOverTheLimitIsNotKeptAndTheNextStartSaysSo)
{
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath(QStringLiteral("session")).toStdString();
    // The editor text is one byte over kKeptTextLimit. The box text and caret are still set so the
    // test can see which parts survive.
    Session session{std::string(kKeptTextLimit + 1, 'a'), "{1}", 7, "", true, false, false};
    ASSERT_TRUE(writeSession(session, file));
    // A file under 100 bytes shows that the oversized text is not written at all, only noted.
    EXPECT_LT(std::filesystem::file_size(file), 100u);
    const std::optional<Session> read = readSession(file);
    ASSERT_TRUE(read);
    // In place of the text the reader sets editorTooLong and leaves editorText empty, while the
    // box text comes back unchanged.
    EXPECT_TRUE(read->editorTooLong);
    EXPECT_EQ(read->editorText, "");
    EXPECT_EQ(read->boxText, "{1}");
    // notKeptMessage turns that flag into the notice shown at the next start; a default Session
    // gives an empty string, meaning there is nothing to tell.
    EXPECT_EQ(notKeptMessage(*read), "上次退出时的汇编语句超过 16 MiB，没有保留。");
    EXPECT_EQ(notKeptMessage(Session{}), "");
    // exactly at the limit is kept
    session.editorText.resize(kKeptTextLimit);
    // Shrinking the text by one byte puts it exactly on the limit, which checks the boundary from
    // the kept side: all kKeptTextLimit bytes read back.
    ASSERT_TRUE(writeSession(session, file));
    EXPECT_EQ(readSession(file)->editorText.size(), kKeptTextLimit);
}

TEST(WindowFiles, TitleNamesTheFileAndAChangeNotSaved)
{
    const QString designed = QStringLiteral("汇编代码转换器  By:Norvane");
    // With no file and no change the designed title stands alone. A change without a file is named
    // 未命名, and a file adds its base name only, without the folders. A leading * marks a change not
    // saved.
    EXPECT_EQ(windowTitleFor(designed, QString(), false), designed);
    EXPECT_EQ(windowTitleFor(designed, QString(), true), QStringLiteral("*未命名 - ") + designed);
    EXPECT_EQ(windowTitleFor(designed, QStringLiteral("/a/b/code.asm"), false), QStringLiteral("code.asm - ") + designed);
    EXPECT_EQ(windowTitleFor(designed, QStringLiteral("/a/b/code.asm"), true), QStringLiteral("*code.asm - ") + designed);
    // withAsmSuffix adds .asm only to a name without a suffix; an existing .s suffix is left as it
    // is.
    EXPECT_EQ(withAsmSuffix(QStringLiteral("/a/code")), QStringLiteral("/a/code.asm"));
    EXPECT_EQ(withAsmSuffix(QStringLiteral("/a/code.s")), QStringLiteral("/a/code.s"));
}

TEST(ByteMarks, TheBadBytesOfEachFormTheBoxShows)
{
    // The bad bytes are 0x00 and 0x0A, given as the same comma list a user enters. The dereference
    // relies on readBadBytes accepting that list.
    const BadBytes bad = *readBadBytes("00,0A");
    // Each case gives the box text, the bytes it was read as, and the expected (start, length) of
    // each marked item. In "{51,0,10,266}" the 0 sits at 4 with length 1 and the 10 at 6 with
    // length 2. The 266 at 9 with length 3 is marked too, because the read list says it became 10.
    // In "3300\n0A" the pairs of digits without spaces give 00 at 2 and 0A at 5.
    const struct {
        const char* text;
        ByteList read;
        std::vector<std::pair<qsizetype, qsizetype>> spans;
    } cases[] = {
        {"{51,0,10,266}", {51, 0, 10, 10}, {{4, 1}, {6, 2}, {9, 3}}},
        {"{ -256 , 0x0A }", {0, 10}, {{2, 4}, {9, 4}}},
        {"33 00 0a", {0x33, 0x00, 0x0A}, {{3, 2}, {6, 2}}},
        {"3300\n0A", {0x33, 0x00, 0x0A}, {{2, 2}, {5, 2}}},
        {"\\x33\\x00", {0x33, 0x00}, {{4, 4}}},
        {"0x33, 0x0", {0x33, 0x00}, {{6, 3}}},
        {"33 C0", {0x33, 0xC0}, {}},
        // items that are not the bytes read: nothing marked rather than the wrong places
        {"b\"\\x00\"", {0x00}, {}},
        {"00 0A", {0x01}, {}},
    };
    // The spans are gathered as plain pairs so that a mismatch prints values gtest can compare and
    // show.
    for (const auto& c : cases) {
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        for (const TextSpan& span : badByteSpans(QString::fromUtf8(c.text), c.read, bad))
            spans.emplace_back(span.start, span.length);
        EXPECT_EQ(spans, c.spans) << c.text;
    }
}

// The window is shown at construction so that geometry, focus and key events behave as on screen.
// Members are built in declaration order, so objects exists before window takes it and outlives
// it.
class WindowHabitsTest : public testing::Test {
protected:
    WindowHabitsTest() { window.show(); }

    // Reads the whole document, using the control's own length as the count.
    std::string editorText()
    {
        const EditorControl& editor = window.codeEditor->control();
        return editor.getText(editor.getLength());
    }

    QTemporaryDir dir;
    ProgramObjects objects;
    MainWindow window{objects};
};

TEST_F(WindowHabitsTest, FilesOpenAndSaveAndTheTitleFollows)
{
    // The title before any file is kept so that every later title can be built from it.
    const QString designed = window.windowTitle();
    const QString file = dir.filePath(QStringLiteral("code.asm"));
    std::ofstream(QFile::encodeName(file).toStdString(), std::ios::binary) << "push ebp\r\nmov ebp,esp\r\n";
    // Text set before opening gives the undo below something to return to.
    window.codeEditor->control().setText("before");
    // openEditorFile returns an empty QString on success and a message otherwise; saveEditorFile
    // follows the same rule.
    EXPECT_EQ(window.openEditorFile(file), QString());
    EXPECT_EQ(editorText(), "push ebp\r\nmov ebp,esp\r\n");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("code.asm - ") + designed);
    window.codeEditor->undo(); // opening is one undo step
    EXPECT_EQ(editorText(), "before");
    // Redo puts the file's text back, so the typing that follows edits the opened file.
    window.codeEditor->redo();

    // Typing marks the document changed, and the title shows that with a leading *.
    QTest::keyClicks(window.codeEditor, "nop ");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("*code.asm - ") + designed);
    const QString other = dir.filePath(QStringLiteral("other.asm"));
    // Saving under another name moves the title to that name and clears the *. The saved bytes
    // equal the editor text, CR LF included.
    EXPECT_EQ(window.saveEditorFile(other), QString());
    EXPECT_EQ(fileBytes(other), editorText());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("other.asm - ") + designed);

    // failures say why and change nothing
    EXPECT_TRUE(window.openEditorFile(dir.filePath(QStringLiteral("missing.asm"))).contains(QStringLiteral("missing.asm")));
    // After the failed open the editor still belongs to other.asm.
    EXPECT_EQ(window.editorFile(), other);
    // A save into a folder that does not exist fails with the 无法保存文件： prefix, and editorFile is
    // kept.
    EXPECT_TRUE(window.saveEditorFile(dir.filePath(QStringLiteral("no/such/folder.asm"))).startsWith(QStringLiteral("无法保存文件：")));
    EXPECT_EQ(window.editorFile(), other);

    // the box: its bytes raw, or its text as it stands
    window.machineCodeBox->setText(QStringLiteral("{49,192,0}"));
    // The box's decimal items 49,192,0 are written as the raw bytes 0x31 0xC0 0x00; the explicit
    // length keeps the trailing NUL in the expected string.
    const QString raw = dir.filePath(QStringLiteral("code.bin"));
    EXPECT_EQ(window.saveBoxBytes(raw), QString());
    EXPECT_EQ(fileBytes(raw), std::string("\x31\xC0\x00", 3));
    const QString text = dir.filePath(QStringLiteral("code.txt"));
    // saveBoxText writes the text exactly as typed, braces and commas included.
    EXPECT_EQ(window.saveBoxText(text), QString());
    EXPECT_EQ(fileBytes(text), "{49,192,0}");
    window.machineCodeBox->setText(QStringLiteral("nonsense"));
    // Text that cannot be read as bytes fails saveBoxBytes, and the earlier code.bin keeps its
    // three bytes.
    EXPECT_TRUE(window.saveBoxBytes(raw).startsWith(QStringLiteral("机器码格式无法识别")));
    EXPECT_EQ(fileBytes(raw), std::string("\x31\xC0\x00", 3));
}

// Ctrl+S in the editor saves into the file the title names, with no dialog once there is one.
TEST_F(WindowHabitsTest, CtrlSSavesIntoTheFile)
{
    window.activateWindow();
    // Keys sent to an inactive window may not reach the shortcut, so the test waits until the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString file = dir.filePath(QStringLiteral("keys.asm"));
    // The first save gives the editor a file, so the later Ctrl+S needs no dialog.
    ASSERT_EQ(window.saveEditorFile(file), QString());
    window.codeEditor->setFocus();
    QTest::keyClicks(window.codeEditor, "nop");
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("*keys.asm")));
    QTest::keyClick(window.codeEditor, Qt::Key_S, Qt::ControlModifier);
    // The file holds exactly the typed text, so Ctrl+S wrote the whole document over it, and the
    // title below loses its *.
    EXPECT_EQ(fileBytes(file), "nop");
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("keys.asm")));
}

TEST_F(WindowHabitsTest, TheWorkComesBackFromItsSession)
{
    window.codeEditor->control().setText("xor eax,eax\r\nmov eax,0");
    window.codeEditor->control().gotoPos(4);
    window.machineCodeBox->setText(QStringLiteral("{51,192}"));
    // session() picks up the text, the caret moved by gotoPos and the box text, as the caret check
    // shows.
    const Session kept = window.session();
    EXPECT_EQ(kept.caret, 4);

    // A second window built on the same ProgramObjects stands in for the next start.
    MainWindow again(objects);
    again.restoreSession(kept);
    const EditorControl& editor = again.codeEditor->control();
    EXPECT_EQ(editor.getText(editor.getLength()), "xor eax,eax\r\nmov eax,0");
    EXPECT_EQ(editor.getCurrentPos(), 4);
    EXPECT_EQ(again.machineCodeBox->text(), QStringLiteral("{51,192}"));
    // Restoring must not enter the undo history, or the first undo would empty the restored text.
    EXPECT_FALSE(again.codeEditor->isUndoAvailable()) << "the start is no step to undo";
}

TEST_F(WindowHabitsTest, TheCaptionSaysHowTheCheckedEngineReadsNumbers)
{
    // The caption follows masmCheck: checked means decimal numbers, and cleared means hexadecimal.
    EXPECT_EQ(window.numberRuleLabel->text(), QStringLiteral("数字按十进制读"));
    window.masmCheck->setChecked(false);
    EXPECT_EQ(window.numberRuleLabel->text(), QStringLiteral("数字按十六进制读"));
    // whole, between the line counter and the check box
    EXPECT_LE(window.numberRuleLabel->fontMetrics().horizontalAdvance(window.numberRuleLabel->text()),
              window.numberRuleLabel->width());
    EXPECT_LE(window.lineCountLabel->geometry().right(), window.numberRuleLabel->geometry().left());
    // and the mode choice between the line counter and the caption
    const QRect mode = window.originControls->modeChoice->geometry();
    EXPECT_LT(window.lineCountLabel->geometry().right(), mode.left());
    EXPECT_LT(mode.right(), window.numberRuleLabel->geometry().left());
    EXPECT_LE(window.numberRuleLabel->geometry().right(), window.masmCheck->geometry().left());
}

// A listing checks or clears 使用MASM引擎 for its dialect; undo takes the check box back with it.
TEST_F(WindowHabitsTest, UndoOfAListingBringsBackItsCheckBox)
{
    window.codeEditor->control().setText("push 10");
    // A new window starts with masmCheck checked.
    EXPECT_TRUE(window.masmCheck->isChecked());
    window.machineCodeBox->setText(QStringLiteral("90"));
    window.disassembleButton->click(); // the built-in listing: hexadecimal numbers, the check cleared
    EXPECT_EQ(editorText(), "NOP\r\n");
    EXPECT_FALSE(window.masmCheck->isChecked());
    // One undo restores both the text and the check box, and redo applies both again.
    window.codeEditor->undo();
    EXPECT_EQ(editorText(), "push 10");
    EXPECT_TRUE(window.masmCheck->isChecked());
    window.codeEditor->redo();
    EXPECT_EQ(editorText(), "NOP\r\n");
    EXPECT_FALSE(window.masmCheck->isChecked());
}

TEST_F(WindowHabitsTest, BadBytesShowInRedInTheBox)
{
    // Only 0x00 counts as bad here.
    window.setBadBytes(*readBadBytes("00"));
    // The final 0 of "{51,192,106,0}" starts at index 12, so it is the only mark.
    window.machineCodeBox->setText(QStringLiteral("{51,192,106,0}"));
    ASSERT_EQ(window.machineCodeBox->marks().size(), 1u);
    EXPECT_EQ(window.machineCodeBox->marks()[0].start, 12);
    // In the hex form both 00 items are marked.
    window.machineCodeBox->setText(QStringLiteral("33 C0 6A 00 00"));
    EXPECT_EQ(window.machineCodeBox->marks().size(), 2u);
    // Setting an empty BadBytes clears the marks of the current text at once, without any change
    // to the box.
    window.setBadBytes(BadBytes());
    EXPECT_TRUE(window.machineCodeBox->marks().empty());
}

// The editor's menu speaks Chinese as the box's does, and copies the listing beside the margin.
TEST_F(WindowHabitsTest, TheEditorsMenu)
{
    window.codeEditor->control().setText("xor eax,eax\r\nmov eax,0");
    // Lets the work queued by setText run before the menu is asked for.
    QCoreApplication::processEvents();
    QStringList entries;
    QAction* copyListing = nullptr;
    // The menu runs its own event loop inside sendEvent, so the inspection is queued on a zero
    // timer. It then runs inside that loop while the popup is open. It records every entry,
    // triggers the copy action and closes the menu so that sendEvent returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            entries << action->text();
            if (action->text() == QStringLiteral("复制地址和机器码"))
                copyListing = action;
        }
        if (copyListing)
            copyListing->trigger();
        menu->close();
    });
    // The event goes to the viewport at (100, 5), inside the first line, because the viewport is
    // where the editor takes mouse events.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 5), window.codeEditor->mapToGlobal(QPoint(100, 5)));
    QApplication::sendEvent(window.codeEditor->viewport(), &event);
    for (const char* entry : {"撤销", "重做", "剪切", "复制", "粘贴", "删除", "全选", "复制地址和机器码", "显示地址和机器码",
                              "打开…", "保存", "另存为…"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(entry))) << entry;
    // The library's stock English entries must be gone, not shown beside the Chinese ones.
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(entries.contains(QString::fromUtf8(english))) << english;
    // Each line holds an eight-digit hex address, the bytes padded to one column and then the
    // statement. The address moves by the byte count of the line above: 33 C0 is two bytes, so mov
    // starts at 00000002. Lines end in \n here, not CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00000000  33 C0           xor eax,eax\n"
                                                                "00000002  B8 00 00 00 00  mov eax,0\n"));
}

} // namespace
