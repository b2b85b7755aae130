#pragma once
// The built-in engine's PE32 image, held by the program and mapped from memory into its sandbox.
#include <cstdint>
#include <span>

std::span<const std::uint8_t> builtinEngineImage();
