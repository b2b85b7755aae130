#pragma once
// The forms the machine-code box's bytes are copied in, for pasting into source code: the box's
// own two byte list forms, an escaped string, the body of a C array, and code for other languages
// (a Python bytes literal, a C string literal, NASM and MASM data lines). The copy menu and
// kodrel-cli share these, one formatter per form.
#include "bytelist/byte_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CopyForm {
    Decimal,  // {85,139,236}
    Hex,      // 55 8B EC
    Escaped,  // \x55\x8B\xEC
    CArray,   // 0x55, 0x8B, 0xEC
    Python,   // b"\x55\x8b\xec"
    CString,  // "\x55\x8B\xEC"
    Nasm,     // db 0x55, 0x8B, 0xEC
    Masm,     // db 55h, 8Bh, 0ECh
};

// The bytes a NASM or MASM data line holds: a long list takes several lines (MASM reads lines of
// at most 512 characters).
inline constexpr size_t kDataLineBytes = 16;

std::string formatEscapedByteList(const ByteList& bytes, const PendingEvents& pending = {});
std::string formatCArrayByteList(const ByteList& bytes, const PendingEvents& pending = {});

std::string formatCopyForm(const ByteList& bytes, CopyForm form, const PendingEvents& pending = {});

// The names kodrel-cli takes: "dec", "hex", "escaped", "c", "python", "cstring", "nasm", "masm".
std::optional<CopyForm> copyFormNamed(std::string_view name);
// Those names, in the order above, for usage texts.
std::vector<std::string_view> copyFormNames();

// The bytes of a box text in any form it reads, written in `form`; the misfit when the text is
// not a byte list.
struct CopyText {
    std::string text;
    std::optional<Misfit> misfit;
};
CopyText copyTextAs(std::string_view boxText, CopyForm form, const PendingEvents& pending = {});
