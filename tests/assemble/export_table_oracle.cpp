/*
 * Runs objdump -p on the file and turns its text into the image base and a map from export name to
 * RVA and forwarder. Address lines are first stored by their bracketed index. The names table that
 * follows then looks each name's index up in that store, so a name only gets its address if its
 * address line came earlier in the output.
 */
#include "export_table_oracle.h"

#include "tests/support/run_command.h"

#include <map>
#include <regex>
#include <sstream>

std::optional<OracleExports> objdumpExports(const std::filesystem::path& file)
{
    // A non-zero exit status gives nullopt, which keeps a failed objdump run apart from a file
    // that has no exports.
    const CommandResult objdump = runCommand("objdump -p '" + file.string() + "'", "");
    if (objdump.status != 0)
        return std::nullopt;
    const std::string& text = objdump.output;

    // "ImageBase		10000000"; "[   6] +base[   9] 408f Forwarder RVA -- fwdtarget.TargetProc";
    // then under "[Ordinal/Name Pointer] Table": "[   6] ForwardedProc".
    static const std::regex imageBase(R"(^ImageBase\s+([0-9a-fA-F]+))");
    // For "[   6] +base[   9] 408f Forwarder RVA -- fwdtarget.TargetProc", group 1 is 6, group 2
    // is 0x408f and group 4 is the forwarder. An "Export RVA" line leaves group 4 empty.
    static const std::regex address(R"(^\s*\[\s*(\d+)\] \+base\[\s*\d+\] ([0-9a-fA-F]+) (Export|Forwarder) RVA(?: -- (\S+))?)");
    static const std::regex name(R"(^\s*\[\s*(\d+)\] (\S+)$)");
    OracleExports exports;
    std::map<unsigned, OracleExport> byIndex;
    bool inNames = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, imageBase)) {
            exports.imageBase = static_cast<std::uint32_t>(std::stoul(m[1], nullptr, 16));
        } else if (std::regex_search(line, m, address)) {
            byIndex[std::stoul(m[1])] = {static_cast<std::uint32_t>(std::stoul(m[2], nullptr, 16)), m[4]};
        } else if (line.starts_with("[Ordinal/Name Pointer] Table")) {
            inNames = true;
        } else if (inNames && std::regex_search(line, m, name)) {
            // Using operator[] here creates a zeroed entry when no address line had this index, so
            // such a name maps to RVA 0 with no forwarder.
            exports.byName[m[2]] = byIndex[std::stoul(m[1])];
        } else if (inNames && line.empty()) {
            inNames = false;
        }
    }
    return exports;
}
