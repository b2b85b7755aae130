/*
 * Maps a PE32 image held in host memory into one sandbox block and answers queries on it. map
 * reads the headers from the raw bytes, allocates a block that covers every section, copies
 * headers and section data, applies relocations for the distance from the preferred base, fills
 * import slots from the resolver and then the libraries, sets page access, and runs a DLL's
 * attach. Every failure after allocation releases the block, and base_ is set only at the very
 * end, so a nonzero base_ always means a fully mapped module. unload, findExport and entryPoint
 * reread the headers from the mapping through mappingReader, which bounds each read by the block's
 * size.
 */
#include "loader/memory_module.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kImportDescriptorSize = 20;
constexpr std::uint32_t kRelocationBlockHeaderSize = 8;
// Relocation type, from an entry's top four bits, that adds the delta to a full 32-bit word;
// entries of any other type are passed over.
constexpr std::uint16_t kHighLow = 3;
// An import slot with this bit set carries an ordinal in its low 16 bits instead of the RVA of a
// hint and name.
constexpr std::uint32_t kImportByOrdinal = 0x80000000;

bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    // Sums are 64-bit, so 32-bit inputs cannot wrap: offset 0xFFFFFFF0 with length 0x20 gives
    // 0x100000010, above any 32-bit size.
    return offset + length <= size;
}

std::uint64_t roundUp(std::uint64_t value, std::uint64_t multiple)
{
    // roundUp(0x1234, 0x1000) is 0x2000, and 0x2000 stays 0x2000; `multiple` must be nonzero,
    // which map checks for the section alignment.
    return multiple * ((value + multiple - 1) / multiple);
}

// The ordinal that `name` stands for when it is exactly the decimal print of a 32-bit integer.
std::optional<std::int32_t> ordinalOf(std::string_view name)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The round trip rejects text that parses but is not the plain print: "007" parses to 7 but
    // prints as "7", and "-0" prints as "0". A negative such as "-5" passes here and fails later
    // in findExport's index check.
    if (error != std::errc() || end != name.data() + name.size() || std::to_string(value) != name)
        return std::nullopt;
    return value;
}

// The walk over consecutive zero-terminated names in the mapping for one wanted name. It reads
// the mapping in large chunks and skips from zero to zero, so that even a malformed table that
// spans the whole mapping is walked quickly.
class NameWalk {
public:
    // A chunk holds at least the wanted name and its zero, so any name that does not end inside a
    // chunk loaded at its start is longer than the wanted one and cannot match.
    NameWalk(const Sandbox32& sandbox, std::uint64_t start, std::uint64_t end, std::uint32_t count,
             std::string_view wanted)
        : sandbox_(sandbox), position_(start), end_(end), count_(count), wanted_(wanted),
          chunkSize_(std::max<std::size_t>(kChunk, wanted.size() + 1))
    {
    }

