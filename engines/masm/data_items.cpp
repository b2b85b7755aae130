/*
 * Turns the comma-separated operands of a data directive into bytes through a DataSink, which
 * supplies the current address, byte output, relocation marking, expression evaluation and error
 * reporting. emitDataItems splits the operands and hands each item to emitItem, which picks one
 * form: "?" as zeros, "count dup (inner)" by recursing into emitDataItems, a quoted string, or an
 * expression. Numbers are written little-endian at the item's size. A relocatable value is
 * accepted only in a 4-byte item, and relocate is called before its bytes are emitted, so the
 * relocation records their offset.
 */
#include "data_items.h"

#include "source_text.h"

#include <algorithm>
#include <array>


namespace masm {

namespace {

struct DupItem {
    std::string_view count;
    std::string_view inner;
};

// "count dup (inner)", the word dup in any case, outside quotes.
std::optional<DupItem> splitDup(std::string_view item)
{
    char quote = 0;
    for (size_t i = 0; i + 3 <= item.size(); i += characterSize(item, i)) {
        const char c = item[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        // The word's end needs no check: once trimmed, the text after it must begin with '(', so
        // "dupx (1)" is not split.
        const bool startsWord = i == 0 || !isIdentifierByte(static_cast<unsigned char>(item[i - 1]));
        if (!startsWord || !equalsIgnoringCase(item.substr(i, 3), "dup"))
            continue;
        const std::string_view after = trimmed(item.substr(i + 3));
        // Only a match followed by one parenthesised tail is taken, so "3 dup (0)" gives count "3"
        // and inner "0". Otherwise the scan goes on to a later "dup".
        if (after.size() >= 2 && after.front() == '(' && after.back() == ')')
            return DupItem{trimmed(item.substr(0, i)), after.substr(1, after.size() - 2)};
    }
    return std::nullopt;
}

// The characters of a quoted string ('' or "" inside stand for the quote), nullopt when the item
// is not exactly one string.
std::optional<std::string> stringLiteral(std::string_view item)
{
    if (item.size() < 2 || (item.front() != '"' && item.front() != '\'') || item.back() != item.front())
        return std::nullopt;
    const char quote = item.front();
    std::string characters;
    for (size_t i = 1; i + 1 < item.size(); ++i) {
        if (item[i] == quote) {
            // A doubled quote stands for one, so 'it''s' reads as it's. A lone quote inside, or a
            // doubled one that uses the closing quote ("'a''"), means the item is not a single
            // string.
            if (item[i + 1] != quote || i + 2 == item.size())
                return std::nullopt;
            ++i;
        }
        characters.push_back(item[i]);
    }
    return characters;
}

// Accepts the signed or the unsigned range of the size, so 1 byte allows -128 to 255.
bool fits(std::int64_t value, unsigned size)
{
    if (size >= 8)
        return true;
    const std::int64_t limit = std::int64_t{1} << (8 * size);
    return value >= -(limit / 2) && value < limit;
}

void emitNumber(std::int64_t value, unsigned size, const DataSink& sink)
{
    std::array<std::uint8_t, 10> bytes; // dt, the largest item; sign-extended past 8 bytes
    // Bytes 8 and 9 keep the sign fill, so -2 in dt is FE followed by nine FF, and in dw it is FE
    // FF.
    bytes.fill(value < 0 ? 0xFF : 0);
    for (unsigned i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    sink.emit(std::span(bytes).first(std::min<size_t>(size, bytes.size())));
}

void emitItem(unsigned size, std::string_view item, const DataSink& sink)
{
    // An empty item comes from text such as "1,,2".
    if (item.empty())
        return sink.error(ErrorCode::ConstantExpected, "an item is missing");
    if (item == "?")
        return emitNumber(0, size, sink);
    if (const auto dup = splitDup(item)) {
        const x86::ExpressionResult count = sink.evaluate(dup->count);
        if (!count.ok)
            return sink.error(ErrorCode::Statement, count.error.message ? count.error.message : "syntax error");
        // The count must be a constant from 0 to kMaxSectionSize, and a count of 0 emits nothing.
        if (count.value.relocatable || count.value.value < 0 ||
            count.value.value > kMaxSectionSize)
            return sink.error(ErrorCode::ConstantExpected, "dup count must be a constant from 0 to " +
                                                               std::to_string(kMaxSectionSize));
        for (std::int64_t n = 0; n < count.value.value; ++n) {
            // Nested counts multiply: stop at the section's limit rather than fill the memory.
            if (sink.address() > kMaxSectionSize)
                return sink.error(ErrorCode::ValueTooLarge, "data beyond the section's reach");
            // The inner text is split and emitted again on each repetition, so "2 dup (1, 2)"
            // writes four items.
            emitDataItems(size, dup->inner, sink);
        }
        return;
    }
    if (const auto characters = stringLiteral(item)) {
        // In db a string gives one byte per character, of any length.
        if (size == 1) {
            sink.emit({reinterpret_cast<const std::uint8_t*>(characters->data()), characters->size()});
            return;
        }
        if (characters->size() > size)
            return sink.error(ErrorCode::ValueTooLarge, "string is longer than the item : " + std::string(item));
        // For wider items "AB" in dw gives the value 0x4142, written 42 41.
        std::int64_t value = 0; // the first character is the most significant, as in an expression
        for (unsigned char c : *characters)
            value = value << 8 | c;
        return emitNumber(value, size, sink);
    }

    const x86::ExpressionResult result = sink.evaluate(item);
    if (!result.ok) {
        std::string message = result.error.message ? result.error.message : "syntax error";
        return sink.error(ErrorCode::Statement, message + " : " + std::string(item));
    }
    // relocate is called before emitNumber so that the recorded offset is where the 4 bytes of the
    // address begin.
    if (result.value.relocatable) {
        if (size != 4)
            return sink.error(ErrorCode::RelocatableNotAllowed, "a label's address needs a 32-bit item : " + std::string(item));
        sink.relocate();
    } else if (!fits(result.value.value, size)) {
        return sink.error(ErrorCode::ValueTooLarge, "value does not fit in " + std::to_string(size) + " bytes : " +
                                                        std::string(item));
    }
    emitNumber(result.value.value, size, sink);
}

} // namespace

std::optional<unsigned> dataItemSize(std::string_view word)
{
    static constexpr std::pair<std::string_view, unsigned> kSizes[] = {
        {"db", 1}, {"dw", 2}, {"dd", 4}, {"df", 6}, {"dq", 8}, {"dt", 10},
    };
    // Every directive name in the table has two letters.
    if (word.size() != 2) // asked of every statement's first word: most are turned away here
        return std::nullopt;
    for (const auto& [name, size] : kSizes)
        if (equalsIgnoringCase(word, name))
            return size;
    return std::nullopt;
}

void emitDataItems(unsigned size, std::string_view operands, const DataSink& sink)
{
    const Items items = splitItems(operands);
    // An open string rejects the whole directive before any item is emitted.
    if (items.unterminatedString)
        return sink.error(ErrorCode::UnterminatedString, "string is not closed");
    for (std::string_view item : items.items)
        emitItem(size, item, sink);
}

} // namespace masm
