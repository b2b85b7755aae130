#include "platform/profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class ProfileTest : public testing::Test {
protected:
    std::filesystem::path path(const char* name) const { return std::filesystem::path(dir.path().toStdString()) / name; }

    static std::string bytesOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void writeBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    QTemporaryDir dir;
};

TEST_F(ProfileTest, MissingFileReadsEmptyAndIsCreatedByAWrite)
{
    const auto file = path("a.ini");
    EXPECT_FALSE(profileFileExists(file));
    EXPECT_EQ(readProfileString(file, "s", "k"), "");

    ASSERT_TRUE(writeProfileString(file, "s", "k", "1"));
    ASSERT_TRUE(writeProfileString(file, "t", "k", "2"));
    ASSERT_TRUE(writeProfileString(file, "s", "j", "3"));
    EXPECT_TRUE(profileFileExists(file));
    EXPECT_EQ(bytesOf(file), "[s]\r\nk=1\r\nj=3\r\n[t]\r\nk=2\r\n");
    EXPECT_EQ(readProfileString(file, "S", "J"), "3");
    EXPECT_EQ(readProfileString(file, "s", "missing"), "");
}

TEST_F(ProfileTest, LongValueIsCutToTheReadBuffer)
{
    const auto file = path("a.ini");
    const std::string longValue(kProfileValueMaxBytes + 5, 'x');
    ASSERT_TRUE(writeProfileString(file, "s", "k", longValue));
    EXPECT_EQ(readProfileString(file, "s", "k"), longValue.substr(0, kProfileValueMaxBytes));
}

TEST_F(ProfileTest, FileThatCannotBeWrittenIsReportedAndLeftAlone)
{
    // Root may write into read-only directories, so these names are made unusable instead: one is
    // a directory, the other lies under a plain file.
    const auto directory = path("dir.ini");
    std::filesystem::create_directory(directory);
    writeBytes(path("plain"), "x");
    const auto underFile = path("plain") / "a.ini";

    for (const auto& file : {directory, underFile}) {
        SCOPED_TRACE(file.string());
        EXPECT_FALSE(profileFileExists(file));
        EXPECT_EQ(readProfileString(file, "s", "k"), "");
        EXPECT_FALSE(writeProfileString(file, "s", "k", "1"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_EQ(bytesOf(path("plain")), "x");
}

TEST_F(ProfileTest, DeleteRemovesOnlyFiles)
{
    const auto file = path("a.ini");
    writeBytes(file, "[s]\r\n");
    EXPECT_TRUE(deleteProfileFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(deleteProfileFile(file)); // nothing left to delete

    const auto directory = path("dir.ini");
    std::filesystem::create_directory(directory);
    EXPECT_FALSE(deleteProfileFile(directory));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

} // namespace
