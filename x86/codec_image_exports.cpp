// C exports of the codec for its own freestanding PE32 image (CMakeLists.txt), never built into
// the native library.
#include <cstdint>

#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

extern "C" {

// Returns the instruction's length: 0 for empty input, 1 when the bytes fail to decode;
// `out->status` tells these cases apart.
__declspec(dllexport) std::uint32_t kodrelDecode(const std::uint8_t* bytes, std::uint32_t size,
                                                 std::uint32_t address, x86::Instruction* out)
{
    x86::decode(bytes, size, address, *out);
    return out->length;
}

__declspec(dllexport) std::uint32_t kodrelFormat(const x86::Instruction* insn, int beaStyle,
                                                 char* out, std::uint32_t capacity)
{
    // Any nonzero `beaStyle` selects the BEA listing style; zero selects the built-in one.
    return x86::formatInstruction(*insn, beaStyle != 0 ? x86::kBeaStyle : x86::kBuiltinStyle, out,
                                  capacity);
}

// Assembles with an empty symbol resolver, in the MASM dialect when `masm` is nonzero.
__declspec(dllexport) int kodrelAssemble(const char* statement, std::uint32_t address, int masm,
                                         x86::AssembleResult* out)
{
    *out = x86::assembleStatement(x86::makeText(statement), address,
                                  masm != 0 ? x86::kMasmDialect : x86::kBuiltinDialect, {});
    // An empty statement gives 0, not -1; on failure the reason is in `out->error`.
    return out->ok ? out->encoding.length : -1;
}

} // extern "C"
