// The column of registers beside the editor: what each line changed the last time it ran, as the
// user types, nothing beside a rejected or unreached line, the reason where the run stopped, and
// every register before and after on hover.
#include "app/register_column.h"
#include "app/statement_margin.h"
#include "assemble/program_assembler.h"
#include "editor/code_editor.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

// Ten rounds of xadd, starting from EAX=0 and EBX=1, step through successive sums. After the fifth
// round EAX=5 and EBX=3. After the tenth, EAX=0x37 (55) and EBX=0x22 (34), as the expectations
// below require.
const char* const kLoop = "mov ecx,10\r\nxor eax,eax\r\nmov ebx,1\r\nnext: xadd eax,ebx\r\nloop next";

// Flattens the column into strings so a whole column compares in one expectation. Lines where the
// run stopped are prefixed, so a stop and an ordinary change with the same text can't be mistaken
// for each other.
std::vector<std::string> textsOf(const std::vector<ColumnLine>& lines)
{
    std::vector<std::string> texts;
    for (const ColumnLine& line : lines)
        texts.push_back(line.stopped ? "stopped: " + line.text : line.text);
    return texts;
}

TEST(RegisterColumnText, ChangesRunsAndWhereTheRunStopped)
{
    // An empty entry is a line with nothing beside it. In the second case the rejected line is
    // empty but the run goes on to ret, which moves ESP up by four to 7FF00000; nop after ret is
    // never reached. In the third case the fault stops the run, so the last line stays empty.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a loop", kLoop,
         {"ECX=0000000A", "PF=1 ZF=1", "EBX=00000001", "EAX=00000037 EBX=00000022 PF=0 AF=0 ×10", "ECX=00000000 ×10"}},
        {"a rejected and an unreached line", "mov eax,1\r\nmov eax,\r\nret\r\nnop\r\n; end",
         {"EAX=00000001", "", "ESP=7FF00000", "", ""}},
        {"a fault", "mov eax,1\r\nmov eax,ds:[10000000h]\r\nmov eax,2", {"EAX=00000001", "stopped: 读了无法访问的地址 10000000", ""}},
    };
    // Each text is listed in the MASM dialect and run over the same editor lines, so the column
    // has one entry per editor line.
    for (const auto& c : cases) {
        const std::vector<ListedLine> listing = listEditorText(c.text, StatementFlavour::Masm);
        const RunOutcome outcome = runStatements(listing, editorLines(c.text));
        EXPECT_EQ(textsOf(registerColumnLines(listing, outcome)), c.lines) << c.name;
    }

    // The tooltip for the xadd line shows its last run. EAX went from 0x22 to 0x37 and is bolded
    // as changed. ECX reads 1 before and after, because the loop on the next line is what lowers
    // it to zero.
    const std::vector<ListedLine> listing = listEditorText(kLoop, StatementFlavour::Masm);
    const RunOutcome outcome = runStatements(listing, editorLines(kLoop));
    const std::string tip = registerColumnTooltip(outcome, 3);
    EXPECT_NE(tip.find("运行了 10 次"), std::string::npos) << tip;
    EXPECT_NE(tip.find("<tr><td>EAX</td><td>00000022</td><td><b>00000037</b></td></tr>"), std::string::npos) << tip;
    EXPECT_NE(tip.find("<tr><td>ECX</td><td>00000001</td><td>00000001</td></tr>"), std::string::npos) << tip;
    EXPECT_NE(tip.find("<tr><td>ZF</td><td>0</td><td>0</td></tr>"), std::string::npos) << tip;

    // Run from the start address 0x7FE00100 instead, nothing executes and the first line carries
    // the stop reason.
    const RunOutcome notRun = runStatements(listing, editorLines(kLoop), 0x7FE00100);
    EXPECT_EQ(textsOf(registerColumnLines(listing, notRun))[0], "stopped: 起始地址 7FE00100 处放不下这段代码和它的栈");
}

TEST(RegisterColumnText, TheStoppedLinesTooltipHasTheWholeMessage)
{
    // push 1 moves ESP down by four to 7FEFFFF8 before the second line faults.
    const char* text = "push 1\r\nmov eax,ds:[10000000h]";
    const std::vector<ListedLine> listing = listEditorText(text, StatementFlavour::Masm);
    const RunOutcome outcome = runStatements(listing, editorLines(text));
    // The faulting line's tooltip opens with the whole message, numbering lines from one. Its
    // table holds one value per register, since the line never finished. A line past the end of
    // the text has no tooltip.
    const std::string tip = registerColumnTooltip(outcome, 1);
    EXPECT_EQ(tip.rfind("<p>第 2 行读了无法访问的地址 10000000</p>", 0), 0u) << tip;
    EXPECT_NE(tip.find("<tr><td>ESP</td><td>7FEFFFF8</td></tr>"), std::string::npos) << tip;
    EXPECT_EQ(registerColumnTooltip(outcome, 5), "");
}

