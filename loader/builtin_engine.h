#pragma once
// The built-in engine as both commands use it: one mapping into the program's engine module
// object, made on first use by either command, with both exports looked up after every mapping so
// that no address from a released mapping is ever called. A mapping that fails, a missing export,
// a fault or an exhausted block budget is reported, and the next use maps the engine afresh.
#include "loader/memory_module.h"
#include "platform/sandbox32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

enum class BuiltinExport { Assemble, Disasm };

// A call into the engine: its result, or why there is none.
struct EngineCall {
    std::uint32_t value = 0;
    std::string failure;  // empty when the engine ran and returned
    bool ok() const { return failure.empty(); }
};

class BuiltinEngine {
public:
    // `image` is read in place for every mapping and must outlive the object.
    BuiltinEngine(MemoryModule& module, Sandbox32& sandbox, std::span<const std::uint8_t> image);

    // Maps the engine unless it is mapped, and looks both exports up; the reason when it cannot
    // be mapped or lacks an export.
    std::optional<std::string> prepare();
    // Calls an export (mapping the engine first when needed) with these arguments, which the
    // caller removes; the engine's memory is the sandbox's.
    EngineCall call(BuiltinExport which, const Sandbox32::Arguments& arguments);

    Sandbox32& sandbox() { return sandbox_; }

private:
    MemoryModule& module_;
    Sandbox32& sandbox_;
    std::span<const std::uint8_t> image_;
    std::uint32_t assembleEntry_ = 0;
    std::uint32_t disasmEntry_ = 0;
};