    // The index of the next name equal to the wanted one; nullopt when none of the remaining
    // names is, or a name runs to the end of the mapping.
    std::optional<std::uint32_t> next()
    {
        while (index_ < count_) {
            if (!load())
                return std::nullopt;
            const std::uint8_t* from = chunk_.data() + (position_ - chunkStart_);
            const std::size_t available = static_cast<std::size_t>(chunkStart_ + chunk_.size() - position_);
            const auto* zero = static_cast<const std::uint8_t*>(std::memchr(from, 0, available));
            // No terminator in the rest of the chunk.
            if (!zero) {
                // The chunk already reaches the mapping's end, so the name is unterminated and the
                // walk stops.
                if (chunkStart_ + chunk_.size() >= end_)
                    return std::nullopt;
                // Only when the name began at the chunk's start does the whole chunk belong to it;
                // a name that began mid-chunk is instead reloaded from its own start, which gives
                // it a full chunk. Example: a name at chunkStart + 0xFFF0 without a zero in its
                // 0x10 bytes is reloaded from there; if it still has no zero within 0x10000 bytes,
                // it is skipped by 0x10000 and its tail counts as the rest of it.
                if (position_ == chunkStart_) {
                    // A name longer than a chunk, so longer than the wanted one: skip it.
                    tooLong_ = true;
                    position_ += available;
                }
                chunk_.clear();  // read again from the start of this name
                continue;
            }
            const auto length = static_cast<std::size_t>(zero - from);
            // tooLong_ keeps the tail of a skipped name from matching, even when those last bytes
            // equal the wanted name.
            const bool equal = !tooLong_ && length == wanted_.size() && std::memcmp(from, wanted_.data(), length) == 0;
            tooLong_ = false;
            position_ += length + 1;
            // Names are counted in table order, so the index selects the matching entry of the
            // name-ordinal table.
            const std::uint32_t index = index_++;
            if (equal)
                return index;
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kChunk = 0x10000;

    // Makes the chunk hold the byte at position_.
    bool load()
    {
        if (!chunk_.empty() && position_ >= chunkStart_ && position_ < chunkStart_ + chunk_.size())
            return true;
        // Past the mapping's end there is nothing left to read.
        if (position_ >= end_)
            return false;
        chunkStart_ = position_;
        // Near the end the chunk shrinks, so the read never goes past `end_`.
        chunk_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize_, end_ - position_)));
        return sandbox_.read(static_cast<std::uint32_t>(chunkStart_), chunk_);
    }

    const Sandbox32& sandbox_;
    // Absolute sandbox address of the next unread byte.
    std::uint64_t position_;
    std::uint64_t end_;
    std::uint32_t count_;
    std::string_view wanted_;
    std::size_t chunkSize_;
    std::uint32_t index_ = 0;
    // Set while the current name began in an earlier chunk than the one being searched.
    bool tooLong_ = false;
    // Sandbox address of chunk_[0].
    std::uint64_t chunkStart_ = 0;
    std::vector<std::uint8_t> chunk_;
};

} // namespace

MemoryModule::MemoryModule(Sandbox32& sandbox, ModuleLibraries* libraries)
    : sandbox_(&sandbox), libraries_(libraries)
{
}

MemoryModule::~MemoryModule()
{
    // unload's result is dropped: when the mapped headers are no longer recognised, the block
    // stays allocated.
    unload();
}

bool MemoryModule::load(std::span<const std::uint8_t> image, ImportResolver resolver, std::uint32_t userValue)
{
    if (base_ != 0)
        unload();
    base_ = 0;
    // map sets base_ only on full success, so the result below reflects whether map reached its
    // end.
    lastLoadStatus_ = map(image, resolver, userValue);
    return base_ != 0;
}

