#pragma once
// BeaEngine.dll, the second disassembler: written into the system folder when no file of that
// name is there (a file that is there is never replaced or compared), loaded into the sandbox by
// name and kept loaded there. Whatever the file holds runs only inside the sandbox.
#include "loader/sandbox_libraries.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

inline constexpr const char* kBeaEngineFileName = "BeaEngine.dll";
inline constexpr const char* kBeaDisasmExport = "_Disasm@4";

struct BeaEngineEntry {
    std::uint32_t disasm = 0;   // the sandbox address of _Disasm@4; 0 when the engine cannot run
    std::string failure;        // then why not, naming the file
};

// `image` is written as the file when `folder` has none of that name.
BeaEngineEntry makeBeaEngineAvailable(const std::filesystem::path& folder, std::span<const std::uint8_t> image,
                                      SandboxLibraries& libraries);
