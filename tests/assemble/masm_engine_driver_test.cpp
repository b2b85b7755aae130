// One run of the MASM engine, with small shell scripts standing in for the engine: what the run
// writes, starts, reads and leaves behind.
#include "assemble/masm_engine_driver.h"
#include "assemble/masm_source.h"
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string textOf(const fs::path& file)
{
    const auto bytes = readWholeFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A COFF object whose first section header says `size` bytes at file offset `pointer`.
std::vector<std::uint8_t> object(std::int32_t size, std::int32_t pointer, std::vector<std::uint8_t> tail)
{
    std::vector<std::uint8_t> bytes(60 + tail.size(), 0);
    for (int i = 0; i < 4; ++i) {
        bytes[36 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(size) >> (8 * i));
        bytes[40 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(pointer) >> (8 * i));
    }
    std::copy(tail.begin(), tail.end(), bytes.begin() + 60);
    return bytes;
}

class MasmEngineDriver : public testing::Test {
protected:
    void SetUp() override
    {
        directory_ = fs::path(testing::TempDir()) / ("masm-driver-" + std::to_string(getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        ASSERT_TRUE(writeWholeFile(directory_ / "object.fixture", object(3, 60, {0x55, 0x8B, 0xEC})));
    }
    void TearDown() override { fs::remove_all(directory_); }

    // The files the directory holds, the test's own fixture aside.
    std::vector<std::string> leftOver() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_))
            if (entry.path().filename() != "object.fixture" && entry.path().filename() != "seen")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    MasmRun run(std::string_view script, std::string_view source = "\r\nnop\r\n")
    {
        return runMasmEngine(source, directory_, bytesOf("#!/bin/sh\n" + std::string(script)));
    }

    fs::path directory_;
};

} // namespace

