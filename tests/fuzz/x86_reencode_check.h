#pragma once
// What a listing promises of every line: assembled at the instruction's own address, in the
// dialect of the listing's style, it gives the very bytes it was listed from (a data line gives
// them as data). Shared by the re-encoding fuzz target and the test that replays its seeds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/listing.h"

namespace reencode {

// The first line of `code` (decoded from address 0x401000 on) whose listing line in either style
// does not assemble back to its bytes, described ("31 C0 | {STORE} XOR EAX,EAX | 33 C0"); "" when
// every line does.
inline std::string firstLineNotReadBack(const std::uint8_t* code, std::size_t size)
{
    for (std::size_t pos = 0; pos < size;) {
        x86::Instruction insn;
        x86::decode(code + pos, static_cast<std::uint32_t>(size - pos), 0x401000 + static_cast<std::uint32_t>(pos), insn);
        pos += insn.length;
        for (const x86::ListingStyle* style : {&x86::kBuiltinListing, &x86::kBeaListing}) {
            char line[x86::kMaxListingLineText];
            const std::uint32_t length = x86::formatListingLine(insn, *style, line, sizeof line, nullptr);
            const x86::AssembleResult back = x86::assembleStatement({line, length}, insn.address, style->dialect, {});
            bool same = back.ok && back.encoding.length == insn.length;
            for (unsigned i = 0; same && i < insn.length; ++i)
                same = back.encoding.bytes[i] == insn.bytes[i];
            if (same)
                continue;
            std::string found;
            char hex[4];
            for (unsigned i = 0; i < insn.length; ++i) {
                std::snprintf(hex, sizeof hex, "%02X ", insn.bytes[i]);
                found += hex;
            }
            found += "| " + std::string(line, length) + " | ";
            if (!back.ok)
                found += back.error.message;
            for (unsigned i = 0; back.ok && i < back.encoding.length; ++i) {
                std::snprintf(hex, sizeof hex, "%02X ", back.encoding.bytes[i]);
                found += hex;
            }
            return found;
        }
    }
    return {};
}

} // namespace reencode
