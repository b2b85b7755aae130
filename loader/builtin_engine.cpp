/*
 * Loads the engine image through the module, finds its Assemble and Disasm exports and runs calls
 * to them in the sandbox. Two nonzero entry addresses mark the engine ready; a failed load, a
 * missing export or a failed call clears both, so the next call loads the image again.
 */
#include "loader/builtin_engine.h"

namespace {

const char* exportName(BuiltinExport which)
{
    return which == BuiltinExport::Assemble ? "Assemble" : "Disasm";
}

} // namespace

BuiltinEngine::BuiltinEngine(MemoryModule& module, Sandbox32& sandbox, std::span<const std::uint8_t> image)
    : module_(module), sandbox_(sandbox), image_(image)
{
}

std::optional<std::string> BuiltinEngine::prepare()
{
    if (assembleEntry_ != 0 && disasmEntry_ != 0)
        return std::nullopt;
    // Cleared before loading so that a failed load leaves the engine marked not ready.
    assembleEntry_ = disasmEntry_ = 0;
    if (!module_.load(image_))
        return std::string("the engine cannot be mapped: ") + loadStatusText(module_.lastLoadStatus());
    for (const BuiltinExport which : {BuiltinExport::Assemble, BuiltinExport::Disasm}) {
        const std::uint32_t entry = module_.findExport(exportName(which));
        if (entry == 0) {
            assembleEntry_ = disasmEntry_ = 0;
            return std::string("the engine has no export \"") + exportName(which) + "\"";
        }
        (which == BuiltinExport::Assemble ? assembleEntry_ : disasmEntry_) = entry;
    }
    return std::nullopt;
}

EngineCall BuiltinEngine::call(BuiltinExport which, const Sandbox32::Arguments& arguments)
{
    if (std::optional<std::string> failure = prepare())
        return {0, std::move(*failure)};
    const SandboxCall call =
        sandbox_.callAddress(which == BuiltinExport::Assemble ? assembleEntry_ : disasmEntry_, arguments);
    if (call.ok())
        return {call.value, {}};
    // What the faulting call left in the engine's memory is not to be trusted: map it afresh.
    assembleEntry_ = disasmEntry_ = 0;
    return {0, std::string(exportName(which)) + " " + sandboxStatusText(call.status)};
}
