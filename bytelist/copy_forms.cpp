#include "copy_forms.h"

#include <array>

namespace {

struct NamedForm {
    std::string_view name;
    CopyForm form;
};

constexpr std::array<NamedForm, 4> kFormNames{{
    {"dec", CopyForm::Decimal},
    {"hex", CopyForm::Hex},
    {"escaped", CopyForm::Escaped},
    {"c", CopyForm::CArray},
}};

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

CopyText copyTextAs(std::string_view boxText, CopyForm form, const PendingEvents& pending)
{
    ByteListReading reading = parseByteListText(boxText, pending);
    if (!reading.ok())
        return {{}, reading.misfit};
    return {formatCopyForm(reading.bytes, form, pending), std::nullopt};
}
