// The listing beside the editor: every line's offset and bytes, made in the program's own process,
// agree with the bytes of the assemble click for the same text and engine; a rejected line takes
// no bytes and the click names the same line.
#include "assemble/program_assembler.h"
#include "mingw_corpus.h"
#include "resources/builtin_engine_image.h"
#include "x86/decoder.h"
#include "x86/listing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Kind = ListedLine::Kind;

class StatementListing : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("KODREL_SYSTEM_DIR", KODREL_FIXTURE_LIBRARIES, 1); }

    void SetUp() override
    {
        directory_ = fs::path(testing::TempDir()) / ("statement-listing-" + std::to_string(getpid()));
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    AssembleOutcome click(std::string_view text, StatementFlavour engine)
    {
        return engine == StatementFlavour::Masm ? assembleEditorText(text)
                                                : assembleEditorText(text, builtin_);
    }

    // The listing's bytes, line after line, are the click's bytes.
    void expectSameBytesAsClick(const std::string& text, StatementFlavour engine, const std::string& name)
    {
        const std::vector<ListedLine> lines = listEditorText(text, engine);
        ByteList joined;
        for (const ListedLine& line : lines) {
            EXPECT_NE(line.kind, Kind::Rejected) << name << ": " << line.reason;
            EXPECT_EQ(line.offset, line.kind == Kind::Blank ? line.offset : joined.size()) << name;
            joined.insert(joined.end(), line.bytes.begin(), line.bytes.end());
        }
        const AssembleOutcome outcome = click(text, engine);
        ASSERT_EQ(outcome.status, AssembleOutcome::Status::Assembled) << name << ": " << outcomeMessage(outcome);
        EXPECT_EQ(formatHexByteList(joined), formatHexByteList(outcome.code)) << name;
    }

    fs::path directory_;
    Sandbox32 sandbox_;
    MemoryModule module_{sandbox_};
    BuiltinEngine builtin_{module_, sandbox_, builtinEngineImage()};
};

std::string engineName(StatementFlavour engine)
{
    return engine == StatementFlavour::Masm ? "masm" : "builtin";
}

// Each line as "OFFSET BYTES" ("-" blank, "?" rejected) for a compact expectation.
std::string summary(const std::vector<ListedLine>& lines)
{
    std::string out;
    for (const ListedLine& line : lines) {
        if (!out.empty())
            out += " | ";
        if (line.kind == Kind::Blank)
            out += "-";
        else
            out += std::to_string(line.offset) + (line.kind == Kind::Rejected ? " ?" : line.bytes.empty() ? "" : " " + formatHexByteList(line.bytes));
    }
    return out;
}

constexpr auto Masm = StatementFlavour::Masm;
constexpr auto Builtin = StatementFlavour::Builtin;

} // namespace

