#include "byte_list.h"

#include "platform/text_number.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void processPending(const PendingEvents& pending)
{
    if (pending)
        pending();
}

// Splits at every `separator`: an empty text has no items, an empty item before a separator is
// kept, and the rest after the last separator is an item only when it is not empty.
template <typename ItemFn>
void forEachItem(std::string_view text, char separator, ItemFn&& onItem)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            onItem(text.substr(start));
            return;
        }
        onItem(text.substr(start, end - start));
        start = end + 1;
    }
}

// An item of the decimal form is a number as the program reads every number, taken modulo 256.
std::uint8_t readDecimalItem(std::string_view item)
{
    return static_cast<std::uint8_t>(readTextNumber(item));
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -2;
}

// The first two characters of the item: high and low digit; one character is the low digit alone.
std::uint8_t readHexItem(std::string_view item)
{
    int high = 0;
    int low = 0;
    if (item.size() >= 2) {
        high = hexDigitValue(item[0]);
        low = hexDigitValue(item[1]);
    } else if (item.size() == 1) {
        low = hexDigitValue(item[0]);
    }
    return static_cast<std::uint8_t>(16 * high + low);
}

} // namespace

std::string formatDecimalByteList(const ByteList& bytes, const PendingEvents& pending)
{
    if (bytes.empty())
        return "{}";
    std::string text = "{";
    text.reserve(bytes.size() * 4 + 2);
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        text += std::to_string(bytes[i]);
        text += ',';
        processPending(pending);
    }
    text += std::to_string(bytes.back());
    text += '}';
    return text;
}

std::string formatHexBytes(const ByteList& bytes, std::string_view prefix, std::string_view separator,
                           const PendingEvents& pending)
{
    std::string text;
    text.reserve(bytes.size() * (prefix.size() + 2 + separator.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            text += separator;
            processPending(pending);
        }
        text += prefix;
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::string formatHexByteList(const ByteList& bytes, const PendingEvents& pending)
{
    return formatHexBytes(bytes, "", " ", pending);
}

ByteList parseDecimalByteList(std::string_view text, const PendingEvents& pending)
{
    ByteList bytes;
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        return bytes;
    forEachItem(text.substr(1, text.size() - 2), ',', [&](std::string_view item) {
        bytes.push_back(readDecimalItem(item));
        processPending(pending);
    });
    return bytes;
}

ByteList parseHexByteList(std::string_view text, const PendingEvents& pending)
{
    ByteList bytes;
    forEachItem(text, ' ', [&](std::string_view item) {
        bytes.push_back(readHexItem(item));
        processPending(pending);
    });
    return bytes;
}

ByteList parseByteListText(std::string_view text, const PendingEvents& pending)
{
    ByteList bytes = parseDecimalByteList(text, pending);
    if (!bytes.empty())
        return bytes;
    return parseHexByteList(text, pending);
}

std::string convertToHexText(std::string_view decimalText, const PendingEvents& pending)
{
    return formatHexByteList(parseDecimalByteList(decimalText, pending), pending);
}

std::string convertToDecimalText(std::string_view hexText, const PendingEvents& pending)
{
    return formatDecimalByteList(parseHexByteList(hexText, pending), pending);
}
