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
    for (size_t at = std::hash<std::string_view>{}(text) & mask;; at = (at + 1) & mask) {
        if (slots_[at] == 0)
            return at;
        const Entry& entry = entries_[slots_[at] - 1];
        if (entry.size == text.size() && source_.substr(entry.offset, entry.size) == text)
            return at;
    }
}

const x86::Encoding* EncodingCache::find(std::string_view text) const
{
    const std::uint32_t slot = slots_[slotOf(text)];
    return slot != 0 ? &entries_[slot - 1].encoding : nullptr;
}

void EncodingCache::add(std::string_view text, const x86::Encoding& encoding)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(source_.data());
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    if (at < begin || at + text.size() > begin + source_.size() || at + text.size() - begin > UINT32_MAX ||
        entries_.size() >= slots_.size() / 2)
        return;
    std::uint32_t& slot = slots_[slotOf(text)];
    if (slot != 0)
        return;
    entries_.push_back({static_cast<std::uint32_t>(at - begin), static_cast<std::uint32_t>(text.size()), encoding});
    slot = static_cast<std::uint32_t>(entries_.size());
}

} // namespace masm
