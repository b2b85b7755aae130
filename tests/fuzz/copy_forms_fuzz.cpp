// Any box text copied in the four forms: a text the reader refuses is not copied; the bytes of
// any other are the ones the reader gives, and each form decodes and reads back to them.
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
    const ByteListReading reading = parseByteListText(text);
    const CopyText decimal = copyTextAs(text, CopyForm::Decimal);
    if (!reading.ok()) {
        if (!decimal.misfit || !decimal.text.empty())
            std::abort();
        return 0;
    }
    const ByteList& bytes = reading.bytes;
    const struct {
        CopyForm form;
        std::string_view prefix;
        std::string_view separator;
    } forms[] = {{CopyForm::Hex, "", " "}, {CopyForm::Escaped, "\\x", ""}, {CopyForm::CArray, "0x", ", "}};
    if (parseByteListText(decimal.text).bytes != bytes)
        std::abort();
    for (const auto& form : forms) {
        const CopyText copied = copyTextAs(text, form.form);
        if (copied.misfit || decode(copied.text, form.prefix, form.separator) != bytes)
            std::abort();
        const ByteListReading again = parseByteListText(copied.text);
        if (!again.ok() || again.bytes != bytes)
            std::abort();
    }
    return 0;
}
