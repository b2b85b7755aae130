// Feeds arbitrary bytes to MemoryModule::load in the sandbox, then looks exports up and unloads.
// Every import resolves to a host function, so that linking and the entry routine run too. A
// load that fails must leave no sandbox memory behind, and neither may a successful unload.
#include "loader/memory_module.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

class AnyLibrary : public ModuleLibraries {
public:
    explicit AnyLibrary(Sandbox32& sandbox)
        : function_(sandbox.addHostFunction(0, HostCleanup::Caller, [](std::span<const std::uint32_t>) { return 1u; }))
    {
    }
    std::uint32_t loadLibrary(std::string_view) override { return 1; }
    std::uint32_t procAddress(std::uint32_t, std::string_view) override { return function_; }
    std::uint32_t procAddressByOrdinal(std::uint32_t, std::uint16_t) override { return function_; }

private:
    std::uint32_t function_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Sandbox32* sandbox = [] {
        auto* made = new Sandbox32;
        made->setBudget({std::chrono::milliseconds(1)});  // random entry code must not slow the run down
        return made;
    }();
    static AnyLibrary libraries(*sandbox);

    const std::uint64_t before = sandbox->allocatedBytes();
    MemoryModule module(*sandbox, &libraries);
    const bool loaded = module.load(std::span(data, size));
    if (!loaded && sandbox->allocatedBytes() != before)
        std::abort();
    // The last bytes of the input name an export, so names of the image can be found.
    const std::size_t nameLength = size < 8 ? size : 8;
    const std::string name(reinterpret_cast<const char*>(data + size - nameLength), nameLength);
    for (const std::string_view lookup : {std::string_view(name), std::string_view("1"), std::string_view("getValue")})
        module.findExport(lookup);
    module.entryPoint();
    if (module.unload() && sandbox->allocatedBytes() != before)
        std::abort();
    // A mapping whose headers the entry routine broke stays held; let it go for the next input.
    if (module.moduleBase() != 0)
        sandbox->release(module.moduleBase());
    return 0;
}
