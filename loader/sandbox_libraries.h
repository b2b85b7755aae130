#pragma once
// LoadLibraryA and GetProcAddress as code in the sandbox and the loader's import linking see
// them: a library is one of the modules the platform provides (host functions standing in for a
// system library), else a PE32 file in the system folder, mapped into the sandbox by the same
// loader and kept loaded.
#include "loader/memory_module.h"
#include "loader/module_libraries.h"
#include "platform/sandbox32.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ProvidedFunction {
    std::string name;
    std::uint16_t ordinal = 0;  // 0: by name only
    std::uint32_t address = 0;  // a host function's sandbox address
};

class SandboxLibraries : public ModuleLibraries {
public:
    // `folder` gives the system folder when a file is first looked for there.
    SandboxLibraries(Sandbox32& sandbox, std::function<std::filesystem::path()> folder);

    // Library names are compared without letter case; ".dll" is implied when there is no
    // extension, as the system does.
    void provideModule(std::string_view name, std::vector<ProvidedFunction> functions);

    // 0 when the name is not a plain file name, no module or file has that name, or the file
    // cannot be mapped.
    std::uint32_t loadLibrary(std::string_view name) override;
    // Why the last loadLibrary gave 0, for a message ("no such file in ..."); empty after one
    // that gave a library.
    const std::string& lastLoadFailure() const { return lastLoadFailure_; }
    std::uint32_t procAddress(std::uint32_t library, std::string_view name) override;
    std::uint32_t procAddressByOrdinal(std::uint32_t library, std::uint16_t ordinal) override;

    // The kernel32.dll the sandbox code sees: LoadLibraryA and GetProcAddress over this object.
    // Their host functions refer to this object, so the sandbox must not run them after it is gone.
    void provideKernel32();

private:
    struct Provided {
        std::uint32_t handle = 0;  // a page of its own, made when the module is first loaded
        std::vector<ProvidedFunction> functions;
    };

    std::uint32_t mapFile(const std::string& fileName);
    std::uint32_t failLoad(std::string reason);
    const Provided* providedWithHandle(std::uint32_t handle) const;
    const MemoryModule* mappedWithHandle(std::uint32_t handle) const;

    Sandbox32& sandbox_;
    std::function<std::filesystem::path()> folder_;
    std::map<std::string, Provided> provided_;
    std::map<std::string, std::unique_ptr<MemoryModule>> mapped_;
    // Files being mapped now: an import cycle among them finds nothing instead of recursing.
    std::set<std::string> mapping_;
    std::string lastLoadFailure_;
};
