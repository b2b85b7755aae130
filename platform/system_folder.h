#pragma once
// The system folder, where the system's libraries are kept, and the folders searched for them.
#include <filesystem>
#include <vector>

// $KODREL_SYSTEM_DIR, else $XDG_DATA_HOME/Kodrel/system32 (~/.local/share when XDG_DATA_HOME is
// unset), created when it does not exist yet.
std::filesystem::path systemFolder();

// Where a system library is looked for, in order: the system folder, then each of Wine's 32-bit
// library folders that exists, since those hold the libraries a Windows program would load.
std::vector<std::filesystem::path> systemLibraryFolders();
