#include "builtin_engine_image.h"

// The engine built by engines/builtin, taken in whole at build time.
asm(".section .rodata\n"
    ".balign 16\n"
    "kodrelBuiltinEngineImageStart:\n"
    ".incbin \"" KODREL_BUILTIN_ENGINE_PATH "\"\n"
    "kodrelBuiltinEngineImageEnd:\n"
    ".previous\n");

extern "C" const std::uint8_t kodrelBuiltinEngineImageStart[] asm("kodrelBuiltinEngineImageStart");
extern "C" const std::uint8_t kodrelBuiltinEngineImageEnd[] asm("kodrelBuiltinEngineImageEnd");

std::span<const std::uint8_t> builtinEngineImage()
{
    return {kodrelBuiltinEngineImageStart, kodrelBuiltinEngineImageEnd};
}
