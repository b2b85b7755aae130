#include "program_bea_listing.h"

#include "disassemble/bea_engine_file.h"
#include "platform/system_folder.h"
#include "resources/bea_engine_image.h"

#include <memory>
#include <mutex>

namespace {

constexpr const char* kFailureCaption = "BeaEngine未能运行：";

// The second disassembler and the libraries it loads from the system folder, in a sandbox of
// their own: whatever the file holds, it cannot reach the built-in engine's memory.
struct BeaSandbox {
    Sandbox32 sandbox;
    SandboxLibraries libraries{sandbox, systemFolder};
    BeaSandbox() { libraries.provideKernel32(); }
};

// Made on first use and thrown away after a listing that failed, so that the next one maps the
// engine afresh. The lock is for stopBeaListing, which another thread may call meanwhile.
std::mutex beaSandboxLock;
std::unique_ptr<BeaSandbox> beaSandbox;

BeaSandbox& heldBeaSandbox()
{
    const std::lock_guard lock(beaSandboxLock);
    if (!beaSandbox)
        beaSandbox = std::make_unique<BeaSandbox>();
    return *beaSandbox;
}

std::string failed(std::string message)
{
    const std::lock_guard lock(beaSandboxLock);
    beaSandbox.reset();
    return kFailureCaption + message;
}

} // namespace

BeaListingTexts& beaListingTexts()
{
    static BeaListingTexts texts;
    return texts;
}

std::optional<std::string> runBeaListing(const ByteList& bytes, BeaListingTexts& texts,
                                         const std::function<void(const std::string& line)>& onLine,
                                         const Progress& progress, const x86::CodeOrigin& origin)
{
    const std::filesystem::path folder = systemFolder();
    BeaSandbox& held = heldBeaSandbox();
    // One call per byte at most, and the engine's loading.
    held.sandbox.beginCommand(bytes.size() + 1);
    const BeaEngineEntry engine = makeBeaEngineAvailable(folder, beaEngineImage(), held.libraries);
    if (engine.disasm == 0)
        return failed(engine.failure);
    const auto stopped = beaEngineListing(
        held.sandbox, engine.disasm, bytes,
        [&](const BeaListedLine& listed) {
            const std::string line = appendListingLine(texts, listed);
            if (onLine)
                onLine(line);
        },
        progress, origin);
    if (stopped)
        return failed((folder / kBeaEngineFileName).string() + ": " + *stopped);
    return std::nullopt;
}

void stopBeaListing()
{
    const std::lock_guard lock(beaSandboxLock);
    if (beaSandbox)
        beaSandbox->sandbox.stop();
}
