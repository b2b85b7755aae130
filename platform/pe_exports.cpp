#include "pe_exports.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint32_t kOptionalHeaderDirectoriesOffset = 96;

class ImageReader {
public:
    explicit ImageReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> u32(std::uint64_t offset) const { return read(offset, 4); }
    std::optional<std::uint32_t> u16(std::uint64_t offset) const { return read(offset, 2); }

    // The zero-terminated text at `offset`; nullopt when the file ends before the zero.
    std::optional<std::string> text(std::uint64_t offset) const
    {
        std::string result;
        for (std::uint64_t i = offset; i < bytes_.size(); ++i) {
            if (bytes_[i] == 0)
                return result;
            result.push_back(static_cast<char>(bytes_[i]));
        }
        return std::nullopt;
    }

private:
    std::optional<std::uint32_t> read(std::uint64_t offset, int width) const
    {
        if (offset + width > bytes_.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | bytes_[offset + i];
        return value;
    }

    std::span<const std::uint8_t> bytes_;
};

struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t virtualSize;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

// Where the byte at `rva` lies in the file, or nullopt when no section holds it in the file.
std::optional<std::uint64_t> fileOffsetOf(const std::vector<Section>& sections, std::uint32_t rva)
{
    for (const Section& s : sections) {
        const std::uint32_t extent = std::max(s.virtualSize, s.rawSize);
        if (rva >= s.virtualAddress && rva - s.virtualAddress < extent) {
            const std::uint32_t within = rva - s.virtualAddress;
            if (within >= s.rawSize)
                return std::nullopt;
            return std::uint64_t{s.rawOffset} + within;
        }
    }
    return std::nullopt;
}

} // namespace

const PeExport* PeExports::find(std::string_view name) const
{
    const auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : &entries[it->second];
}

const PeExport* PeExports::findOrdinal(std::uint32_t ordinal) const
{
    if (ordinal < ordinalBase || ordinal - ordinalBase >= entries.size())
        return nullptr;
    const PeExport& entry = entries[ordinal - ordinalBase];
    return entry.rva == 0 ? nullptr : &entry;
}

std::optional<PeExports> readPeExports(std::span<const std::uint8_t> image)
{
    const ImageReader file(image);
    const auto peOffset = file.u32(0x3C);
    if (file.u16(0) != 0x5A4D || !peOffset || file.u32(*peOffset) != 0x00004550)
        return std::nullopt;
    const std::uint64_t coff = *peOffset + 4ull;
    const auto sectionCount = file.u16(coff + 2);
    const auto optionalSize = file.u16(coff + 16);
    const std::uint64_t optional = coff + 20;
    if (!sectionCount || !optionalSize || file.u16(optional) != kPe32Magic)
        return std::nullopt;

    PeExports exports;
    const auto imageBase = file.u32(optional + 28);
    const auto directoryCount = file.u32(optional + 92);
    if (!imageBase || !directoryCount)
        return std::nullopt;
    exports.imageBase = *imageBase;

    std::vector<Section> sections;
    const std::uint64_t table = optional + *optionalSize;
    for (std::uint32_t i = 0; i < *sectionCount; ++i) {
        const std::uint64_t header = table + 40ull * i;
        const auto virtualSize = file.u32(header + 8), virtualAddress = file.u32(header + 12);
        const auto rawSize = file.u32(header + 16), rawOffset = file.u32(header + 20);
        if (!virtualSize || !virtualAddress || !rawSize || !rawOffset)
            return std::nullopt;
        sections.push_back({*virtualAddress, *virtualSize, *rawSize, *rawOffset});
    }

    if (*directoryCount == 0 || *optionalSize < kOptionalHeaderDirectoriesOffset + 8)
        return exports;
    const auto directoryRva = file.u32(optional + kOptionalHeaderDirectoriesOffset);
    const auto directorySize = file.u32(optional + kOptionalHeaderDirectoriesOffset + 4);
    if (!directoryRva || !directorySize || *directoryRva == 0)
        return exports;
    const auto directory = fileOffsetOf(sections, *directoryRva);
    if (!directory)
        return std::nullopt;

    const auto ordinalBase = file.u32(*directory + 16);
    const auto functionCount = file.u32(*directory + 20);
    const auto nameCount = file.u32(*directory + 24);
    const auto functionsRva = file.u32(*directory + 28);
    const auto namesRva = file.u32(*directory + 32);
    const auto ordinalsRva = file.u32(*directory + 36);
    if (!ordinalBase || !functionCount || !nameCount || !functionsRva || !namesRva || !ordinalsRva)
        return std::nullopt;
    // Every entry of the address and name tables takes four bytes of the file: that bounds the counts.
    if (*functionCount > image.size() / 4 || *nameCount > image.size() / 4)
        return std::nullopt;
    exports.ordinalBase = *ordinalBase;

    if (*functionCount > 0) {
        const auto functions = fileOffsetOf(sections, *functionsRva);
        if (!functions)
            return std::nullopt;
        exports.entries.resize(*functionCount);
        for (std::uint32_t i = 0; i < *functionCount; ++i) {
            const auto rva = file.u32(*functions + 4ull * i);
            if (!rva)
                return std::nullopt;
            PeExport& entry = exports.entries[i];
            entry.rva = *rva;
            // An address inside the export directory is the text of a forwarder.
            if (*rva >= *directoryRva && *rva - *directoryRva < *directorySize) {
                const auto at = fileOffsetOf(sections, *rva);
                const auto forwarder = at ? file.text(*at) : std::nullopt;
                if (!forwarder)
                    return std::nullopt;
                entry.forwarder = *forwarder;
            }
        }
    }

    if (*nameCount > 0) {
        const auto names = fileOffsetOf(sections, *namesRva);
        const auto ordinals = fileOffsetOf(sections, *ordinalsRva);
        if (!names || !ordinals)
            return std::nullopt;
        for (std::uint32_t i = 0; i < *nameCount; ++i) {
            const auto nameRva = file.u32(*names + 4ull * i);
            const auto index = file.u16(*ordinals + 2ull * i);
            const auto nameAt = nameRva ? fileOffsetOf(sections, *nameRva) : std::nullopt;
            const auto name = nameAt ? file.text(*nameAt) : std::nullopt;
            if (!index || !name)
                return std::nullopt;
            if (*index < exports.entries.size())
                exports.byName.emplace(*name, *index);
        }
    }
    return exports;
}
