/*
 * Tests the assembly highlighter on a real, shown editor. The fixture builds the editor and runs
 * the start-up setup with no settings file. It also forwards each added character to the
 * highlighter, as the main window does. Most tests let the lexer style the whole text first, then
 * call one highlighter method and read the styles back byte by byte. The expected result is the
 * lexer's styling with only the highlighter's spans overwritten. Other tests cover the start-up
 * styles and keyword table, inserting GB2312 or locale-encoded text, Enter's auto-indent, and
 * indentation changes that keep the selection on the same text.
 */
#include "editor/code_editor.h"
#include "editor/colour_settings.h"
#include "editor/extension_keywords.h"
#include "editor/highlighter.h"
#include "editor/highlighter_setup.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <optional>
#include <string>
#include <vector>

namespace {

using Sci = QsciScintillaBase;

// Short names for the highlighter's style numbers, so that each row of the span tables below fits
// on one line.
constexpr int kRegister = kRegisterStyle;
constexpr int kInstruction = kInstructionStyle;
constexpr int kCall = kCallStyle;

// A shown editor with the highlighter set up as at start-up (no settings file), and the
// character-added event wired to the highlighter as in the main window.
class HighlighterTest : public testing::Test {
protected:
    // The editor is sized and shown before setup, so it has a real viewport with a fixed number of
    // lines on screen, which ColourVisibleLinesReachesTheShownLinesOnly measures. The last
    // argument false is the start-up case without a settings file, in which setUpHighlighter
    // writes the default colours into settings.
    HighlighterTest()
    {
        editor.resize(400, 200);
        editor.show();
        setUpHighlighter(highlighter, ed(), settings, false);
        // Typed keys reach the highlighter only through this connection, so the Enter tests depend
        // on it.
        QObject::connect(&editor, &CodeEditor::charAdded,
                         [this](const std::string& text) { highlighter.onCharAdded(text); });
    }
    EditorControl& ed() { return editor.control(); }
    std::string text() { return ed().getText(ed().getLength()); }
    // SCI_GETSTYLEAT returns the style of one byte, so positions here count UTF-8 bytes, not
    // characters.
    int styleAt(long position) { return static_cast<int>(editor.SendScintilla(Sci::SCI_GETSTYLEAT, position)); }
    // Collects one style per byte, from position 0 to the last byte; an empty document gives an
    // empty vector.
    std::vector<int> styles()
    {
        std::vector<int> result;
        for (long p = 0; p < ed().getLength(); ++p)
            result.push_back(styleAt(p));
        return result;
    }

