#pragma once
// The private-profile (INI) format over the bytes of a file in code page 936: "[section]" lines
// and "key=value" lines. Section and key names match without regard to ASCII case (the two bytes
// of a Chinese character are compared as they are), blanks around names and values are trimmed,
// lines that begin with ";" are comments, and the first of repeated sections or keys wins.
#include <optional>
#include <string>
#include <string_view>

// The value of `key` in `section`, with one pair of matching quotes around it removed;
// nullopt when the section or the key is missing.
std::optional<std::string> findProfileValue(std::string_view fileText, std::string_view section,
                                            std::string_view key);

// Whether the text holds a section of that name.
bool hasProfileSection(std::string_view fileText, std::string_view section);

// The file text with `key` in `section` set to `value`. The key's line is rewritten in place; a
// missing key goes after the last line of its section, a missing section at the end of the text.
// Every other line keeps its bytes and its place.
std::string setProfileValue(std::string_view fileText, std::string_view section, std::string_view key,
                            std::string_view value);

// The file text without `section`: its header and every line up to the next section, for each
// section of that name. Every other line keeps its bytes.
std::string withoutProfileSection(std::string_view fileText, std::string_view section);
