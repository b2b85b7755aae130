/*
 * Parses the fixed-offset fields of a PE32 file's DOS header, NT headers and section table from
 * little-endian bytes, and turns each LoadStatus into a phrase for messages. readPeHeaders reads
 * through a ReadBytes callback, so the same parsing serves the raw file and a mapped image, and it
 * stops at the first check that fails. Offsets into the NT headers count from the signature.
 */
#include "loader/pe_headers.h"

#include <array>

namespace {

constexpr std::uint16_t kDosMagic = 0x5A4D;
constexpr std::uint32_t kPeSignature = 0x00004550;

DataDirectory readDirectory(std::span<const std::uint8_t> nt, unsigned index)
{
    constexpr std::size_t kDirectories = 120;  // signature, file header, 96 bytes of optional header
    // Each directory entry is 8 bytes, an RVA and then a size: index 5 is read at 160 and 164.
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
    // A value outside the listed enumerators reaches this fallback.
    return "the image cannot be mapped";
}

std::uint16_t readLe16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    // Bytes 34 12 give 0x1234. The span's bounds are not checked here, so callers must pass an
    // offset with two bytes after it.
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
    // An image shorter than 64 bytes fails this read.
    if (!read(0, dos))
        return LoadStatus::TooShort;
    if (readLe16(dos, 0) != kDosMagic)
        return LoadStatus::NotDosImage;
    headers.ntOffset = readLe32(dos, PeHeaders::kLfanewOffset);

    std::array<std::uint8_t, PeHeaders::kNtHeadersSize> nt{};
    // The reader decides whether the NT headers at e_lfanew lie inside.
    if (!read(headers.ntOffset, nt))
        return LoadStatus::HeadersOutsideImage;
    if (readLe32(nt, 0) != kPeSignature)
        return LoadStatus::NotPeImage;
    // The file header starts at 4, so NumberOfSections is at 4+2 and Characteristics at 4+18. The
    // optional header starts at 24, which puts the entry point at 24+16, the image base at 24+28,
    // the section alignment at 24+32 and SizeOfImage at 24+56.
    headers.numberOfSections = readLe16(nt, 6);
    headers.characteristics = readLe16(nt, 22);
    headers.addressOfEntryPoint = readLe32(nt, PeHeaders::kEntryPointOffset);
    headers.imageBase = readLe32(nt, 52);
    headers.sectionAlignment = readLe32(nt, 56);
    headers.sizeOfImage = readLe32(nt, 80);
    headers.exports = readDirectory(nt, 0);
    headers.imports = readDirectory(nt, 1);
    headers.relocations = readDirectory(nt, 5);
    return LoadStatus::Ok;
}

SectionHeader readSectionHeader(std::span<const std::uint8_t> image, const PeHeaders& headers, unsigned index)
{
    // Example: index 2 with ntOffset 0x80 starts at 0x80 + 0xF8 + 0x50 = 0x1C8.
    const std::size_t at = headers.ntOffset + PeHeaders::kNtHeadersSize + PeHeaders::kSectionHeaderSize * index;
    // Virtual size at +8, RVA at +12, raw size at +16 and raw pointer at +20; the 8-byte name
    // before them is not read.
    return {readLe32(image, at + 8), readLe32(image, at + 12), readLe32(image, at + 16), readLe32(image, at + 20)};
}
