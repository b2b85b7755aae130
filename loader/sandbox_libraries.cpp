/*
 * Resolves library names for sandbox code and for import linking in two tiers. Modules registered
 * through provideModule answer first, each getting a one-page handle when first loaded. Other
 * names are looked up as files in the folder that `folder_` returns, mapped once by a MemoryModule
 * and then reused by name. procAddress and procAddressByOrdinal find a module by the handle
 * loadLibrary gave. MemoryModule::load can call back into loadLibrary for the image's imports, so
 * mapFile marks the file in `mapping_` for the length of that call.
 */
#include "loader/sandbox_libraries.h"

#include "platform/whole_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace {

// A library file larger than this is no library the sandbox could hold.
constexpr std::uintmax_t kLargestLibraryFile = 64u << 20;
// LoadLibraryA and GetProcAddress read names up to the system's path length.
constexpr std::uint32_t kLongestName = 260;
// GetProcAddress takes a value below this as an ordinal, not as the address of a name.
constexpr std::uint32_t kOrdinalLimit = 0x10000;

// Only ASCII letters are lowered; bytes from 0x80 up pass unchanged, so the lead and trail bytes
// of a code page 936 character are never altered by the locale's tolower.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

// The lower-case file name the system would look for, nullopt for anything but a plain file name.
std::optional<std::string> fileNameOf(std::string_view name)
{
    // Any path separator or drive colon rejects the name, so a library can only come from the one
    // folder.
    if (name.empty() || name == "." || name == ".."
        || name.find_first_of("/\\:") != std::string_view::npos)
        return std::nullopt;
    std::string fileName = lowerCase(std::string(name));
    // A trailing dot means "no extension" and is dropped, and a name without any dot gets ".dll":
    // "KERNEL32" becomes "kernel32.dll", "Foo." becomes "foo", "a.b" stays "a.b".
    if (fileName.back() == '.')
        fileName.pop_back();
    else if (fileName.find('.') == std::string::npos)
        fileName += ".dll";
    return fileName;
}

} // namespace

SandboxLibraries::SandboxLibraries(Sandbox32& sandbox, std::function<std::filesystem::path()> folder)
    : sandbox_(sandbox), folder_(std::move(folder))
{
}

void SandboxLibraries::provideModule(std::string_view name, std::vector<ProvidedFunction> functions)
{
    // A name that is not a plain file name is ignored without a message. Providing the same name
    // again replaces its functions but keeps any handle it already has.
    if (const std::optional<std::string> fileName = fileNameOf(name))
        provided_[*fileName].functions = std::move(functions);
}

std::uint32_t SandboxLibraries::loadLibrary(std::string_view name)
{
    // Cleared first, so a success leaves lastLoadFailure() empty.
    lastLoadFailure_.clear();
    const std::optional<std::string> fileName = fileNameOf(name);
    if (!fileName)
        return failLoad("it is not a plain file name");
    if (const auto provided = provided_.find(*fileName); provided != provided_.end()) {
        Provided& module = provided->second;
        // The page is allocated on the first load only, so each later load of the module gives the
        // same handle.
        if (module.handle == 0)
            module.handle = sandbox_.allocate(Sandbox32::kPageSize);
        return module.handle != 0 ? module.handle : failLoad("the sandbox has no room for it");
    }
    // A file mapped before is returned at its base without being read again.
    if (const auto mapped = mapped_.find(*fileName); mapped != mapped_.end())
        return mapped->second->moduleBase();
    return mapFile(*fileName);
}

std::uint32_t SandboxLibraries::failLoad(std::string reason)
{
    lastLoadFailure_ = std::move(reason);
    return 0;
}

