/*
 * Helpers for the loader tests: they read PE fixture images from the fixture folder, find their
 * headers, turn RVAs into file offsets and edit bytes in place, so that tests can corrupt chosen
 * fields. A broken fixture is reported with ADD_FAILURE, and the helper still returns a value (an
 * empty image, offset 0), so the test goes on and fails at its own checks. HostLibrary registers
 * three host functions in the sandbox and answers library and procedure lookups, recording each
 * library name it is asked for.
 */
#include "pe_fixture.h"

#include "platform/whole_file.h"

#include <algorithm>

#include <gtest/gtest.h>

Image fixtureImage(std::string_view fileName)
{
    const auto image = readWholeFile(std::filesystem::path(KODREL_PE_FIXTURES) / fileName);
    if (!image) {
        ADD_FAILURE() << "missing fixture " << fileName;
        return {};
    }
    return *image;
}

ImageLayout layoutOf(const Image& image)
{
    ImageLayout layout;
    if (readPeHeaders(bytesReader(image), layout.headers) != LoadStatus::Ok)
        ADD_FAILURE() << "fixture is no PE image";
    // The file header follows the 4-byte PE signature.
    layout.fileHeader = layout.headers.ntOffset + 4;
    layout.optionalHeader = layout.headers.ntOffset + PeHeaders::kOptionalHeaderOffset;
    layout.sectionTable = layout.headers.ntOffset + PeHeaders::kNtHeadersSize;
    return layout;
}

std::size_t fileOffsetOf(const Image& image, std::uint32_t rva)
{
    const ImageLayout layout = layoutOf(image);
    for (unsigned i = 0; i < layout.headers.numberOfSections; ++i) {
        const SectionHeader section =
            readSectionHeader(bytesReader(image), layout.sectionTable, i).value_or(SectionHeader{});
        // Only the section's raw data counts, so an RVA in a section's zero-filled tail past
        // SizeOfRawData has no file offset; a section header that cannot be read becomes all zeros
        // and matches no RVA.
        if (rva >= section.virtualAddress && rva < section.virtualAddress + section.sizeOfRawData)
            return section.pointerToRawData + (rva - section.virtualAddress);
    }
    ADD_FAILURE() << "rva " << rva << " outside the sections";
    return 0;
}

std::uint32_t get32(const Image& image, std::size_t offset)
{
    return readLe32(image, offset);
}

void put16(Image& image, std::size_t offset, std::uint16_t value)
{
    // Little-endian, through at(), so an offset past the end throws instead of writing outside the
    // image.
    image.at(offset) = static_cast<std::uint8_t>(value);
    image.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void put32(Image& image, std::size_t offset, std::uint32_t value)
{
    put16(image, offset, static_cast<std::uint16_t>(value));
    put16(image, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

void replaceText(Image& image, std::string_view from, std::string_view to)
{
    const auto at = std::search(image.begin(), image.end(), from.begin(), from.end());
    // Only the first match is replaced, and only by text of the same length, so no offset in the
    // image moves.
    if (at == image.end() || from.size() != to.size()) {
        ADD_FAILURE() << "text not in fixture: " << from;
        return;
    }
    std::copy(to.begin(), to.end(), at);
}

HostLibrary::HostLibrary(Sandbox32& sandbox)
{
    // The sandbox functions take 2, 1 and 1 arguments, and the caller removes them from the stack:
    // hostAdd sums, hostNote records its argument in notes, and hostByOrdinal multiplies by 100.
    hostAdd = sandbox.addHostFunction(2, HostCleanup::Caller, [](std::span<const std::uint32_t> a) {
        return a[0] + a[1];
    });
    hostNote = sandbox.addHostFunction(1, HostCleanup::Caller, [this](std::span<const std::uint32_t> a) {
        notes.push_back(a[0]);
        return 0u;
    });
    hostByOrdinal = sandbox.addHostFunction(1, HostCleanup::Caller, [](std::span<const std::uint32_t> a) {
        return a[0] * 100;
    });
}

std::uint32_t HostLibrary::loadLibrary(std::string_view name)
{
    // Every requested name is recorded, including names refused with 0.
    loadedNames.emplace_back(name);
    return name == "hostlib.dll" ? kHandle : 0;
}

std::uint32_t HostLibrary::procAddress(std::uint32_t library, std::string_view name)
{
    if (library != kHandle)
        return 0;
    if (name == "hostAdd")
        return hostAdd;
    if (name == "hostNote")
        return hostNote;
    return 0;
}

std::uint32_t HostLibrary::procAddressByOrdinal(std::uint32_t library, std::uint16_t ordinal)
{
    // Only ordinal 7 of hostlib.dll is known.
    return library == kHandle && ordinal == 7 ? hostByOrdinal : 0;
}

std::uint32_t callExport(Sandbox32& sandbox, std::uint32_t address, Sandbox32::Arguments arguments)
{
    const SandboxCall call = sandbox.callAddress(address, arguments);
    // A failed call gives 0xDEADBEEF rather than 0, so it cannot meet an expectation of 0.
    return call.ok() ? call.value : 0xDEADBEEF;
}
