// LoadLibraryA and GetProcAddress for sandbox code: provided modules, libraries mapped from the
// system folder and kept, and names that must never leave that folder.
#include "loader/sandbox_libraries.h"

#include "pe_fixture.h"
#include "platform/whole_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members initialize in declaration order. The folder exists before path, and the sandbox exists
// before host and libraries. libraries finds its system folder through the lambda, which returns
// path.
class SandboxLibrariesTest : public testing::Test {
protected:
    QTemporaryDir folder;
    std::filesystem::path path{folder.path().toStdString()};
    Sandbox32 sandbox;
    HostLibrary host{sandbox};
    SandboxLibraries libraries{sandbox, [this] { return path; }};

    void SetUp() override
    {
        // The provided module is named in mixed case. Its third entry has an empty name and
        // answers only to ordinal 7.
        libraries.provideModule("HostLib.dll", {{"hostAdd", 0, host.hostAdd},
                                                {"hostNote", 0, host.hostNote},
                                                {"", 7, host.hostByOrdinal}});
        // The file is stored as Fixture.DLL, so loads of fixture and FIXTURE.dll must find it
        // whatever the letter case.
        ASSERT_TRUE(writeWholeFile(path / "Fixture.DLL", fixtureImage("fixture.dll")));
    }
};

} // namespace

TEST_F(SandboxLibrariesTest, ProvidedModulesAnswerByNameAndOrdinalWhateverTheLetterCase)
{
    // Module names match in any letter case and without the .dll ending. Export names match only
    // in their exact case, and ordinal 0 and a handle plus one find nothing.
    const std::uint32_t handle = libraries.loadLibrary("hostlib");
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(libraries.loadLibrary("HOSTLIB.DLL"), handle);
    EXPECT_EQ(libraries.procAddress(handle, "hostAdd"), host.hostAdd);
    EXPECT_EQ(libraries.procAddress(handle, "hostadd"), 0u);
    EXPECT_EQ(libraries.procAddressByOrdinal(handle, 7), host.hostByOrdinal);
    EXPECT_EQ(libraries.procAddressByOrdinal(handle, 0), 0u);
    EXPECT_EQ(libraries.procAddress(handle + 1, "hostAdd"), 0u);
}

TEST_F(SandboxLibrariesTest, ALibraryFileIsMappedOnceWithItsImportsAndKept)
{
    // Loading again returns the same handle. host.notes holding a single 1 shows the fixture's
    // load passed 1 to hostNote once, not once per load.
    const std::uint32_t fixture = libraries.loadLibrary("fixture");
    ASSERT_NE(fixture, 0u);
    EXPECT_EQ(libraries.loadLibrary("FIXTURE.dll"), fixture);
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{1}));
    // addImported reaches hostAdd through the fixture's imports, so 2 + 3 gives 5. Ordinal 1 and
    // the name getValue are one export, which returns 42.
    EXPECT_EQ(callExport(sandbox, libraries.procAddress(fixture, "addImported"), {2, 3}), 5u);
    EXPECT_EQ(libraries.procAddressByOrdinal(fixture, 1), libraries.procAddress(fixture, "getValue"));
    EXPECT_EQ(callExport(sandbox, libraries.procAddressByOrdinal(fixture, 1)), 42u);
}

TEST_F(SandboxLibrariesTest, NamesThatAreNotPlainFilesOfTheFolderLoadNothing)
{
    // The 100-byte file of one repeated letter is no valid image. The copy under sub is a valid
    // fixture, so its refusal comes from the name alone.
    ASSERT_TRUE(writeWholeFile(path / "broken.dll", std::vector<std::uint8_t>(100, 'M')));
    std::filesystem::create_directory(path / "sub");
    ASSERT_TRUE(writeWholeFile(path / "sub" / "fixture.dll", fixtureImage("fixture.dll")));
    for (const char* name : {"missing.dll", "broken.dll", "sub/fixture.dll", "sub\\fixture.dll", "../fixture.dll",
                             "/etc/hostname", "C:fixture.dll", "", ".", "..", "sub"})
        EXPECT_EQ(libraries.loadLibrary(name), 0u) << name;
    // No notes means no image's code ran for any of these names.
    EXPECT_TRUE(host.notes.empty());
}

