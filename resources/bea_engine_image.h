#pragma once
// The second disassembler's DLL, held by the program and written into the system folder as
// "BeaEngine.dll" when no file of that name is there.
#include <cstdint>
#include <span>

std::span<const std::uint8_t> beaEngineImage();
