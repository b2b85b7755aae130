#pragma once
// Bytes that shellcode must not hold (a 00 that ends a C string, a 0A that ends a line): which
// ones, read from a text such as "00,0A,0D", and which of them a list holds.
#include "bytelist/byte_list.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

using BadBytes = std::bitset<256>;

// The bytes avoided until the user chooses others.
inline constexpr std::string_view kDefaultBadBytesText = "00";

// The bytes of a byte list text in any form the box reads ("00,0A,0D", "00 0A", "{0,10}"); the
// empty text is none. nullopt for a text in no form.
std::optional<BadBytes> readBadBytes(std::string_view text);

// The bad bytes in order as hexadecimal pairs, "00 0A".
std::string formatBadBytes(const BadBytes& bad);

// Those of `bytes` that are bad.
BadBytes badBytesIn(const ByteList& bytes, const BadBytes& bad);
