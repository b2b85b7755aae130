// kodrel-cli disasm --engine bea: the second disassembler's listing for scripts.
#include "tests/support/run_command.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

CommandResult runCli(const std::string& folder, const std::string& arguments, const std::string& input)
{
    return runCommand("KODREL_SYSTEM_DIR='" + folder + "' " KODREL_CLI " " + arguments, input);
}

} // namespace

TEST(CliBea, ListsWithLfLineEndsAndNamesAnEngineThatCannotRun)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const CommandResult listed = runCli(folder, "disasm --engine bea", "83 EC 08 E8 00 00 00 00\n");
    EXPECT_EQ(listed.status, 0) << listed.errors;
    EXPECT_EQ(listed.output, "sub esp, 00000008h\ncall 00000008h\n");
    EXPECT_EQ(runCli(folder, "disasm --engine bea", "").output, "");

    QTemporaryDir brokenDir;
    const std::string broken = brokenDir.path().toStdString();
    std::ofstream(broken + "/BeaEngine.dll") << "not a library";
    const CommandResult failed = runCli(broken, "disasm --engine bea", "55");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.output, "");
    EXPECT_EQ(failed.errors.rfind("BeaEngine未能运行：" + broken + "/BeaEngine.dll cannot be loaded: ", 0), 0u)
        << failed.errors;
}
