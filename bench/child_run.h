#pragma once
// Another program run to its end as a whole process, its standard output sent to a file: its wall
// and processor time and its peak memory (the child's own ru_maxrss, from wait4), so that peers
// are compared as a user would run them.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

struct ChildRun {
    double wallMs = 0;
    double processorMs = 0;
    long peakKb = 0; // the largest resident set the child had
};

// `argv[0]` is looked up in PATH; standard output goes to `output` (/dev/null when empty),
// standard error to /dev/null. nullopt when the program cannot start or does not exit with 0.
inline std::optional<ChildRun> runChild(const std::vector<std::string>& argv, const std::string& output = {},
                                        const std::string& directory = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.empty() ? "/dev/null" : output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ChildRun{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                    ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
}

// A child's ru_maxrss counts the memory of the process it was started from (Linux copies the
// starter's high-water mark into the child at fork and exec), so a bench that holds a large
// corpus starts each measured program from a fresh, small copy of itself: `self` with
// kMeasureOption runs `argv` through runChild and prints the figures on standard output.
constexpr const char* kMeasureOption = "--measure-child";

inline std::optional<ChildRun> measuredRun(const std::string& self, const std::vector<std::string>& argv,
                                           const std::string& output = {}, const std::string& directory = {})
{
    std::string command = "'" + self + "' " + kMeasureOption + " '" + output + "' '" + directory + "'";
    for (const std::string& a : argv)
        command += " '" + a + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    ChildRun run;
    const bool read = std::fscanf(pipe, "%lf %lf %ld", &run.wallMs, &run.processorMs, &run.peakKb) == 3;
    return pclose(pipe) == 0 && read ? std::optional(run) : std::nullopt;
}

// The measuring copy's main: argv is self, kMeasureOption, output, directory, the program and
// its arguments.
inline int measureChild(int argc, char** argv)
{
    const auto run = runChild(std::vector<std::string>(argv + 4, argv + argc), argv[2], argv[3]);
    if (!run)
        return 1;
    std::printf("%f %f %ld\n", run->wallMs, run->processorMs, run->peakKb);
    return 0;
}

// The least of each figure over two runs.
inline ChildRun leastOf(const ChildRun& a, const ChildRun& b)
{
    return {std::min(a.wallMs, b.wallMs), std::min(a.processorMs, b.processorMs), std::min(a.peakKb, b.peakKb)};
}

// What a shell command prints on its standard output; empty when it cannot start.
inline std::string commandOutput(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string text;
    char buffer[65536];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    pclose(pipe);
    return text;
}
