// BeaEngine.dll in the system folder: written when missing, never replaced, loaded by name and
// kept; a file that cannot be written, loaded or that lacks _Disasm@4 is named with the reason.
#include "disassemble/bea_engine_file.h"

#include "platform/whole_file.h"
#include "resources/bea_engine_image.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class BeaEngineFile : public testing::Test {
protected:
    QTemporaryDir dir;
    // The initializer reads `dir`, so `dir` must be declared before this member, and `file` and
    // `libraries` after it.
    std::filesystem::path folder{dir.path().toStdString()};
    std::filesystem::path file = folder / "BeaEngine.dll";
    Sandbox32 sandbox;
    // The lambda returns `folder` each time it is called, so libraries are looked up by name in
    // the fixture's folder.
    SandboxLibraries libraries{sandbox, [this] { return folder; }};

    // Each call hands over the embedded image; it is written only when the file is missing.
    BeaEngineEntry makeAvailable() { return makeBeaEngineAvailable(folder, beaEngineImage(), libraries); }
};

Bytes imageBytes()
{
    const auto image = beaEngineImage();
    return Bytes(image.begin(), image.end());
}

} // namespace

TEST_F(BeaEngineFile, IsWrittenWhenMissingThenLoadedByNameAndKept)
{
    const BeaEngineEntry first = makeAvailable();
    ASSERT_NE(first.disasm, 0u) << first.failure;
    EXPECT_EQ(readWholeFile(file), imageBytes());
    // From here on, a second call must reuse the library kept from the first call. Junk written
    // over the file must not be read, and the sandbox must not allocate any more memory.
    const std::uint64_t held = sandbox.allocatedBytes();
    ASSERT_TRUE(writeWholeFile(file, Bytes(100, 'M')));  // a kept library is not read again
    EXPECT_EQ(makeAvailable().disasm, first.disasm);
    EXPECT_EQ(sandbox.allocatedBytes(), held);
}

TEST_F(BeaEngineFile, AnExistingFileIsUsedAsItIs)
{
    // The image with extra bytes appended still loads, and the file is left exactly as written.
    Bytes own = imageBytes();
    own.insert(own.end(), {'m', 'i', 'n', 'e'});
    ASSERT_TRUE(writeWholeFile(file, own));
    EXPECT_NE(makeAvailable().disasm, 0u);
    EXPECT_EQ(readWholeFile(file), own);
}

TEST(BeaEngineFileFailure, NamesTheFileAndTheReason)
{
    struct Case {
        const char* what;
        // makes the case in a fresh directory and gives the folder to use
        std::function<std::filesystem::path(const std::filesystem::path& dir)> prepare;
        std::string reason;
    };
    // Builds a `prepare` that writes the given bytes as BeaEngine.dll and uses the fresh directory
    // itself as the folder.
    const auto withFile = [](Bytes bytes) {
        return [bytes](const std::filesystem::path& dir) {
            writeWholeFile(dir / "BeaEngine.dll", bytes);
            return dir;
        };
    };
    const Case cases[] = {
        {"not an image", withFile(Bytes(100, 'M')),
         std::string(" cannot be loaded: ") + loadStatusText(LoadStatus::NotDosImage)},
        {"another library", withFile(*readWholeFile(std::filesystem::path(KODREL_PE_FIXTURES) / "large.dll")),
         " has no _Disasm@4"},
        {"no folder to write into", [](const std::filesystem::path& dir) { return dir / "missing"; },
         " cannot be written"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const std::filesystem::path folder = c.prepare(dir.path().toStdString());
        Sandbox32 sandbox;
        SandboxLibraries libraries(sandbox, [&] { return folder; });
        // Takes a snapshot of the file before the call (empty when absent) to show that a failure
        // leaves it unchanged.
        const Bytes before = readWholeFile(folder / "BeaEngine.dll").value_or(Bytes{});
        const BeaEngineEntry entry = makeBeaEngineAvailable(folder, beaEngineImage(), libraries);
        EXPECT_EQ(entry.disasm, 0u) << c.what;
        // The failure text is the file's full path followed directly by the reason.
        EXPECT_EQ(entry.failure, (folder / "BeaEngine.dll").string() + c.reason) << c.what;
        EXPECT_EQ(readWholeFile(folder / "BeaEngine.dll").value_or(Bytes{}), before) << c.what;
    }
}
