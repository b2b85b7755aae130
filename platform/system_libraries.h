#pragma once
// The system libraries as a Windows program finds functions in them (LoadLibraryEx without
// running the library, GetProcAddress, FreeLibrary): a library is a PE32 file in one of the
// system library folders, and an exported function lies at ImageBase + its RVA, where Windows and
// Wine place these libraries. A library once read is kept, as a loaded library stays loaded.
#include "platform/pe_exports.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SystemLibraries {
public:
    explicit SystemLibraries(std::vector<std::filesystem::path> folders);

    // The address of `name` exported by `library` (a file name; letter case does not matter, and
    // ".dll" is added when it has no extension), forwarded exports followed into their libraries.
    // 0 when the library cannot be read or does not export the name (compared with its case).
    std::uint32_t exportAddress(std::string_view library, std::string_view name);

private:
    const PeExports* load(std::string_view library);
    std::optional<std::filesystem::path> locate(const std::string& lowerFileName);
    std::uint32_t resolve(const PeExports& module, const PeExport* entry, int forwardsLeft);

    std::vector<std::filesystem::path> folders_;
    // Lower-case file name -> path, per folder, read once.
    std::vector<std::map<std::string, std::filesystem::path>> listings_;
    bool listed_ = false;
    // Lower-case file name -> its exports, or nullopt when it could not be read.
    std::map<std::string, std::optional<PeExports>> modules_;
};
