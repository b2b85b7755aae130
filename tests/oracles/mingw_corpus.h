#pragma once
// Real 32-bit code for the differential tests: the .text sections of the i686 objects inside
// mingw-w64's own static libraries (package mingw-w64-i686-dev / gcc-mingw-w64-i686).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CodeSection {
    std::string origin; // archive(member)
    std::vector<std::uint8_t> bytes;
};

// mingw-w64's GCC library folder for i686 (/usr/lib/gcc/i686-w64-mingw32/VERSION-win32), found
// rather than named; empty when there is none.
std::filesystem::path mingwGccFolder();

// Sections from the archives found on this machine, up to about maxBytes in all.
std::vector<CodeSection> loadMingwCorpus(std::size_t maxBytes);
