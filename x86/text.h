#pragma once
// Texts cross the codec as pointer + length so that the same code runs natively and inside a
// freestanding engine image, where there is no string class and no heap.
#include <cstdint>

namespace x86 {

struct Text {
    const char* data = nullptr;
    std::uint32_t size = 0;
};

constexpr Text makeText(const char* zeroTerminated)
{
    std::uint32_t n = 0;
    while (zeroTerminated[n] != 0)
        ++n;
    return {zeroTerminated, n};
}

// An error a user caused: where it is (1-based byte column in the statement) and what was
// expected there, as a complete phrase ("expected ','").
struct Error {
    std::uint32_t column = 0;
    const char* message = nullptr;
};

} // namespace x86
