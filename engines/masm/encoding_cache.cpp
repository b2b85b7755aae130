/*
 * Memoizes placeless instruction encodings by statement text in an open-addressing hash table:
 * slots_ holds entry indices plus one, and entries_ holds each text's offset and length in the
 * source with a copy of its bytes. find returns the probed slot with any hit, and add reuses that
 * slot, so each add must follow its own find with no add between them.
 */
#include "encoding_cache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace masm {

EncodingCache::EncodingCache(std::string_view source, unsigned texts)
    : source_(source), slots_(std::bit_ceil(std::max(2 * static_cast<size_t>(texts), size_t{16})))
{
    entries_.reserve(texts); // address space only: a page is only taken once an entry is in it
}

size_t EncodingCache::slotOf(std::string_view text) const
{
    const size_t mask = slots_.size() - 1;
    // Linear probing ends because add keeps entries at no more than half the slots, so an empty
    // slot always exists.
    for (size_t at = std::hash<std::string_view>{}(text) & mask;; at = (at + 1) & mask) {
        if (slots_[at] == 0)
            return at;
        const Entry& entry = entries_[slots_[at] - 1];
        if (entry.size == text.size() && source_.substr(entry.offset, entry.size) == text)
            return at;
    }
}

EncodingCache::Lookup EncodingCache::find(std::string_view text) const
{
    const size_t slot = slotOf(text);
    if (slots_[slot] == 0)
        return {std::nullopt, slot};
    const Entry& entry = entries_[slots_[slot] - 1];
    return {std::span<const std::uint8_t>(entry.bytes, entry.length), slot};
}

void EncodingCache::add(const Lookup& lookup, std::string_view text, const x86::Encoding& encoding)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(source_.data());
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    // These limits keep the offset and size within the uint32 and uint16 fields of Entry.
    if (!encoding.placeless || at < begin || at + text.size() > begin + source_.size() || at - begin > UINT32_MAX ||
        text.size() > UINT16_MAX || entries_.size() >= slots_.size() / 2)
        return;
    std::uint32_t& slot = slots_[lookup.slot];
    // A nonzero slot means the text is already kept.
    if (slot != 0)
        return;
    Entry& entry = entries_.emplace_back(Entry{static_cast<std::uint32_t>(at - begin),
                                               static_cast<std::uint16_t>(text.size()), encoding.length, {}});
    std::copy_n(encoding.bytes, encoding.length, entry.bytes);
    slot = static_cast<std::uint32_t>(entries_.size());
}

} // namespace masm
