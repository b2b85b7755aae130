#pragma once
// Instruction texts kept by the instruction's bytes, for the two engines' disassembling calls.
// Real code repeats most of its instructions, and in the sandbox a lookup (loads and arithmetic)
// costs a fraction of decoding and formatting, which store at every step: a call whose bytes
// were seen before copies the kept text and neither decodes nor formats.
//
// A text is kept only where it follows from the bytes alone (the codec's addressDependence None:
// not a relative branch, whose target depends on the address) and the instruction's length is
// exact (not bytes that start no instruction or run past the input). The decoder reads an instruction's bytes in order and
// decides from them alone, so bytes that begin with a kept instruction's bytes hold that same
// instruction: the lookup tries each length from 1 to 15 in turn.
#include <cstdint>

#include "x86/decoder.h"

namespace engines {

class KeptTexts {
public:
    // The texts are this long at most, the final zero included; longer ones are not kept.
    static constexpr std::uint32_t kTextSize = 112;

    // The kept text of the instruction at `bytes` (of which `size` may be read), with its length
    // through `length`; nullptr when none is kept.
    const char* find(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t& length) const
    {
        const std::uint32_t most = size < x86::kMaxInstructionLength ? size : x86::kMaxInstructionLength;
        std::uint32_t hash = kHashStart;
        for (std::uint32_t n = 1; n <= most; ++n) {
            hash = step(hash, bytes[n - 1]);
            const Kept& kept = slots_[hash % kSlots];
            if (kept.length == n && sameBytes(kept, bytes)) {
                length = n;
                return kept.text;
            }
        }
        return nullptr;
    }

    // Keeps the text of `insn` when it follows from the bytes alone. `text` is zero-terminated, in
    // a buffer that holds at least kTextSize bytes.
    void keep(const x86::Instruction& insn, const char* text)
    {
        if ((insn.status != x86::DecodeStatus::Ok && insn.status != x86::DecodeStatus::Unknown) ||
            x86::addressDependence(insn) != x86::AddressDependence::None)
            return;
        std::uint32_t hash = kHashStart;
        for (unsigned i = 0; i < insn.length; ++i)
            hash = step(hash, insn.bytes[i]);
        std::uint32_t textLength = 0;
        while (text[textLength] != 0)
            if (++textLength == kTextSize)
                return; // too long to keep
        Kept& kept = slots_[hash % kSlots];
        // The text, four bytes at a time (`text` is in a buffer with room past its zero).
        for (std::uint32_t at = 0; at <= textLength; at += 4)
            __builtin_memcpy(kept.text + at, text + at, 4);
        kept.length = insn.length;
        for (unsigned i = 0; i < insn.length; ++i)
            kept.bytes[i] = insn.bytes[i];
    }

    // Copies a kept text to `to`, which holds at least kTextSize bytes, four bytes at a time: in
    // the sandbox a store costs the same whatever its width. Up to three bytes after the final zero
    // are copied along.
    static void copyKeptText(char* to, const char* from)
    {
        for (std::uint32_t at = 0; at < kTextSize; at += 4) {
            std::uint32_t word;
            __builtin_memcpy(&word, from + at, sizeof word);
            __builtin_memcpy(to + at, &word, sizeof word);
            if (hasZeroByte(word))
                return;
        }
    }

private:
    struct Kept {
        std::uint8_t length; // of the instruction; 0 for an empty slot
        std::uint8_t bytes[x86::kMaxInstructionLength];
        char text[kTextSize];
    };
    static constexpr std::uint32_t kSlots = 8192;
    static constexpr std::uint32_t kHashStart = 2166136261u; // FNV-1a

    static std::uint32_t step(std::uint32_t hash, std::uint8_t byte) { return (hash ^ byte) * 16777619u; }
    static bool hasZeroByte(std::uint32_t word) { return ((word - 0x01010101u) & ~word & 0x80808080u) != 0; }

    static bool sameBytes(const Kept& kept, const std::uint8_t* bytes)
    {
        for (unsigned i = 0; i < kept.length; ++i)
            if (kept.bytes[i] != bytes[i])
                return false;
        return true;
    }

    Kept slots_[kSlots] = {};
};

} // namespace engines
