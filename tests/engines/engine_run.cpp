/*
 * Runs the MASM engine binary on a source file in a fresh temporary directory, then collects its
 * status, its output, the object it wrote and an objdump listing. It removes the directory before
 * returning. codeOf and programSource pass through to the program's own functions.
 */
#include "engine_run.h"

#include "assemble/masm_engine_driver.h"
#include "assemble/masm_source.h"
#include "platform/process.h"
#include "platform/whole_file.h"
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

EngineRun runEngine(std::string_view source, const std::vector<std::string>& arguments, SourcePath path)
{
    // Together with the pid, the counter gives each call its own directory.
    static int runs = 0;
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) / ("masm-engine-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    writeWholeFile(directory / "test.asm", {reinterpret_cast<const std::uint8_t*>(source.data()), source.size()});

    std::vector<std::string> commandLine = arguments;
    commandLine.push_back(path == SourcePath::Absolute ? (directory / "test.asm").string() : "test.asm");
    EngineRun run;
    // If the process cannot be started, exitStatus stays -1 and output stays empty.
    if (const auto process = runProcess(KODREL_MASM_ENGINE, commandLine, directory)) {
        run.exitStatus = process->exitStatus;
        run.output = process->output;
    }
    // The object is read whatever the status, so a failed run that still left one is visible to
    // the test.
    run.object = readWholeFile(directory / "test.obj");
    if (run.object)
        run.listing = runCommand("objdump -dr '" + (directory / "test.obj").string() + "' 2>&1", "").output;
    std::filesystem::remove_all(directory);
    return run;
}

std::vector<std::uint8_t> codeOf(const std::vector<std::uint8_t>& object)
{
    return firstSectionBytes(object);
}

std::string programSource(std::string_view statements)
{
    // The CR LF on both sides put the statements on lines of their own.
    return composeMasmSourceFile("\r\n" + std::string(statements) + "\r\n");
}

