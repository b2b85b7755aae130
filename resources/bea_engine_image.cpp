#include "bea_engine_image.h"

// The DLL built by engines/bea, taken in whole at build time.
asm(".section .rodata\n"
    ".balign 16\n"
    "kodrelBeaEngineImageStart:\n"
    ".incbin \"" KODREL_BEA_ENGINE_PATH "\"\n"
    "kodrelBeaEngineImageEnd:\n"
    ".previous\n");

extern "C" const std::uint8_t kodrelBeaEngineImageStart[] asm("kodrelBeaEngineImageStart");
extern "C" const std::uint8_t kodrelBeaEngineImageEnd[] asm("kodrelBeaEngineImageEnd");

std::span<const std::uint8_t> beaEngineImage()
{
    return {kodrelBeaEngineImageStart, kodrelBeaEngineImageEnd};
}
