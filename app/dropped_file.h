#pragma once
// Files dropped on the main window: on the machine-code box they become a byte list, on the
// editor a text file opens. Plain functions; the window routes the drops to them.
#include "bytelist/byte_list.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Larger files are refused: their byte list would be four times their size in the box.
inline constexpr std::uintmax_t kDroppedFileLimit = 16u * 1024 * 1024;

// A dropped file's bytes, or the message (UTF-8) that says why it was refused.
struct DroppedFile {
    std::string bytes;
    std::string failure; // empty when the bytes were read
};

DroppedFile readDroppedFile(const std::filesystem::path& file);

// The box text for a file's bytes in the form shown: a file that holds a byte list text already
// gives that list's bytes, any other file its own bytes.
std::string machineCodeTextOf(std::string_view fileBytes, ByteListForm form);

// The editor's UTF-8 text for a file's bytes: UTF-8 as it is, else read as code page 936;
// nullopt for a file that is not text (it holds a zero byte).
std::optional<std::string> editorTextOf(std::string_view fileBytes);
