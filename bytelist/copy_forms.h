#pragma once
// The forms the machine-code box's bytes are copied in, for pasting into source code: the box's
// own two byte list forms, a C or Python escaped string and the body of a C array. The copy menu
// and kodrel-cli share these, one formatter per form.
#include "bytelist/byte_list.h"

#include <optional>
#include <string>
#include <string_view>

enum class CopyForm {
    Decimal,  // {85,139,236}
    Hex,      // 55 8B EC
    Escaped,  // \x55\x8B\xEC
    CArray,   // 0x55, 0x8B, 0xEC
};

std::string formatEscapedByteList(const ByteList& bytes, const PendingEvents& pending = {});
std::string formatCArrayByteList(const ByteList& bytes, const PendingEvents& pending = {});

std::string formatCopyForm(const ByteList& bytes, CopyForm form, const PendingEvents& pending = {});

// The names kodrel-cli takes: "dec", "hex", "escaped", "c".
std::optional<CopyForm> copyFormNamed(std::string_view name);

// The bytes of a box text in any form it reads, written in `form`; the misfit when the text is
// not a byte list.
struct CopyText {
    std::string text;
    std::optional<Misfit> misfit;
};
CopyText copyTextAs(std::string_view boxText, CopyForm form, const PendingEvents& pending = {});
