#include "x86/read_back_memo.h"

#include "x86/listing.h"
#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace x86 {
namespace {

constexpr bool fitsInt8(std::int32_t v) { return v >= -128 && v <= 127; }

// What the encoder's choices can turn on in an immediate: the special values (a shift by 1, INT 3),
// and the widths it fits as signed or unsigned.
std::uint8_t immediateKind(std::uint32_t v)
{
    return static_cast<std::uint8_t>((v == 0 ? 1 : 0) | (v == 1 ? 2 : 0) | (v == 3 ? 4 : 0) |
                                      (fitsInt8(static_cast<std::int32_t>(v)) ? 8 : 0) |
                                      (v <= 0xFFFF && fitsInt8(static_cast<std::int16_t>(v)) ? 16 : 0) |
                                      (v <= 0xFF ? 32 : 0) | (v <= 0xFFFF ? 64 : 0) |
                                      (static_cast<std::int32_t>(v) < 0 && static_cast<std::int32_t>(v) >= -32768 ? 128 : 0));
}

// A displacement: none written, a byte, or more.
std::uint8_t displacementKind(std::int32_t v) { return static_cast<std::uint8_t>((v == 0 ? 1 : 0) | (fitsInt8(v) ? 2 : 0)); }

// A branch: which of the lengths a branch instruction can have would reach the target with a byte.
std::uint8_t reachKind(const Instruction& insn, std::uint32_t target)
{
    std::uint8_t reach = 0;
    for (unsigned length = 2; length < 10; ++length)
        if (fitsInt8(static_cast<std::int32_t>(target - (insn.address + length))))
            reach = static_cast<std::uint8_t>(reach | (1u << (length - 2)));
    return reach;
}

struct Key {
    std::uint8_t bytes[ReadBackMemo::kKeyBytes] = {};
    unsigned length = 0;
    bool full = false; // a shape longer than a key: not kept
    void put(std::uint8_t b)
    {
        if (length == sizeof bytes)
            full = true;
        else
            bytes[length++] = b;
    }
};

// The instruction's shape; false when its answer depends on more than the shape (a branch whose
// target is cut to 16 bits turns on the address itself).
bool shapeOf(const Instruction& insn, const ListingStyle& style, Key& key)
{
    const Form& form = kForms[insn.form];
    if ((form.flags & kFormRel) != 0 && (insn.prefixes & kPrefixOpSize) != 0)
        return false;
    unsigned tail = 0; // bytes of displacement, immediates and is4 after the head
    std::uint8_t kinds[4];
    unsigned kindCount = 0;
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        switch (o.type) {
        case OperandType::Memory:
            tail += o.mem.dispSize;
            kinds[kindCount++] = displacementKind(o.mem.disp);
            break;
        case OperandType::Immediate:
            tail += o.immSize;
            kinds[kindCount++] = immediateKind(o.imm);
            break;
        case OperandType::Relative:
            tail += o.immSize;
            kinds[kindCount++] = reachKind(insn, o.imm);
            break;
        case OperandType::Far: tail += o.immSize + 2u; break;
        case OperandType::Register:
            tail += kOperandKinds[form.operands[i]].loc == Loc::Is4 ? 1 : 0;
            break;
        case OperandType::None: break;
        }
    }
    const FormatStyle& f = style.format;
    key.put(static_cast<std::uint8_t>(f.upperCase | f.hexSuffix << 1 | f.spaceAfterComma << 2 | f.padNumbers << 3 |
                                      f.nearCalls << 4));
    key.put(static_cast<std::uint8_t>(style.dialect.defaultRadix | style.dialect.cNotation << 6 | style.dialect.numberSuffixes << 7));
    key.put(insn.length);
    for (unsigned i = 0; i + tail < insn.length; ++i)
        key.put(insn.bytes[i]);
    for (unsigned i = 0; i < kindCount; ++i)
        key.put(kinds[i]);
    return !key.full;
}

std::uint32_t slotOf(const Key& key)
{
    std::uint32_t h = 2166136261u;
    for (unsigned i = 0; i < key.length; ++i)
        h = (h ^ key.bytes[i]) * 16777619u;
    return (h ^ (h >> 15)) & (ReadBackMemo::kSlots - 1);
}

bool sameKey(const ReadBackMemo::Slot& slot, const Key& key)
{
    for (unsigned i = 0; i < ReadBackMemo::kKeyBytes; ++i)
        if (slot.key[i] != key.bytes[i])
            return false;
    return true;
}

} // namespace

bool readsBackAlikeMemo(const Instruction& insn, const ListingStyle& style, ReadBackMemo& memo)
{
    Key key;
    if (insn.status != DecodeStatus::Ok || !shapeOf(insn, style, key))
        return readsBackAlike(insn, style);
    ReadBackMemo::Slot& slot = memo.slots[slotOf(key)];
    if (slot.used && sameKey(slot, key))
        return slot.alike;
    slot.alike = readsBackAlike(insn, style);
    slot.used = true;
    for (unsigned i = 0; i < ReadBackMemo::kKeyBytes; ++i)
        slot.key[i] = key.bytes[i];
    return slot.alike;
}

} // namespace x86
