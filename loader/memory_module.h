#pragma once
// The program's own loader of PE32 images, mapping them from memory into the sandbox. One
// instance, shared by the built-in engine's assembler and disassembler; it holds no module until
// first use.
#include "loader/module_libraries.h"
#include "platform/pe_image.h"
#include "platform/sandbox32.h"

#include <cstdint>
#include <span>
#include <string_view>

// The sandbox address of a routine (library name, function name or ordinal text, user value) ->
// the function's address or 0, asked for every import before the libraries; 0 for none. The
// program's own images pass none: they import nothing, or from the libraries. It stays as the
// one way a caller can supply imports of its own, ahead of the libraries, which the tests use to
// stand in for a library.
using ImportResolver = std::uint32_t;

class MemoryModule {
public:
    // Imports are looked up in `libraries` when a resolver gives no address; without libraries
    // only a resolver can supply them.
    explicit MemoryModule(Sandbox32& sandbox, ModuleLibraries* libraries = nullptr);
    // Unloads the held module.
    virtual ~MemoryModule();
    // One object per mapping: a copy would unload the mapping its original still holds.
    MemoryModule(const MemoryModule&) = delete;
    MemoryModule& operator=(const MemoryModule&) = delete;
    // Maps `image` (a PE32 file as it lies on disk; only read), handing `userValue` to the
    // resolver. Any module held before is unloaded first. True when a module is held afterwards;
    // lastLoadStatus() tells why not.
    virtual bool load(std::span<const std::uint8_t> image, ImportResolver resolver = 0,
                      std::uint32_t userValue = 0);
    // Runs the entry routine's detach and releases the mapping. True when no module is held
    // afterwards; false when the mapping's headers are no longer recognised and it is kept.
    virtual bool unload();
    // The address of the export with that name, or with that ordinal when `name` is an integer
    // in plain decimal; 0 when there is none.
    virtual std::uint32_t findExport(std::string_view name) const;
    // base + AddressOfEntryPoint, 0 without a module.
    virtual std::uint32_t entryPoint() const;
    virtual std::uint32_t moduleBase() const;

    LoadStatus lastLoadStatus() const { return lastLoadStatus_; }

    static constexpr std::uint32_t kProcessDetach = 0;
    static constexpr std::uint32_t kProcessAttach = 1;

private:
    LoadStatus map(std::span<const std::uint8_t> image, ImportResolver resolver, std::uint32_t userValue);
    bool protectSections(std::uint32_t mapping, std::uint32_t size, std::uint32_t alignment,
                         std::span<const SectionHeader> sections);
    bool relocate(std::uint32_t mapping, std::uint32_t size, std::uint32_t tableRva, std::uint32_t delta);
    bool linkImports(std::uint32_t mapping, std::uint32_t size, std::uint32_t tableRva,
                     ImportResolver resolver, std::uint32_t userValue);
    std::uint32_t importAddress(std::uint32_t library, std::uint32_t libraryNameAddress,
                                std::uint32_t mapping, std::uint32_t size, std::uint32_t slot,
                                ImportResolver resolver, std::uint32_t userValue, std::uint32_t& scratch);
    std::uint32_t mappingSize() const;
    ReadBytes mappingReader() const;

    Sandbox32* sandbox_;
    ModuleLibraries* libraries_;
    std::uint32_t base_ = 0;
    LoadStatus lastLoadStatus_ = LoadStatus::Ok;
};
