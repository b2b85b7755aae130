#include "platform/profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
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

// The file is read once for as long as it stays as it was: a change of its bytes that keeps its
// size and time is not seen, any other change is.
TEST_F(ProfileTest, AFileIsReadAgainOnlyWhenItHasChanged)
{
    const auto file = path("a.ini");
    writeBytes(file, "[s]\r\nk=1\r\n");
    // a file changed a moment ago is read every time: its next change may carry the same time
    const auto time = std::filesystem::last_write_time(file) - std::chrono::minutes(1);
    std::filesystem::last_write_time(file, time);
    EXPECT_EQ(readProfileString(file, "s", "k"), "1");
    {
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        inPlace.seekp(7);
        inPlace << '2';
    }
    std::filesystem::last_write_time(file, time);
    EXPECT_EQ(readProfileString(file, "s", "k"), "1"); // kept: the file says it has not changed

    std::filesystem::last_write_time(file, time + std::chrono::seconds(1));
    EXPECT_EQ(readProfileString(file, "s", "k"), "2");
    writeBytes(file, "[s]\r\nk=33\r\n"); // another size
    EXPECT_EQ(readProfileString(file, "s", "k"), "33");
    ASSERT_TRUE(writeProfileString(file, "s", "k", "4"));
    EXPECT_EQ(readProfileString(file, "s", "k"), "4");
    // the same text under another name is another file
    writeBytes(path("b.ini"), "[s]\r\nk=5\r\n");
    EXPECT_EQ(readProfileString(path("b.ini"), "s", "k"), "5");
    EXPECT_EQ(readProfileString(file, "s", "k"), "4");
}

TEST_F(ProfileTest, AFileOverOneMebibyteIsIgnoredAndNeverRewritten)
{
    const auto file = path("a.ini");
    std::string large = "[s]\r\nk=1\r\n";
    large += std::string((1u << 20) + 1 - large.size(), ';');
    writeBytes(file, large);
    EXPECT_EQ(readProfileString(file, "s", "k"), "");
    EXPECT_FALSE(profileSectionExists(file, "s"));
    EXPECT_FALSE(writeProfileString(file, "s", "k", "2"));
    EXPECT_EQ(bytesOf(file), large);

    // a mebibyte itself is still read
    large.pop_back();
    writeBytes(file, large);
    EXPECT_EQ(readProfileString(file, "s", "k"), "1");
}