std::uint32_t SandboxLibraries::mapFile(const std::string& fileName)
{
    // Reached again while load below links this same file's imports.
    if (mapping_.contains(fileName))
        return failLoad("it imports itself");
    const std::filesystem::path folder = folder_();
    std::error_code error;
    std::optional<std::filesystem::path> path;
    // An unreadable folder sets `error` and yields no entries, which ends as "no such file". Names
    // are matched without letter case, as the system does.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (lowerCase(entry.path().filename().string()) == fileName && entry.is_regular_file(error)) {
            path = entry.path();
            break;
        }
    }
    if (!path)
        return failLoad("there is no such file in " + folder.string());
    // On failure file_size also sets `error`, which is checked here as well.
    if (std::filesystem::file_size(*path, error) > kLargestLibraryFile || error)
        return failLoad("it is larger than a library can be");
    const std::optional<std::vector<std::uint8_t>> image = readWholeFile(*path);
    if (!image)
        return failLoad("it cannot be read");

    auto module = std::make_unique<MemoryModule>(sandbox_, this);
    // The mark spans only the call to load, which may call loadLibrary for the image's imports. A
    // failed module is dropped here and not kept in `mapped_`.
    mapping_.insert(fileName);
    const bool loaded = module->load(*image);
    mapping_.erase(fileName);
    if (!loaded)
        return failLoad(loadStatusText(module->lastLoadStatus()));
    // The base is read before the module is moved into the map.
    const std::uint32_t base = module->moduleBase();
    mapped_.emplace(fileName, std::move(module));
    return base;
}

const SandboxLibraries::Provided* SandboxLibraries::providedWithHandle(std::uint32_t handle) const
{
    // A handle of 0 never matches, so a provided module that was never loaded, whose handle is
    // still 0, cannot be found through library 0.
    for (const auto& [name, module] : provided_)
        if (handle != 0 && module.handle == handle)
            return &module;
    return nullptr;
}

const MemoryModule* SandboxLibraries::mappedWithHandle(std::uint32_t handle) const
{
    for (const auto& [name, module] : mapped_)
        if (handle != 0 && module->moduleBase() == handle)
            return module.get();
    return nullptr;
}

std::uint32_t SandboxLibraries::procAddress(std::uint32_t library, std::string_view name)
{
    // A provided module answers alone: a name it lacks gives 0 without looking at mapped files.
    // Names are compared with letter case.
    if (const Provided* module = providedWithHandle(library)) {
        for (const ProvidedFunction& function : module->functions)
            if (function.name == name)
                return function.address;
        return 0;
    }
    const MemoryModule* module = mappedWithHandle(library);
    return module ? module->findExport(name) : 0;
}

std::uint32_t SandboxLibraries::procAddressByOrdinal(std::uint32_t library, std::uint16_t ordinal)
{
    if (const Provided* module = providedWithHandle(library)) {
        for (const ProvidedFunction& function : module->functions)
            if (ordinal != 0 && function.ordinal == ordinal)
                return function.address;
        return 0;
    }
    const MemoryModule* module = mappedWithHandle(library);
    return module ? module->findExport(std::to_string(ordinal)) : 0;
}

void SandboxLibraries::provideKernel32()
{
    const auto textAt = [this](std::uint32_t address) {
        // The end is capped so it cannot pass UINT32_MAX. At address 0xFFFFFF00 the limit is 0xFF
        // bytes, not 260.
        return sandbox_.readText(address, address + std::min(kLongestName, UINT32_MAX - address));
    };
    const std::uint32_t loadLibraryA =
        sandbox_.addHostFunction(1, HostCleanup::Callee, [this, textAt](std::span<const std::uint32_t> arguments) {
            const std::optional<std::string> name = textAt(arguments[0]);
            return name ? loadLibrary(*name) : 0u;
        });
    const std::uint32_t getProcAddress =
        sandbox_.addHostFunction(2, HostCleanup::Callee, [this, textAt](std::span<const std::uint32_t> arguments) {
            // A name pointer never lies in the lowest 64 KB, so the value is an ordinal there.
            // 0x0001 asks for ordinal 1, and the cast cannot cut off any bits.
            if (arguments[1] < kOrdinalLimit)
                return procAddressByOrdinal(arguments[0], static_cast<std::uint16_t>(arguments[1]));
            const std::optional<std::string> name = textAt(arguments[1]);
            return name ? procAddress(arguments[0], *name) : 0u;
        });
    provideModule("kernel32.dll", {{"LoadLibraryA", 0, loadLibraryA}, {"GetProcAddress", 0, getProcAddress}});
}
