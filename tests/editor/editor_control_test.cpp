/*
 * Tests the assembly editor widget and the calls made on its control. Keys and input-method
 * commits reach the document, the editor raises charAdded with the added text, and the fixture's
 * handler records that text and passes it to completeBracket, which adds or types over a closing
 * bracket. The cases cover CR LF line counting, bracket completion and its undo, how text is
 * encoded in the document and in the event, and out-of-range positions and lengths. The display
 * settings are checked last.
 */
#include "editor/closing_bracket.h"
#include "editor/code_editor.h"
#include "editor/editor_handlers.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A shown editor in UTF-8 mode, as it is after start-up, with the bracket completion wired as in
// the main window and every added text recorded.
class EditorTest : public testing::Test {
protected:
    EditorTest()
    {
        editor.resize(400, 200);
        editor.show();
        ed().setCodePage(65001);
        QObject::connect(&editor, &CodeEditor::charAdded, [this](const std::string& text) {
            added.push_back(text);
            completeBracket(ed(), text);
        });
    }
    EditorControl& ed() { return editor.control(); }
    // Reads the whole document by asking getText for getLength characters.
    std::string text() { return ed().getText(ed().getLength()); }

    CodeEditor editor;
    std::vector<std::string> added;
};

// One line shows [Null] instead of a count; two or more show the number itself.
TEST(LineCountCaption, NullForOneLineElseTheCount)
{
    EXPECT_EQ(lineCountCaption(1), QStringLiteral("汇编语句行数:[Null]"));
    EXPECT_EQ(lineCountCaption(2), QStringLiteral("汇编语句行数:[2]"));
    EXPECT_EQ(lineCountCaption(3), QStringLiteral("汇编语句行数:[3]"));
}

// An empty document already counts one line, and a trailing CR LF opens another, so
// "nop\r\nret\r\n" counts 3.
TEST_F(EditorTest, LineCountFollowsCrLfLines)
{
    EXPECT_EQ(ed().getLineCount(), 1);
    ed().setText("nop");
    EXPECT_EQ(ed().getLineCount(), 1);
    ed().setText("nop\r\nret");
    EXPECT_EQ(ed().getLineCount(), 2);
    ed().setText("nop\r\nret\r\n");
    EXPECT_EQ(ed().getLineCount(), 3);
}

// Each character of typed is sent as one key: '\x01' as End, '\r' as Return, and '\n' is skipped,
// so "\r\n" in typed is a single Enter.
struct TypingCase {
    const char* name;
    const char* text;   // the document before typing
    long caret;         // where the caret stands in it
    const char* typed;  // the keys, one character each
    const char* result;
    long caretAfter;
};

// In TypedOverByHabit, "[" adds "[]" and "ebp+8" goes between the brackets. The "]" then steps
// over the added bracket, and Enter adds CR LF, giving 15 + 2 = 17. In
// UsersOwnBracketAfterTheCaretMoved, End moves the caret past the added "]", so the next "]" is
// inserted, not typed over.
TEST_F(EditorTest, ClosingBracket)
{
    const TypingCase cases[] = {
        {"AtTheEnd", "", 0, "mov eax,[", "mov eax,[]", 9},
        {"AtTheEndOfALineAboveAnother", "mov eax,\r\nnop", 8, "[", "mov eax,[]\r\nnop", 9},
        {"InTheMiddleOfALine", "mov eax,ebx\r\nnop", 8, "[", "mov eax,[]ebx\r\nnop", 9},
        {"TypedOverByHabit", "nop\r\nint 3", 0, "mov eax,[ebp+8]\r\n", "mov eax,[ebp+8]\r\nnop\r\nint 3", 17},
        {"TypedOverRightAway", "", 0, "[]", "[]", 2},
        {"NestedPairs", "", 0, "[[]]", "[[]]", 4},
        {"OnlyOnceOverTheSameBracket", "", 0, "[ebx]]", "[ebx]]", 6},
        {"BeforeAUsersOwnBracket", "mov eax,[ebx]", 12, "]", "mov eax,[ebx]]", 13},
        {"UsersOwnBracketAfterTheCaretMoved", "", 0, "[ebx\x01]", "[ebx]]", 6},
    };
    for (const auto& c : cases) {
        ed().setText(c.text);
        ed().gotoPos(c.caret);
        for (const char* key = c.typed; *key; ++key) {
            if (*key == '\x01')  // stands for the End key
                QTest::keyClick(&editor, Qt::Key_End);
            else if (*key == '\r')
                QTest::keyClick(&editor, Qt::Key_Return);
            else if (*key != '\n')
                QTest::keyClicks(&editor, QString(QLatin1Char(*key)));
        }
        EXPECT_EQ(text(), c.result) << c.name;
        EXPECT_EQ(ed().getCurrentPos(), c.caretAfter) << c.name;
    }
}

