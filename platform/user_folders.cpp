/*
 * Finds the user's folders from the XDG environment variables, falling back to folders under
 * $HOME. It also creates private folders with mkdtemp and asks the kernel whether a folder takes
 * new files. An XDG variable counts only when it holds an absolute path.
 */
#include "user_folders.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A base folder named by an environment variable; a relative value is not one, as a relative
// path would follow the current folder around.
std::optional<std::filesystem::path> folderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || *value != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path underHome(const std::filesystem::path& relative)
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives the current folder, and the results are then relative paths.
    return std::filesystem::path(home && *home ? home : ".") / relative;
}

std::optional<std::filesystem::path> makeFolderUnder(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "kodrel-XXXXXX").string();
    // mkdtemp replaces the six Xs with a unique name and creates the folder with mode 0700; it
    // fails when the parent is missing or cannot be written.
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    return std::filesystem::path(pattern);
}

} // namespace

bool canWriteInto(const std::filesystem::path& folder)
{
    std::error_code error;
    // AT_EACCESS checks with the effective IDs; write and search permission are both needed to
    // create an entry.
    return std::filesystem::is_directory(folder, error)
           && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<std::filesystem::path> makePrivateFolder()
{
    if (const auto runtime = folderFromEnvironment("XDG_RUNTIME_DIR"))
        if (auto folder = makeFolderUnder(*runtime))
            return folder;
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return std::nullopt;
    return makeFolderUnder(temporary);
}

std::filesystem::path configHome()
{
    return folderFromEnvironment("XDG_CONFIG_HOME").value_or(underHome(".config"));
}

std::filesystem::path dataHome()
{
    return folderFromEnvironment("XDG_DATA_HOME").value_or(underHome(std::filesystem::path(".local") / "share"));
}

std::filesystem::path stateHome()
{
    return folderFromEnvironment("XDG_STATE_HOME").value_or(underHome(std::filesystem::path(".local") / "state"));
}
