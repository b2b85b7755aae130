/*
 * Converts between spaced hex text and byte vectors so test tables can write encodings readably.
 */
#pragma once
// "8B 45 08" <-> bytes, for readable test tables.
#include "bytelist/byte_list.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> bytesOf(const char* hex)
{
    std::vector<std::uint8_t> out;
    unsigned v = 0;
    int n = 0;
    // Reads up to two hex digits for each byte and then skips spaces; parsing stops at the first
    // text that is not hex.
    while (std::sscanf(hex, "%2x%n", &v, &n) == 1) {
        out.push_back(static_cast<std::uint8_t>(v));
        hex += n;
        while (*hex == ' ')
            ++hex;
    }
    return out;
}

inline std::string hexOf(const std::uint8_t* b, unsigned n)
{
    return formatHexByteList(ByteList(b, b + n));
}
