// The built-in engine's assembling: statements placed at the offsets their bytes get, MOV's
// short form only where an instruction starts, and a rejected statement named as typed.
#include "assemble/assemble_command.h"
#include "assemble/builtin_assembler.h"
#include "resources/builtin_engine_image.h"

#include <gtest/gtest.h>

namespace {

// The members are built in declaration order, which this code needs because module takes the
// sandbox and the engine takes both.
class BuiltinAssembler : public testing::Test {
protected:
    Sandbox32 sandbox;
    MemoryModule module{sandbox};
    BuiltinEngine engine{module, sandbox, builtinEngineImage()};
};

} // namespace

TEST_F(BuiltinAssembler, StatementsPlacedWhereTheirBytesLand)
{
    // Each source puts CRLF around its statements, as the command's builtinSource does below. In
    // the jmp case, EB at offset 0 gets 7 - 2 = 5, which skips the five-byte MOV and lands on the
    // NOP at 7.
    const struct {
        const char* source;
        const char* code;
    } cases[] = {
        {"\r\n", ""},
        {"\r\nnop\r\n\r\nnop\r\n", "90 90"},
        // The call of the third statement is placed at 2: it reaches 0 with -7.
        {"\r\nnop\r\nnop\r\ncall 0\r\n", "90 90 E8 F9 FF FF FF"},
        {"\r\njmp 7\r\nmov eax,1\r\nnop\r\n", "EB 05 B8 01 00 00 00 90"},
        {"\r\nmov eax,7C801D7B\r\ncall eax\r\n", "B8 7B 1D 80 7C FF D0"},
        // C7 C0 inside an immediate, in data, and across statements stays.
        {"\r\npush C0C7\r\n", "68 C7 C0 00 00"},
        {"\r\ndb C7,C0,1,0,0,0\r\n", "C7 C0 01 00 00 00"},
        {"\r\ndb C7\r\ndb C0\r\n", "C7 C0"},
    };
    for (const auto& c : cases) {
        const BuiltinRun run = runBuiltinAssembler(c.source, engine);
        EXPECT_EQ(run.status, BuiltinRun::Status::Assembled) << c.source << run.message;
        // The listing is uppercase hex bytes separated by single spaces, and no bytes give "".
        EXPECT_EQ(formatHexByteList(run.code), c.code) << c.source;
    }
}

TEST_F(BuiltinAssembler, ShortMovOnlyWhereAnInstructionStarts)
{
    // C7 with a register ModRM becomes B8 plus the register in one byte fewer: C7 C7 C0 becomes BF
    // C0, and C7 C1 after the NOP becomes B9. The 66-prefixed form, bytes inside a PUSH immediate,
    // a db statement and a lone C7 keep their bytes.
    const struct {
        const char* code;
        const char* statement;
        const char* fixed;
    } cases[] = {
        {"C7 C0 78 56 34 12", "mov eax,12345678", "B8 78 56 34 12"},
        {"C7 C7 C0 00 00 00", "mov edi,C0", "BF C0 00 00 00"},
        {"90 C7 C1 01 00 00 00", "nop", "90 B9 01 00 00 00"},
        {"68 C7 C0 00 00", "push C0C7", "68 C7 C0 00 00"},
        {"66 C7 C0 01 00", "mov ax,1", "66 C7 C0 01 00"},
        {"C7 C0 01 00 00 00", "db C7,C0,1,0,0,0", "C7 C0 01 00 00 00"},
        {"C7", "db C7", "C7"},
    };
    for (const auto& c : cases) {
        ByteList code = parseByteListText(c.code).bytes;
        applyShortMovFixups(code, c.statement, 0);
        EXPECT_EQ(formatHexByteList(code), c.fixed) << c.code;
    }
}