    CodeEditor editor;
    Highlighter highlighter;
    // Filled in by setUpHighlighter in the constructor, so that
    // StartUpLeavesAnEmptyEditorWithDefaultColours can compare it afterwards.
    ColourSettings settings;  // as the program keeps them: 0 until start-up
};

// A run of bytes, given by byte offset and byte length within the line, that colourLine must give
// a single style.
struct Span {
    long start;
    long length;
    int style;
};

struct ColourCase {
    const char* line;  // UTF-8, as in the document
    std::vector<Span> spans;
};

// What colourLine adds on top of the lexer: the spans get their style, every other byte keeps the
// lexer's.
TEST_F(HighlighterTest, ColourLineStylesKeywordsAndCalls)
{
    // Offsets are byte offsets. In "数据 mov" each Chinese character takes three bytes, so with the
    // space "mov" starts at 7. In "，mov eax" the full-width comma takes three bytes, so "mov" is
    // at 3 and "eax" at 7. Cases with no spans, or with fewer spans than words, check that words
    // inside strings, comments, or after a second comma keep the lexer's style. "call foo  (1)"
    // shows that two spaces before the parenthesis stop the call style.
    const ColourCase cases[] = {
        {"MOV EAX,1", {{0, 3, kInstruction}, {4, 3, kRegister}}},
        {"mov ax,1", {{0, 3, kInstruction}, {4, 2, kInstruction}}},
        {"mov eip,esp", {{0, 3, kInstruction}, {4, 3, kRegister}, {8, 3, kRegister}}},
        {"lea r8d,[rip+r15]", {{0, 3, kInstruction}, {4, 3, kRegister}, {9, 3, kRegister}, {13, 3, kRegister}}},
        {"mov sil,r8b", {{0, 3, kInstruction}, {4, 3, kInstruction}, {8, 3, kInstruction}}},
        {"mov dword ptr [ebx],0", {{0, 3, kInstruction}, {4, 5, kInstruction}, {10, 3, kInstruction}, {15, 3, kRegister}}},
        {"call foo(1)", {{0, 4, kInstruction}, {5, 3, kCall}}},
        {"call foo (1)", {{0, 4, kInstruction}, {5, 3, kCall}}},
        {"call foo  (1)", {{0, 4, kInstruction}}},
        {"push \"eax\"", {{0, 4, kInstruction}}},
        {"push \"eax", {{0, 4, kInstruction}}},
        {"// mov eax", {}},
        {"nop ' mov eax", {{0, 3, kInstruction}}},
        {"nop /* mov eax */", {{0, 3, kInstruction}}},
        {"nop ; mov eax", {{0, 3, kInstruction}, {4, 9, kCommentStyle}}},  // the engines' comment
        {"; mov eax\r\n", {{0, 9, kCommentStyle}}},
        {"push \";\" ; x", {{0, 4, kInstruction}, {9, 3, kCommentStyle}}},
        {"mov eax,10h", {{0, 3, kInstruction}, {4, 3, kRegister}}},
        {"mov eax,1,ecx", {{0, 3, kInstruction}, {4, 3, kRegister}}},
        {"mov eax,1 ,ecx", {{0, 3, kInstruction}, {4, 3, kRegister}, {11, 3, kRegister}}},
        {"%macro", {{1, 5, kInstruction}}},
        {".data", {{0, 5, kInstruction}}},
        {".386p", {{0, 5, kInstruction}}},
        {"@data", {}},
        {"ST(0)", {{0, 2, kInstruction}}},
        {"#define x", {}},
        {"\tmov eax,1", {{1, 3, kInstruction}, {5, 3, kRegister}}},
        {"数据 mov", {{7, 3, kInstruction}}},
        {"数据mov eax", {{10, 3, kRegister}}},          // "数据mov" is one word
        {"，mov eax", {{3, 3, kInstruction}, {7, 3, kRegister}}},  // a full-width comma before
        {"mov eax ☃", {}},                              // outside GB2312: the lexer alone
        {"   ", {}},
    };
    // Each case follows the same steps: set the line, let the lexer style it, take a snapshot,
    // overlay the spans, run colourLine and compare the result with the snapshot.
    for (const ColourCase& c : cases) {
        ed().setText(c.line);
        // SCI_COLOURISE from 0 to -1 styles the whole document immediately, so the snapshot on the
        // next line holds the lexer's styles for this case rather than styles left over from the
        // previous one.
        editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
        std::vector<int> expected = styles();
        for (const Span& span : c.spans)
            for (long p = span.start; p < span.start + span.length; ++p)
                expected[static_cast<size_t>(p)] = span.style;
        highlighter.colourLine(0);
        EXPECT_EQ(styles(), expected) << c.line;
    }
}

// Wired as in the main window: the colours are put back after every repaint, when the lexer has
// styled the line again.
TEST_F(HighlighterTest, TypedStatementKeepsItsColoursAcrossRepaints)
{
    // The same connection as in the main window, so every repaint re-applies the highlighter's
    // colours on top of the lexer's restyling.
    QObject::connect(&editor, &CodeEditor::updated, [this] { highlighter.colourVisibleLines(); });
    // keyClicks types one character at a time, so each character also goes through charAdded to
    // the highlighter.
    QTest::keyClicks(&editor, "mov eax,1");
    QApplication::processEvents();
    // Forces the repaint synchronously, so the updated signal and the recolouring have already run
    // when the styles are read.
    editor.viewport()->repaint();
    EXPECT_EQ(styleAt(0), kInstruction);
    EXPECT_EQ(styleAt(4), kRegister);
    // The "1" keeps the lexer's number style, because colourLine gives no span to numbers.
    EXPECT_EQ(styleAt(8), kNumberStyle);
}

TEST_F(HighlighterTest, ColourVisibleLinesReachesTheShownLinesOnly)
{
    std::string document;
    // 500 lines are far more than a 200-pixel-high editor shows, so some lines are certainly off
    // screen.
    for (int i = 0; i < 500; ++i)
        document += "mov eax,1\r\n";
    ed().setText(document);
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    // The last visible line is the first visible line plus the number of lines on screen, minus
    // one.
    const long lastShown = ed().getFirstVisibleLine() + ed().linesOnScreen() - 1;
    highlighter.colourVisibleLines();
    EXPECT_EQ(styleAt(ed().positionFromLine(0)), kInstruction);
    EXPECT_EQ(styleAt(ed().positionFromLine(lastShown)), kInstruction);
    // The line just below the screen keeps the lexer's style, which shows that off-screen lines
    // are left alone.
    EXPECT_NE(styleAt(ed().positionFromLine(lastShown + 1)), kInstruction);
}

TEST_F(HighlighterTest, StartUpLeavesAnEmptyEditorWithDefaultColours)
{
    EXPECT_EQ(text(), "");
    // Start-up selects lexer number 3 and code page 65001, which is UTF-8 in Scintilla.
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETLEXER), 3);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETCODEPAGE), 65001);
    // Pairs of style and foreground colour for the four highlighted styles; each must also have
    // the background 0xFFFFFF.
    const std::pair<int, long> colours[] = {{kCommentStyle, 0x008000}, {kNumberStyle, 0x000080}, {kRegister, 0x0000FF}, {kInstruction, 0xFF0000}};
    for (auto [style, fore] : colours) {
        EXPECT_EQ(editor.SendScintilla(Sci::SCI_STYLEGETFORE, style), fore) << style;
        EXPECT_EQ(editor.SendScintilla(Sci::SCI_STYLEGETBACK, style), 0xFFFFFF) << style;
    }
    // the program's colours take the defaults, the caret line stays off in its default yellow
    EXPECT_EQ(settings, (ColourSettings{0xFF0000, 0x0000FF, 0x008000, 0x000080, 0x00FFFF, false}));
    // the lexer's other styles (11 is an identifier) draw like the default text
    auto fontOf = [this](unsigned long style) {
        // The buffer is zeroed, so the returned string ends at the first zero even if the font
        // name is short.
        char font[128] = {};
        editor.SendScintilla(Sci::SCI_STYLEGETFONT, style, font);
        return std::string(font);
    };
    // A sample of the lexer's other styles must use the same font and size as STYLE_DEFAULT.
    for (unsigned long style : {0UL, 10UL, 11UL, 30UL}) {
        EXPECT_EQ(fontOf(style), fontOf(Sci::STYLE_DEFAULT)) << style;
        EXPECT_EQ(editor.SendScintilla(Sci::SCI_STYLEGETSIZE, style),
                  editor.SendScintilla(Sci::SCI_STYLEGETSIZE, static_cast<unsigned long>(Sci::STYLE_DEFAULT))) << style;
    }
}

