#include "masm_engine_image.h"

// The engine built by engines/masm, taken in whole at build time.
asm(".section .rodata\n"
    ".balign 16\n"
    "kodrelMasmEngineImageStart:\n"
    ".incbin \"" KODREL_MASM_ENGINE_PATH "\"\n"
    "kodrelMasmEngineImageEnd:\n"
    ".previous\n");

extern "C" const std::uint8_t kodrelMasmEngineImageStart[] asm("kodrelMasmEngineImageStart");
extern "C" const std::uint8_t kodrelMasmEngineImageEnd[] asm("kodrelMasmEngineImageEnd");

std::span<const std::uint8_t> masmEngineImage()
{
    return {kodrelMasmEngineImageStart, kodrelMasmEngineImageEnd};
}
