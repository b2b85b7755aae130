#pragma once
// The one reader of PE32 headers: the fields of the DOS header, the NT headers, the section table
// and the export directory at their fixed places, read from an image file or from a mapping of
// one through a byte reader. The loader maps images with them, the export reader answers
// GetProcAddress with them.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// Fills `bytes` from `offset` of an image or a mapping; false when they are not all there.
using ReadBytes = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> bytes)>;

// The reader of bytes held in memory, such as an image file as it lies on disk.
ReadBytes bytesReader(std::span<const std::uint8_t> bytes);

std::uint16_t readLe16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t offset);

struct DataDirectory {
    std::uint32_t virtualAddress = 0;
    std::uint32_t size = 0;
};

struct SectionHeader {
    static constexpr std::uint32_t kContainsCode = 0x00000020;
    static constexpr std::uint32_t kExecutable = 0x20000000;
    static constexpr std::uint32_t kWritable = 0x80000000;

    std::uint32_t virtualSize = 0;
    std::uint32_t virtualAddress = 0;
    std::uint32_t sizeOfRawData = 0;
    std::uint32_t pointerToRawData = 0;
    std::uint32_t characteristics = 0;

    bool holdsCode() const { return (characteristics & (kContainsCode | kExecutable)) != 0; }
    bool writable() const { return (characteristics & kWritable) != 0; }
};

struct PeHeaders {
    static constexpr std::uint32_t kDosHeaderSize = 64;
    static constexpr std::uint32_t kNtHeadersSize = 248;
    static constexpr std::uint32_t kSectionHeaderSize = 40;
    static constexpr std::uint16_t kExecutableImage = 0x0002;
    static constexpr std::uint16_t kDll = 0x2000;
    static constexpr std::uint16_t kPe32Magic = 0x10B;
    static constexpr std::uint32_t kLfanewOffset = 0x3C;         // in the DOS header
    static constexpr std::uint32_t kOptionalHeaderOffset = 24;  // in the NT headers
    static constexpr std::uint32_t kEntryPointOffset = 40;       // in the NT headers

    std::uint32_t ntOffset = 0;  // e_lfanew
    std::uint16_t numberOfSections = 0;
    std::uint16_t sizeOfOptionalHeader = 0;
    std::uint16_t characteristics = 0;
    std::uint16_t optionalHeaderMagic = 0;
    std::uint32_t addressOfEntryPoint = 0;
    std::uint32_t imageBase = 0;
    std::uint32_t sectionAlignment = 0;
    std::uint32_t sizeOfImage = 0;
    std::uint32_t numberOfRvaAndSizes = 0;
    DataDirectory exports;
    DataDirectory imports;
    DataDirectory relocations;

    // The end of the section table where the loader takes it, right after 248 bytes of NT
    // headers: DOS header and stub, NT headers and section headers.
    std::uint64_t headersEnd() const
    {
        return std::uint64_t(ntOffset) + kNtHeadersSize + std::uint64_t(kSectionHeaderSize) * numberOfSections;
    }
    // Where the system's loader takes the section table: after the optional header's own size.
    std::uint64_t sectionTable() const
    {
        return std::uint64_t(ntOffset) + kOptionalHeaderOffset + sizeOfOptionalHeader;
    }
    bool isDll() const { return (characteristics & kDll) != 0; }
};

// What reading an image's headers, or mapping the image, came to.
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

// What went wrong, as a phrase for a message ("the image's imports cannot be linked").
const char* loadStatusText(LoadStatus status);

// The DOS and NT headers, checked in this order: length, "MZ", NT headers in range, "PE\0\0"
// (Ok or one of the four statuses that follow it). Anything other than Ok leaves `headers`
// unusable.
LoadStatus readPeHeaders(const ReadBytes& read, PeHeaders& headers);

// Section `index` of the table that starts at `table`; nullopt when it is not all there.
std::optional<SectionHeader> readSectionHeader(const ReadBytes& read, std::uint64_t table, unsigned index);

struct ExportDirectory {
    static constexpr std::uint32_t kSize = 40;

    std::uint32_t ordinalBase;
    std::uint32_t numberOfFunctions;
    std::uint32_t numberOfNames;
    std::uint32_t addressOfFunctions;
    std::uint32_t addressOfNames;
    std::uint32_t addressOfNameOrdinals;
};

// The export directory at `offset`; nullopt when it is not all there.
std::optional<ExportDirectory> readExportDirectory(const ReadBytes& read, std::uint64_t offset);