TEST_F(BuiltinAssembler, RejectedThirdStatementEndsTheRun)
{
    // The two NOPs before the bad statement assemble, yet the run keeps no code, and
    // statementStart is the byte offset of "mov" in the source.
    const std::string source = "\r\nnop\r\nnop\r\nmov eax,[ebx\r\nnop\r\n";
    const BuiltinRun run = runBuiltinAssembler(source, engine);
    EXPECT_EQ(run.status, BuiltinRun::Status::Rejected);
    EXPECT_TRUE(run.code.empty());
    EXPECT_EQ(run.statementStart, source.find("mov"));
    // Column 13, counted from 1, is just past the twelve characters of "mov eax,[ebx", where the
    // ']' was missing.
    EXPECT_EQ(run.message, "column 13: expected ']'");
}

TEST_F(BuiltinAssembler, TheCommandNamesTheStatementAsTyped)
{
    SourceTexts sources;
    const ApiLookup noApi = [](std::string_view) { return 0u; };
    const AssembleOutcome outcome = assembleSource("nop\r\n  foo eax\r\nnop", sources, noApi, engine);
    EXPECT_EQ(outcome.status, AssembleOutcome::Status::Rejected);
    EXPECT_EQ(outcome.statement, "  foo eax");
    EXPECT_EQ(outcomeMessage(outcome), "第 2 行第 3 列，错误语句：  foo eax\nexpected a known instruction");
    EXPECT_TRUE(outcome.code.empty());
    EXPECT_EQ(sources.builtinSource, "\r\nnop\r\nfoo eax\r\nnop\r\n");
    EXPECT_EQ(sources.masmSource, "\r\n");

    const ApiLookup api = [](std::string_view name) { return name == "LoadLibraryA" ? 0x7C801D7Bu : 0u; };
    const AssembleOutcome called = assembleSource("push 0\r\ncall LoadLibraryA", sources, api, engine);
    EXPECT_EQ(called.status, AssembleOutcome::Status::Assembled);
    // The API call is expanded to mov eax with LoadLibraryA's address, B8 7B 1D 80 7C, then FF D0
    // call eax.
    EXPECT_EQ(formatHexByteList(called.code), "6A 00 B8 7B 1D 80 7C FF D0");
}

TEST_F(BuiltinAssembler, TheRejectedStatementsEditorLine)
{
    const ApiLookup api = [](std::string_view name) { return name == "LoadLibraryA" ? 0x7C801D7Bu : 0u; };
    const struct {
        const char* editorText;
        std::uint32_t line;  // from 0
    } cases[] = {
        {"nop\r\nnop\r\nfoo eax\r\nnop\r\nnop", 2},  // the middle of five
        {"  foo eax", 0},
        {"nop\r\n\r\nfoo eax", 2},
        {"nop\nnop\r\nnop", 0},              // one statement for the engine, from the first line
        {"nop\r\nfoo eax\nnop", 1},
        {"call LoadLibraryA\r\nfoo eax", 1},  // after a statement made two lines
    };
    for (const auto& c : cases) {
        SourceTexts sources;
        const AssembleOutcome outcome = assembleSource(c.editorText, sources, api, engine);
        EXPECT_EQ(outcome.status, AssembleOutcome::Status::Rejected) << c.editorText;
        EXPECT_EQ(outcome.line, c.line) << c.editorText;
    }
}

TEST_F(BuiltinAssembler, AnEngineThatCannotBeMappedIsReported)
{
    // Sixty-three zero bytes are no image the engine can map, so the outcome is Failed rather than
    // Rejected, and the message puts the engine's own reason after a fixed prefix.
    const ByteList broken(63, 0);
    BuiltinEngine brokenEngine(module, sandbox, broken);
    SourceTexts sources;
    const AssembleOutcome outcome = assembleSource("nop", sources, [](std::string_view) { return 0u; }, brokenEngine);
    EXPECT_EQ(outcome.status, AssembleOutcome::Status::Failed);
    EXPECT_TRUE(outcome.code.empty());
    EXPECT_TRUE(outcomeMessage(outcome).starts_with("内置引擎未能运行：the engine cannot be mapped"))
        << outcomeMessage(outcome);
}
