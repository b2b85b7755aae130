// One run of the MASM engine, with small shell scripts standing in for the engine: what the run
// writes, starts, reads and leaves behind.
#include "assemble/masm_engine_driver.h"
#include "assemble/masm_source.h"
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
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

// Each run's folder is made in temporary_ ($TMPDIR, no runtime folder), where the test sees it.
class MasmEngineDriver : public testing::Test {
protected:
    void SetUp() override
    {
        directory_ = fs::path(testing::TempDir()) / ("masm-driver-" + std::to_string(getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        temporary_ = directory_ / "tmp";
        fs::create_directories(temporary_);
        ASSERT_TRUE(writeWholeFile(fixture(), object(3, 60, {0x55, 0x8B, 0xEC})));
        tmpdir_.emplace("TMPDIR", temporary_.c_str());
        runtimeDir_.emplace("XDG_RUNTIME_DIR", nullptr);
    }
    void TearDown() override
    {
        runtimeDir_.reset();
        tmpdir_.reset();
        fs::remove_all(directory_);
    }

    fs::path fixture() const { return directory_ / "object.fixture"; }
    fs::path seen() const { return directory_ / "seen"; }

    // What the run left where its folders are made.
    std::vector<std::string> leftOver() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporary_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // `script` runs as the engine; "$OBJECT" is the fixture's object, "$SEEN" a file it may write.
    MasmRun run(std::string_view script, std::string_view source = "\r\nnop\r\n", const KeepRunning& keepRunning = {})
    {
        return runMasmEngine(source, engine(script), keepRunning);
    }

    std::vector<std::uint8_t> engine(std::string_view script) const
    {
        return bytesOf("#!/bin/sh\nOBJECT='" + fixture().string() + "'\nSEEN='" + seen().string() + "'\n" +
                       std::string(script));
    }

    fs::path directory_;
    fs::path temporary_;
    std::optional<ScopedVariable> tmpdir_;
    std::optional<ScopedVariable> runtimeDir_;
};

} // namespace

TEST_F(MasmEngineDriver, RunsTheEngineOnTheSourceFileInAPrivateFolderAndTakesTheFirstSection)
{
    const MasmRun result = run("mkdir \"$SEEN\"; cp cciniasm.asm \"$SEEN\"/; echo \"$0 $*\" > \"$SEEN\"/command\n"
                               "pwd > \"$SEEN\"/folder; stat -c %a . > \"$SEEN\"/mode\n"
                               "cp \"$OBJECT\" \"${3%.asm}.obj\"\n",
                               "\r\nnop\r\n");
    EXPECT_EQ(result.status, MasmRun::Status::Assembled) << result.message;
    EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
    EXPECT_EQ(textOf(seen() / "cciniasm.asm"),
              ".586\r\n.model flat,stdcall\r\noption casemap:none\r\nassume fs:flat, gs:flat\r\n.code\r\n"
              "\r\nnop\r\n\r\nend");
    std::string folder = textOf(seen() / "folder");
    folder.pop_back();
    EXPECT_EQ(fs::path(folder).parent_path(), temporary_);
    EXPECT_TRUE(fs::path(folder).filename().string().starts_with("kodrel-")) << folder;
    EXPECT_EQ(textOf(seen() / "mode"), "700\n");
    EXPECT_EQ(textOf(seen() / "command"), (fs::path(folder) / "asm.exe").string() + " /c /coff cciniasm.asm\n");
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

TEST_F(MasmEngineDriver, TheProgramsFolderAndTheUsersFilesInItAreLeftAlone)
{
    // The files a run of old wrote beside the program, now the user's own.
    const fs::path program = directory_ / "program";
    fs::create_directories(program);
    ASSERT_TRUE(writeWholeFile(program / "asm.exe", bytesOf("#!/bin/sh\ntouch ran-the-wrong-one\n")));
    ASSERT_TRUE(writeWholeFile(program / "cciniasm.asm", bytesOf("the user's source")));
    ASSERT_TRUE(writeWholeFile(program / "cciniasm.obj", object(1, 60, {0x90})));
    const fs::path before = fs::current_path();
    fs::current_path(program);
    const MasmRun result = run("cp \"$OBJECT\" \"${3%.asm}.obj\"\n");
    fs::current_path(before);
    EXPECT_EQ(result.status, MasmRun::Status::Assembled);
    EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
    EXPECT_EQ(textOf(program / "cciniasm.asm"), "the user's source");
    EXPECT_EQ(readWholeFile(program / "cciniasm.obj"), object(1, 60, {0x90}));
    EXPECT_FALSE(fs::exists(program / "ran-the-wrong-one"));
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

TEST_F(MasmEngineDriver, AStoppedEngineIsACancelledRunThatLeavesNoFile)
{
    // stopped once it has written part of its object, with no end in sight
    const MasmRun result = run("head -c 10 \"$OBJECT\" > \"${3%.asm}.obj\"; touch \"$SEEN\"\nexec sleep 600\n",
                               "\r\nnop\r\n", [&] { return !fs::exists(seen()); });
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

// An interrupted or terminated program stops the engine, removes the run's folder and then ends
// by the signal. The run is made in a child process, which the test signals once the engine runs.
TEST_F(MasmEngineDriver, ASignalStopsTheEngineAndTheFolderGoesBeforeTheProgramEnds)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove(seen());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(signal, SIG_DFL); // as a program started from a shell has it
            // The engine notes its process id and waits for ever.
            run("echo $$ > \"$SEEN.pid\"; mv \"$SEEN.pid\" \"$SEEN\"; exec sleep 600\n");
            _exit(0); // the run ended without the signal ending the program
        }
        while (!fs::exists(seen()))
            usleep(1000);
        const pid_t engine = std::stoi(textOf(seen()));
        ASSERT_EQ(kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
        EXPECT_EQ(leftOver(), std::vector<std::string>{}) << signal;
        EXPECT_NE(kill(engine, 0), 0) << "the engine still runs after " << signal;
    }
}

TEST_F(MasmEngineDriver, TheRunsFolderIsMadeInTheRuntimeFolderElseInTheTemporaryFolder)
{
    // Folders under a plain file can neither be made nor written, whoever runs the test.
    const fs::path plain = directory_ / "plain";
    ASSERT_TRUE(writeWholeFile(plain, bytesOf("x")));
    const fs::path runtime = directory_ / "runtime";
    fs::create_directories(runtime);
    const struct {
        std::optional<fs::path> runtimeVariable; // nullopt: unset
        fs::path parent;                         // where the run's folder is made
    } cases[] = {
        {runtime, runtime},
        {std::nullopt, temporary_},
        {plain / "runtime", temporary_}, // a runtime folder that takes none
        {fs::path("runtime"), temporary_}, // a relative one is no runtime folder
    };
    for (const auto& c : cases) {
        const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", c.runtimeVariable ? c.runtimeVariable->c_str() : nullptr);
        const MasmRun result = run("pwd > \"$SEEN\"; cp \"$OBJECT\" \"${3%.asm}.obj\"\n");
        EXPECT_EQ(result.status, MasmRun::Status::Assembled) << result.message;
        EXPECT_EQ(result.code, (ByteList{0x55, 0x8B, 0xEC}));
        EXPECT_EQ(fs::path(textOf(seen())).parent_path(), c.parent);
        EXPECT_TRUE(fs::is_empty(c.parent)) << "the run's folder stayed";
    }
}

TEST_F(MasmEngineDriver, WithoutAnyFolderToWriteTheRunFailsAndSaysSo)
{
    const fs::path plain = directory_ / "plain";
    ASSERT_TRUE(writeWholeFile(plain, bytesOf("x")));
    const ScopedVariable tmpdir("TMPDIR", (plain / "tmp").c_str());
    const MasmRun result = run("exit 0\n");
    EXPECT_EQ(result.status, MasmRun::Status::Failed);
    EXPECT_EQ(result.message, "无法建立存放引擎文件的私有文件夹（在 $XDG_RUNTIME_DIR 或临时文件夹中）");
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