TEST_F(StatementListing, EveryLineItsOffsetAndBytes)
{
    const struct {
        StatementFlavour engine;
        const char* text;
        const char* lines;
    } cases[] = {
        {Masm, "", "-"},
        {Masm, "nop\r\n\r\n; note\r\nret\r\n", "0 90 | - | - | 1 C3 | -"},
        {Masm, "a:\r\njmp a", "0 | 0 EB FE"},
        {Masm, "jmp done\r\nnop\r\ndone:\r\nret", "0 EB 01 | 2 90 | 3 | 3 C3"},
        {Masm, "  push ebp\r\nmsg db 'hi',0\r\ndw 1234h", "0 55 | 1 68 69 00 | 4 34 12"},
        {Masm, "call LoadLibraryA\r\nret", "0 B8 00 10 00 10 FF D0 | 7 C3"},
        {Masm, "f proc\r\nret\r\nf endp", "0 | 0 C3 | -"},
        {Masm, "nop\r\nfoo bar\r\nnop", "0 90 | 1 ? | 1 90"},
        {Builtin, "nop\r\n\r\nmov eax,1\r\nret", "0 90 | - | 1 B8 01 00 00 00 | 6 C3"},
        {Builtin, "nop\r\njmp 0\r\ncall 00401000\r\n; x", "0 90 | 1 EB FD | 3 B8 00 10 40 00 FF D0 | -"},
        {Builtin, "a:\r\nnop", "0 ? | 0 90"},
        // A lone LF does not end a statement but does end an editor line.
        {Builtin, "nop\nnop\r\nret", "0 ? | - | 0 C3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary(listEditorText(c.text, c.engine)), c.lines) << engineName(c.engine) << ": " << c.text;
}

TEST_F(StatementListing, BytesAgreeWithTheClick)
{
    const struct {
        StatementFlavour engine;
        const char* text;
    } cases[] = {
        {Masm, "start:\r\nxor eax,eax\r\nnext:\r\ninc eax\r\ncmp eax,10\r\njne next\r\nret"},
        {Masm, "jmp far_away\r\ndb 200 dup (0)\r\nfar_away:\r\njz far_away\r\nje start\r\nstart:"},
        {Masm, "db 1,2,3\r\ndw 1234h\r\ndd 12345678h\r\ntext db 'abc',0\r\nmov eax,dword ptr [text]"},
        {Masm, "call LoadLibraryA\r\ncall 00401000\r\ncall eax\r\nCall ReadFile"},
        {Masm, "  mov eax,7C801D7Bh\r\nmov ecx,1\r\nalign 4\r\nnop"},
        {Builtin, "push ebp\r\nmov ebp,esp\r\nmov eax,[ebp+8]\r\nleave\r\nret 4"},
        {Builtin, "jmp 20\r\ndb 1,2,3\r\nmov edi,C0C7\r\ncall 0\r\nje 0"},
        {Builtin, "call LoadLibraryA\r\ncall 00401000\r\n\r\n; done"},
    };
    for (const auto& c : cases)
        expectSameBytesAsClick(c.text, c.engine, engineName(c.engine) + ": " + c.text);
}

// The click stops at a rejected statement; the listing marks the same line, and the other lines
// keep the bytes the click gives without it.
TEST_F(StatementListing, RejectedLineTakesNoBytes)
{
    const struct {
        StatementFlavour engine;
        const char* text;
        std::uint32_t line;
    } cases[] = {
        {Masm, "nop\r\nmov eax,\r\njmp done\r\nnop\r\ndone:", 1},
        {Masm, "x:\r\njmp x\r\ndb 300\r\nret", 2},
        {Masm, "call NoSuchFunction", 0},
        {Builtin, "nop\r\npush ebp\r\nmov eax,[ebp+\r\nret", 2},
        {Builtin, "call NoSuchFunction\r\nnop", 0},
    };
    for (const auto& c : cases) {
        const std::string name = engineName(c.engine) + ": " + c.text;
        const std::vector<ListedLine> lines = listEditorText(c.text, c.engine);
        for (std::uint32_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].kind == Kind::Rejected, i == c.line) << name << " line " << i;
        EXPECT_FALSE(lines[c.line].reason.empty()) << name;
        const AssembleOutcome outcome = click(c.text, c.engine);
        EXPECT_EQ(outcome.status, AssembleOutcome::Status::Rejected) << name;
        EXPECT_EQ(outcome.line, c.line) << name;
        // The click's message names the column in front ("第 N 行第 C 列"); the margin's reason,
        // shown on its own, keeps the engine's "column C: " before the text or "(column C)" after.
        std::string reason = lines[c.line].reason;
        if (const size_t trail = reason.rfind(" (column "); trail != std::string::npos && reason.ends_with(')'))
            reason.erase(trail);
        if (const size_t colon = reason.find(": "); reason.starts_with("column ") && colon != std::string::npos)
            reason.erase(0, colon + 2);
        EXPECT_EQ(outcome.message, reason) << name;

        std::vector<std::string_view> statements = splitStatements(c.text);
        std::string without;
        for (std::uint32_t i = 0; i < statements.size(); ++i)
            without += (i == c.line ? std::string() : std::string(statements[i])) + "\r\n";
        expectSameBytesAsClick(without, c.engine, name + " (without the rejected line)");
    }
}

// A few hundred lines of real code, listed in each dialect as the disassemble command lists it:
// each line at the offset it had, and the bytes the click gives.
TEST_F(StatementListing, RealCodeInBothDialects)
{
    const auto corpus = loadMingwCorpus(4096);
    ASSERT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    const std::pair<StatementFlavour, x86::ListingStyle> dialects[] = {{Masm, x86::kBeaListing},
                                                                      {Builtin, x86::kBuiltinListing}};
    for (const auto& [engine, style] : dialects) {
        std::string text;
        std::vector<std::uint32_t> offsets;
        std::uint32_t base = 0;
        for (const CodeSection& section : corpus) {
            for (std::uint32_t at = 0; at < section.bytes.size() && offsets.size() < 400;) {
                x86::Instruction insn;
                x86::decode(section.bytes.data() + at, static_cast<std::uint32_t>(section.bytes.size() - at),
                            base + at, insn);
                char line[x86::kMaxListingLineText];
                x86::formatListingLine(insn, style, line, sizeof line, nullptr);
                text += std::string(line) + "\r\n";
                offsets.push_back(base + at);
                at += insn.length;
            }
            base += static_cast<std::uint32_t>(section.bytes.size());
        }
        ASSERT_GE(offsets.size(), 300u);
        const std::vector<ListedLine> lines = listEditorText(text, engine);
        for (size_t i = 0; i < offsets.size(); ++i)
            EXPECT_EQ(lines[i].offset, offsets[i]) << engineName(engine) << " line " << i;
        expectSameBytesAsClick(text, engine, engineName(engine) + " real code");
    }
}
