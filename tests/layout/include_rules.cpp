/*
 * Reads a markdown table of folders and what each may include, then walks the source tree and
 * reports each quoted #include that leads outside the tree or outside what its folder's row
 * allows. readFolderRows turns table lines beginning "| `" into FolderRows and records malformed
 * rows as problems. checkIncludes first checks that every row's folder and named paths exist, then
 * lists the source files, matches each to the row with the longest folder prefix, resolves its
 * includes through IncludeFinder and tests them with allows. Problems are collected rather than
 * stopping the run, so one pass reports them all.
 */
#include "include_rules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Only spaces are stripped, not tabs, and an all-blank text gives an empty view; for "  ab " first
// is 2, the last non-space is 3, so substr(2, 2) is "ab".
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One leading and one trailing bar are dropped, so "| a | b |" gives the cells "a" and "b"; a line
// without bars still gives one cell, so the result is never empty and readFolderRows may take
// front().
std::vector<std::string_view> cellsOf(std::string_view line)
{
    std::vector<std::string_view> cells;
    line = trimmed(line);
    if (line.starts_with('|'))
        line.remove_prefix(1);
    if (line.ends_with('|'))
        line.remove_suffix(1);
    for (std::size_t bar; (bar = line.find('|')) != std::string_view::npos; line.remove_prefix(bar + 1))
        cells.push_back(trimmed(line.substr(0, bar)));
    cells.push_back(trimmed(line));
    return cells;
}

// The paths in backticks, or nullopt when anything but commas and blanks lies between them.
std::optional<std::vector<std::string>> quotedPaths(std::string_view cell)
{
    std::vector<std::string> paths;
    while (!cell.empty()) {
        const char c = cell.front();
        if (c == ',' || c == ' ') {
            cell.remove_prefix(1);
            continue;
        }
        // The search starts at 1 so the opening backtick is not taken as the close; close == 1 is
        // an empty pair and is refused, as is any item not starting with a backtick. An empty or
        // all-blank cell returns an empty list, not nullopt.
        const std::size_t close = cell.find('`', 1);
        if (c != '`' || close == std::string_view::npos || close == 1)
            return std::nullopt;
        paths.emplace_back(cell.substr(1, close - 1));
        cell.remove_prefix(close + 1);
    }
    return paths;
}

bool isSource(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".c";
}

