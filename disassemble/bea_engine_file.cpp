/*
 * Makes sure the engine file is in the folder, writing the given image only when no file of that
 * name is there, then loads it through the sandbox's libraries and looks up its disasm export.
 * Each failing step returns address 0 with a message naming the path.
 */
#include "bea_engine_file.h"

#include "platform/whole_file.h"

#include <system_error>

BeaEngineEntry makeBeaEngineAvailable(const std::filesystem::path& folder, std::span<const std::uint8_t> image,
                                      SandboxLibraries& libraries)
{
    const std::filesystem::path path = folder / kBeaEngineFileName;
    std::error_code error;
    // createNewFile never replaces a file, also one that appears between the test and the write.
    if (!std::filesystem::exists(path, error) && !createNewFile(path, image, NewFileMode::Plain)
        && !std::filesystem::exists(path, error))
        return {0, path.string() + " cannot be written"};
    const std::uint32_t library = libraries.loadLibrary(kBeaEngineFileName);
    if (library == 0)
        return {0, path.string() + " cannot be loaded: " + libraries.lastLoadFailure()};
    const std::uint32_t disasm = libraries.procAddress(library, kBeaDisasmExport);
    if (disasm == 0)
        return {0, path.string() + " has no " + kBeaDisasmExport};
    return {disasm, {}};
}
