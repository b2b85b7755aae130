// The assemble command from the editor's text to the machine code, with the engine the program
// holds: the results the window shows, the message for a rejected statement, and the directory
// left as it was.
#include "assemble/program_assembler.h"
#include "bytelist/byte_list.h"
#include "platform/system_libraries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AssembleCommand : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("KODREL_SYSTEM_DIR", KODREL_FIXTURE_LIBRARIES, 1); }

    void SetUp() override
    {
        directory_ = fs::path(testing::TempDir()) / ("assemble-command-" + std::to_string(getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        // the runs' private folders are made here
        setenv("TMPDIR", directory_.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        EXPECT_TRUE(fs::is_empty(directory_)) << "a run left files behind";
        fs::remove_all(directory_);
        unsetenv("TMPDIR");
    }

    AssembleOutcome assemble(std::string_view editorText) { return assembleEditorText(editorText); }

    fs::path directory_;
};

} // namespace

TEST_F(AssembleCommand, WhatTheBoxShows)
{
    const struct {
        const char* editorText;
        const char* decimal;
    } cases[] = {
        {"nop", "{144}"},
        {"a:\r\njmp a", "{235,254}"},
        {"", "{}"},
        {"nop\r\n\r\nnop\r\n", "{144,144}"},
        {"  push ebp\r\nleave\r\nret", "{85,201,195}"},
        {"call 00401000", "{184,0,16,64,0,255,208}"},
    };
    for (const auto& c : cases) {
        const AssembleOutcome outcome = assemble(c.editorText);
        EXPECT_EQ(outcome.status, AssembleOutcome::Status::Assembled) << c.editorText << outcomeMessage(outcome);
        EXPECT_EQ(formatDecimalByteList(outcome.code), c.decimal) << c.editorText;
    }
}

TEST_F(AssembleCommand, CallBySystemFunctionName)
{
    SystemLibraries fixtures({KODREL_FIXTURE_LIBRARIES});
    const std::uint32_t address = fixtures.exportAddress("kernel32.dll", "LoadLibraryA");
    ASSERT_NE(address, 0u);
    const AssembleOutcome outcome = assemble("call LoadLibraryA");
    const ByteList expected{0xB8,
                            static_cast<std::uint8_t>(address),
                            static_cast<std::uint8_t>(address >> 8),
                            static_cast<std::uint8_t>(address >> 16),
                            static_cast<std::uint8_t>(address >> 24),
                            0xFF,
                            0xD0};
    EXPECT_EQ(outcome.code, expected);
}

TEST_F(AssembleCommand, RejectedStatementIsNamedWithTheEngineMessageAndItsLine)
{
    const struct {
        const char* editorText;
        const char* statement;
        std::uint32_t line;  // the editor's, from 0
    } cases[] = {
        {"nop\r\nfoo eax\r\nnop", "foo eax", 1},
        {"nop\r\nnop\r\nfoo eax\r\nnop\r\nnop", "foo eax", 2},  // the middle of five
        {"call LoadLibraryA\r\njmp nowhere", "jmp nowhere", 1},   // after a statement made two lines
        {"  bad one", "  bad one", 0},                              // as the user typed it
        {"nop\r\n\r\nfoo eax", "foo eax", 2},                     // an empty line is a line
        {"nop\nfoo eax", "nop\nfoo eax", 1},                        // a lone LF ends no statement, but a line
        {"foo eax\nnop", "foo eax\nnop", 0},
        {"nop\r\nnop\rfoo eax", "nop\rfoo eax", 1},                 // nor a lone CR: the statement's first line
        {"f proc", "f proc", 0},
    };
    for (const auto& c : cases) {
        const AssembleOutcome outcome = assemble(c.editorText);
        EXPECT_EQ(outcome.status, AssembleOutcome::Status::Rejected) << c.editorText;
        EXPECT_TRUE(outcome.code.empty());
        EXPECT_EQ(outcome.statement, c.statement) << c.editorText;
        EXPECT_EQ(outcome.line, c.line) << c.editorText;
        EXPECT_NE(outcome.message.find("error A"), std::string::npos) << outcome.message;
        EXPECT_EQ(outcomeMessage(outcome).rfind("第 " + std::to_string(c.line + 1) + " 行", 0), 0u)
            << outcomeMessage(outcome);
        EXPECT_NE(outcomeMessage(outcome).find("错误语句：" + std::string(c.statement) + "\n"), std::string::npos)
            << outcomeMessage(outcome);
    }
}

TEST_F(AssembleCommand, AFileOfTheUserNamedAsmExeInTheCurrentFolderStays)
{
    const fs::path program = directory_.string() + "-program";
    fs::create_directories(program);
    std::FILE* file = std::fopen((program / "asm.exe").c_str(), "w");
    std::fputs("the user's own", file);
    std::fclose(file);
    const fs::path before = fs::current_path();
    fs::current_path(program);
    EXPECT_EQ(assemble("nop").code, ByteList{0x90});
    fs::current_path(before);
    EXPECT_EQ(fs::file_size(program / "asm.exe"), 14u);
    fs::remove_all(program);
}

// A rejected line of a megabyte is named by its first 200 characters and its length, wherever the
// message would hold it (the statement, the engine's reason, the name looked up).
TEST_F(AssembleCommand, ALongRejectedStatementMakesAShortMessage)
{
    const std::string name(1'000'000, 'A');
    const std::string chinese = "mov eax," + std::string(1'000'000, '\xB0') + "x"; // 啊啊…x: 2 bytes a character
    for (const std::string& statement : {"mov eax," + name, "call " + name, chinese}) {
        const AssembleOutcome outcome = assemble(statement);
        ASSERT_EQ(outcome.status, AssembleOutcome::Status::Rejected) << statement.substr(0, 20);
        const std::string message = outcomeMessage(outcome);
        EXPECT_LT(message.size(), 2000u) << message.substr(0, 2000);
        EXPECT_EQ(message.rfind("第 1 行", 0), 0u) << message.substr(0, 300);
    }
    const std::string message = outcomeMessage(assemble("mov eax," + name));
    EXPECT_NE(message.find("错误语句：mov eax," + std::string(192, 'A') + "…（共 1000008 个字符）\n"), std::string::npos)
        << message;
    // the engine's reason quotes the name twice: the reason is cut the same way
    EXPECT_NE(message.find("\nerror A2001: " + std::string(187, 'A') + "…（共 "), std::string::npos) << message;
}
