// The program run by a user who cannot write its folder, as when it is installed for every user:
// the probe saves the colours and assembles through the real engine, and the files go where that
// user may write them (the engine's run files, whoever runs it, into a private folder). Run as
// root, the probe drops to the user "nobody"; run as anyone else, the program folder is made
// read-only for them.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string textOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UserFolders : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(root_);
        for (const fs::path& folder : {root_, readOnly_, writable_, home_, config_, runtime_, temporary_, seen_}) {
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms(0755));
        }
        fs::permissions(runtime_, fs::perms(0700)); // as the login session makes it
        // Everything the probe runs is copied where the other user can read it.
        fs::copy_file(KODREL_USER_FOLDERS_PROBE, root_ / "probe");
        fs::copy_file(KODREL_MASM_ENGINE, root_ / "asm");
        // The engine notes the folder it runs in, and its mode and owner, and hands over to the real one.
        std::ofstream(root_ / "engine") << "#!/bin/sh\npwd > " << (seen_ / "folder") << "\nstat -c '%a %u' . >> "
                                        << (seen_ / "folder") << "\nexec " << (root_ / "asm") << " \"$@\"\n";
        // A file of settings beside the program, which the user cannot change.
        std::ofstream(readOnly_ / "Kodrel.ini") << "[\xB8\xDF\xC1\xC1]\r\n\xBB\xF9\xB4\xA1\xD6\xB8\xC1\xEE=9\r\n";
        for (const char* file : {"probe", "asm", "engine"})
            fs::permissions(root_ / file, fs::perms(0755));
        fs::permissions(readOnly_ / "Kodrel.ini", fs::perms(0644));
        if (dropsPrivileges()) {
            for (const fs::path& folder : {writable_, home_, config_, runtime_, temporary_, seen_})
                ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0) << folder;
        } else {
            fs::permissions(readOnly_, fs::perms(0555));
        }
    }

    void TearDown() override
    {
        fs::permissions(readOnly_, fs::perms(0755));
        fs::remove_all(root_);
    }

    static bool dropsPrivileges() { return ::geteuid() == 0; }

    uid_t user() const { return dropsPrivileges() ? kNobody : ::geteuid(); }

    // The probe as the user, with only the environment given here.
    std::string probe(const fs::path& program, bool runtimeSet, bool configSet)
    {
        std::vector<std::string> words;
        if (dropsPrivileges())
            words = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        words.insert(words.end(), {"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + home_.string(),
                                   "TMPDIR=" + temporary_.string()});
        if (runtimeSet)
            words.push_back("XDG_RUNTIME_DIR=" + runtime_.string());
        if (configSet)
            words.push_back("XDG_CONFIG_HOME=" + config_.string());
        words.insert(words.end(), {(root_ / "probe").string(), program.string(), (root_ / "engine").string()});
        std::string command;
        for (const std::string& word : words)
            command += word + ' ';
        const CommandResult result = runCommand(command, "");
        EXPECT_EQ(result.status, 0) << result.errors;
        return result.output;
    }

    // The folder the engine ran in, with its mode and owner.
    std::string engineFolder() { return textOf(seen_ / "folder"); }

    fs::path root_ = fs::path(testing::TempDir()) / ("user-folders-" + std::to_string(getpid()));
    fs::path readOnly_ = root_ / "program-read-only";
    fs::path writable_ = root_ / "program-writable";
    fs::path home_ = root_ / "home";
    fs::path config_ = root_ / "config";
    fs::path runtime_ = root_ / "runtime";
    fs::path temporary_ = root_ / "tmp";
    fs::path seen_ = root_ / "seen";
};

// The settings stay beside the program; the engine's run files never go there, but into a folder
// of the run's own that no one else can see into.
TEST_F(UserFolders, AWritableProgramFolderKeepsTheSettings)
{
    EXPECT_EQ(probe(writable_, true, true), "settings " + (writable_ / "Kodrel.ini").string() +
                                                "\nsaved yes\nread 1\ncode 90\nmessage \n");
    const std::string folder = engineFolder();
    EXPECT_EQ(fs::path(folder.substr(0, folder.find('\n'))).parent_path(), runtime_) << folder;
    EXPECT_EQ(folder.substr(folder.find('\n') + 1), "700 " + std::to_string(user()) + "\n");
    EXPECT_TRUE(fs::is_regular_file(writable_ / "Kodrel.ini"));
    EXPECT_EQ(std::distance(fs::directory_iterator(writable_), {}), 1) << "run files went beside the program";
    EXPECT_TRUE(fs::is_empty(runtime_)) << "the run's folder stayed";
}

TEST_F(UserFolders, AReadOnlyProgramFolderSendsTheFilesToTheUsersFolders)
{
    const struct {
        bool runtimeSet;
        bool configSet;
        fs::path engineParent;
        fs::path settings;
    } cases[] = {
        {true, true, runtime_, config_ / "Kodrel/Kodrel.ini"},
        {false, false, temporary_, home_ / ".config/Kodrel/Kodrel.ini"},
    };
    for (const auto& c : cases) {
        // The user's own file is read before the one beside the program that they cannot change.
        EXPECT_EQ(probe(readOnly_, c.runtimeSet, c.configSet),
                  "settings " + c.settings.string() + "\nsaved yes\nread 1\ncode 90\nmessage \n");
        const std::string folder = engineFolder();
        EXPECT_EQ(fs::path(folder.substr(0, folder.find('\n'))).parent_path(), c.engineParent) << folder;
        EXPECT_EQ(folder.substr(folder.find('\n') + 1), "700 " + std::to_string(user()) + "\n");
        EXPECT_TRUE(fs::is_regular_file(c.settings));
        EXPECT_TRUE(fs::is_empty(c.engineParent)) << "the run's folder stayed";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(readOnly_), {}), 1);
    EXPECT_EQ(textOf(readOnly_ / "Kodrel.ini"), "[\xB8\xDF\xC1\xC1]\r\n\xBB\xF9\xB4\xA1\xD6\xB8\xC1\xEE=9\r\n");
}

} // namespace
