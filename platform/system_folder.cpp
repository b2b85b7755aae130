/*
 * Chooses the system folder from the environment or the user's data home and lists it first among
 * the library search folders, followed by whichever of Wine's 32-bit library folders exist.
 */
#include "system_folder.h"

#include "platform/user_folders.h"

#include <cstdlib>
#include <system_error>

namespace {

const std::filesystem::path kWineLibraryFolders[] = {
    "/usr/lib/i386-linux-gnu/wine/i386-windows",
    "/usr/lib/wine/i386-windows",
    "/usr/lib32/wine/i386-windows",
};

} // namespace

std::filesystem::path systemFolder()
{
    const char* configured = std::getenv("KODREL_SYSTEM_DIR");
    const std::filesystem::path folder =
        configured && *configured ? std::filesystem::path(configured) : dataHome() / "Kodrel" / "system32";
    // A failure to create the folder is ignored, and the path is returned all the same.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::vector<std::filesystem::path> systemLibraryFolders()
{
    std::vector<std::filesystem::path> folders{systemFolder()};
    for (const auto& wine : kWineLibraryFolders) {
        std::error_code ignored;
        if (std::filesystem::is_directory(wine, ignored))
            folders.push_back(wine);
    }
    return folders;
}
