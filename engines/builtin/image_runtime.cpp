// What the engine needs to stand alone as a PE32 DLL without any C runtime: the entry routine
// and the two memory routines the compiler may call for struct copies and clears.
#include <cstddef>
#include <cstdint>

extern "C" {

void* memcpy(void* to, const void* from, std::size_t n)
{
    auto* d = static_cast<unsigned char*>(to);
    const auto* s = static_cast<const unsigned char*>(from);
    while (n-- != 0)
        *d++ = *s++;
    return to;
}

void* memset(void* to, int value, std::size_t n)
{
    auto* d = static_cast<unsigned char*>(to);
    while (n-- != 0)
        *d++ = static_cast<unsigned char>(value);
    return to;
}

// Nothing to set up or tear down: the engine keeps no state between calls.
int __stdcall builtinEngineEntry(void*, std::uint32_t, void*) { return 1; }

} // extern "C"
