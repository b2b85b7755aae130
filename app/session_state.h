#pragma once
// The work kept from one run to the next: the editor's text, its file, the box's text and the caret, in
// $XDG_STATE_HOME/Kodrel/session (~/.local/state when it is unset). The check boxes and the
// form are kept with the window's place in the settings file. A text longer than kKeptTextLimit
// is not kept; the file says so, so that the next start can tell the user.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr size_t kKeptTextLimit = 16 * 1024 * 1024;

struct Session {
    std::string editorText; // UTF-8, as the document is
    std::string boxText;    // UTF-8
    long caret = 0;         // position in the editor's text
    std::string file;       // the file the editor's text was opened from or saved to, if any
    bool modified = false;  // the text has changes not saved into that file
    bool editorTooLong = false; // the editor's text was not kept
    bool boxTooLong = false;    // the box's text was not kept

    bool operator==(const Session&) const = default;
};

std::filesystem::path sessionPath();

// The session of the file, or nullopt when there is none or it is not one (it is then ignored).
std::optional<Session> readSession(const std::filesystem::path& file = sessionPath());

// Replaces the file as a whole (a failed write leaves the old one); a text over the limit is
// left out and marked. False when the file could not be written.
bool writeSession(const Session& session, const std::filesystem::path& file = sessionPath());

// What the next start says about texts that were not kept (UTF-8); empty when both were.
std::string notKeptMessage(const Session& session);
