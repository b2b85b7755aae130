// The margin beside the editor: each line's offset and bytes as the user types, in the checked
// engine's dialect, rejected statements underlined with their reason, the line being typed left
// unmarked, and the listing of a disassemble at once.
#include "editor/code_editor.h"
#include "app/margin_text.h"
#include "app/statement_margin.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;
using Kind = ListedLine::Kind;

TEST(MarginText, OffsetBytesAndMarks)
{
    // The label has an offset but no bytes. longOne has seven bytes, more than the three the cases
    // below make room for.
    const ListedLine code{Kind::Placed, 0x1A, {0x8B, 0x45, 0x08}, {}};
    const ListedLine label{Kind::Placed, 0x20, {}, {}};
    const ListedLine longOne{Kind::Placed, 0, {0xC7, 0x45, 0xFC, 0x78, 0x56, 0x34, 0x12}, {}};
    const ListedLine rejected{Kind::Rejected, 0x1F, {}, "column 9: expected an expression"};
    // With room for three bytes, seven are cut to two plus the cut mark. A rejected line shows "?"
    // only when marked, which the editor does once the caret leaves it. A default line shows
    // nothing.
    const struct {
        const ListedLine& line;
        bool marked;
        const char* text;
    } cases[] = {
        {ListedLine{}, true, ""},
        {code, true, "0000001A  8B 45 08"},
        {label, true, "00000020"},
        {longOne, true, "00000000  C7 45\xE2\x80\xA6"},
        {rejected, true, "0000001F  ?"},
        {rejected, false, "0000001F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marginText(c.line, 3, c.marked), c.text);
    // The tooltip carries every byte, or, for a rejected line, the reason in place of bytes.
    EXPECT_EQ(marginTooltip(longOne), "00000000  C7 45 FC 78 56 34 12");
    EXPECT_EQ(marginTooltip(rejected), "0000001F  column 9: expected an expression");
}

TEST(MarginText, DecodedLinesOneInstructionEach)
{
    // The four bytes decode as instructions of one, two and one bytes at offsets 0, 1 and 3. The
    // last two of the five lines asked for are blank.
    const std::vector<ListedLine> lines = decodedLines({0x55, 0x8B, 0xEC, 0xC3}, 5);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(marginText(lines[0], 8, true), "00000000  55");
    EXPECT_EQ(marginText(lines[1], 8, true), "00000001  8B EC");
    EXPECT_EQ(marginText(lines[2], 8, true), "00000003  C3");
    EXPECT_EQ(lines[3].kind, Kind::Blank);
}

// The offsets are written as addresses from the code's origin, wrapping as the mode's instruction
// pointer does, in sixteen digits where an address of the listing needs more than eight.
TEST(MarginText, AddressesFollowTheOrigin)
{
    const ListedLine code{Kind::Placed, 0x1A, {0x8B, 0x45, 0x08}, {}};
    const ListedLine rejected{Kind::Rejected, 0x1F, {}, "x"};
    // 0x401000 plus offset 0x1A gives 0x40101A. In 32 bits from 0xFFFFFFF0, the same offset
    // reaches 0x10000000A, which wraps to 0x0000000A.
    const MarginAddresses at401000{{x86::Mode::Bits32, 0x401000}, 8};
    EXPECT_EQ(marginText(code, 3, true, at401000), "0040101A  8B 45 08");
    EXPECT_EQ(marginText(rejected, 3, true, at401000), "0040101F  ?");
    EXPECT_EQ(marginTooltip(code, at401000), "0040101A  8B 45 08");
    EXPECT_EQ(marginText(code, 3, true, marginAddresses({x86::Mode::Bits32, 0xFFFFFFF0}, {code})), "0000000A  8B 45 08");

    const std::vector<ListedLine> lines{code, rejected};
    // 32-bit addresses wrap, so they stay in eight digits. In 64 bits, 0xFFFFFF00 plus 0x1F still
    // fits in eight, but 0xFFFFFFF0 plus 0x1A passes 32 bits and widens the whole listing to
    // sixteen.
    EXPECT_EQ(marginAddresses({x86::Mode::Bits32, 0xFFFFFFFF}, lines).digits, 8u);
    EXPECT_EQ(marginAddresses({x86::Mode::Bits64, 0xFFFFFF00}, lines).digits, 8u);
    EXPECT_EQ(marginAddresses({x86::Mode::Bits64, 0xFFFFFFF0}, lines).digits, 16u) << "the last lines pass 32 bits";
    const MarginAddresses wide = marginAddresses({x86::Mode::Bits64, 0x140001000}, lines);
    EXPECT_EQ(wide.digits, 16u);
    EXPECT_EQ(marginText(code, 3, true, wide), "000000014000101A  8B 45 08");
    EXPECT_EQ(marginText(rejected, 3, true, wide), "000000014000101F  ?");
    // a bad byte is marked where its digits are, after the wider address
    BadBytes bad;
    bad.set(0x45);
    // One style per character: the sixteen digits, two spaces and "8B " are plain, the digits of
    // 45 take the bad style, and the space and 08 are plain.
    EXPECT_EQ(marginStyles(code, 3, true, bad, '.', 'r', wide), std::string(16 + 2 + 3, '.') + "rr" + "...");
    // Each line pads its bytes to the width of the longest line's bytes and then adds the
    // statement. A rejected line adds its reason after the statement as an assembler comment.
    EXPECT_EQ(listingText(lines, {"mov eax,[ebp+8]", "mov eax,["}, wide),
              "000000014000101A  8B 45 08  mov eax,[ebp+8]\n"
              "000000014000101F  ?         mov eax,[    ; x\n");
    // after a disassemble, each instruction decoded where it is
    const std::vector<ListedLine> decoded = decodedLines({0xE8, 0x00, 0x00, 0x00, 0x00, 0xC3}, 3, {x86::Mode::Bits32, 0x401000});
    EXPECT_EQ(marginText(decoded[1], 8, true, marginAddresses({x86::Mode::Bits32, 0x401000}, decoded)), "00401005  C3");
}

// A shown editor as the window has it after start-up: 464 pixels wide, UTF-8, MASM checked.
class MarginTest : public testing::Test {
protected:
    MarginTest()
    {
        editor.resize(464, 220);
        editor.show();
        editor.control().setCodePage(65001);
        masmCheck.setChecked(true);
        margin = new StatementMargin(editor, masmCheck);
    }

    // Asked with a null buffer, SCI_MARGINGETTEXT returns the length. The second call fills a
    // string of that size.
    std::string marginTextOf(long line)
    {
        const long length = editor.SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line), static_cast<void*>(nullptr));
        std::string text(static_cast<size_t>(length), '\0');
        editor.SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line), static_cast<void*>(text.data()));
        return text;
    }
    // Reads indicator 9, the underline for a rejected line, at the line's first non-blank
    // character.
    bool underlined(long line)
    {
        return editor.control().indicatorValueAt(9, editor.control().getLineIndentPosition(line)) != 0;
    }
    // Where the mouse rests over the first character of `line`, or in the margin beside it.
    QPoint pointOf(long line, bool inMargin)
    {
        const long position = editor.control().getLineIndentPosition(line);
        const int x = static_cast<int>(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
        const int y = static_cast<int>(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
        // x=4 lies inside the margin, and x+2 just inside the first character of the statement.
        return {inMargin ? 4 : x + 2, y + 4};
    }
    void type(const char* keys)
    {
        // processEvents lets the margin handle the change the keys made before the test reads it.
        QTest::keyClicks(&editor, keys);
        QCoreApplication::processEvents();
    }

    CodeEditor editor;
    QCheckBox masmCheck;
    StatementMargin* margin;
};

} // namespace

