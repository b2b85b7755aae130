// What the codec needs to stand alone as a PE32 DLL without any C runtime: an entry point, the
// two memory routines the compiler may call for struct copies, and C exports of the codec.
// Built only into the freestanding image (CMakeLists.txt), never into the native library.
#include <cstddef>
#include <cstdint>

#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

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

int __stdcall kodrelDllEntry(void*, std::uint32_t, void*) { return 1; }

__declspec(dllexport) std::uint32_t kodrelDecode(const std::uint8_t* bytes, std::uint32_t size,
                                                 std::uint32_t address, x86::Instruction* out)
{
    x86::decode(bytes, size, address, *out);
    return out->length;
}

__declspec(dllexport) std::uint32_t kodrelFormat(const x86::Instruction* insn, int beaStyle,
                                                 char* out, std::uint32_t capacity)
{
    return x86::formatInstruction(*insn, beaStyle != 0 ? x86::kBeaStyle : x86::kBuiltinStyle, out,
                                  capacity);
}

__declspec(dllexport) int kodrelAssemble(const char* statement, std::uint32_t address, int masm,
                                         x86::AssembleResult* out)
{
    *out = x86::assembleStatement(x86::makeText(statement), address,
                                  masm != 0 ? x86::kMasmDialect : x86::kBuiltinDialect, {});
    return out->ok ? out->encoding.length : -1;
}

} // extern "C"
