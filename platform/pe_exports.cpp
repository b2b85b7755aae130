/*
 * Reads a PE32 image file's export table straight from the file's bytes, without mapping it.
 * readPeExports gets the headers and section table through pe_image's readers. It then turns each
 * address in the export directory into a file offset through the section table and fills a
 * PeExports. Lookups by ordinal index `entries` directly, and lookups by name go through `byName`.
 */
#include "pe_exports.h"

#include "platform/pe_image.h"

#include <algorithm>

namespace {

// The export directory's entry in the optional header, after 96 bytes of fixed fields.
constexpr std::uint32_t kExportEntryEnd = 96 + 8;

// Bounds-checked little-endian reads of the file for the export tables.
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
        // The offset is 64-bit, so the sum cannot wrap for any 32-bit offset read from the file.
        if (offset + width > bytes_.size())
            return std::nullopt;
        std::uint32_t value = 0;
        // Bytes are taken from the last one down to the first, so 0x34 0x12 gives 0x1234.
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | bytes_[offset + i];
        return value;
    }

    std::span<const std::uint8_t> bytes_;
};

// Where the byte at `rva` lies in the file, or nullopt when no section holds it in the file.
std::optional<std::uint64_t> fileOffsetOf(const std::vector<SectionHeader>& sections, std::uint32_t rva)
{
    for (const SectionHeader& s : sections) {
        // An address is inside a section if it falls in either its virtual or its raw extent. The
        // first such section decides, even when the address turns out to lie past the file data.
        const std::uint32_t extent = std::max(s.virtualSize, s.sizeOfRawData);
        if (rva >= s.virtualAddress && rva - s.virtualAddress < extent) {
            const std::uint32_t within = rva - s.virtualAddress;
            // Past the raw data, the bytes are zero-filled memory that the file does not hold.
            // With va 0x1000, raw size 0x200 and raw pointer 0x400, rva 0x1010 gives offset 0x410,
            // but rva 0x1300 gives nullopt.
            if (within >= s.sizeOfRawData)
                return std::nullopt;
            return std::uint64_t{s.pointerToRawData} + within;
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
    // Ordinals are biased by ordinalBase: with base 1, ordinal 3 is entries[2].
    if (ordinal < ordinalBase || ordinal - ordinalBase >= entries.size())
        return nullptr;
    const PeExport& entry = entries[ordinal - ordinalBase];
    // An address of 0 marks an unused slot in the address table.
    return entry.rva == 0 ? nullptr : &entry;
}

std::optional<PeExports> readPeExports(std::span<const std::uint8_t> image)
{
    const ReadBytes read = bytesReader(image);
    const ImageReader file(image);
    PeHeaders headers;
    // Only the PE32 magic is accepted; other optional header formats give nullopt.
    if (readPeHeaders(read, headers) != LoadStatus::Ok || headers.optionalHeaderMagic != PeHeaders::kPe32Magic)
        return std::nullopt;
    PeExports exports;
    exports.imageBase = headers.imageBase;

    std::vector<SectionHeader> sections;
    for (unsigned i = 0; i < headers.numberOfSections; ++i) {
        // Each section header must be in the file, or the whole read fails.
        const std::optional<SectionHeader> section = readSectionHeader(read, headers.sectionTable(), i);
        if (!section)
            return std::nullopt;
        sections.push_back(*section);
    }

    // With no export entry in the optional header, the result has the image base, ordinal base 0
    // and no entries.
    if (headers.numberOfRvaAndSizes == 0 || headers.sizeOfOptionalHeader < kExportEntryEnd
        || headers.exports.virtualAddress == 0)
        return exports;
    const std::uint32_t directoryRva = headers.exports.virtualAddress;
    const std::uint32_t directorySize = headers.exports.size;
    const auto directoryAt = fileOffsetOf(sections, directoryRva);
    // An export directory that is named but not in the file makes the image unreadable, not merely
    // export-less.
    const auto directory = directoryAt ? readExportDirectory(read, *directoryAt) : std::nullopt;
    if (!directory)
        return std::nullopt;
    const std::uint32_t functionCount = directory->numberOfFunctions;
    const std::uint32_t nameCount = directory->numberOfNames;
    // Every entry of the address and name tables takes four bytes of the file: that bounds the counts.
    if (functionCount > image.size() / 4 || nameCount > image.size() / 4)
        return std::nullopt;
    exports.ordinalBase = directory->ordinalBase;

    if (functionCount > 0) {
        const auto functions = fileOffsetOf(sections, directory->addressOfFunctions);
        if (!functions)
            return std::nullopt;
        exports.entries.resize(functionCount);
        for (std::uint32_t i = 0; i < functionCount; ++i) {
            const auto rva = file.u32(*functions + 4ull * i);
            if (!rva)
                return std::nullopt;
            PeExport& entry = exports.entries[i];
            entry.rva = *rva;
            // An address inside the export directory is the text of a forwarder.
            if (*rva >= directoryRva && *rva - directoryRva < directorySize) {
                const auto at = fileOffsetOf(sections, *rva);
                const auto forwarder = at ? file.text(*at) : std::nullopt;
                if (!forwarder)
                    return std::nullopt;
                entry.forwarder = *forwarder;
            }
        }
    }

    if (nameCount > 0) {
        const auto names = fileOffsetOf(sections, directory->addressOfNames);
        const auto ordinals = fileOffsetOf(sections, directory->addressOfNameOrdinals);
        if (!names || !ordinals)
            return std::nullopt;
        for (std::uint32_t i = 0; i < nameCount; ++i) {
            const auto nameRva = file.u32(*names + 4ull * i);
            const auto index = file.u16(*ordinals + 2ull * i);
            const auto nameAt = nameRva ? fileOffsetOf(sections, *nameRva) : std::nullopt;
            const auto name = nameAt ? file.text(*nameAt) : std::nullopt;
            if (!index || !name)
                return std::nullopt;
            // A name whose index is beyond the address table is dropped. For a repeated name,
            // emplace keeps the first index.
            if (*index < exports.entries.size())
                exports.byName.emplace(*name, *index);
        }
    }
    return exports;
}
