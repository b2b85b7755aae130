#include "copy_forms.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct NamedForm {
    std::string_view name;
    CopyForm form;
};

constexpr std::array<NamedForm, 8> kFormNames{{
    {"dec", CopyForm::Decimal},
    {"hex", CopyForm::Hex},
    {"escaped", CopyForm::Escaped},
    {"c", CopyForm::CArray},
    {"python", CopyForm::Python},
    {"cstring", CopyForm::CString},
    {"nasm", CopyForm::Nasm},
    {"masm", CopyForm::Masm},
}};

// A MASM hexadecimal number: a leading 0 where the first digit is a letter, which would make it a
// name, and the suffix h.
std::string masmByte(std::uint8_t byte)
{
    std::string digits = formatHexBytes(ByteList{byte}, "", "");
    return (std::isalpha(static_cast<unsigned char>(digits[0])) ? "0" + digits : digits) + 'h';
}

// "db " lines of up to kDataLineBytes bytes each, one per line; nothing for no bytes, which no
// data line holds.
std::string dataLines(const ByteList& bytes, CopyForm form, const PendingEvents& pending)
{
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += kDataLineBytes) {
        const ByteList line(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), start + kDataLineBytes)));
        if (start != 0)
            text += '\n';
        text += "db ";
        if (form == CopyForm::Nasm) {
            text += formatCArrayByteList(line, pending);
            continue;
        }
        for (size_t i = 0; i < line.size(); ++i) {
            if (i != 0) {
                text += ", ";
                if (pending)
                    pending();
            }
            text += masmByte(line[i]);
        }
    }
    return text;
}

std::string quoted(std::string_view opening, std::string escaped)
{
    return std::string(opening) + std::move(escaped) + '"';
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
    return text;
}

} // namespace

std::string formatEscapedByteList(const ByteList& bytes, const PendingEvents& pending)
{
    // Every byte escaped: no digit follows an escape to be read as part of it.
    return formatHexBytes(bytes, "\\x", "", pending);
}

std::string formatCArrayByteList(const ByteList& bytes, const PendingEvents& pending)
{
    return formatHexBytes(bytes, "0x", ", ", pending);
}

std::string formatCopyForm(const ByteList& bytes, CopyForm form, const PendingEvents& pending)
{
    switch (form) {
    case CopyForm::Decimal: return formatDecimalByteList(bytes, pending);
    case CopyForm::Hex: return formatHexByteList(bytes, pending);
    case CopyForm::Escaped: return formatEscapedByteList(bytes, pending);
    case CopyForm::CArray: return formatCArrayByteList(bytes, pending);
    // Python writes its own bytes in lower case; C's \x runs stop at the next backslash, so no
    // digit after an escape is read into it.
    case CopyForm::Python: return quoted("b\"", lowerCase(formatEscapedByteList(bytes, pending)));
    case CopyForm::CString: return quoted("\"", formatEscapedByteList(bytes, pending));
    case CopyForm::Nasm:
    case CopyForm::Masm: return dataLines(bytes, form, pending);
    }
    return {};
}

std::optional<CopyForm> copyFormNamed(std::string_view name)
{
    for (const NamedForm& named : kFormNames)
        if (named.name == name)
            return named.form;
    return std::nullopt;
}

std::vector<std::string_view> copyFormNames()
{
    std::vector<std::string_view> names;
    for (const NamedForm& named : kFormNames)
        names.push_back(named.name);
    return names;
}

CopyText copyTextAs(std::string_view boxText, CopyForm form, const PendingEvents& pending)
{
    ByteListReading reading = parseByteListText(boxText, pending);
    if (!reading.ok())
        return {{}, reading.misfit};
    return {formatCopyForm(reading.bytes, form, pending), std::nullopt};
}