LoadStatus MemoryModule::map(std::span<const std::uint8_t> image, ImportResolver resolver, std::uint32_t userValue)
{
    const ReadBytes imageBytes = bytesReader(image);
    PeHeaders headers;
    if (const LoadStatus status = readPeHeaders(imageBytes, headers); status != LoadStatus::Ok)
        return status;
    if ((headers.characteristics & PeHeaders::kExecutableImage) == 0)
        return LoadStatus::NotExecutable;
    // The headers are copied verbatim into the mapping below, so they must lie within the file.
    if (headers.headersEnd() > image.size())
        return LoadStatus::SectionTableOutsideImage;
    if (headers.sectionAlignment == 0)
        return LoadStatus::BadSectionAlignment;

    // The header's size is only ever raised, so that every section fits.
    std::vector<SectionHeader> sections;
    // Example: SizeOfImage 0x3000 and a section at 0x3000 with virtual size 0x800, raw size 0xA00
    // and alignment 0x1000 give extent 0xA00 and roundUp(0x3A00, 0x1000) = 0x4000, so the block is
    // 0x4000 bytes.
    std::uint64_t imageSize = headers.sizeOfImage;
    for (unsigned i = 0; i < headers.numberOfSections; ++i) {
        const std::optional<SectionHeader> read =
            readSectionHeader(imageBytes, headers.ntOffset + std::uint64_t(PeHeaders::kNtHeadersSize), i);
        if (!read)
            return LoadStatus::SectionTableOutsideImage;
        const SectionHeader& section = sections.emplace_back(*read);
        // The larger of the two sizes is used, so both the raw data copy and the virtual extent
        // fit.
        const std::uint64_t extent = std::max(section.virtualSize, section.sizeOfRawData);
        imageSize = std::max(imageSize, roundUp(section.virtualAddress + extent, headers.sectionAlignment));
    }
    if (imageSize == 0)
        return LoadStatus::EmptyImage;
    if (imageSize > UINT32_MAX)
        return LoadStatus::NoMemory;
    const auto size = static_cast<std::uint32_t>(imageSize);
    // The image's preferred base is passed as a wish; wherever the block lands, relocation makes
    // up the difference.
    const std::uint32_t mapping = sandbox_->allocate(size, headers.imageBase);
    if (mapping == 0)
        return LoadStatus::NoMemory;

    const auto fail = [&](LoadStatus status) {
        sandbox_->release(mapping);
        return status;
    };
    if (!inside(0, headers.headersEnd(), size)
        || !sandbox_->write(mapping, image.first(static_cast<std::size_t>(headers.headersEnd()))))
        return fail(LoadStatus::HeadersOutsideMapping);
    for (const SectionHeader& section : sections) {
        // Nothing is copied for a section without raw data, and a section at RVA 0 would land on
        // the headers just written.
        if (section.sizeOfRawData == 0 || section.virtualAddress == 0)
            continue;
        if (!inside(section.pointerToRawData, section.sizeOfRawData, image.size())
            || !sandbox_->write(mapping + section.virtualAddress,
                                image.subspan(section.pointerToRawData, section.sizeOfRawData)))
            return fail(LoadStatus::SectionOutsideImage);
    }
    // Relocation and import linking both write into the sections, so they must finish before
    // protectSections removes write access. The delta wraps modulo 2^32: preferred base 0x10000000
    // mapped at 0x00400000 gives 0xF0400000, and 0x10001234 + 0xF0400000 wraps to 0x00401234.
    if (headers.relocations.size > 0
        && !relocate(mapping, size, headers.relocations.virtualAddress, mapping - headers.imageBase))
        return fail(LoadStatus::BadRelocations);
    if (headers.imports.virtualAddress > 0
        && !linkImports(mapping, size, headers.imports.virtualAddress, resolver, userValue))
        return fail(LoadStatus::ImportFailed);
    // From here on, before any of its code runs, the image cannot rewrite its code.
    if (!protectSections(mapping, size, headers.sectionAlignment, sections))
        return fail(LoadStatus::NoMemory);

    // Only a DLL with a nonzero entry RVA has its entry routine run; an executable's entry is left
    // to the caller through entryPoint().
    if (headers.isDll() && headers.addressOfEntryPoint != 0) {
        // An entry routine outside the image would run whatever else the sandbox holds.
        if (headers.addressOfEntryPoint >= size)
            return fail(LoadStatus::EntryFailed);
        const std::uint32_t entry = mapping + headers.addressOfEntryPoint;
        const SandboxCall attach = sandbox_->callAddress(entry, {0, kProcessAttach, 0});
        if (!attach.ok())
            return fail(LoadStatus::EntryFailed);
        // A zero return is a refusal. The routine is still given a detach call, whose result and
        // faults are ignored, before the block is released.
        if (attach.value == 0) {
            sandbox_->callAddress(entry, {0, kProcessDetach, 0});
            return fail(LoadStatus::EntryFailed);
        }
    }
    // The only success path, and the only place base_ is set.
    base_ = mapping;
    return LoadStatus::Ok;
}

