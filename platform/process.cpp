#include "process.h"

#include <cerrno>
#include <fcntl.h>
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

std::string readAll(int fd)
{
    std::string output;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return output;
        output.append(buffer, static_cast<size_t>(n));
    }
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

std::optional<ProcessResult> runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                        const std::filesystem::path& workingDirectory)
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
    std::string output = readAll(pipeFds[0]);
    ::close(pipeFds[0]);
    const int exitStatus = waitFor(pid);
    if (exitStatus < 0)
        return std::nullopt;
    return ProcessResult{exitStatus, std::move(output)};
}