TEST_F(MarginTest, FollowsTheTypingInTheCheckedEngine)
{
    // In MASM, "a:" is a label at 0 and "jmp a" jumps to itself. Blank and comment lines are
    // empty. The call is seven bytes at offset 2, which the margin cuts with the cut mark while
    // the tooltip shows them all.
    editor.control().setText("a:\r\njmp a\r\n\r\n; x\r\ncall 00401000\r\n");
    QCoreApplication::processEvents();
    const char* masm[] = {"00000000", "00000000  EB FE", "", "", "00000002  B8", ""};
    for (long line = 0; line < 6; ++line)
        EXPECT_EQ(marginTextOf(line).substr(0, std::string_view(masm[line]).size()), masm[line]) << line;
    EXPECT_TRUE(marginTextOf(4).ends_with("\xE2\x80\xA6")) << "7 bytes do not fit";
    EXPECT_EQ(margin->tooltipAt(pointOf(4, true)), "00000002  B8 00 10 40 00 FF D0");

    // The built-in engine reads "a" as 0x0A, so the two-byte jump at 0 ends at 2 and has
    // displacement 8. "a:" itself is rejected and underlined.
    masmCheck.setChecked(false); // the built-in engine knows no labels, and reads "a" as a number
    QCoreApplication::processEvents();
    EXPECT_EQ(marginTextOf(0), "00000000  ?");
    EXPECT_TRUE(underlined(0));
    EXPECT_EQ(marginTextOf(1), "00000000  EB 08");

    // The two-byte jump and the seven call bytes put the new nop at offset 9.
    editor.control().gotoPos(editor.control().getLength());
    type("nop");
    EXPECT_EQ(marginTextOf(5), "00000009  90");
}

