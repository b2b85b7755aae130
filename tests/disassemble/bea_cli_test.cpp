// kodrel-cli disasm --engine bea: the second disassembler's listing for scripts.
#include "platform/pe_exports.h"
#include "platform/pe_image.h"
#include "resources/bea_engine_image.h"
#include "tests/support/run_command.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// Sets KODREL_SYSTEM_DIR for this one command only, so the CLI looks for BeaEngine.dll in
// `folder`, and passes `input` along to the command.
CommandResult runCli(const std::string& folder, const std::string& arguments, const std::string& input)
{
    return runCommand("KODREL_SYSTEM_DIR='" + folder + "' " KODREL_CLI " " + arguments, input);
}

// The engine's image with _Disasm@4 made to return 1 for every byte but CC, where it returns 0.
std::vector<std::uint8_t> engineEndingAtCC()
{
    // Copies the embedded image so that the patch below changes only this copy.
    std::vector<std::uint8_t> image(beaEngineImage().begin(), beaEngineImage().end());
    const auto exports = readPeExports(image);
    const PeExport* disasm = exports ? exports->find("_Disasm@4") : nullptr;
    PeHeaders headers;
    // An empty vector means the export or the headers could not be found; the test that uses it
    // fails on that with ASSERT_FALSE(engine.empty()).
    if (!disasm || readPeHeaders(bytesReader(image), headers) != LoadStatus::Ok)
        return {};
    const std::uint8_t code[] = {
        0x8B, 0x44, 0x24, 0x04,       // mov eax,[esp+4]    the record
        0x8B, 0x00,                   // mov eax,[eax]      its EIP
        0x80, 0x38, 0xCC,             // cmp byte ptr [eax],0CCh
        0x74, 0x08,                   // je the end
        0xB8, 0x01, 0x00, 0x00, 0x00, // mov eax,1
        0xC2, 0x04, 0x00,             // ret 4
        0x31, 0xC0,                   // xor eax,eax
        0xC2, 0x04, 0x00,             // ret 4
    };
    // Looks for the section whose raw data holds every byte of the patch at the export's RVA. The
    // file offset is pointerToRawData + (rva - virtualAddress). For example, rva 0x1010 in a
    // section at virtual address 0x1000 with raw data at 0x400 gives file offset 0x410.
    for (unsigned i = 0; i < headers.numberOfSections; ++i) {
        const auto section = readSectionHeader(bytesReader(image), headers.sectionTable(), i);
        if (section && disasm->rva >= section->virtualAddress &&
            disasm->rva + sizeof code <= section->virtualAddress + section->sizeOfRawData) {
            std::copy(std::begin(code), std::end(code),
                      image.begin() + (section->pointerToRawData + disasm->rva - section->virtualAddress));
            return image;
        }
    }
    // No section holds the whole patch, so the caller gets an empty image.
    return {};
}

} // namespace

TEST(CliBea, ListsWithLfLineEndsAndNamesAnEngineThatCannotRun)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const CommandResult listed = runCli(folder, "disasm --engine bea", "83 EC 08 E8 00 00 00 00\n");
    EXPECT_EQ(listed.status, 0) << listed.errors;
    // The CLI ends each line with a bare "\n", while the editor's listing text uses "\r\n".
    EXPECT_EQ(listed.output, "sub esp, 00000008h\ncall 00000008h\n");
    // Empty input lists nothing and writes nothing.
    EXPECT_EQ(runCli(folder, "disasm --engine bea", "").output, "");

    QTemporaryDir brokenDir;
    const std::string broken = brokenDir.path().toStdString();
    // An existing file is used as it is and not replaced, so this non-image reaches the loader and
    // fails there.
    std::ofstream(broken + "/BeaEngine.dll") << "not a library";
    const CommandResult failed = runCli(broken, "disasm --engine bea", "55");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.output, "");
    // rfind(prefix, 0) == 0 checks only that the message starts with the prefix; the loader's
    // reason after the colon is not pinned.
    EXPECT_EQ(failed.errors.rfind("BeaEngine未能运行：" + broken + "/BeaEngine.dll cannot be loaded: ", 0), 0u)
        << failed.errors;
}

TEST(CliBea, AListingTheEngineEndsEarlySaysWhereAndFails)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::vector<std::uint8_t> engine = engineEndingAtCC();
    ASSERT_FALSE(engine.empty());
    std::ofstream(folder + "/BeaEngine.dll", std::ios::binary)
        .write(reinterpret_cast<const char*>(engine.data()), static_cast<std::streamsize>(engine.size()));
    // The patched engine returns 1 at bytes 0 and 1 and returns 0 at the CC in byte 2, so the
    // listing stops at "byte 2 of 4". The two lines it did decode are still not printed.
    const CommandResult cut = runCli(folder, "disasm --engine bea", "90 90 CC 90\n");
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.output, "");
    EXPECT_EQ(cut.errors, "BeaEngine未能运行：" + folder + "/BeaEngine.dll: the engine ended the listing at byte 2 of 4\n");
    // Here the CC is at offset 0, so the engine stops at once with "byte 0 of 2".
    const CommandResult empty = runCli(folder, "disasm --engine bea", "CC 90\n");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.output, "");
    EXPECT_NE(empty.errors.find("at byte 0 of 2"), std::string::npos) << empty.errors;
}