TEST_F(SandboxLibrariesTest, ALibraryThatDoesNotLoadSaysWhy)
{
    ASSERT_TRUE(writeWholeFile(path / "broken.dll", std::vector<std::uint8_t>(100, 'M')));
    // Each reason is the text lastLoadFailure holds after that load; for a missing file it names
    // the folder searched.
    const std::pair<const char*, std::string> cases[] = {
        {"missing.dll", "there is no such file in " + path.string()},
        {"broken.dll", loadStatusText(LoadStatus::NotDosImage)},
        {"sub/fixture.dll", "it is not a plain file name"},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_EQ(libraries.loadLibrary(name), 0u) << name;
        EXPECT_EQ(libraries.lastLoadFailure(), reason) << name;
    }
    EXPECT_NE(libraries.loadLibrary("fixture.dll"), 0u);
    // A successful load clears the last failure to an empty text.
    EXPECT_EQ(libraries.lastLoadFailure(), "");
}

TEST_F(SandboxLibrariesTest, AnImportCycleLoadsNothing)
{
    // Without a provided "hostlib.dll", the file of that name is a copy of the fixture, which
    // imports from "hostlib.dll": from itself.
    SandboxLibraries withoutHost(sandbox, [this] { return path; });
    ASSERT_TRUE(writeWholeFile(path / "hostlib.dll", fixtureImage("fixture.dll")));
    EXPECT_EQ(withoutHost.loadLibrary("fixture.dll"), 0u);
    EXPECT_EQ(withoutHost.loadLibrary("hostlib.dll"), 0u);
    // Nothing stays allocated: whatever the failed loads mapped was released.
    EXPECT_EQ(sandbox.allocatedBytes(), 0u);
}

TEST_F(SandboxLibrariesTest, SandboxCodeLoadsLibrariesThroughKernel32)
{
    libraries.provideKernel32();
    const std::uint32_t kernel32 = libraries.loadLibrary("KERNEL32");
    const std::uint32_t loadLibraryA = libraries.procAddress(kernel32, "LoadLibraryA");
    const std::uint32_t getProcAddress = libraries.procAddress(kernel32, "GetProcAddress");
    ASSERT_NE(loadLibraryA, 0u);
    ASSERT_NE(getProcAddress, 0u);

    const std::uint32_t texts = sandbox.allocate(0x1000);
    const std::string hostlib = "hostlib";
    const std::string hostAdd = "hostAdd";
    // Each write is eight bytes: the seven letters and the terminator that c_str supplies.
    ASSERT_TRUE(sandbox.write(texts, std::span(reinterpret_cast<const std::uint8_t*>(hostlib.c_str()), 8)));
    ASSERT_TRUE(sandbox.write(texts + 0x100, std::span(reinterpret_cast<const std::uint8_t*>(hostAdd.c_str()), 8)));
    const std::uint32_t handle = callExport(sandbox, loadLibraryA, {texts});
    EXPECT_EQ(handle, libraries.loadLibrary("hostlib.dll"));
    EXPECT_EQ(callExport(sandbox, getProcAddress, {handle, texts + 0x100}), host.hostAdd);
    // A small value in the name position is taken as an ordinal, so 7 gives the ordinal-only
    // export.
    EXPECT_EQ(callExport(sandbox, getProcAddress, {handle, 7}), host.hostByOrdinal);
    // An address without readable memory gives 0, and so does a null name passed to LoadLibraryA.
    EXPECT_EQ(callExport(sandbox, getProcAddress, {handle, 0x90000000}), 0u);  // no text there
    EXPECT_EQ(callExport(sandbox, loadLibraryA, {0}), 0u);
}