TEST_F(MarginTest, RejectedLineMarkedOnceTheCaretLeavesIt)
{
    // While the caret is on "mov eax,", its line shows only the offset and no underline. Once
    // Return moves the caret away, the line is marked and underlined. The nop below starts at 0
    // because the rejected line has no bytes.
    type("mov eax,");
    EXPECT_EQ(marginTextOf(0), "00000000") << "the line being typed is not marked";
    EXPECT_FALSE(underlined(0));
    QTest::keyClick(&editor, Qt::Key_Return);
    type("nop");
    EXPECT_EQ(marginTextOf(0), "00000000  ?");
    EXPECT_TRUE(underlined(0));
    EXPECT_EQ(marginTextOf(1), "00000000  90") << "a rejected line takes no bytes";

    // Over the statement text of a rejected line, the tooltip is the engine's message. Over an
    // accepted line's text there is none, while its margin entry gives the bytes.
    EXPECT_EQ(margin->tooltipAt(pointOf(0, false)).rfind("error A", 0), 0u) << margin->tooltipAt(pointOf(0, false));
    EXPECT_EQ(margin->tooltipAt(pointOf(1, true)), "00000000  90");
    EXPECT_EQ(margin->tooltipAt(pointOf(1, false)), "");
}

TEST_F(MarginTest, AfterADisassembleTheListedBytesAtOnce)
{
    editor.control().setText("PUSH EBP\r\nMOV EBP,ESP\r\nRETN\r\n");
    // showMachineCodeInMargin lists the given bytes at once instead of assembling the text. The
    // event run after it must leave that listing alone, or the MASM engine would reject RETN and
    // blank the last line's bytes.
    showMachineCodeInMargin(editor, {0x55, 0x8B, 0xEC, 0xC3});
    EXPECT_EQ(marginTextOf(0), "00000000  55");
    EXPECT_EQ(marginTextOf(1), "00000001  8B EC");
    EXPECT_EQ(marginTextOf(2), "00000003  C3");
    QCoreApplication::processEvents(); // the MASM engine would reject "RETN": not listed again
    EXPECT_EQ(marginTextOf(2), "00000003  C3");
}

TEST_F(MarginTest, LeavesFortyColumnsOfStatementsInTheDesignedWidth)
{
    // Margin 2 is the bytes margin. Its width plus forty 'M' widths must fit inside the 464-pixel
    // editor's viewport.
    const long margins = editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL);
    const long columns = editor.SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<unsigned long>(Sci::STYLE_DEFAULT),
                                              std::string(40, 'M').c_str());
    EXPECT_GT(margins, 0);
    EXPECT_LE(margins + columns, editor.viewport()->width());

    // Hidden, the margin has zero width and gives no tooltip.
    margin->setShown(false);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL), 0);
    EXPECT_EQ(margin->tooltipAt(pointOf(0, true)), "");
}

