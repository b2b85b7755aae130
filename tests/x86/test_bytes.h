#pragma once
// "8B 45 08" <-> bytes, for readable test tables.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> bytesOf(const char* hex)
{
    std::vector<std::uint8_t> out;
    unsigned v = 0;
    int n = 0;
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
    std::string s;
    char buf[4];
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, i == 0 ? "%02X" : " %02X", b[i]);
        s += buf;
    }
    return s;
}
