#pragma once
// Addresses as hexadecimal text, in both directions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Each byte is a digit of "0123456789ABCDEF" (either case); any other byte counts as -2, as the
// program has always read such text. The result is the low 32 bits.
std::uint32_t parseHexNumber(std::string_view text);

// Exactly eight upper-case digits with leading zeros: 0x00401000 gives "00401000".
std::string formatHex8(std::uint32_t value);

// At least eight upper-case digits, sixteen for an address beyond 32 bits.
std::string formatHexAddress(std::uint64_t value);

// An address as a user writes it: hexadecimal digits, with "0x" before them or "h" after them or
// neither, blanks around. nullopt for any other text, and for a number beyond 64 bits.
std::optional<std::uint64_t> readAddressText(std::string_view text);