bool MemoryModule::protectSections(std::uint32_t mapping, std::uint32_t size, std::uint32_t alignment,
                                   std::span<const SectionHeader> sections)
{
    // Code is read and run, never written; data is read and written, never run; the headers and
    // constants are only read. A page that sections share (an alignment below a page) gets what
    // each of them needs.
    constexpr std::uint8_t kWrite = 1;
    constexpr std::uint8_t kExecute = 2;
    // Each page gets a mask of kWrite and kExecute that indexes kAccessOf. Pages no section
    // covers, the headers and gaps, keep 0 and stay read-only.
    const auto pages = static_cast<std::size_t>(roundUp(size, Sandbox32::kPageSize) / Sandbox32::kPageSize);
    std::vector<std::uint8_t> access(pages, 0);
    for (const SectionHeader& section : sections) {
        // Example with alignment 0x200: a section at 0x1200 of size 0x300 has extent 0x400, so it
        // covers page 1 up to roundUp(0x1600, 0x1000) / 0x1000 = 2, which is page 1 alone.
        const std::uint64_t extent = roundUp(std::max(section.virtualSize, section.sizeOfRawData), alignment);
        const std::uint64_t first = section.virtualAddress / Sandbox32::kPageSize;
        const std::uint64_t end = std::min<std::uint64_t>(
            roundUp(section.virtualAddress + extent, Sandbox32::kPageSize) / Sandbox32::kPageSize, pages);
        // A section flagged as code is never given write access here, even if it is also marked
        // writable; it gets write access on a page only through a writable neighbour that shares
        // that page.
        const std::uint8_t needs = section.holdsCode() ? kExecute : section.writable() ? kWrite : 0;
        for (std::uint64_t page = first; page < end; ++page)
            access[page] |= needs;
    }
    constexpr SandboxAccess kAccessOf[] = {SandboxAccess::Read, SandboxAccess::ReadWrite, SandboxAccess::ReadExecute,
                                           SandboxAccess::ReadWriteExecute};
    // Runs of pages with equal access become one protect call each: masks {0,2,2,1} give Read for
    // page 0, ReadExecute for pages 1–2 and ReadWrite for page 3.
    for (std::size_t run = 0; run < pages;) {
        std::size_t end = run + 1;
        while (end < pages && access[end] == access[run])
            ++end;
        if (!sandbox_->protect(mapping + static_cast<std::uint32_t>(run * Sandbox32::kPageSize),
                               static_cast<std::uint32_t>((end - run) * Sandbox32::kPageSize), kAccessOf[access[run]]))
            return false;
        run = end;
    }
    return true;
}

bool MemoryModule::relocate(std::uint32_t mapping, std::uint32_t size, std::uint32_t tableRva, std::uint32_t delta)
{
    // A block with page RVA 0 ends the table; each block is at least its header long, so the
    // walk moves forward and ends at the mapping's end at the latest.
    std::uint64_t block = tableRva;
    while (true) {
        std::array<std::uint8_t, kRelocationBlockHeaderSize> header{};
        // A table that is not ended by a zero page RVA before the mapping's end fails this read,
        // so relocation is reported as failed.
        if (!inside(block, header.size(), size) || !sandbox_->read(mapping + std::uint32_t(block), header))
            return false;
        const std::uint32_t pageRva = readLe32(header, 0);
        const std::uint32_t blockSize = readLe32(header, 4);
        if (pageRva == 0)
            return true;
        if (blockSize < kRelocationBlockHeaderSize)
            return false;
        const std::uint64_t entriesAt = block + kRelocationBlockHeaderSize;
        // A trailing odd byte is ignored: blockSize 13 leaves 5 bytes, rounded down to 4, which
        // makes two entries.
        const std::uint32_t entriesSize = (blockSize - kRelocationBlockHeaderSize) / 2 * 2;
        if (!inside(entriesAt, entriesSize, size))
            return false;
        std::vector<std::uint8_t> entries(entriesSize);
        if (!sandbox_->read(mapping + std::uint32_t(entriesAt), entries))
            return false;
        for (std::size_t i = 0; i < entries.size(); i += 2) {
            const std::uint16_t entry = readLe16(entries, i);
            if (entry >> 12 != kHighLow)
                continue;
            // Type in the top four bits, page offset in the low twelve: pageRva 0x2000 with entry
            // 0x3A10 is type 3 at target 0x2A10.
            const std::uint64_t target = std::uint64_t(pageRva) + (entry & 0x0FFF);
            if (!inside(target, 4, size))
                return false;
            const std::uint32_t address = mapping + std::uint32_t(target);
            const std::optional<std::uint32_t> value = sandbox_->read32(address);
            // The 32-bit addition wraps, as the delta itself does.
            if (!value || !sandbox_->write32(address, *value + delta))
                return false;
        }
        block += blockSize;
    }
}

