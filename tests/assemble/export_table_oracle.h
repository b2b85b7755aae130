#pragma once
// The export table of a PE32 file as GNU objdump -p reports it, to check our reader against.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct OracleExport {
    std::uint32_t rva = 0;
    std::string forwarder;
};

struct OracleExports {
    std::uint32_t imageBase = 0;
    std::map<std::string, OracleExport> byName;
};

std::optional<OracleExports> objdumpExports(const std::filesystem::path& file);