// Relative paths with "/" between folders, as the table writes them.
std::vector<std::string> sourceFiles(const fs::path& root)
{
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (it->is_directory()) {
            // Hidden folders and any folder holding CMakeCache.txt are not descended into;
            // disable_recursion_pending skips only that folder's contents.
            if (path.filename().string().starts_with('.') || fs::exists(path / "CMakeCache.txt"))
                it.disable_recursion_pending();
        } else if (isSource(path)) {
            // generic_string gives forward slashes on every platform, so these paths compare by
            // prefix against the row folders.
            files.push_back(path.lexically_relative(root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The quoted name of an #include "..." line, or nullopt for any other line.
std::optional<std::string> quotedInclude(std::string_view line)
{
    line = trimmed(line);
    if (!line.starts_with('#'))
        return std::nullopt;
    line = trimmed(line.substr(1));
    if (!line.starts_with("include"))
        return std::nullopt;
    line = trimmed(line.substr(7));
    // Searching from 1 skips the opening quote; an angle-bracket include fails starts_with('"')
    // below and is ignored.
    const std::size_t close = line.find('"', 1);
    if (!line.starts_with('"') || close == std::string_view::npos)
        return std::nullopt;
    return std::string(line.substr(1, close - 1));
}

// The longest matching folder wins, so a row for "src/x/y/" governs its files over one for
// "src/x/"; with the strict > the first of equally long rows is kept.
const FolderRow* rowOf(const std::vector<FolderRow>& rows, std::string_view path)
{
    const FolderRow* best = nullptr;
    for (const FolderRow& row : rows)
        if (path.starts_with(row.folder) && (best == nullptr || row.folder.size() > best->folder.size()))
            best = &row;
    return best;
}

// A file may always include from its own row's folder and below; an allowed entry ending in '/'
// admits a whole folder, any other only that exact path.
bool allows(const FolderRow& row, std::string_view target)
{
    if (row.everyFolder || target.starts_with(row.folder))
        return true;
    return std::any_of(row.mayInclude.begin(), row.mayInclude.end(), [&](const std::string& allowed) {
        return allowed.ends_with('/') ? target.starts_with(allowed) : target == allowed;
    });
}

class IncludeFinder {
public:
    IncludeFinder(const fs::path& root, const std::vector<std::string>& files) : root_(root)
    {
        // A multimap keyed by bare file name keeps duplicate names, so find can tell a unique name
        // from a shared one.
        for (const std::string& file : files)
            byName_.emplace(fs::path(file).filename().string(), file);
    }

    // The included file's path from the root, as the compiler finds it: beside the including
    // file, from the root, or through another include folder (by its name alone).
    std::optional<std::string> find(const std::string& file, const std::string& name) const
    {
        // Tried beside the including file first, then from the root (the empty path);
        // lexically_normal folds "../" so the result matches row folders by prefix.
        for (const fs::path& from : {fs::path(file).parent_path(), fs::path()}) {
            const fs::path candidate = (from / name).lexically_normal();
            if (fs::is_regular_file(root_ / candidate))
                return candidate.generic_string();
        }
        // A name held by two or more files in the tree does not resolve here and is reported as
        // not in the tree.
        if (byName_.count(name) == 1)
            return byName_.find(name)->second;
        return std::nullopt;
    }

private:
    fs::path root_;
    std::multimap<std::string, std::string> byName_;
};

} // namespace

std::vector<FolderRow> readFolderRows(std::string_view markdown, std::vector<LayoutProblem>& problems)
{
    std::vector<FolderRow> rows;
    while (!markdown.empty()) {
        const std::size_t end = markdown.find('\n');
        const std::string_view line = markdown.substr(0, end);
        // A last line with no newline is consumed whole, since end is npos and substr takes the
        // rest.
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
        if (!line.starts_with("| `"))
            continue;
        const std::vector<std::string_view> cells = cellsOf(line);
        const auto folder = quotedPaths(cells.front());
        // The first cell must hold exactly one backticked path ending in '/'; the row is skipped
        // otherwise and later files under it are reported as lacking a row.
        if (cells.size() < 2 || !folder || folder->size() != 1 || !folder->front().ends_with('/')) {
            problems.push_back({"docs/layout.md", "a row that names no one folder: " + std::string(line)});
            continue;
        }
        FolderRow row{folder->front(), false, {}};
        // "nothing" leaves mayInclude empty, so the folder may include only from itself.
        if (cells.back() == "every folder") {
            row.everyFolder = true;
        } else if (cells.back() != "nothing") {
            const auto paths = quotedPaths(cells.back());
            if (!paths || paths->empty()) {
                problems.push_back({"docs/layout.md", "the row of " + row.folder + " says neither \"nothing\", "
                                                      "\"every folder\" nor paths in backticks"});
                continue;
            }
            row.mayInclude = *paths;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<LayoutProblem> checkIncludes(const fs::path& root, const std::vector<FolderRow>& rows)
{
    std::vector<LayoutProblem> problems;
    for (const FolderRow& row : rows) {
        // A missing folder is reported but its named paths are still checked.
        if (!fs::is_directory(root / row.folder))
            problems.push_back({"docs/layout.md", "a row for " + row.folder + ", which is not in the tree"});
        for (const std::string& path : row.mayInclude)
            if (!fs::exists(root / path))
                problems.push_back({"docs/layout.md", "the row of " + row.folder + " names " + path +
                                                      ", which is not in the tree"});
    }

    const std::vector<std::string> files = sourceFiles(root);
    const IncludeFinder finder(root, files);
    for (const std::string& file : files) {
        const FolderRow* row = rowOf(rows, file);
        // A file outside every row is reported once and its includes are not read.
        if (row == nullptr) {
            problems.push_back({file, "lies in a folder without a row in docs/layout.md"});
            continue;
        }
        std::ifstream in(root / file);
        unsigned lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            const std::optional<std::string> name = quotedInclude(line);
            // Qt's moc output is made in the build tree, for the file that includes it.
            if (!name || name->ends_with(".moc"))
                continue;
            const std::string where = file + ":" + std::to_string(lineNumber);
            const std::optional<std::string> target = finder.find(file, *name);
            if (!target)
                problems.push_back({where, "includes \"" + *name + "\", which is not in the tree"});
            else if (!allows(*row, *target))
                problems.push_back({where, "includes " + *target + ": " + row->folder + " may not include from there"});
        }
    }
    return problems;
}
