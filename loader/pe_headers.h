#pragma once
// The fields of a PE32 image's headers that the loader reads, at their fixed places.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

enum class LoadStatus {
    Ok,
    TooShort,                 // fewer than 64 bytes
    NotDosImage,              // e_magic is not "MZ"
    HeadersOutsideImage,      // the NT headers run past the end
    NotPeImage,               // the signature is not "PE\0\0"
    NotExecutable,            // the executable-image flag is missing
    SectionTableOutsideImage,
    BadSectionAlignment,      // SectionAlignment 0 leaves the image size undefined
    EmptyImage,               // the image size comes to 0
    NoMemory,                 // no room in the sandbox for the image size
    HeadersOutsideMapping,
    SectionOutsideImage,      // section raw data lies beyond the image bytes
    BadRelocations,           // a block or a target outside the mapping, or a block under 8 bytes
    ImportFailed,             // an import table outside the mapping, or an import nobody supplies
    EntryFailed,              // the entry routine refused the attach, faulted, or lies outside
};

// What went wrong, as a phrase for a message ("the import table cannot be linked").
const char* loadStatusText(LoadStatus status);

struct DataDirectory {
    std::uint32_t virtualAddress = 0;
    std::uint32_t size = 0;
};

struct SectionHeader {
    std::uint32_t virtualSize = 0;
    std::uint32_t virtualAddress = 0;
    std::uint32_t sizeOfRawData = 0;
    std::uint32_t pointerToRawData = 0;
};

struct PeHeaders {
    static constexpr std::uint32_t kDosHeaderSize = 64;
    static constexpr std::uint32_t kNtHeadersSize = 248;
    static constexpr std::uint32_t kSectionHeaderSize = 40;
    static constexpr std::uint16_t kExecutableImage = 0x0002;
    static constexpr std::uint16_t kDll = 0x2000;
    static constexpr std::uint32_t kLfanewOffset = 0x3C;         // in the DOS header
    static constexpr std::uint32_t kEntryPointOffset = 40;       // in the NT headers

    std::uint32_t ntOffset = 0;  // e_lfanew
    std::uint16_t numberOfSections = 0;
    std::uint16_t characteristics = 0;
    std::uint32_t addressOfEntryPoint = 0;
    std::uint32_t imageBase = 0;
    std::uint32_t sectionAlignment = 0;
    std::uint32_t sizeOfImage = 0;
    DataDirectory exports;
    DataDirectory imports;
    DataDirectory relocations;

    // The end of the section table: DOS header and stub, NT headers and section headers.
    std::uint64_t headersEnd() const
    {
        return std::uint64_t(ntOffset) + kNtHeadersSize + std::uint64_t(kSectionHeaderSize) * numberOfSections;
    }
    bool isDll() const { return (characteristics & kDll) != 0; }
};

// Fills `bytes` from `offset` of an image or a mapping; false when they are not all there.
using ReadBytes = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> bytes)>;

std::uint16_t readLe16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t offset);

// The DOS and NT headers, checked in the loader's order: length, "MZ", NT headers in range,
// "PE\0\0". Anything other than Ok leaves `headers` unusable.
LoadStatus readPeHeaders(const ReadBytes& read, PeHeaders& headers);

// Section `index` of the table in `image`; the caller has checked that the table lies inside.
SectionHeader readSectionHeader(std::span<const std::uint8_t> image, const PeHeaders& headers, unsigned index);