TEST_F(HighlighterTest, InsertTextTakesGb2312ElseTheLocaleCodeset)
{
    // The current LC_CTYPE locale is saved so it can be restored, because the second insertText
    // converts from the locale's codeset.
    const std::string oldLocale = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    // These are GB2312 bytes; insertText converts them to the editor's UTF-8.
    highlighter.insertText("\xCA\xFD\xBE\xDD ");  // "数据 " in GB2312
    // Conversion from GB2312 fails for these bytes, so insertText falls back to the locale's
    // codeset, which is UTF-8 here.
    highlighter.insertText("☃");                    // not GB2312, but the locale's UTF-8
    std::setlocale(LC_CTYPE, oldLocale.c_str());
    EXPECT_EQ(text(), "数据 ☃");
    // After inserting, the caret is at the end of what was inserted.
    EXPECT_EQ(ed().getCurrentPos(), ed().getLength());
}

TEST_F(HighlighterTest, AttachLeavesTheBannerOfTwoCommentLines)
{
    CodeEditor fresh;
    Highlighter other;
    // attach on a fresh editor is what writes the two-line comment banner checked below.
    other.attach(fresh.control());
    const std::string banner = fresh.control().getText(fresh.control().getLength());
    EXPECT_TRUE(banner.starts_with("//"));
    EXPECT_EQ(fresh.control().getLineCount(), 2);
    EXPECT_TRUE(fresh.control().getLine(1).starts_with("//"));
}

