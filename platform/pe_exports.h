#pragma once
// The export table of a PE32 image file, read as the system's loader would read it to answer
// GetProcAddress: where the image wants to be placed, and each export by name and by ordinal.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct PeExport {
    std::uint32_t rva = 0;
    // "LIBRARY.Name" or "LIBRARY.#ordinal" when the export lives in another library; else empty.
    std::string forwarder;
};

struct PeExports {
    std::uint32_t imageBase = 0;
    std::uint32_t ordinalBase = 0;
    std::vector<PeExport> entries;                           // by ordinal - ordinalBase
    std::unordered_map<std::string, std::uint32_t> byName;   // name -> index into entries

    const PeExport* find(std::string_view name) const;
    const PeExport* findOrdinal(std::uint32_t ordinal) const;
};

// nullopt when the bytes are not a PE32 image; an image without an export table has no entries.
// Every offset and count in the file is checked against its size.
std::optional<PeExports> readPeExports(std::span<const std::uint8_t> image);
