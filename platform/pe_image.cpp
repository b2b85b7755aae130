/*
 * Decodes the fixed-layout PE32 headers from any ReadBytes source: bytesReader covers bytes in
 * memory, and other readers can cover a mapping. readPeHeaders must succeed first; its
 * sectionTable and headersEnd then give the offsets that readSectionHeader uses.
 * readExportDirectory takes a file offset that the caller has already worked out from the section
 * table.
 */
#include "pe_image.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint16_t kDosMagic = 0x5A4D;
constexpr std::uint32_t kPeSignature = 0x00004550;

DataDirectory readDirectory(std::span<const std::uint8_t> nt, unsigned index)
{
    // Directory entry `index` lies at 120 + 8 × index within the 248-byte NT headers: exports at
    // 120, imports at 128, relocations at 160. These are read whatever numberOfRvaAndSizes says.
    constexpr std::size_t kDirectories = 120;  // signature, file header, 96 bytes of optional header
    return {readLe32(nt, kDirectories + 8 * index), readLe32(nt, kDirectories + 8 * index + 4)};
}

} // namespace

const char* loadStatusText(LoadStatus status)
{
    switch (status) {
    case LoadStatus::Ok: return "the image is mapped";
    case LoadStatus::TooShort: return "the image is shorter than a DOS header";
    case LoadStatus::NotDosImage: return "the image has no DOS header";
    case LoadStatus::HeadersOutsideImage: return "the image's NT headers lie outside it";
    case LoadStatus::NotPeImage: return "the image has no PE signature";
    case LoadStatus::NotExecutable: return "the image is not marked executable";
    case LoadStatus::SectionTableOutsideImage: return "the image's section table lies outside it";
    case LoadStatus::BadSectionAlignment: return "the image's section alignment is 0";
    case LoadStatus::EmptyImage: return "the image's size comes to 0";
    case LoadStatus::NoMemory: return "the sandbox has no room for the image";
    case LoadStatus::HeadersOutsideMapping: return "the image's headers lie outside its mapping";
    case LoadStatus::SectionOutsideImage: return "a section's data lies outside the image";
    case LoadStatus::BadRelocations: return "the image's relocations lie outside its mapping";
    case LoadStatus::ImportFailed: return "the image's imports cannot be linked";
    case LoadStatus::EntryFailed: return "the image's entry routine refused to start or faulted";
    }
    // Reached only for a value outside the listed statuses.
    return "the image cannot be mapped";
}

ReadBytes bytesReader(std::span<const std::uint8_t> bytes)
{
    // The span is captured by value, not the bytes, so the bytes must outlive the reader.
    return [bytes](std::uint64_t offset, std::span<std::uint8_t> out) {
        // The order of the two tests keeps the subtraction from wrapping: with 100 bytes, offset
        // 96 and 8 wanted, 8 > 4 fails the read.
        if (offset > bytes.size() || out.size() > bytes.size() - offset)
            return false;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
        return true;
    };
}

// These helpers do no bounds checks, so callers pass offsets that lie inside the span. Here every
// caller reads from a fixed-size array.
std::uint16_t readLe16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8
        | std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

LoadStatus readPeHeaders(const ReadBytes& read, PeHeaders& headers)
{
    std::array<std::uint8_t, PeHeaders::kDosHeaderSize> dos{};
    if (!read(0, dos))
        return LoadStatus::TooShort;
    if (readLe16(dos, 0) != kDosMagic)
        return LoadStatus::NotDosImage;
    // e_lfanew comes straight from the file; the next read checks whether it is in range.
    headers.ntOffset = readLe32(dos, PeHeaders::kLfanewOffset);

    std::array<std::uint8_t, PeHeaders::kNtHeadersSize> nt{};
    // All 248 bytes must be present, even when the optional header is declared shorter.
    if (!read(headers.ntOffset, nt))
        return LoadStatus::HeadersOutsideImage;
    if (readLe32(nt, 0) != kPeSignature)
        return LoadStatus::NotPeImage;
    // File header fields at 6, 20 and 22 (4-byte signature, then the 20-byte file header).
    // Optional header fields follow at 24 + their own offsets: ImageBase 52, SectionAlignment 56,
    // SizeOfImage 80, NumberOfRvaAndSizes 116.
    headers.numberOfSections = readLe16(nt, 6);
    headers.sizeOfOptionalHeader = readLe16(nt, 20);
    headers.characteristics = readLe16(nt, 22);
    headers.optionalHeaderMagic = readLe16(nt, PeHeaders::kOptionalHeaderOffset);
    headers.addressOfEntryPoint = readLe32(nt, PeHeaders::kEntryPointOffset);
    headers.imageBase = readLe32(nt, 52);
    headers.sectionAlignment = readLe32(nt, 56);
    headers.sizeOfImage = readLe32(nt, 80);
    headers.numberOfRvaAndSizes = readLe32(nt, 116);
    headers.exports = readDirectory(nt, 0);
    headers.imports = readDirectory(nt, 1);
    headers.relocations = readDirectory(nt, 5);
    return LoadStatus::Ok;
}

std::optional<SectionHeader> readSectionHeader(const ReadBytes& read, std::uint64_t table, unsigned index)
{
    std::array<std::uint8_t, PeHeaders::kSectionHeaderSize> bytes{};
    // The multiply is done in 64 bits, so no index can wrap the offset.
    if (!read(table + std::uint64_t(PeHeaders::kSectionHeaderSize) * index, bytes))
        return std::nullopt;
    // VirtualSize at 8, VirtualAddress 12, SizeOfRawData 16, PointerToRawData 20, Characteristics
    // 36; the name and line-number fields are skipped.
    return SectionHeader{readLe32(bytes, 8), readLe32(bytes, 12), readLe32(bytes, 16), readLe32(bytes, 20),
                         readLe32(bytes, 36)};
}

std::optional<ExportDirectory> readExportDirectory(const ReadBytes& read, std::uint64_t offset)
{
    std::array<std::uint8_t, ExportDirectory::kSize> bytes{};
    if (!read(offset, bytes))
        return std::nullopt;
    // Base at 16, then the two counts and the three table addresses; the flags, time stamp,
    // version and name fields before them are skipped.
    return ExportDirectory{readLe32(bytes, 16), readLe32(bytes, 20), readLe32(bytes, 24),
                           readLe32(bytes, 28), readLe32(bytes, 32), readLe32(bytes, 36)};
}