TEST_F(HighlighterTest, StartUpWithASettingsFileKeepsTheLoadedColours)
{
    ColourSettings loaded;
    loaded.registerColour = 0x123456;
    Highlighter other;
    // Passing true keeps the loaded colours as they are. Fields that were never set stay 0, which
    // is why the instruction colour below is 0.
    setUpHighlighter(other, ed(), loaded, true);
    EXPECT_EQ(loaded.registerColour, 0x123456);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_STYLEGETFORE, kRegister), 0x123456);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_STYLEGETFORE, kInstruction), 0);
}

TEST_F(HighlighterTest, StartUpKeywords)
{
    const auto& keywords = highlighter.keywords();
    // The register names, the keyword table's 786 words, then the codec's later families and the
    // words that name an encoding.
    const auto count = [](std::string_view words) { return static_cast<std::size_t>(std::count(words.begin(), words.end(), ' ') + 1); };
    // The count lambda treats each list as words separated by single spaces, so n spaces mean n +
    // 1 words. The total is nine words, the long-mode register names, 786 table words and the four
    // other lists.
    ASSERT_EQ(keywords.size(), 9u + count(longModeRegisterNames) + 786u + count(extensionKeywords) +
                                   count(encodingKeywords) + count(bracedEncodingKeywords) +
                                   count(vectorAndNarrowRegisterNames));
    // Only the first nine words and the long-mode register names have the register style; every
    // other word has the instruction style.
    EXPECT_EQ(std::count_if(keywords.begin(), keywords.end(), [](const KeywordEntry& e) { return e.style == kRegister; }),
              9 + static_cast<std::ptrdiff_t>(count(longModeRegisterNames)));
    // Scans the buckets for keys 1 to 255. Because the comparison is a strict ">", a tie keeps the
    // lower key.
    int largest = 0;
    unsigned char largestKey = 0;
    for (int c = 1; c < 256; ++c) {
        if (highlighter.bucket(static_cast<unsigned char>(c)).count > largest) {
            largest = highlighter.bucket(static_cast<unsigned char>(c)).count;
            largestKey = static_cast<unsigned char>(c);
        }
    }
    // The keyword table alone has most words under 'f' (94); the vector mnemonics (and {vex},
    // {vex2}, {vex3}, {vexw1}, {vexl1}, {vexl2}) put more under 'v'.
    EXPECT_EQ(largestKey, 'v');
    EXPECT_EQ(largest, 784);

    struct Case {
        const char* word;
        std::optional<int> style;
    };
    // findKeyword matches without regard to case, as "eax" and "EAX" show. It returns nullopt for
    // non-words, for out-of-range register numbers such as "r16" or "xmm32", and for two words
    // such as "byte ptr".
    const Case cases[] = {
        {"eax", kRegister}, {"EAX", kRegister}, {"eip", kRegister}, {"ax", kInstruction},
        {"AX", kInstruction}, {"ptr", kInstruction}, {"byte", kInstruction}, {"st", kInstruction},
        {".data", kInstruction}, {"mm7", kInstruction}, {"__nasm_major__", kInstruction},
        {"xrelease", kInstruction}, {"DATA16", kInstruction}, {"eiz", kInstruction}, {"disp32", kInstruction},
        {"store", kInstruction}, {"vexl2", kInstruction}, {"notrack", kInstruction}, {"aadd", kInstruction},
        {"jmpw", kInstruction},
        {"zmm3", kInstruction}, {"K1", kInstruction}, {"vpternlogd", kInstruction}, {"pfadd", kInstruction},
        {"vpscatterdd", kInstruction}, {"vfmaddcph", kInstruction}, {"vshufi64x2", kInstruction},
        {"data", std::nullopt}, {"byte ptr", std::nullopt},
        // 64-bit code's registers: the general ones of 64 and 32 bits and RIP as EAX and EIP, the
        // narrower ones and the vector registers as AX and MM0
        {"RAX", kRegister}, {"r15", kRegister}, {"R8D", kRegister}, {"r15d", kRegister}, {"rip", kRegister},
        {"r8w", kInstruction}, {"R15B", kInstruction}, {"spl", kInstruction}, {"DIL", kInstruction},
        {"xmm0", kInstruction}, {"xmm16", kInstruction}, {"YMM31", kInstruction}, {"zmm8", kInstruction},
        {"zmm31", kInstruction}, {"r16", std::nullopt}, {"xmm32", std::nullopt}, {"r8q", std::nullopt}
    };
    for (const Case& c : cases)
        EXPECT_EQ(highlighter.findKeyword(c.word), c.style) << c.word;
}

