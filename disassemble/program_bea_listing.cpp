#include "program_bea_listing.h"

#include "disassemble/bea_engine_file.h"
#include "platform/system_folder.h"
#include "resources/bea_engine_image.h"

namespace {

constexpr const char* kFailureCaption = "BeaEngine未能运行：";

} // namespace

BeaListingTexts& beaListingTexts()
{
    static BeaListingTexts texts;
    return texts;
}

std::optional<std::string> runBeaListing(const ByteList& bytes, BeaListingTexts& texts,
                                         const std::function<void(const std::string& line)>& onLine,
                                         const Progress& progress)
{
    const std::filesystem::path folder = systemFolder();
    const BeaEngineEntry engine = makeBeaEngineAvailable(folder, beaEngineImage(), programLibraries());
    if (engine.disasm == 0)
        return kFailureCaption + engine.failure;
    const auto stopped = beaEngineListing(
        programSandbox(), engine.disasm, bytes,
        [&](const BeaListedLine& listed) {
            const std::string line = appendListingLine(texts, listed);
            if (onLine)
                onLine(line);
        },
        progress);
    if (stopped)
        return kFailureCaption + (folder / kBeaEngineFileName).string() + ": " + *stopped;
    return std::nullopt;
}