bool MemoryModule::linkImports(std::uint32_t mapping, std::uint32_t size, std::uint32_t tableRva,
                               ImportResolver resolver, std::uint32_t userValue)
{
    // Sandbox memory for the decimal text of an ordinal, made when a resolver first needs one.
    std::uint32_t scratch = 0;
    bool linked = false;
    // Each descriptor gives the library name's RVA at 12 and the slot array's RVA at 16. A
    // descriptor whose slot RVA is 0 ends the table, and reaching it is the only way linked
    // becomes true.
    for (std::uint64_t descriptor = tableRva;; descriptor += kImportDescriptorSize) {
        std::array<std::uint8_t, kImportDescriptorSize> bytes{};
        if (!inside(descriptor, bytes.size(), size) || !sandbox_->read(mapping + std::uint32_t(descriptor), bytes))
            break;
        const std::uint32_t nameRva = readLe32(bytes, 12);
        const std::uint32_t firstThunk = readLe32(bytes, 16);
        if (firstThunk == 0) {
            linked = true;
            break;
        }
        if (nameRva >= size)
            break;
        const std::optional<std::string> libraryName = sandbox_->readText(mapping + nameRva, mapping + size);
        if (!libraryName)
            break;
        // The handle is 0 without libraries or when loading fails; the resolver can still supply
        // every function.
        const std::uint32_t library = libraries_ ? libraries_->loadLibrary(*libraryName) : 0;
        bool slotsLinked = false;
        // Slots are read from the slot array itself, whose initial contents name the import; a
        // zero slot ends the library's list. A list that runs off the mapping leaves slotsLinked
        // false and fails the whole table.
        for (std::uint64_t slotRva = firstThunk; inside(slotRva, 4, size); slotRva += 4) {
            const std::uint32_t slotAddress = mapping + std::uint32_t(slotRva);
            const std::optional<std::uint32_t> slot = sandbox_->read32(slotAddress);
            if (!slot)
                break;
            if (*slot == 0) {
                slotsLinked = true;
                break;
            }
            const std::uint32_t address =
                importAddress(library, mapping + nameRva, mapping, size, *slot, resolver, userValue, scratch);
            // An import that neither the resolver nor the libraries supply fails the whole
            // linking.
            if (address == 0 || !sandbox_->write32(slotAddress, address))
                break;
        }
        if (!slotsLinked)
            break;
    }
    // One scratch page serves every ordinal import of this call and is released once at the end.
    if (scratch != 0)
        sandbox_->release(scratch);
    return linked;
}

std::uint32_t MemoryModule::importAddress(std::uint32_t library, std::uint32_t libraryNameAddress,
                                          std::uint32_t mapping, std::uint32_t size, std::uint32_t slot,
                                          ImportResolver resolver, std::uint32_t userValue,
                                          std::uint32_t& scratch)
{
    const bool byOrdinal = (slot & kImportByOrdinal) != 0;
    // Slot 0x80000005 gives ordinal 5 and the name "5".
    const auto ordinal = static_cast<std::uint16_t>(slot);
    std::string name;
    std::uint32_t textAddress = 0;
    if (byOrdinal) {
        name = std::to_string(ordinal);
    } else {
        // The 16-bit hint before the name is skipped.
        const std::uint64_t nameRva = std::uint64_t(slot) + 2;
        if (nameRva >= size)
            return 0;
        textAddress = mapping + std::uint32_t(nameRva);
        const std::optional<std::string> text = sandbox_->readText(textAddress, mapping + size);
        if (!text)
            return 0;
        name = *text;
    }

    std::uint32_t address = 0;
    // The resolver is itself a sandbox address, and 0 means there is none.
    if (resolver != 0) {
        if (byOrdinal) {
            if (scratch == 0)
                scratch = sandbox_->allocate(Sandbox32::kPageSize, 0, SandboxAccess::ReadWrite);
            // The terminator lets the resolver read the ordinal as a zero-terminated string; at
            // most five digits and a zero fit easily in a page.
            const std::string text = name + '\0';
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                      text.size());
            if (scratch == 0 || !sandbox_->write(scratch, bytes))
                return 0;
            textAddress = scratch;
        }
        // A resolver that faults supplies nothing; the libraries may still have the function.
        address = sandbox_->callAddress(resolver, {libraryNameAddress, textAddress, userValue}).value;
    }
    // The libraries are asked only when there is no resolver or it returned 0.
    if (address == 0 && libraries_)
        address = byOrdinal ? libraries_->procAddressByOrdinal(library, ordinal)
                            : libraries_->procAddress(library, name);
    return address;
}