TEST_F(HighlighterTest, EnterIndentsLikeTheLineAboveInEveryLineEndMode)
{
    struct Case {
        int mode;
        const char* lineEnd;
    };
    // EOL modes 0, 1 and 2 are Scintilla's CRLF, CR and LF, so each mode must insert its own line
    // end.
    for (const Case c : {Case{0, "\r\n"}, Case{1, "\r"}, Case{2, "\n"}}) {
        editor.SendScintilla(Sci::SCI_SETEOLMODE, static_cast<unsigned long>(c.mode));
        ed().setText("    mov eax,1");
        ed().gotoPos(ed().getLength());
        QTest::keyClick(&editor, Qt::Key_Return);
        // Enter copies the four-space indentation of the line above after the new line end.
        EXPECT_EQ(text(), std::string("    mov eax,1") + c.lineEnd + "    ") << c.mode;
        EXPECT_EQ(ed().getCurrentPos(), ed().getLength()) << c.mode;
    }
}

TEST_F(HighlighterTest, EnterAfterAnUnindentedLineChangesNothing)
{
    ed().setText("mov eax,1");
    ed().gotoPos(ed().getLength());
    QTest::keyClick(&editor, Qt::Key_Return);
    // The default EOL mode after setup inserts CRLF, and there is no indentation to copy.
    EXPECT_EQ(text(), "mov eax,1\r\n");
    ed().setText("");
    QTest::keyClick(&editor, Qt::Key_Return);
    // In an empty document, Enter inserts just the line end.
    EXPECT_EQ(text(), "\r\n");
}

TEST_F(HighlighterTest, IndentationChangeKeepsTheSelectionOnItsText)
{
    ed().setText("        mov eax,1");
    // The selection is bytes 10 to 13. Removing four of the eight spaces shifts both ends back by
    // 4, to 6 and 9.
    ed().setSel(10, 13);  // "ov "
    highlighter.setLineIndentation(0, 4);
    EXPECT_EQ(text(), "    mov eax,1");
    EXPECT_EQ(ed().getSelection().start, 6);
    EXPECT_EQ(ed().getSelection().end, 9);
    // Start 2 lies inside the indentation and stays at 2. Growing the indentation from 4 to 6
    // moves end 8 forward by 2, to 10.
    ed().setSel(2, 8);  // from inside the indentation to after "mov "
    highlighter.setLineIndentation(0, 6);
    EXPECT_EQ(text(), "      mov eax,1");
    EXPECT_EQ(ed().getSelection().start, 2);
    EXPECT_EQ(ed().getSelection().end, 10);
    // Start 5 lies in the spaces that are removed, so it moves to the new end of the indentation,
    // 2. End 10 shifts back by 4, to 6.
    ed().setSel(5, 10);  // from inside the indentation that goes away
    highlighter.setLineIndentation(0, 2);
    EXPECT_EQ(ed().getSelection().start, 2);
    EXPECT_EQ(ed().getSelection().end, 6);
}

} // namespace
