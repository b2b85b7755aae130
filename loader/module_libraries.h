#pragma once
// The libraries a mapped image imports from, as the system's LoadLibraryA and GetProcAddress
// give them to the loader: a handle per library, and a function's sandbox address in it.
#include <cstdint>
#include <string_view>

class ModuleLibraries {
public:
    virtual ~ModuleLibraries() = default;

    // The library's handle, 0 when it cannot be loaded.
    virtual std::uint32_t loadLibrary(std::string_view name) = 0;
    // The address of a function of the library with that handle, 0 when there is none.
    virtual std::uint32_t procAddress(std::uint32_t library, std::string_view name) = 0;
    virtual std::uint32_t procAddressByOrdinal(std::uint32_t library, std::uint16_t ordinal) = 0;
};
