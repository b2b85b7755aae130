#pragma once
// Addresses as hexadecimal text, in both directions.
#include <cstdint>
#include <string>
#include <string_view>

// Each byte is a digit of "0123456789ABCDEF" (either case); any other byte counts as -2, as the
// program has always read such text. The result is the low 32 bits.
std::uint32_t parseHexNumber(std::string_view text);

// Exactly eight upper-case digits with leading zeros: 0x00401000 gives "00401000".
std::string formatHex8(std::uint32_t value);