TEST_F(MarginTest, LongTextListedOutsideTheWindowsThread)
{
    std::string text;
    // One line more than kSynchronousLines sends the listing to the background, so pending() is
    // still true right after the event loop runs. The test then waits up to five seconds.
    for (long i = 0; i <= StatementMargin::kSynchronousLines; ++i)
        text += "push eax\r\n";
    editor.control().setText(text);
    QCoreApplication::processEvents();
    EXPECT_TRUE(margin->pending());
    for (int i = 0; i < 500 && margin->pending(); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(margin->pending());
    ASSERT_GT(margin->lines().size(), 10000u);
    EXPECT_EQ(margin->lines()[10000].offset, 10000u);
    EXPECT_EQ(marginTextOf(0), "00000000  50");
}

TEST(StatementMarginSetting, RememberedBesideTheColours)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "margin-setting";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    useProgramFolder(folder);
    // In a fresh folder the margin defaults to shown. Remembering it hidden reads back as hidden,
    // yet no settings file is written.
    EXPECT_TRUE(statementMarginShown());
    ASSERT_TRUE(rememberStatementMarginShown(false));
    EXPECT_FALSE(statementMarginShown());
    EXPECT_FALSE(settingsFileExists()) << "a file with no colours leaves the colours at their defaults";
    ASSERT_TRUE(rememberStatementMarginShown(true));
    EXPECT_TRUE(statementMarginShown());
    std::filesystem::remove_all(folder);
}

TEST(MarginText, BadBytesTakeTheirOwnStyle)
{
    // Bytes 00 and 0A are marked bad.
    const BadBytes bad = *readBadBytes("00,0A");
    const ListedLine line{Kind::Placed, 0x1A, {0xB8, 0x00, 0x0A, 0x00, 0x00}, {}};
    // "0000001A  B8 00…": the digits of 00, not the space before it or the cut mark
    EXPECT_EQ(marginStyles(line, 3, true, bad, '.', 'r'), "..........." "..rr...");
    EXPECT_EQ(marginStyles(line, 9, true, bad, '.', 'r'), "..........." "..rr.rr.rr.rr");
    EXPECT_EQ(marginStyles(ListedLine{Kind::Placed, 0, {0x31, 0xC0}, {}}, 9, true, bad, '.', 'r'), "");
    EXPECT_EQ(marginStyles(ListedLine{Kind::Rejected, 0, {}, "x"}, 9, true, bad, '.', 'r'), "");
}

TEST(MarginText, TheListingAsTheContextMenuCopiesIt)
{
    const std::vector<ListedLine> lines = {
        {Kind::Placed, 0, {}, {}},
        {Kind::Placed, 0, {0x33, 0xC0}, {}},
        {},
        {Kind::Rejected, 2, {}, "expected ']'"},
        {Kind::Placed, 2, {0xB8, 0x00, 0x00, 0x00, 0x00}, {}},
    };
    // Bytes are padded to fourteen characters, the five bytes of the widest line, then two spaces.
    // The comment line has no offset, so it is blank across both the address and the bytes.
    EXPECT_EQ(listingText(lines, {"a:", "xor eax,eax", "; x", "mov eax,[ebx", "mov eax,0"}),
              "00000000                  a:\n"
              "00000000  33 C0           xor eax,eax\n"
              "                          ; x\n"
              "00000002  ?               mov eax,[ebx    ; expected ']'\n"
              "00000002  B8 00 00 00 00  mov eax,0\n");
}

