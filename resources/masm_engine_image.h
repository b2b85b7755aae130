#pragma once
// The MASM engine's executable, held by the program and written to disk only for a run.
#include <cstdint>
#include <span>

std::span<const std::uint8_t> masmEngineImage();
