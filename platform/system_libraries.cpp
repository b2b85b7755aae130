/*
 * Resolves exported function addresses in system libraries. load turns a library name into a
 * lower-case file name, locate finds that name in folder listings read once, and the parsed
 * exports are cached per file name, failures included. resolve gives ImageBase plus RVA, or
 * follows a "library.name" or "library.#ordinal" forwarder with one step fewer left.
 */
#include "system_libraries.h"

#include "platform/whole_file.h"

#include <algorithm>
#include <charconv>

namespace {

// Windows follows a chain of forwarders a few steps at most; a cycle must end somewhere.
constexpr int kForwardLimit = 16;

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// The library's file name as LoadLibrary completes it: ".dll" when the name has no extension.
// A name with a folder in it is not a system library, and is refused.
std::optional<std::string> libraryFileName(std::string_view library)
{
    if (library.empty() || library.find_first_of("/\\:") != std::string_view::npos)
        return std::nullopt;
    std::string name = lowerAscii(library);
    // For example, "KERNEL32" becomes "kernel32.dll", and "msvcrt.DLL" becomes "msvcrt.dll".
    if (name.find('.') == std::string::npos)
        name += ".dll";
    return name;
}

} // namespace

SystemLibraries::SystemLibraries(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

std::uint32_t SystemLibraries::exportAddress(std::string_view library, std::string_view name)
{
    const PeExports* module = load(library);
    return module ? resolve(*module, module->find(name), kForwardLimit) : 0;
}

std::uint32_t SystemLibraries::resolve(const PeExports& module, const PeExport* entry, int forwardsLeft)
{
    if (!entry)
        return 0;
    if (entry->forwarder.empty())
        return module.imageBase + entry->rva;
    // The last dot splits the forwarder, so "NTDLL.RtlAllocateHeap" names library "NTDLL" and
    // export "RtlAllocateHeap"; no dot, or no steps left, gives 0.
    const size_t dot = entry->forwarder.rfind('.');
    if (forwardsLeft == 0 || dot == std::string::npos)
        return 0;
    const PeExports* target = load(std::string_view(entry->forwarder).substr(0, dot));
    if (!target)
        return 0;
    const std::string_view targetName = std::string_view(entry->forwarder).substr(dot + 1);
    if (targetName.starts_with('#')) {
        std::uint32_t ordinal = 0;
        const auto digits = targetName.substr(1);
        // The ordinal must be all digits and fit 32 bits: "#12" gives 12, while "#", "#12a" or an
        // overflowing number gives 0.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ordinal);
        if (error != std::errc() || end != digits.data() + digits.size())
            return 0;
        return resolve(*target, target->findOrdinal(ordinal), forwardsLeft - 1);
    }
    return resolve(*target, target->find(targetName), forwardsLeft - 1);
}

const PeExports* SystemLibraries::load(std::string_view library)
{
    const auto fileName = libraryFileName(library);
    if (!fileName)
        return nullptr;
    // try_emplace adds an empty entry first, so a library that cannot be found or parsed stays
    // nullopt and is not searched for again.
    auto [it, added] = modules_.try_emplace(*fileName);
    if (added) {
        if (const auto path = locate(*fileName))
            if (const auto bytes = readWholeFile(*path))
                it->second = readPeExports(*bytes);
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<std::filesystem::path> SystemLibraries::locate(const std::string& lowerFileName)
{
    // Folders are listed only on the first lookup, so files added later are not seen; an
    // unreadable folder leaves an empty listing.
    if (!listed_) {
        listed_ = true;
        for (const auto& folder : folders_) {
            auto& listing = listings_.emplace_back();
            std::error_code error;
            for (const auto& file : std::filesystem::directory_iterator(folder, error))
                listing.emplace(lowerAscii(file.path().filename().string()), file.path());
        }
    }
    // Listings are searched in folder order, so the system folder wins over Wine's. Within one
    // folder, emplace keeps the first of several names that differ only in case.
    for (const auto& listing : listings_)
        if (const auto it = listing.find(lowerFileName); it != listing.end())
            return it->second;
    return std::nullopt;
}
