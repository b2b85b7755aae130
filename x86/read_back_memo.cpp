#include "x86/read_back_memo.h"

#include "x86/listing.h"
#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace x86 {
namespace {

constexpr bool fitsInt8(std::int32_t v) { return v >= -128 && v <= 127; }

// What the encoder's choices can turn on in an immediate: the special values (a shift by 1, INT 3),
// and the widths it fits as signed or unsigned.
std::uint8_t immediateKind(std::uint64_t wide)
{
    const auto v = static_cast<std::uint32_t>(wide);
    return static_cast<std::uint8_t>((v == 0 ? 1 : 0) | (v == 1 ? 2 : 0) | (v == 3 ? 4 : 0) |
                                      (fitsInt8(static_cast<std::int32_t>(v)) ? 8 : 0) |
                                      (v <= 0xFFFF && fitsInt8(static_cast<std::int16_t>(v)) ? 16 : 0) |
                                      (v <= 0xFF ? 32 : 0) | (v <= 0xFFFF ? 64 : 0) |
                                      (static_cast<std::int32_t>(v) < 0 && static_cast<std::int32_t>(v) >= -32768 ? 128 : 0));
}

// A displacement: none written, a byte, or more.
std::uint8_t displacementKind(std::int64_t wide)
{
    const auto v = static_cast<std::int32_t>(wide);
    return static_cast<std::uint8_t>((v == 0 ? 1 : 0) | (fitsInt8(v) ? 2 : 0));
}

// A field of eight bytes (MOV r64, imm64; a 64-bit memory offset) whose value four would hold.
constexpr bool fitsInt32(std::int64_t v) { return v >= -2147483648LL && v <= 2147483647LL; }

// A displacement as EVEX's disp8*N can hold it: for N = 1, 2, 4 ... 64, whether it is a multiple of
// N whose quotient fits a byte.
std::uint8_t compressionKind(std::int64_t v)
{
    std::uint8_t kind = 0;
    for (unsigned bit = 0; bit < 7; ++bit)
        if ((v & ((1 << bit) - 1)) == 0 && fitsInt8(v >> bit)) // a multiple of 2^bit: the shift divides
            kind = static_cast<std::uint8_t>(kind | (1u << bit));
    return kind;
}

// A branch: which of the lengths a branch instruction can have (2 to 9) would reach the target with
// a byte, as a bit per length from bit 0 for length 2. The distance from the instruction's start
// less the length must fit a byte: lengths from distance - 127 to distance + 128.
std::uint8_t reachKind(const Instruction& insn, std::uint64_t target)
{
    const std::int64_t distance = static_cast<std::int32_t>(target - insn.address);
    const std::int64_t first = distance - 127 > 2 ? distance - 127 : 2;
    const std::int64_t last = distance + 128 < 9 ? distance + 128 : 9;
    if (first > last)
        return 0;
    return static_cast<std::uint8_t>((0xFFu >> (7 - (last - first))) << (first - 2));
}

struct Key {
    std::uint64_t words[4] = {};
};

// The instruction's shape; false when its answer turns on the address itself, which no shape holds
// (a branch's distance to its target is a kind of the shape).
bool shapeOf(const Instruction& insn, const ListingStyle& style, Key& key)
{
    if (addressDependence(insn) == AddressDependence::Address)
        return false;
    const Form& form = kForms[insn.form];
    unsigned tail = 0; // bytes of displacement, immediates and is4 after the head
    std::uint64_t kinds = 0;
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        std::uint64_t kind = 0;
        switch (o.type) {
        case OperandType::Memory:
            tail += o.mem.dispSize;
            kind = displacementKind(o.mem.disp);
            if (o.mem.dispSize == 8 && fitsInt32(o.mem.disp))
                key.words[3] |= std::uint64_t{1} << 42;
            if ((form.flags & kFormEvex) != 0) // only EVEX scales a byte displacement
                key.words[3] |= static_cast<std::uint64_t>(compressionKind(o.mem.disp)) << 16;
            break;
        case OperandType::Immediate:
            tail += o.immSize;
            kind = immediateKind(o.imm);
            if (o.immSize == 8 && fitsInt32(static_cast<std::int64_t>(o.imm)))
                key.words[3] |= std::uint64_t{1} << 42;
            break;
        case OperandType::Relative:
            tail += o.immSize;
            kind = reachKind(insn, o.imm);
            break;
        case OperandType::Far: tail += o.immSize + 2u; break;
        case OperandType::Register:
            if (kOperandKinds[form.operands[i]].loc == Loc::Is4) { // the last byte: a register and what the low bits hold
                tail += 1;
                key.words[3] |= static_cast<std::uint64_t>(insn.bytes[insn.length - 1]) << 32;
            }
            break;
        case OperandType::None: break;
        }
        kinds |= kind << (8 * i);
    }
    const unsigned head = insn.length - tail;
    // Only the head's bytes count: the rest of the two words is zero.
    std::uint64_t bytes[2];
    __builtin_memcpy(bytes, insn.bytes, sizeof bytes);
    key.words[0] = head >= 8 ? bytes[0] : bytes[0] & ((std::uint64_t{1} << (8 * head)) - 1);
    key.words[1] = head <= 8 ? 0 : bytes[1] & ((std::uint64_t{1} << (8 * (head - 8))) - 1); // head < 16
    const FormatStyle& f = style.format;
    const Dialect& d = style.dialect;
    const std::uint64_t styleBits = static_cast<std::uint64_t>(f.upperCase | f.hexSuffix << 1 | f.spaceAfterComma << 2 |
                                                               f.padNumbers << 3 | f.nearCalls << 4 | d.cNotation << 5 |
                                                               d.numberSuffixes << 6) |
                                    static_cast<std::uint64_t>(d.defaultRadix) << 8;
    // The kinds of the first four operands, then of a fifth (VPERMIL2PS's selector) beside the
    // form, which encodings whose last byte names it need (3DNow!'s operation after the operands).
    key.words[2] = styleBits | static_cast<std::uint64_t>(insn.length) << 16 | static_cast<std::uint64_t>(head) << 24 |
                   kinds << 32;
    key.words[3] |= insn.form | (kinds >> 32) << 24 | static_cast<std::uint64_t>(insn.mode) << 48;
    return true;
}

std::uint32_t slotOf(const Key& key)
{
    std::uint64_t h = (key.words[0] * 0x9E3779B97F4A7C15ull) ^ (key.words[1] * 0xC2B2AE3D27D4EB4Full) ^
                      (key.words[2] * 0x165667B19E3779F9ull) ^ (key.words[3] * 0x27D4EB2F165667C5ull);
    return static_cast<std::uint32_t>(h >> 40) & (ReadBackMemo::kSlots - 1);
}

} // namespace

ListingChoice listingChoiceMemo(const Instruction& insn, const ListingStyle& style, ReadBackMemo& memo)
{
    Key key;
    if (insn.status != DecodeStatus::Ok || !shapeOf(insn, style, key))
        return listingChoice(insn, style);
    ReadBackMemo::Slot& slot = memo.slots[slotOf(key)];
    if (slot.used && slot.key[0] == key.words[0] && slot.key[1] == key.words[1] && slot.key[2] == key.words[2] &&
        slot.key[3] == key.words[3])
        return {slot.words, slot.data};
    const ListingChoice choice = listingChoice(insn, style);
    slot.words = choice.words;
    slot.data = choice.data;
    slot.used = true;
    for (unsigned i = 0; i < 4; ++i)
        slot.key[i] = key.words[i];
    return choice;
}

} // namespace x86