// A shown editor as the window has it after start-up: 464 pixels wide, UTF-8, MASM checked, the
// column shown.
class ColumnTest : public testing::Test {
protected:
    // The check box is checked before the margin is made, so listing is in MASM from the start.
    // The column is built on the margin, so it comes second.
    ColumnTest()
    {
        editor.resize(464, 220);
        editor.show();
        editor.control().setCodePage(65001);
        masmCheck.setChecked(true);
        margin = new StatementMargin(editor, masmCheck);
        column = new RegisterColumn(editor, *margin);
        column->setShown(true);
    }

    // Listing and running can finish after the event loop returns. This polls pending() up to 500
    // times, 10 ms apart (about five seconds), and fails the test if the column is still busy.
    void settle()
    {
        QCoreApplication::processEvents();
        for (int i = 0; i < 500 && column->pending(); ++i)
            QTest::qWait(10);
        ASSERT_FALSE(column->pending());
    }
    void setText(const char* text)
    {
        editor.control().setText(text);
        settle();
    }
    // Returns "(none)" when the column holds fewer lines than asked for, instead of indexing past
    // the end, so a short column shows plainly in a failed expectation.
    std::string lineText(std::size_t line) const
    {
        return line < column->lines().size() ? column->lines()[line].text : std::string("(none)");
    }
    // Four pixels into the column and below the line's top, where the mouse would rest over that
    // line's entry.
    QPoint besideLine(long line)
    {
        const long position = editor.control().positionFromLine(line);
        const int y = static_cast<int>(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
        return {column->x() + 4, y + 4};
    }

    CodeEditor editor;
    QCheckBox masmCheck;
    StatementMargin* margin;
    RegisterColumn* column;
};

} // namespace

TEST_F(ColumnTest, FollowsTheTypingLineByLine)
{
    setText(kLoop);
    EXPECT_EQ(lineText(3), "EAX=00000037 EBX=00000022 PF=0 AF=0 ×10");
    EXPECT_EQ(lineText(4), "ECX=00000000 ×10");

    // ten times becomes five
    editor.control().setSel(0, static_cast<long>(std::string_view("mov ecx,10").size()));
    // Replacing 10 with 5 runs the loop five times, leaving EAX=5 and EBX=3 as traced above.
    QTest::keyClicks(&editor, "mov ecx,5");
    settle();
    EXPECT_EQ(lineText(0), "ECX=00000005");
    EXPECT_EQ(lineText(3), "EAX=00000005 EBX=00000003 ×5");

    // the line being typed is rejected until it is whole, and shows nothing meanwhile
    editor.control().gotoPos(editor.control().getLength());
    // The new line "add eax," is incomplete, so it is rejected and empty while the lines above
    // keep their results. Completed to "add eax,100", it adds 100 to the 5 the loop left, giving
    // 0x69.
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "add eax,");
    settle();
    EXPECT_EQ(lineText(5), "");
    EXPECT_EQ(lineText(4), "ECX=00000000 ×5") << "the lines before it ran as before";
    QTest::keyClicks(&editor, "100");
    settle();
    EXPECT_EQ(lineText(5), "EAX=00000069");
}

TEST_F(ColumnTest, WhereTheRunStoppedAndHover)
{
    setText("mov eax,1\r\nmov eax,ds:[10000000h]\r\nmov eax,2");
    ASSERT_EQ(column->lines().size(), 3u);
    EXPECT_FALSE(column->lines()[0].stopped);
    EXPECT_TRUE(column->lines()[1].stopped);
    EXPECT_EQ(lineText(1), "读了无法访问的地址 10000000");
    EXPECT_EQ(lineText(2), "") << "not reached";

    EXPECT_NE(column->tooltipAt(besideLine(0)).find("运行了 1 次"), std::string::npos);
    EXPECT_NE(column->tooltipAt(besideLine(1)).find("第 2 行读了无法访问的地址"), std::string::npos);
    EXPECT_EQ(column->tooltipAt(besideLine(2)), "");
    EXPECT_EQ(column->tooltipAt(QPoint(2, besideLine(0).y())), "") << "over the margin of bytes";
}

TEST_F(ColumnTest, SystemCallsStopOrAreSkipped)
{
    // With EAX=8, the int 80h stops the run by default. When system calls are skipped, that line
    // shows EAX cleared to zero and inc then makes it 1.
    setText("mov eax,8\r\nint 80h\r\ninc eax");
    EXPECT_TRUE(column->lines()[1].stopped);
    EXPECT_EQ(lineText(2), "");
    column->setSystemCalls(SystemCalls::Skip);
    settle();
    EXPECT_EQ(lineText(1), "EAX=00000000");
    EXPECT_EQ(lineText(2), "EAX=00000001");
}

