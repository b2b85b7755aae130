#pragma once
// The folders a user's program writes into: whether a folder can be written, a private folder for
// the files of one run, and the user's configuration, data and state folders.
#include <filesystem>
#include <optional>

// Whether this process can create files in `folder`. Its permissions, a read-only mount and a
// folder that is not there all say no.
bool canWriteInto(const std::filesystem::path& folder);

// A new folder that only this user can enter (mode 0700), for files no one else may see or swap:
// under $XDG_RUNTIME_DIR, else under the temporary folder ($TMPDIR, else /tmp). nullopt when
// neither takes one. The caller removes it.
std::optional<std::filesystem::path> makePrivateFolder();

// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path configHome();

// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path dataHome();

// $XDG_STATE_HOME, else ~/.local/state: what a program keeps of its work between runs.
std::filesystem::path stateHome();