TEST_F(MasmEngineDriver, RunsTheEngineOnTheSourceFileAndTakesTheFirstSection)
{
    const MasmRun result = run("mkdir seen; cp cciniasm.asm seen/; echo \"$0 $*\" > seen/command\n"
                               "cp object.fixture \"${3%.asm}.obj\"\n",
                               "\r\nnop\r\n");
    EXPECT_EQ(result.status, MasmRun::Status::Assembled);
    EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
    EXPECT_EQ(textOf(directory_ / "seen" / "cciniasm.asm"),
              ".586\r\n.model flat,stdcall\r\noption casemap:none\r\nassume fs:flat, gs:flat\r\n.code\r\n"
              "\r\nnop\r\n\r\nend");
    EXPECT_EQ(textOf(directory_ / "seen" / "command"), (directory_ / "asm.exe").string() + " /c /coff cciniasm.asm\n");
    fs::remove_all(directory_ / "seen");
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

TEST_F(MasmEngineDriver, RejectedSourceGivesTheFirstDiagnostic)
{
    const MasmRun result = run("echo 'Assembling: cciniasm.asm'\n"
                               "echo 'cciniasm.asm(7) : error A2008: syntax error : foo'\n"
                               "echo 'cciniasm.asm(9) : error A2006: undefined symbol : bar'\n"
                               "exit 1\n");
    EXPECT_EQ(result.status, MasmRun::Status::Rejected);
    EXPECT_EQ(result.line, 7u);
    EXPECT_EQ(result.message, "error A2008: syntax error : foo");
    EXPECT_TRUE(result.code.empty());
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

TEST_F(MasmEngineDriver, AnEngineThatFailsWithoutDiagnosticIsAFailure)
{
    const MasmRun result = run("echo 'out of memory'; exit 3\n");
    EXPECT_EQ(result.status, MasmRun::Status::Failed);
    EXPECT_NE(result.message.find("out of memory"), std::string::npos);
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

TEST_F(MasmEngineDriver, AnAsmExeOfSomeoneElseIsNeitherRunNorRemoved)
{
    ASSERT_TRUE(createNewFile(directory_ / "asm.exe", bytesOf("#!/bin/sh\ntouch ran-the-wrong-one\n"),
                              NewFileMode::Executable));
    ASSERT_TRUE(writeWholeFile(directory_ / "asm1.exe", bytesOf("not ours either")));
    const MasmRun result = run("echo \"$0\" > seen; cp object.fixture \"${3%.asm}.obj\"\n");
    EXPECT_EQ(result.status, MasmRun::Status::Assembled);
    EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
    EXPECT_EQ(textOf(directory_ / "seen"), (directory_ / "asm2.exe").string() + "\n");
    EXPECT_EQ(leftOver(), (std::vector<std::string>{"asm.exe", "asm1.exe"}));
    EXPECT_EQ(textOf(directory_ / "asm1.exe"), "not ours either");
}

TEST_F(MasmEngineDriver, SourceAndObjectFilesOfSomeoneElseStay)
{
    ASSERT_TRUE(writeWholeFile(directory_ / "cciniasm.asm", bytesOf("the user's source")));
    ASSERT_TRUE(writeWholeFile(directory_ / "cciniasm1.obj", object(1, 60, {0x90})));
    const MasmRun result = run("echo \"$3\" > seen; cp object.fixture \"${3%.asm}.obj\"\n");
    EXPECT_EQ(result.status, MasmRun::Status::Assembled);
    EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
    EXPECT_EQ(textOf(directory_ / "seen"), "cciniasm2.asm\n");
    EXPECT_EQ(leftOver(), (std::vector<std::string>{"cciniasm.asm", "cciniasm1.obj"}));
    EXPECT_EQ(textOf(directory_ / "cciniasm.asm"), "the user's source");
}

TEST_F(MasmEngineDriver, AStoppedEngineIsACancelledRunThatLeavesNoFile)
{
    // stopped once it has written part of its object, with no end in sight
    const fs::path object = directory_ / "cciniasm.obj";
    const auto engine = bytesOf("#!/bin/sh\nhead -c 10 object.fixture > \"${3%.asm}.obj\"\nexec sleep 600\n");
    const MasmRun result =
        runMasmEngine("\r\nnop\r\n", directory_, engine, [&] { return !fs::exists(object); });
    EXPECT_EQ(result.status, MasmRun::Status::Cancelled);
    EXPECT_TRUE(result.code.empty());
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

TEST_F(MasmEngineDriver, SuccessWithoutObjectGivesNoCode)
{
    const MasmRun result = run("exit 0\n");
    EXPECT_EQ(result.status, MasmRun::Status::Assembled);
    EXPECT_TRUE(result.code.empty());
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

// Sets an environment variable (nullptr: unsets it) for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* before = std::getenv(name))
            before_ = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

TEST_F(MasmEngineDriver, AProgramFolderThatCannotBeWrittenGivesWayToAPrivateFolder)
{
    // Folders under a plain file can neither be made nor written, whoever runs the test.
    const fs::path plain = directory_ / "plain";
    ASSERT_TRUE(writeWholeFile(plain, bytesOf("x")));
    const fs::path program = plain / "program";
    const fs::path runtime = directory_ / "runtime";
    const fs::path temporary = directory_ / "tmp";
    fs::create_directories(runtime);
    fs::create_directories(temporary);
    const struct {
        std::optional<fs::path> runtimeVariable; // nullopt: unset
        fs::path parent;                         // where the run's folder is made
    } cases[] = {
        {runtime, runtime},
        {std::nullopt, temporary},
        {plain / "runtime", temporary}, // a runtime folder that takes none
        {fs::path("runtime"), temporary}, // a relative one is no runtime folder
    };
    const ScopedVariable tmpdir("TMPDIR", temporary.c_str());
    const std::string seen = (directory_ / "seen").string();
    for (const auto& c : cases) {
        const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", c.runtimeVariable ? c.runtimeVariable->c_str() : nullptr);
        const MasmRun result = runMasmEngine(
            "\r\nnop\r\n", program,
            bytesOf("#!/bin/sh\npwd > '" + seen + "'; stat -c %a . >> '" + seen + "'\n" + "cp '" +
                    (directory_ / "object.fixture").string() + "' \"${3%.asm}.obj\"\n"));
        EXPECT_EQ(result.status, MasmRun::Status::Assembled) << result.message;
        EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
        const std::string folderAndMode = textOf(seen);
        const fs::path folder = folderAndMode.substr(0, folderAndMode.find('\n'));
        EXPECT_EQ(folder.parent_path(), c.parent);
        EXPECT_TRUE(folder.filename().string().starts_with("kodrel-")) << folder;
        EXPECT_EQ(folderAndMode.substr(folderAndMode.find('\n') + 1), "700\n");
        EXPECT_TRUE(fs::is_empty(c.parent)) << "the run's folder stayed";
    }
}

TEST_F(MasmEngineDriver, WithoutAnyFolderToWriteTheRunFailsAndSaysSo)
{
    const fs::path plain = directory_ / "plain";
    ASSERT_TRUE(writeWholeFile(plain, bytesOf("x")));
    const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", nullptr);
    const ScopedVariable tmpdir("TMPDIR", (plain / "tmp").c_str());
    const MasmRun result = runMasmEngine("\r\nnop\r\n", plain / "program", bytesOf("#!/bin/sh\n"));
    EXPECT_EQ(result.status, MasmRun::Status::Failed);
    EXPECT_EQ(result.message, "程序文件夹“" + (plain / "program").string() + "”不可写入，也无法建立私有文件夹");
}

TEST(MasmObject, FirstSectionBytesAreCutToTheFile)
{
    const struct {
        std::vector<std::uint8_t> object;
        ByteList code;
    } cases[] = {
        {{}, {}},                                            // missing or empty object
        {std::vector<std::uint8_t>(38, 0), {}},              // the fields are cut off: 0
        {object(3, 60, {1, 2, 3, 4}), {1, 2, 3}},
        {object(10, 61, {1, 2, 3, 4}), {2, 3, 4}},           // beyond the end: up to the end
        {object(3, 1000, {1, 2, 3}), {}},                    // starts past the end
        {object(-5, 60, {1, 2, 3}), {}},                     // a negative size counts as 0
        {object(2, -7, {}), {0, 0}},                         // a negative pointer counts as 0
        {object(0x7FFFFFFF, 0x7FFFFFFF, {1}), {}},           // no overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstSectionBytes(c.object), c.code);
}