// In a wider window the margin shows every byte of its longest line, where the designed one cuts it.
TEST_F(MarginTest, GrowsWithTheEditorToShowEveryByte)
{
    // The first line assembles to seven bytes, more than the designed width shows, so its text
    // ends in the cut mark.
    editor.control().setText("mov dword ptr [ebp-4],12345678h\r\nnop\r\n");
    QCoreApplication::processEvents();
    const unsigned designed = margin->bytesShown();
    EXPECT_LT(designed, 7u);
    EXPECT_TRUE(marginTextOf(0).ends_with("\xE2\x80\xA6"));
    const long designedWidth = editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL);

    // At 1000 pixels the count grows to the longest line's seven and no further, and the margin
    // widens. The horizontal offset stays zero, so no statement starts under the margin. Back at
    // 464 pixels, the designed count and width return.
    editor.resize(1000, 220);
    QCoreApplication::processEvents();
    EXPECT_EQ(margin->bytesShown(), 7u) << "as many as the longest line, no more";
    EXPECT_EQ(marginTextOf(0), "00000000  C7 45 FC 78 56 34 12");
    EXPECT_GT(editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL), designedWidth);
    // the statements start right of the margin, none of them under it
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETXOFFSET), 0);
    EXPECT_GE(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 0L),
              editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL));

    editor.resize(464, 220);
    QCoreApplication::processEvents();
    EXPECT_EQ(margin->bytesShown(), designed);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 2UL), designedWidth);
}

TEST_F(MarginTest, BadBytesShowInRedAsYouType)
{
    // xor eax,eax holds no 00 byte, so it gets no styles. push 0 is listed at offset 2, so
    // thirteen characters of style 40 come before the 00 digits in style 42. Clearing the bad
    // bytes removes the styles on the next event run.
    margin->setBadBytes(*readBadBytes("00"));
    editor.control().setText("xor eax,eax\r\npush 0\r\n");
    QCoreApplication::processEvents();
    const auto styles = [&](long line) {
        const long length = editor.SendScintilla(Sci::SCI_MARGINGETSTYLES, static_cast<unsigned long>(line), static_cast<void*>(nullptr));
        std::string text(static_cast<size_t>(length), '\0');
        editor.SendScintilla(Sci::SCI_MARGINGETSTYLES, static_cast<unsigned long>(line), static_cast<void*>(text.data()));
        return text;
    };
    EXPECT_EQ(styles(0), "");
    EXPECT_EQ(styles(1), std::string(13, '(') + "**") << "style 40 plain, 42 for the bad byte";
    margin->setBadBytes(BadBytes());
    QCoreApplication::processEvents();
    EXPECT_EQ(styles(1), "");
}

// The margin lists at the chosen start address, as both engines assemble there, and lists nothing
// for a mode the program does not read yet.
TEST_F(MarginTest, ListsAtTheStartAddress)
{
    // At origin 0 the jump to 0x401005 takes a five-byte form. At 0x401000 the target is three
    // past the end of a two-byte jump, giving EB 03. $ on the next line is 0x401002.
    editor.control().setText("jmp 401005h\r\nmov eax,$\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(margin->tooltipAt(pointOf(0, true)), "00000000  E9 00 10 40 00") << "placed at 0 until told otherwise";
    margin->setOrigin(x86::CodeOrigin{x86::Mode::Bits32, 0x401000});
    EXPECT_EQ(marginTextOf(0), "00401000  EB 03");
    EXPECT_EQ(margin->tooltipAt(pointOf(1, true)), "00401002  B8 02 10 40 00");
    // In the built-in engine the call at 0x401000 is five bytes and ends at its own target, so its
    // displacement is zero. The mov that follows lies at 0x401005.
    masmCheck.setChecked(false);
    editor.control().setText("call 401005\r\nmov eax,$\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(margin->tooltipAt(pointOf(0, true)), "00401000  E8 00 00 00 00");
    EXPECT_EQ(margin->tooltipAt(pointOf(1, true)), "00401005  B8 05 10 40 00");
    // With no origin, nothing is listed and the margin is empty.
    margin->setOrigin(std::nullopt);
    EXPECT_EQ(marginTextOf(0), "");
    EXPECT_TRUE(margin->lines().empty());
    // The call's five bytes from 0xFFFFFFFE reach 0x100000003, which wraps to 3 for the mov and
    // for $.
    margin->setOrigin(x86::CodeOrigin{x86::Mode::Bits32, 0xFFFFFFFE});
    EXPECT_EQ(margin->tooltipAt(pointOf(1, true)), "00000003  B8 03 00 00 00") << "the address wraps at 32 bits";
}
