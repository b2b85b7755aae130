// What a freestanding PE32 image of the codec needs without any C runtime: the entry routine and
// the two memory routines the compiler may call for struct copies and clears. Built only into the
// images (kodrel_add_pe_image), never into the native library.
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

// Nothing to set up or tear down.
int __stdcall imageEntry(void*, std::uint32_t, void*) { return 1; }

} // extern "C"