TEST_F(ColumnTest, RunsAtTheStartAddressIn32BitsOnly)
{
    // call is five bytes at 0x401000, so the address it pushes, and pop eax takes, is 0x401005.
    // The pop also puts ESP back up by four to 7FEFFFFC.
    margin->setOrigin(x86::CodeOrigin{x86::Mode::Bits32, 0x401000});
    setText("call next\r\nnext: pop eax");
    EXPECT_EQ(lineText(1), "EAX=00401005 ESP=7FEFFFFC") << "the return address the call pushed, where the code lies";
    // A 16-bit origin is not run at all: the first line is stopped with the reason and nothing
    // else runs.
    margin->setOrigin(x86::CodeOrigin{x86::Mode::Bits16, 0x100});
    settle();
    ASSERT_FALSE(column->lines().empty());
    EXPECT_TRUE(column->lines()[0].stopped);
    EXPECT_EQ(lineText(0), "只运行 32 位代码");
}

TEST_F(ColumnTest, RunsWithTheMarginHiddenAndKeepsTheStatementsRoom)
{
    // The pixel width of forty 'M' characters in the default style, the room for statements that
    // the layout is measured against.
    const long columns = editor.SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<unsigned long>(Sci::STYLE_DEFAULT),
                                              std::string(40, 'M').c_str());
    const auto margins = [&] {
        return editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL) + editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 3UL);
    };
    setText(kLoop);
    // The column takes margin 3 and sits just right of margin 2, the bytes.
    EXPECT_EQ(column->x(), editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL)) << "right of the bytes";
    EXPECT_EQ(column->width(), editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 3UL));
    // the designed window has no room for 40 columns beside both: the bytes give way first
    EXPECT_EQ(margin->bytesShown(), 1u);
    // At 464 pixels the bytes margin falls to one byte so the statements keep 24 columns, six
    // tenths of 40. At 900 pixels both margins widen: the column fits the loop's longest text
    // whole, and the bytes margin shows all five bytes of the longest line.
    EXPECT_LE(margins() + columns * 6 / 10, editor.viewport()->width()) << "24 columns of statements beside both";
    editor.resize(900, 220);
    QCoreApplication::processEvents();
    EXPECT_LE(margins() + columns, editor.viewport()->width()) << "40 columns in a wider editor";
    EXPECT_GT(column->width(), column->fontMetrics().horizontalAdvance(QStringLiteral("EAX=00000037 EBX=00000022 PF=0 AF=0 ×10")))
        << "the loop's line whole";
    EXPECT_EQ(margin->bytesShown(), 5u) << "every byte of the longest line";
    editor.resize(464, 220);
    QCoreApplication::processEvents();

    // With the bytes margin hidden, the column moves to x=0 and still runs.
    margin->setShown(false);
    setText("mov eax,3");
    EXPECT_EQ(column->x(), 0);
    EXPECT_EQ(lineText(0), "EAX=00000003");

    // Hiding the column too sets margin 3 to zero width and clears both line lists.
    column->setShown(false);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 3UL), 0);
    EXPECT_FALSE(column->isVisible());
    EXPECT_TRUE(column->lines().empty());
    EXPECT_TRUE(margin->lines().empty()) << "nobody wants the listing any more";
}

TEST(RegisterColumnSetting, OffUntilTheUserTurnsItOn)
{
    // Each run starts from an empty folder of its own, so settings left by an earlier run can't
    // turn the defaults on.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "column-setting";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    useProgramFolder(folder);
    EXPECT_FALSE(registerColumnShown());
    EXPECT_FALSE(systemCallsSkipped());
    ASSERT_TRUE(rememberRegisterColumnShown(true));
    ASSERT_TRUE(rememberSystemCallsSkipped(true));
    EXPECT_TRUE(registerColumnShown());
    EXPECT_TRUE(systemCallsSkipped());
    EXPECT_TRUE(statementMarginShown()) << "the margin's own choice untouched";
    {
        CodeEditor editor;
        QCheckBox masmCheck;
        StatementMargin& margin = attachStatementMargin(editor, masmCheck);
        const RegisterColumn& column = attachRegisterColumn(editor, margin);
        EXPECT_TRUE(column.shown());
        EXPECT_EQ(column.systemCalls(), SystemCalls::Skip);
    }
    // Turned off again, the choice reads back as off. The folder is removed at the end.
    ASSERT_TRUE(rememberRegisterColumnShown(false));
    EXPECT_FALSE(registerColumnShown());
    std::filesystem::remove_all(folder);
}
