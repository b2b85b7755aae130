// Another program run to its end or stopped on the way: its output and status, and nothing of it
// left behind.
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/wait.h>

namespace {

// No child of the test is left, running or as a zombie.
bool noChildLeft()
{
    // errno is cleared first so that an ECHILD seen afterwards comes from this waitpid call.
    errno = 0;
    // With WNOHANG, waitpid returns -1 with ECHILD only when there is no child at all; a running
    // child gives 0 and a zombie gives its pid.
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

std::optional<ProcessResult> runShell(const std::string& script, const KeepRunning& keepRunning = {})
{
    // The script runs in the temporary folder, which is what the pwd case below expects to see
    // printed.
    return runProcess("/bin/sh", {"-c", script}, std::filesystem::temp_directory_path(), keepRunning);
}

} // namespace

TEST(RunProcess, ARunToItsEndGivesItsOutputAndStatus)
{
    const struct {
        const char* script;
        int exitStatus;
        std::string output;
    } cases[] = {
        {"printf out; printf ' err' >&2; exit 3", 3, "out err"},
        {"pwd", 0, std::filesystem::canonical(std::filesystem::temp_directory_path()).string() + "\n"},
        {"kill -9 $$", 128 + 9, ""},
        {"head -c 100000 /dev/zero | tr '\\0' x", 0, std::string(100000, 'x')}, // more than a pipe holds
    };
    const KeepRunning always = [] { return true; };
    for (const auto& c : cases)
        for (const KeepRunning& keepRunning : {KeepRunning{}, always}) {
            const auto result = runShell(c.script, keepRunning);
            ASSERT_TRUE(result) << c.script;
            EXPECT_EQ(result->exitStatus, c.exitStatus) << c.script;
            EXPECT_EQ(result->output, c.output) << c.script;
            EXPECT_FALSE(result->stopped) << c.script;
        }
    // After every run, including the one that fills the pipe, each child must have been reaped.
    EXPECT_TRUE(noChildLeft());
}

TEST(RunProcess, AProgramThatCannotStartIsNoResult)
{
    EXPECT_FALSE(runProcess("/nonexistent/program", {}, std::filesystem::temp_directory_path()));
    // The shell exists here; only the working folder is missing, and that alone must also give no
    // result.
    EXPECT_FALSE(runProcess("/bin/sh", {}, "/nonexistent/folder"));
    EXPECT_TRUE(noChildLeft());
}

TEST(RunProcess, ALongRunStopsWhenAskedAndIsReaped)
{
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        const char* output;
    } cases[] = {
        {"/bin/sleep", {"600"}, ""},
        // its output closed long before its end
        {"/bin/sh", {"-c", "echo started; exec sleep 600 >&- 2>&-"}, "started\n"},
    };
    // In the second case, exec closes the output long before the sleep ends, so the run has to
    // keep asking whether to go on after its output is done.
    for (const auto& c : cases) {
        int asked = 0;
        // The callback answers true on its first 19 calls and false on the 20th, so the run stops
        // after exactly 20 asks.
        const auto result = runProcess(c.program, c.arguments, std::filesystem::temp_directory_path(),
                                       [&asked] { return ++asked < 20; });
        ASSERT_TRUE(result) << c.program;
        EXPECT_TRUE(result->stopped);
        // A stopped run reports its kill by signal 9 as 128 + 9.
        EXPECT_EQ(result->exitStatus, 128 + 9);
        EXPECT_EQ(result->output, c.output);
        EXPECT_EQ(asked, 20);
        EXPECT_TRUE(noChildLeft());
    }
}