TEST_F(EditorTest, OneUndoRemovesTheBracketPair)
{
    QTest::keyClicks(&editor, "mov eax,");
    QTest::keyClicks(&editor, "[");
    EXPECT_EQ(text(), "mov eax,[]");
    // The "[" and the "]" added after it are undone together.
    editor.undo();
    EXPECT_EQ(text(), "mov eax,");

    // what is typed between the brackets is a step of its own, as typing is
    QTest::keyClicks(&editor, "[ebx]");
    EXPECT_EQ(text(), "mov eax,[ebx]");
    // The typed "]" stepped over the added one and added nothing, so this undo takes back only
    // "ebx".
    editor.undo();
    EXPECT_EQ(text(), "mov eax,[]");
}

TEST_F(EditorTest, InputMethodBracketsCompleteAndTypeOver)
{
    // Commits go through charAdded as keys do: "[" gets its pair, the final "]" types over it, and
    // the caret ends just after it at 5.
    for (const char* committed : {"[", "e", "b", "x", "]"}) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(committed));
        QApplication::sendEvent(&editor, &event);
    }
    EXPECT_EQ(text(), "[ebx]");
    EXPECT_EQ(ed().getCurrentPos(), 5);
}

TEST_F(EditorTest, EnterAddsCrLfAndRaisesTwoEvents)
{
    // Return writes CR LF and raises charAdded once per character.
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(text(), "\r\n");
    EXPECT_EQ(added, (std::vector<std::string>{"\r", "\n"}));
}

TEST_F(EditorTest, ChineseIsUtf8InTheDocumentAndGbkInTheEvent)
{
    // A key event carrying only text: the document stores three bytes for the character while the
    // event carries two.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("汇"));
    QApplication::sendEvent(&editor, &press);
    EXPECT_EQ(text(), "汇");
    EXPECT_EQ(text().size(), 3u);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], "\xBB\xE3");
}

TEST_F(EditorTest, InputMethodCommits)
{
    QInputMethodEvent word;
    word.setCommitString(QStringLiteral("汇编"));
    QApplication::sendEvent(&editor, &word);
    QInputMethodEvent bracket;
    bracket.setCommitString(QStringLiteral("【"));
    QApplication::sendEvent(&editor, &bracket);

    EXPECT_EQ(text(), "汇编【");  // a full-width bracket gets no closing one
    // Each commit raises one event with its whole committed string.
    EXPECT_EQ(added, (std::vector<std::string>{"\xBB\xE3\xB1\xE0", "\xA1\xBE"}));
}

TEST_F(EditorTest, NegativeLinesAndPositionsStayAway)
{
    ed().setText("nop\r\nret");
    ed().gotoPos(2);
    ed().gotoPos(-1);
    EXPECT_EQ(ed().getCurrentPos(), 2);
    EXPECT_EQ(ed().getLine(-1), "");
    EXPECT_EQ(ed().lineLength(-1), 0);
    EXPECT_EQ(ed().positionFromLine(-1), 0);
    EXPECT_EQ(ed().lineFromPosition(-5), 0);
    // The negative anchor is not taken as a position: the selection starts at the caret, 2.
    ed().setSel(-1, 3);
    EXPECT_EQ(ed().getSelection().start, 2);
    // A line's text includes its CR LF, and the last line has none.
    EXPECT_EQ(ed().getLine(0), "nop\r\n");
    EXPECT_EQ(ed().getLine(1), "ret");
}

TEST_F(EditorTest, AddTextLengthRules)
{
    // A length of -1 adds the whole string, 10 stops at the string's end, -2 adds nothing and 1
    // adds only "f". The caret stays after the last added text, at 6.
    ed().addText("abc", -1);
    ed().addText("de", 10);
    ed().addText("zz", -2);
    ed().addText("fgh", 1);
    EXPECT_EQ(text(), "abcdef");
    EXPECT_EQ(ed().getCurrentPos(), 6);
}

TEST_F(EditorTest, DesignSettings)
{
    EXPECT_EQ(ed().getEolMode(), 0);  // CR LF
    // Wrapping is off, there is no horizontal scroll bar, the caret blinks every 500 ms and the
    // caret line is not highlighted.
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), 0);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETHSCROLLBAR), 0);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCARETPERIOD), 500);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE), 0);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEBACK), 0x00FFFF);
}

} // namespace
