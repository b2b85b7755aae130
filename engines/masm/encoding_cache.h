#pragma once
// Statements whose bytes follow from their text alone (the codec's Encoding::placeless: no name,
// no $, no relative branch) are encoded once: real code repeats such lines a great deal. The
// texts stay in the source, which outlives the cache, and the table is one array of slots and one
// of entries: on a large source every page of memory the engine touches costs as much as encoding
// a few dozen statements, so a node per text would cost more than it saves.
#include "x86/assembler.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace masm {

class EncodingCache {
public:
    // Room for `texts` different texts of `source` (one per line is enough).
    EncodingCache(std::string_view source, unsigned texts);

    // A text looked up: its bytes when they are kept, and the slot they are in or would go to.
    struct Lookup {
        std::optional<std::span<const std::uint8_t>> bytes;
        size_t slot;
    };
    Lookup find(std::string_view text) const;
    // Keeps the bytes of a text that `find` did not find, the cache unchanged since. Left out: an
    // encoding that is not placeless, a
    // text that is not part of the source (made from a line), one of more than 65535 bytes, and
    // any once the table is half full.
    void add(const Lookup& lookup, std::string_view text, const x86::Encoding& encoding);

private:
    struct Entry {
        std::uint32_t offset; // of the text in the source
        std::uint16_t size;
        std::uint8_t length;
        std::uint8_t bytes[sizeof x86::Encoding::bytes];
    };

    // The slot that holds the text's entry, or the empty slot where it would go.
    size_t slotOf(std::string_view text) const;

    std::string_view source_;
    std::vector<Entry> entries_;
    // Entry index + 1 (0: empty), at most half of them used so that a search ends soon.
    std::vector<std::uint32_t> slots_;
};

} // namespace masm