bool MemoryModule::unload()
{
    if (base_ == 0)
        return true;
    PeHeaders headers;
    // The headers are reread from the mapping; if they are no longer recognised, the mapping is
    // kept and base_ stays set.
    if (readPeHeaders(mappingReader(), headers) != LoadStatus::Ok)
        return false;
    // The entry is bounded by the block's size as the sandbox reports it now; the detach's result
    // is ignored.
    if (headers.isDll() && headers.addressOfEntryPoint != 0 && headers.addressOfEntryPoint < mappingSize())
        sandbox_->callAddress(base_ + headers.addressOfEntryPoint, {0, kProcessDetach, 0});
    if (!sandbox_->release(base_))
        return false;
    base_ = 0;
    return true;
}

std::uint32_t MemoryModule::findExport(std::string_view name) const
{
    if (base_ == 0)
        return 0;
    const ReadBytes mapping = mappingReader();
    PeHeaders headers;
    if (readPeHeaders(mapping, headers) != LoadStatus::Ok || headers.exports.size == 0)
        return 0;
    const std::uint32_t size = mappingSize();
    const std::optional<ExportDirectory> directory = readExportDirectory(mapping, headers.exports.virtualAddress);
    if (!directory)
        return 0;

    // The function at `index`, 0 when the index or its RVA lies outside the mapping.
    const auto function = [&](std::int64_t index) -> std::uint32_t {
        // The index is 64-bit, so an ordinal below ordinalBase comes out negative and is rejected
        // instead of wrapping.
        if (index < 0 || index >= std::int64_t(directory->numberOfFunctions))
            return 0;
        std::array<std::uint8_t, 4> rva{};
        if (!mapping(directory->addressOfFunctions + 4 * std::uint64_t(index), rva))
            return 0;
        const std::uint32_t value = readLe32(rva, 0);
        // An RVA of 0 or one outside the mapping counts as no function.
        return value != 0 && value < size ? base_ + value : 0;
    };

    if (const std::optional<std::int32_t> ordinal = ordinalOf(name))
        return function(std::int64_t(*ordinal) - directory->ordinalBase);

    // The names are taken to lie one after another from the first entry of the name table on.
    std::array<std::uint8_t, 4> firstName{};
    if (directory->numberOfNames == 0 || !mapping(directory->addressOfNames, firstName))
        return 0;
    // Ordinals are 16 bits, so no image names more functions than this; the cap keeps a
    // malformed count from making the walk long.
    constexpr std::uint32_t kMostNames = 0x10000;
    // The walk runs from the first name's address to the end of the mapping.
    NameWalk names(*sandbox_, std::uint64_t(base_) + readLe32(firstName, 0), std::uint64_t(base_) + size,
                   std::min(directory->numberOfNames, kMostNames), name);
    // A match whose function is missing does not end the search, so a later entry with the same
    // name can still supply an address.
    while (const std::optional<std::uint32_t> i = names.next()) {
        std::array<std::uint8_t, 2> index{};
        if (!mapping(directory->addressOfNameOrdinals + 2 * std::uint64_t(*i), index))
            return 0;
        if (const std::uint32_t address = function(readLe16(index, 0)))
            return address;
    }
    return 0;
}

std::uint32_t MemoryModule::entryPoint() const
{
    // Read from the mapped headers without checking them again, as they were when mapped.
    if (base_ == 0)
        return 0;
    std::array<std::uint8_t, 4> word{};
    if (!mappingReader()(PeHeaders::kLfanewOffset, word))
        return 0;
    if (!mappingReader()(std::uint64_t(readLe32(word, 0)) + PeHeaders::kEntryPointOffset, word))
        return 0;
    // An AddressOfEntryPoint of 0 yields base_ itself, not 0.
    return base_ + readLe32(word, 0);
}

std::uint32_t MemoryModule::moduleBase() const
{
    return base_;
}

std::uint32_t MemoryModule::mappingSize() const
{
    const auto block = sandbox_->blockAt(base_);
    // Only a block starting exactly at base_ counts; otherwise the size is 0, and every
    // mappingReader read of nonzero length fails.
    return block && block->first == base_ ? block->second : 0;
}

ReadBytes MemoryModule::mappingReader() const
{
    // The size is captured once when the reader is made; offsets count from base_.
    return [this, size = mappingSize()](std::uint64_t offset, std::span<std::uint8_t> bytes) {
        return inside(offset, bytes.size(), size) && sandbox_->read(base_ + std::uint32_t(offset), bytes);
    };
}
