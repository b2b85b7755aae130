// Test programs run with a QApplication, on the offscreen platform unless told otherwise, and
// with configuration and state folders and a program folder of their own, so that no test reads or writes
// the settings of the user who runs it, or those another test program writes beside it.
#include "settings/settings_file.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string configHome = testing::TempDir() + "kodrel-config-" + std::to_string(getpid());
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    // the work the window keeps between runs too
    setenv("XDG_STATE_HOME", (configHome + "/state").c_str(), 1);
    std::filesystem::create_directories(configHome + "/program");
    useProgramFolder(configHome + "/program");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(configHome, ignored);
    return result;
}
