#include "process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

// Between two questions to keepRunning while the program writes nothing, in milliseconds.
constexpr int kAskEvery = 10;
// The wait between two looks for the end of a program that has closed its output: it normally
// ends right after.
constexpr int kEndStep = 1;

// Appends what `fd` holds now; false at its end.
bool readSome(int fd, std::string& output)
{
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        output.append(buffer, static_cast<size_t>(n));
        return true;
    }
}

int exitStatusOf(int status)
{
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Reads `fd` until the program closes it; false when `keepRunning` said no first.
bool readToEnd(int fd, std::string& output, const KeepRunning& keepRunning)
{
    pollfd watched{fd, POLLIN, 0};
    for (;;) {
        if (::poll(&watched, 1, kAskEvery) > 0 && !readSome(fd, output))
            return true;
        if (!keepRunning())
            return false;
    }
}

// Waits until `pid` ends, its exit status into `exitStatus` (-1 when it cannot be waited for);
// false when `keepRunning` said no first.
bool waitForEnd(pid_t pid, int& exitStatus, const KeepRunning& keepRunning)
{
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            exitStatus = exitStatusOf(status);
            return true;
        }
        if (ended < 0 && errno != EINTR) {
            exitStatus = -1;
            return true;
        }
        if (!keepRunning())
            return false;
        ::poll(nullptr, 0, kEndStep);
    }
}

// Kills `pid` and waits for it, so that no zombie stays; its exit status, -1 when it cannot be
// waited for.
int stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return exitStatusOf(status);
}

} // namespace

std::optional<ProcessResult> runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                        const std::filesystem::path& workingDirectory, const KeepRunning& keepRunning)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;

    SpawnActions spawn;
    posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&spawn.actions, pipeFds[1], 2);
    posix_spawn_file_actions_addchdir_np(&spawn.actions, workingDirectory.c_str());

    const std::string programText = program.string();
    std::vector<char*> argv{const_cast<char*>(programText.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, programText.c_str(), &spawn.actions, nullptr, argv.data(), environ);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    const KeepRunning goOn = [&keepRunning] { return !keepRunning || keepRunning(); };
    std::string output;
    int exitStatus = -1;
    const bool stopped = !readToEnd(pipeFds[0], output, goOn) || !waitForEnd(pid, exitStatus, goOn);
    ::close(pipeFds[0]);
    if (stopped)
        exitStatus = stop(pid);
    if (exitStatus < 0)
        return std::nullopt;
    return ProcessResult{exitStatus, std::move(output), stopped};
}
