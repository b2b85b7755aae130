/*
 * Serializes assembled i386 code into a COFF object in one pass: a file header, a single section
 * header, the code bytes, DIR32 relocation records, the symbol table and the string table, in that
 * order. Every part's offset is computed up front from the code size, the relocation count and the
 * file name's length, so the headers can be written before the parts they point to. Writer appends
 * little-endian fields to one byte vector. StringTable collects label names longer than 8 bytes
 * while the symbols are written, and it is written last.
 */
#include "coff_object.h"

#include <algorithm>
#include <bit>

namespace masm {

namespace {

constexpr std::uint16_t kMachineI386 = 0x14C;
constexpr std::uint32_t kFileHeaderSize = 20;
constexpr std::uint32_t kSectionHeaderSize = 40;
constexpr std::uint32_t kRelocationSize = 10;
constexpr std::uint32_t kSymbolSize = 18;
constexpr std::uint16_t kRelocationDir32 = 0x0006;
constexpr std::uint32_t kCodeSectionFlags = 0x60000020; // code, executable, readable
constexpr std::uint32_t kRelocationOverflow = 0x01000000;
constexpr std::uint16_t kMaxRelocationCount = 0xFFFF;
constexpr std::int16_t kDebugSection = -2;
constexpr std::uint8_t kClassExternal = 2;
constexpr std::uint8_t kClassStatic = 3;
constexpr std::uint8_t kClassFile = 103;
constexpr std::uint16_t kTypeFunction = 0x20;

class Writer {
public:
    void u8(std::uint8_t v) { bytes.push_back(v); }
    // Low byte first, so 0x14C is written as 4C 01.
    void u16(std::uint16_t v) { u8(v & 0xFF), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    // Writes exactly `width` bytes: a longer text is cut, and a shorter one is padded with zeros,
    // so ".text" in 8 bytes ends in three zeros.
    void raw(std::string_view text, size_t width)
    {
        for (size_t i = 0; i < width; ++i)
            u8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    }
    std::vector<std::uint8_t> bytes;
};

// Alignment flags of a section: log2(alignment) + 1 in bits 20-23, at most 8192.
std::uint32_t alignmentFlags(std::uint32_t alignment)
{
    // Alignment 16 gives bit_ceil 16, countr_zero 4, plus 1 is 5, so 0x00500000. Alignment 0 is
    // treated as 1, and a non-power such as 12 rounds up to 16.
    return static_cast<std::uint32_t>(std::countr_zero(std::bit_ceil(std::max(alignment, 1u))) + 1) << 20;
}

class StringTable {
public:
    // The 8-byte name field of a symbol: the name itself, or 0 and its place in the table.
    void nameField(Writer& out, std::string_view name)
    {
        if (name.size() <= 8)
            return out.raw(name, 8);
        out.u32(0);
        // The offset counts the table's own 4-byte size field, so the first long name is at 4 and
        // a 10-byte name after it is at 15.
        out.u32(static_cast<std::uint32_t>(4 + text_.size()));
        text_.append(name);
        text_.push_back('\0');
    }
    void write(Writer& out) const
    {
        // The size includes its own 4 bytes, so an empty table is just the value 4.
        out.u32(static_cast<std::uint32_t>(4 + text_.size()));
        out.raw(text_, text_.size());
    }

private:
    std::string text_;
};

} // namespace

std::vector<std::uint8_t> coffObject(const AssembledCode& code, std::string_view sourceFileName)
{
    const auto codeSize = static_cast<std::uint32_t>(code.bytes.size());
    const auto relocationCount = static_cast<std::uint32_t>(code.relocations.size());
    const bool overflow = relocationCount >= kMaxRelocationCount;
    // With more than 65534 relocations the first one holds their number (the count included).
    const std::uint32_t relocationRecords = relocationCount + (overflow ? 1 : 0);
    // One record per 18 bytes of name, rounded up: "main.asm" takes 1 record, a 20-byte name takes
    // 2 and an empty name takes 0.
    const std::uint32_t fileNameRecords = static_cast<std::uint32_t>((sourceFileName.size() + kSymbolSize - 1) / kSymbolSize);
    const std::uint32_t codeOffset = kFileHeaderSize + kSectionHeaderSize;
    const std::uint32_t relocationOffset = codeOffset + codeSize;
    const std::uint32_t symbolOffset = relocationOffset + relocationRecords * kRelocationSize;
    const std::uint32_t textSymbolIndex = 1 + fileNameRecords; // after ".file" and the name's records
    // The count covers .file and its name records, .text and its one auxiliary record, then one
    // symbol per label. One name record and 3 labels give index 2 and count 7.
    const std::uint32_t symbolCount = textSymbolIndex + 2 + static_cast<std::uint32_t>(code.labels.size());

    // The whole object at once: growing it would copy the code and touch twice its memory.
    size_t stringTableSize = 4;
    for (const CodeLabel& label : code.labels)
        stringTableSize += label.name.size() + 1;
    Writer out;
    // stringTableSize counts every name and its terminator, including names of 8 bytes or less
    // that stay inline, so the reservation is an upper bound.
    out.bytes.reserve(symbolOffset + symbolCount * kSymbolSize + stringTableSize);
    out.u16(kMachineI386);
    out.u16(1);
    out.u32(0); // no time stamp: the same source gives the same object
    out.u32(symbolOffset);
    out.u32(symbolCount);
    out.u16(0);
    out.u16(0);

    out.raw(".text", 8);
    out.u32(0);
    out.u32(0);
    out.u32(codeSize);
    // Raw-data pointer and relocation pointer are 0 when there is nothing to point to.
    out.u32(codeSize ? codeOffset : 0);
    out.u32(relocationRecords ? relocationOffset : 0);
    out.u32(0);
    // When overflow is set this field is pinned at 0xFFFF, and the real count is in the first
    // relocation record.
    out.u16(static_cast<std::uint16_t>(overflow ? kMaxRelocationCount : relocationCount));
    out.u16(0);
    out.u32(kCodeSectionFlags | alignmentFlags(code.alignment) | (overflow ? kRelocationOverflow : 0));

    out.bytes.insert(out.bytes.end(), code.bytes.begin(), code.bytes.end());

    if (overflow) {
        // The address field of this first record holds the total record count including itself, so
        // 70000 relocations write 70001.
        out.u32(relocationRecords);
        out.u32(0);
        out.u16(0);
    }
    for (std::uint32_t offset : code.relocations) {
        out.u32(offset);
        // Every relocation targets the .text section symbol, so the 4 bytes at `offset` hold a
        // section offset that the linker adds the section's address to.
        out.u32(textSymbolIndex);
        out.u16(kRelocationDir32);
    }

    StringTable strings;
    out.raw(".file", 8);
    out.u32(0);
    // The .file symbol has value 0 and section number -2, and its auxiliary count is the number of
    // 18-byte name records that follow.
    out.u16(static_cast<std::uint16_t>(kDebugSection));
    out.u16(0);
    out.u8(kClassFile);
    out.u8(static_cast<std::uint8_t>(fileNameRecords));
    out.raw(sourceFileName, fileNameRecords * kSymbolSize);

    out.raw(".text", 8);
    out.u32(0);
    out.u16(1);
    out.u16(0);
    out.u8(kClassStatic);
    out.u8(1);
    // Auxiliary section record: the section length, then the relocation count capped to 16 bits,
    // then a line-number count of 0.
    out.u32(codeSize);
    out.u16(static_cast<std::uint16_t>(std::min<std::uint32_t>(relocationRecords, kMaxRelocationCount)));
    out.u16(0);
    // The remaining 10 bytes of the 18-byte auxiliary record are zero.
    out.raw({}, 10);

    for (const CodeLabel& label : code.labels) {
        strings.nameField(out, label.name);
        out.u32(label.offset);
        // Section 1 is .text, and type 0x20 marks a procedure as a function.
        out.u16(1);
        out.u16(label.isProcedure ? kTypeFunction : 0);
        // Public labels are external and the rest are static, and none has auxiliary records.
        out.u8(label.isPublic ? kClassExternal : kClassStatic);
        out.u8(0);
    }
    // The string table follows the last symbol directly, at symbolOffset + symbolCount * 18.
    strings.write(out);
    return std::move(out.bytes);
}

} // namespace masm
