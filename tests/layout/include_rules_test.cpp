// The include directions of docs/layout.md hold in the source tree, and the check finds what
// breaks them.
#include "include_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file through its stream buffer; a file that cannot be opened yields an empty
// string, which holds no table rows, so the source-tree test then stops at its row count.
std::string fileText(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Joins the problems into one "where: what" line each, used only as the failure message of an
// expectation.
std::string listed(const std::vector<LayoutProblem>& problems)
{
    std::string text;
    for (const LayoutProblem& p : problems)
        text += p.where + ": " + p.what + "\n";
    return text;
}

// Keeps just the places, so a test can compare where problems were found without fixing the
// wording of what was found.
std::vector<std::string> placesOf(const std::vector<LayoutProblem>& problems)
{
    std::vector<std::string> places;
    for (const LayoutProblem& p : problems)
        places.push_back(p.where);
    return places;
}

// A small tree of its own, removed at the end.
class SmallTree : public testing::Test {
protected:
    // A folder under the gtest temporary directory, named with the process id so two test
    // processes running at once never share a tree.
    fs::path root = fs::path(testing::TempDir()) / ("kodrel-layout-" + std::to_string(getpid()));

    // Removes the whole tree after each test, so the next test writes into an empty root.
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text)
    {
        // Creates every missing parent folder first, so a path such as "mid/inner/deep.h" can be
        // written in one call.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
};

} // namespace

// Checks the real source tree: the problems from reading the table and from checking the includes
// are joined, so a badly formed row fails this test just as a wrong include does.
TEST(IncludeDirections, EveryIncludeOfTheSourceTreeFollowsDocsLayout)
{
    const fs::path root = KODREL_SOURCE_DIR;
    std::vector<LayoutProblem> problems;
    const std::vector<FolderRow> rows = readFolderRows(fileText(root / "docs/layout.md"), problems);
    // More than one row is required, so a table that was not found at all cannot pass with nothing
    // to check.
    ASSERT_GT(rows.size(), 1u) << "docs/layout.md holds no table of folders";
    const std::vector<LayoutProblem> found = checkIncludes(root, rows);
    problems.insert(problems.end(), found.begin(), found.end());
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(IncludeDirections, ReadsTheTableRowsAndNamesTheOnesItCannotRead)
{
    std::vector<LayoutProblem> problems;
    const std::vector<FolderRow> rows = readFolderRows("| Folder | What | May include |\n"
                                                       "| --- | --- | --- |\n"
                                                       "| `low/` | the floor | nothing |\n"
                                                       "| `high/` | above it | `low/`, `mid/one.h` |\n"
                                                       "| `tests/` | tests | every folder |\n"
                                                       "| `odd/` | unreadable | low/ and mid/ |\n"
                                                       "| `two/`, `folders/` | unreadable | nothing |\n"
                                                       "text | `not/` | a row\n",
                                                       problems);
    // Of the eight lines, five begin with "| `"; the header, the separator and the line starting
    // with "text" are not rows, and the "odd/" and two-folder rows become the two problems.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].folder, "low/");
    EXPECT_TRUE(rows[0].mayInclude.empty());
    EXPECT_FALSE(rows[0].everyFolder);
    EXPECT_EQ(rows[1].mayInclude, (std::vector<std::string>{"low/", "mid/one.h"}));
    EXPECT_TRUE(rows[2].everyFolder);
    EXPECT_EQ(problems.size(), 2u) << listed(problems);
}

// Expected problems: the "high/more/" row gives two, its folder and "gone/" being absent;
// "nowhere.h" is found nowhere; "mid/two.h" is not among what "high/" may include; "low/" may
// include nothing; "stray/" has no row. The spaced "  #  include" of "c.h" and "deep.h", found by
// its name alone under "mid/inner/", count as allowed, angle-bracket includes are not checked, and
// "high/w.cpp" gives no problem.
TEST_F(SmallTree, FindsIncludesAgainstTheDirectionFilesWithoutARowAndIncludesFoundNowhere)
{
    write("low/a.h", "#pragma once\n#include \"high/b.h\"\n");
    write("low/a.cpp", "#include \"a.h\"\n#include <vector>\n");
    write("high/b.h", "#include \"low/a.h\"\n  #  include \"c.h\"\n#include \"mid/one.h\"\n#include \"nowhere.h\"\n");
    write("high/c.h", "#include \"mid/two.h\"\n");
    write("high/w.cpp", "#include \"w.moc\"\n#include \"deep.h\"\n");
    write("mid/one.h", "");
    write("mid/two.h", "");
    write("mid/inner/deep.h", "");
    write("stray/s.cpp", "");
    // a build tree and a hidden folder are not the source tree
    write("build/CMakeCache.txt", "");
    write("build/gen.cpp", "#include \"high/b.h\"\n");
    write(".git/x.h", "#include \"high/b.h\"\n");

    std::vector<LayoutProblem> problems;
    const std::vector<FolderRow> rows = readFolderRows("| `low/` | | nothing |\n"
                                                       "| `mid/` | | nothing |\n"
                                                       "| `high/` | | `low/`, `mid/one.h`, `mid/inner/` |\n"
                                                       "| `high/more/` | | `gone/` |\n",
                                                       problems);
    ASSERT_TRUE(problems.empty()) << listed(problems);
    // The check runs a second time only to build the failure message.
    EXPECT_EQ(placesOf(checkIncludes(root, rows)),
              (std::vector<std::string>{"docs/layout.md", "docs/layout.md", "high/b.h:4", "high/c.h:1", "low/a.h:2", "stray/s.cpp"}))
        << listed(checkIncludes(root, rows));
}
