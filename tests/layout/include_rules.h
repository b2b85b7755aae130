#pragma once
// The include directions of docs/layout.md: its table read, and a source tree checked against it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct FolderRow {
    std::string folder;                   // "app/"
    bool everyFolder = false;             // the row's folder may include from anywhere
    std::vector<std::string> mayInclude;  // folders ("x86/") and single headers
};

// Something the check found, where ("app/main.cpp:3", "docs/layout.md") and what.
struct LayoutProblem {
    std::string where;
    std::string what;
};

// The rows of the layout table in `markdown`: the lines that start with "| `". The last cell is
// "nothing", "every folder", or paths in backticks separated by commas; a row in any other form
// is a problem.
std::vector<FolderRow> readFolderRows(std::string_view markdown, std::vector<LayoutProblem>& problems);

// Every #include "..." of the C and C++ files under `root` (hidden folders and build trees left
// out) checked against `rows`: each file's folder is the longest row folder its path begins with,
// and each include, found beside the file, from `root`, or by its name alone where one file in
// the tree has that name, must lie in that folder or in one the row names. Also a problem: a
// file under no row, an include found nowhere, a row naming a path the tree does not hold.
std::vector<LayoutProblem> checkIncludes(const std::filesystem::path& root, const std::vector<FolderRow>& rows);
