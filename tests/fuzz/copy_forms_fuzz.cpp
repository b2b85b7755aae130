// Any box text copied in the four forms: the bytes are the ones the box's readers give, and each
// form reads back (or decodes) to the same bytes.
#include "bytelist/copy_forms.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

int digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    std::abort();  // the forms write upper-case digits only
}

// The bytes of a text of `prefix` + two digits per byte, `separator` between bytes.
ByteList decode(std::string_view text, std::string_view prefix, std::string_view separator)
{
    ByteList bytes;
    const size_t item = prefix.size() + 2;
    for (size_t i = 0; i < text.size(); i += item + separator.size()) {
        if (text.substr(i, prefix.size()) != prefix || i + item > text.size())
            std::abort();
        if (i + item < text.size() && text.substr(i + item, separator.size()) != separator)
            std::abort();
        const size_t digits = i + prefix.size();
        bytes.push_back(static_cast<std::uint8_t>(digit(text[digits]) * 16 + digit(text[digits + 1])));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ByteList bytes = bytesToCopy(text);
    if (text != "{}" && bytes != parseByteListText(text))
        std::abort();
    if (parseDecimalByteList(copyTextAs(text, CopyForm::Decimal)) != bytes)
        std::abort();
    if (parseHexByteList(copyTextAs(text, CopyForm::Hex)) != bytes)
        std::abort();
    if (decode(copyTextAs(text, CopyForm::Escaped), "\\x", "") != bytes)
        std::abort();
    if (decode(copyTextAs(text, CopyForm::CArray), "0x", ", ") != bytes)
        std::abort();
    return 0;
}
