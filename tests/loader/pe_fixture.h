#pragma once
// The PE32 images built for these tests, byte edits of them, and "hostlib.dll" as the tests
// supply it: host functions that record what the images pass them.
#include "loader/module_libraries.h"
#include "platform/pe_image.h"
#include "platform/sandbox32.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Image = std::vector<std::uint8_t>;

Image fixtureImage(std::string_view fileName);

// Field offsets of an image, for byte edits.
struct ImageLayout {
    PeHeaders headers;
    std::size_t fileHeader = 0;      // ntOffset + 4
    std::size_t optionalHeader = 0;  // ntOffset + 24
    std::size_t sectionTable = 0;
};
ImageLayout layoutOf(const Image& image);
// The file offset of the byte at `rva`, from the section table.
std::size_t fileOffsetOf(const Image& image, std::uint32_t rva);
std::uint32_t get32(const Image& image, std::size_t offset);
void put16(Image& image, std::size_t offset, std::uint16_t value);
void put32(Image& image, std::size_t offset, std::uint32_t value);
// Replaces the first occurrence of `from` (same length as `to`).
void replaceText(Image& image, std::string_view from, std::string_view to);

// "hostlib.dll": hostAdd(a, b) = a + b, hostNote(reason) records the reason, and
// hostByOrdinal(x) = x * 100 by ordinal 7 only.
class HostLibrary : public ModuleLibraries {
public:
    static constexpr std::uint32_t kHandle = 0x7F000000;  // never a sandbox allocation

    explicit HostLibrary(Sandbox32& sandbox);

    std::uint32_t loadLibrary(std::string_view name) override;
    std::uint32_t procAddress(std::uint32_t library, std::string_view name) override;
    std::uint32_t procAddressByOrdinal(std::uint32_t library, std::uint16_t ordinal) override;

    std::uint32_t hostAdd = 0;
    std::uint32_t hostNote = 0;
    std::uint32_t hostByOrdinal = 0;
    std::vector<std::uint32_t> notes;
    std::vector<std::string> loadedNames;
};

// Calls a cdecl export of the held image with up to ten arguments; the result, or 0xDEADBEEF
// when the call failed.
std::uint32_t callExport(Sandbox32& sandbox, std::uint32_t address, Sandbox32::Arguments arguments = {});
