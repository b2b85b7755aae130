#pragma once
// Private-profile (INI) files in code page 936, one value at a time. Section, key and value texts
// are code page 936 bytes. A file is read once for as long as it stays as it was (the same file,
// size and modification time), however many values are read. A file over 1 MiB is no settings
// file: its values read as missing (a note on standard error says so), and it is never rewritten.
#include <filesystem>
#include <string>
#include <string_view>

// The longest value a read gives back; the rest of a longer value is cut off.
inline constexpr size_t kProfileValueMaxBytes = 10239;

// The value of `key` in `section`; the empty text when the file (or a file we cannot read), the
// section or the key is missing.
std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key);

// Whether `file` holds `section`; false when the file is missing or cannot be read.
bool profileSectionExists(const std::filesystem::path& file, std::string_view section);

// Sets one value, creating the file or the section when needed. The file is replaced as a whole,
// so a failed write leaves the old file as it was. False when the file could not be written, or
// could not be read first (unreadable, or over 1 MiB).
bool writeProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value);

// Whether `file` is a file we could read settings from (a directory of that name is not).
bool profileFileExists(const std::filesystem::path& file);

// Deletes `file`; true when it is gone afterwards, also when it never existed.
bool deleteProfileFile(const std::filesystem::path& file);
