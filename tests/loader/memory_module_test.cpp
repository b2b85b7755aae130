// MemoryModule on real PE32 images built with mingw-w64, and on byte edits of them.
#include "loader/memory_module.h"

#include "pe_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace {

// The base the fixture DLL asks for: the tests expect the mapping here while the address is free,
// and the relocation test measures its shift from it.
constexpr std::uint32_t kImageBase = 0x10000000;

// Each test gets a fresh sandbox, a host library bound to it, a module that links imports through
// that host, and a parsed copy of fixture.dll; the members are initialised in this order, so each
// one finds the members it needs already built.
class MemoryModuleTest : public testing::Test {
protected:
    Sandbox32 sandbox;
    HostLibrary host{sandbox};
    MemoryModule module{sandbox, &host};
    Image dll = fixtureImage("fixture.dll");
    ImageLayout layout = layoutOf(dll);

    // The address of the export in the sandbox, or 0 when nothing is found.
    std::uint32_t exported(std::string_view name) { return module.findExport(name); }
    // Runs the export in the sandbox; a call that fails gives 0xDEADBEEF through callExport.
    std::uint32_t call(std::string_view name, Sandbox32::Arguments arguments = {})
    {
        return callExport(sandbox, exported(name), arguments);
    }
    // Loading `image` fails with `status` and leaves nothing behind.
    void expectRefused(const Image& image, LoadStatus status, const std::string& what = {})
    {
        // The byte count taken before the load must be met again after it, so a refused load must
        // release everything it allocated, not just report a failure.
        const std::uint64_t before = sandbox.allocatedBytes();
        EXPECT_FALSE(module.load(image)) << what;
        EXPECT_EQ(module.lastLoadStatus(), status) << what;
        EXPECT_EQ(module.moduleBase(), 0u) << what;
        EXPECT_EQ(sandbox.allocatedBytes(), before) << what;
    }
};

// A HIGHLOW entry: where it sits in the file, for editing; its RVA once mapped; and the RVA of the
// 32-bit word it patches.
struct HighLow {
    std::size_t entryOffset;  // in the file
    std::uint32_t entryRva;
    std::uint32_t target;     // RVA
};

// The HIGHLOW entries of the image's relocation table.
std::vector<HighLow> highLowEntries(const Image& image)
{
    // Walks the base relocation blocks: each starts with a page RVA and a block size that counts
    // its own 8-byte header, followed by 16-bit entries whose top 4 bits give the type (3 is
    // HIGHLOW) and whose low 12 bits give the offset in the page; for example, 0x3A10 in the block
    // of page 0x2000 targets 0x2A10.
    const ImageLayout layout = layoutOf(image);
    std::vector<HighLow> entries;
    const std::uint32_t tableRva = layout.headers.relocations.virtualAddress;
    const std::size_t table = fileOffsetOf(image, tableRva);
    std::size_t block = table;
    // A block whose page RVA is 0 ends the walk.
    while (get32(image, block) != 0) {
        const std::uint32_t page = get32(image, block);
        const std::uint32_t size = get32(image, block + 4);
        for (std::size_t entry = block + 8; entry < block + size; entry += 2) {
            const std::uint16_t value = readLe16(image, entry);
            if (value >> 12 == 3)
                entries.push_back({entry, static_cast<std::uint32_t>(tableRva + (entry - table)), page + (value & 0x0FFFu)});
        }
        block += size;
    }
    return entries;
}

// The whole sandbox block that starts at `base`, whose size is the second member of what blockAt
// returns; with no block there, the result is empty.
std::vector<std::uint8_t> mappedBytes(const Sandbox32& sandbox, std::uint32_t base)
{
    const auto block = sandbox.blockAt(base);
    std::vector<std::uint8_t> bytes(block ? block->second : 0);
    EXPECT_TRUE(sandbox.read(base, bytes));
    return bytes;
}

} // namespace

// At a free ImageBase the DLL is mapped there, its entry routine gets exactly one attach note, and
// its one import library is asked for once by name.
TEST_F(MemoryModuleTest, MapsLinksAndAttachesADll)
{
    ASSERT_TRUE(module.load(dll));
    EXPECT_EQ(module.lastLoadStatus(), LoadStatus::Ok);
    EXPECT_EQ(module.moduleBase(), kImageBase);
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{MemoryModule::kProcessAttach}));
    EXPECT_EQ(host.loadedNames, (std::vector<std::string>{"hostlib.dll"}));
    EXPECT_EQ(module.entryPoint(), kImageBase + layout.headers.addressOfEntryPoint);
    EXPECT_EQ(call("getValue"), 42u);
    EXPECT_EQ(call("addImported", {20, 22}), 42u);     // an import by name
    EXPECT_EQ(call("ordinalImported", {3}), 300u);     // an import by ordinal
    // A name that prints a plain decimal number is taken as an ordinal; this export has no name.
    EXPECT_EQ(call("6"), 77u);                         // exported by ordinal only
}

// Base is 1 and the function table holds 6 entries, so ordinals 1 to 6 exist; a string counts as
// an ordinal only when it is the plain decimal print of a 32-bit number, so a leading zero, a
// sign, a space or a value above 2^32 makes it a name, and none of those names exists.
TEST_F(MemoryModuleTest, FindsExportsByExactNameOrPlainDecimalOrdinal)
{
    ASSERT_TRUE(module.load(dll));
    const std::uint32_t getValue = exported("getValue");
    ASSERT_NE(getValue, 0u);
    const std::map<std::string, std::uint32_t> cases = {
        {"1", getValue},          // ordinal Base: index 0
        {"tablePointer", exported("2")},
        {"getvalue", 0},          // names are compared with their case
        {"getValu", 0},
        {"5", 0},                 // a gap in the function table: RVA 0
        {"7", 0},                 // Base + NumberOfFunctions
        {"0", 0},
        {"-1", 0},
        {"01", 0},                // not the print of a number, so a name, and no such name
        {"+1", 0},
        {" 1", 0},
        {"4294967297", 0},        // outside the 32-bit range: a name
        {"", 0},
    };
    for (const auto& [name, address] : cases)
        EXPECT_EQ(exported(name), address) << '"' << name << '"';
    // Rules out that the "tablePointer" case above passed only because both lookups gave 0.
    EXPECT_NE(exported("tablePointer"), 0u);
}

TEST_F(MemoryModuleTest, AnOccupiedImageBaseMovesEveryHighLowTargetByTheDifference)
{
    // The first load sits at kImageBase and records the mapped bytes and the pointer there, to
    // compare with a load at another base.
    ASSERT_TRUE(module.load(dll));
    const std::vector<std::uint8_t> atBase = mappedBytes(sandbox, kImageBase);
    const std::uint32_t pointerAtBase = call("tablePointer", {1});
    ASSERT_TRUE(module.unload());

    // The page placed at kImageBase succeeds only if the unload freed that address, and it forces
    // the next load elsewhere.
    ASSERT_EQ(sandbox.allocate(0x1000, kImageBase), kImageBase);
    ASSERT_TRUE(module.load(dll));
    const std::uint32_t base = module.moduleBase();
    ASSERT_NE(base, kImageBase);
    // For example, a new base of 0x10100000 gives a delta of 0x100000, which every HIGHLOW target
    // must gain.
    const std::uint32_t delta = base - kImageBase;
    EXPECT_EQ(call("tablePointer", {1}), pointerAtBase + delta);
    EXPECT_EQ(call("getValue"), 42u);

    // One HIGHLOW entry made into another type must stay as it is; nothing else may change.
    std::vector<HighLow> entries = highLowEntries(dll);
    // At least four entries, so that after one is retyped several are left to check.
    ASSERT_GE(entries.size(), 4u);
    const HighLow retyped = entries.back();
    entries.pop_back();
    // Keeps the entry's 12 offset bits and sets its type to 0xA; loading again releases the old
    // mapping first while kImageBase stays occupied, so the new mapping lands at the same moved
    // base.
    put16(dll, retyped.entryOffset, static_cast<std::uint16_t>((readLe16(dll, retyped.entryOffset) & 0x0FFF) | 0xA000));
    ASSERT_TRUE(module.load(dll));
    ASSERT_EQ(module.moduleBase(), base);
    std::vector<std::uint8_t> moved = mappedBytes(sandbox, base);
    ASSERT_EQ(moved.size(), atBase.size());
    // Each remaining target must have gained exactly the delta; it is then set back to its value
    // at kImageBase, so that the final comparison sees only other bytes.
    for (const HighLow& entry : entries) {
        EXPECT_EQ(readLe32(moved, entry.target), readLe32(atBase, entry.target) + delta) << entry.target;
        put32(moved, entry.target, readLe32(atBase, entry.target));
    }
    EXPECT_EQ(readLe32(moved, retyped.target), readLe32(atBase, retyped.target));
    // The retyped entry itself lies in the relocation table, which the mapping copies as it is.
    put16(moved, retyped.entryRva, readLe16(atBase, retyped.entryRva));
    // After both restores, any difference left is a byte that relocation should not have touched.
    EXPECT_TRUE(moved == atBase) << "bytes other than HIGHLOW targets changed";
}

TEST_F(MemoryModuleTest, AnImportNobodySuppliesFailsBeforeTheEntryRoutine)
{
    // A same-length change to the import's name, which the host library then does not know.
    replaceText(dll, "hostAdd", "hostAdX");
    expectRefused(dll, LoadStatus::ImportFailed);
    // The load fails while linking, before the entry routine could send its attach note.
    EXPECT_TRUE(host.notes.empty());
}

// The resolver receives the library name, the function name and the user value given to load; the
// ordinal import reaches it as the text "7". It supplies only hostAdd, returning the times-100
// host function, so addImported(4, 0) gives 400, while the ordinal import and hostNote come from
// the host library.
TEST_F(MemoryModuleTest, AResolverIsAskedFirstAndTheLibrariesWhenItGivesNothing)
{
    std::vector<std::string> asked;
    const std::uint32_t resolver = sandbox.addHostFunction(3, HostCleanup::Caller, [&](std::span<const std::uint32_t> a) {
        const auto library = sandbox.readText(a[0], a[0] + 64);
        const auto function = sandbox.readText(a[1], a[1] + 64);
        asked.push_back(library.value_or("?") + "!" + function.value_or("?") + "/" + std::to_string(a[2]));
        return function == "hostAdd" ? host.hostByOrdinal : 0;  // hostAdd now multiplies
    });
    ASSERT_TRUE(module.load(dll, resolver, 55));
    EXPECT_EQ(asked, (std::vector<std::string>{"hostlib.dll!hostAdd/55", "hostlib.dll!7/55", "hostlib.dll!hostNote/55"}));
    EXPECT_EQ(call("addImported", {4, 0}), 400u);
    EXPECT_EQ(call("ordinalImported", {2}), 200u);
    EXPECT_EQ(host.notes.size(), 1u);

    // Without a host library, the imports the resolver declines cannot be found anywhere, so the
    // load fails.
    MemoryModule withoutLibraries(sandbox);
    EXPECT_FALSE(withoutLibraries.load(dll, resolver, 0));
    EXPECT_EQ(withoutLibraries.lastLoadStatus(), LoadStatus::ImportFailed);
}

// refusing.dll's entry routine reports failure on attach; the module then sends detach and frees
// its memory, which expectRefused checks through the byte count.
TEST_F(MemoryModuleTest, AnEntryRoutineThatRefusesIsDetachedAndReleased)
{
    expectRefused(fixtureImage("refusing.dll"), LoadStatus::EntryFailed);
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{MemoryModule::kProcessAttach, MemoryModule::kProcessDetach}));
}

// A program image is mapped at 0x00400000 and its imports are linked, but its entry routine is not
// run, neither on load nor on unload.
TEST_F(MemoryModuleTest, AProgramImageIsMappedAndLinkedButNotRun)
{
    const Image program = fixtureImage("program.exe");
    ASSERT_TRUE(module.load(program));
    EXPECT_EQ(module.moduleBase(), 0x00400000u);
    EXPECT_EQ(host.loadedNames, (std::vector<std::string>{"hostlib.dll"}));
    EXPECT_TRUE(host.notes.empty());
    EXPECT_TRUE(module.unload());
    EXPECT_TRUE(host.notes.empty());
}

TEST_F(MemoryModuleTest, LoadingAgainReleasesTheFirstMappingBeforeMakingTheSecond)
{
    ASSERT_TRUE(module.load(dll));
    ASSERT_TRUE(module.load(dll));
    // The ImageBase was free again, so the first mapping was gone before the second was made.
    EXPECT_EQ(module.moduleBase(), kImageBase);
    // The notes 1 and 0 are the attach and detach notes: attach, detach of the first mapping,
    // attach of the second.
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{1, 0, 1}));
    // A failed load leaves the object empty, also after holding a module.
    EXPECT_FALSE(module.load(Image(dll.begin(), dll.begin() + 63)));
    EXPECT_EQ(module.moduleBase(), 0u);
    EXPECT_EQ(sandbox.allocatedBytes(), 0u);
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{1, 0, 1, 0}));
}

// Unloading an empty module succeeds, and its lookups give 0.
TEST_F(MemoryModuleTest, UnloadDetachesAndReleases)
{
    EXPECT_TRUE(module.unload());  // nothing held
    EXPECT_EQ(module.findExport("getValue"), 0u);
    EXPECT_EQ(module.entryPoint(), 0u);
    ASSERT_TRUE(module.load(dll));
    const std::uint64_t held = sandbox.allocatedBytes();
    ASSERT_TRUE(module.unload());
    EXPECT_EQ(module.moduleBase(), 0u);
    EXPECT_LT(sandbox.allocatedBytes(), held);
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{1, 0}));
    EXPECT_EQ(module.findExport("getValue"), 0u);
}

// Zeroing the first four bytes of the mapped headers removes their MZ signature: unload then
// refuses and keeps the mapping, and export lookups give 0; writing the original bytes back lets
// the unload succeed.
TEST_F(MemoryModuleTest, UnloadKeepsAMappingWhoseHeadersAreNoLongerRecognised)
{
    ASSERT_TRUE(module.load(dll));
    ASSERT_TRUE(sandbox.write32(kImageBase, 0));
    EXPECT_FALSE(module.unload());
    EXPECT_EQ(module.moduleBase(), kImageBase);
    EXPECT_EQ(module.findExport("getValue"), 0u);
    ASSERT_TRUE(sandbox.write(kImageBase, std::span(dll).first(4)));
    EXPECT_TRUE(module.unload());
}

// The destructor unloads: a detach note follows the attach, and no block remains at kImageBase.
TEST_F(MemoryModuleTest, DestroyingTheObjectUnloadsItsModule)
{
    {
        MemoryModule scoped(sandbox, &host);
        ASSERT_TRUE(scoped.load(dll));
    }
    EXPECT_EQ(host.notes, (std::vector<std::uint32_t>{1, 0}));
    EXPECT_EQ(sandbox.blockAt(kImageBase), std::nullopt);
}

// The new section header takes the slot after the last one, with VirtualSize 0x14000 at +8,
// VirtualAddress at +12, and SizeOfRawData and PointerToRawData of 0 at +16 and +20; SizeOfImage,
// at +56 of the optional header, drops to 0x1000. The mapping must still span to the end of that
// section and hold zeros there.
TEST_F(MemoryModuleTest, TheImageSizeCoversEverySectionAndSectionsBeyondTheirDataAreZero)
{
    // A new last section of 0x14000 bytes without raw data, past SizeOfImage, which shrinks.
    const std::size_t header = layout.sectionTable + PeHeaders::kSectionHeaderSize * layout.headers.numberOfSections;
    const std::uint32_t start = layout.headers.sizeOfImage;
    put16(dll, layout.fileHeader + 2, static_cast<std::uint16_t>(layout.headers.numberOfSections + 1));
    put32(dll, header + 8, 0x14000);
    put32(dll, header + 12, start);
    put32(dll, header + 16, 0);
    put32(dll, header + 20, 0);
    put32(dll, layout.optionalHeader + 56, 0x1000);

    ASSERT_TRUE(module.load(dll));
    const std::vector<std::uint8_t> mapped = mappedBytes(sandbox, module.moduleBase());
    ASSERT_EQ(mapped.size(), start + 0x14000);
    EXPECT_TRUE(std::all_of(mapped.begin() + start, mapped.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(call("getValue"), 42u);
}

// Each edit breaks one header check, and the status shows the first check that failed: e_lfanew
// sits at 0x3C, NumberOfSections at file header +2, Characteristics at +18, and in the optional
// header AddressOfEntryPoint at +16, SectionAlignment at +32 and SizeOfImage at +56.
TEST_F(MemoryModuleTest, MalformedHeadersAreRefusedInTheLoadersOrder)
{
    const std::size_t nt = layout.headers.ntOffset;
    const std::size_t optional = layout.optionalHeader;
    const std::size_t firstSection = layout.sectionTable;
    struct Case {
        const char* what;
        std::function<void(Image&)> edit;
        LoadStatus status;
    };
    const std::vector<Case> cases = {
        {"63 bytes", [](Image& i) { i.resize(63); }, LoadStatus::TooShort},
        {"no MZ", [](Image& i) { i[1] = 'X'; }, LoadStatus::NotDosImage},
        {"e_lfanew past the end", [](Image& i) { put32(i, 0x3C, static_cast<std::uint32_t>(i.size() - 247)); },
         LoadStatus::HeadersOutsideImage},
        {"e_lfanew near 2^32", [](Image& i) { put32(i, 0x3C, 0xFFFFFFF0); }, LoadStatus::HeadersOutsideImage},
        {"no PE signature", [nt](Image& i) { i[nt + 2] = 1; }, LoadStatus::NotPeImage},
        {"not executable", [&](Image& i) { put16(i, layout.fileHeader + 18, 0x2000); },
         LoadStatus::NotExecutable},
        {"65535 sections", [&](Image& i) { put16(i, layout.fileHeader + 2, 0xFFFF); },
         LoadStatus::SectionTableOutsideImage},
        {"SectionAlignment 0", [optional](Image& i) { put32(i, optional + 32, 0); },
         LoadStatus::BadSectionAlignment},
        {"no sections and SizeOfImage 0",
         [&](Image& i) {
             put16(i, layout.fileHeader + 2, 0);
             put32(i, optional + 56, 0);
         },
         LoadStatus::EmptyImage},
        {"SizeOfImage 2 GiB", [optional](Image& i) { put32(i, optional + 56, 0x80000000); }, LoadStatus::NoMemory},
        {"section end near 2^32", [firstSection](Image& i) { put32(i, firstSection + 12, 0xFFFFF000); },
         LoadStatus::NoMemory},
        {"raw data past the end", [firstSection](Image& i) { put32(i, firstSection + 20, 0xFFFFFF00); },
         LoadStatus::SectionOutsideImage},
        {"entry routine outside the image", [optional](Image& i) { put32(i, optional + 16, 0x7FFF0000); },
         LoadStatus::EntryFailed},
    };
    // Every case edits its own copy of the fixture, so each one breaks a single check.
    for (const Case& c : cases) {
        Image edited = dll;
        c.edit(edited);
        expectRefused(edited, c.status, c.what);
    }
    // None of the refused images got as far as an attach note, not even the one whose entry point
    // lies outside the image.
    EXPECT_TRUE(host.notes.empty());
}

// The data directories start at optional header +96, with exports at index 0, imports at index 1
// and base relocations at index 5; at an import descriptor, +12 is the library name RVA and +16
// the slot table RVA; mappingEnd is SizeOfImage. Each edit points one structure outside the
// mapping or across its end, and the load must refuse it and free its memory.
TEST_F(MemoryModuleTest, MalformedRelocationAndImportTablesNeverReachOutsideTheMapping)
{
    const std::size_t relocations = fileOffsetOf(dll, layout.headers.relocations.virtualAddress);
    const std::size_t imports = fileOffsetOf(dll, layout.headers.imports.virtualAddress);
    const std::size_t directories = layout.optionalHeader + 96;
    const auto mappingEnd = [&](const Image& i) { return get32(i, layout.optionalHeader + 56); };
    struct Case {
        const char* what;
        std::function<void(Image&)> edit;
        LoadStatus status;
    };
    const std::vector<Case> cases = {
        {"relocation block shorter than its header", [&](Image& i) { put32(i, relocations + 4, 4); },
         LoadStatus::BadRelocations},
        {"relocation block of size 0", [&](Image& i) { put32(i, relocations + 4, 0); }, LoadStatus::BadRelocations},
        {"relocation block header across the mapping's end",
         [&](Image& i) { put32(i, directories + 5 * 8, mappingEnd(i) - 4); }, LoadStatus::BadRelocations},
        {"relocation block longer than the mapping", [&](Image& i) { put32(i, relocations + 4, 0x7FFFFFF0); },
         LoadStatus::BadRelocations},
        {"relocation target outside the mapping", [&](Image& i) { put32(i, relocations, 0x7FFF0000); },
         LoadStatus::BadRelocations},
        {"import table outside the mapping", [&](Image& i) { put32(i, directories + 8, 0x7FFF0000); },
         LoadStatus::ImportFailed},
        {"library name outside the mapping", [&](Image& i) { put32(i, imports + 12, 0x7FFF0000); },
         LoadStatus::ImportFailed},
        {"import slots outside the mapping", [&](Image& i) { put32(i, imports + 16, 0x7FFF0000); },
         LoadStatus::ImportFailed},
        {"import slots across the mapping's end",
         [&](Image& i) { put32(i, imports + 16, mappingEnd(i) - 2); }, LoadStatus::ImportFailed},
        {"import name outside the mapping",
         [&](Image& i) { put32(i, fileOffsetOf(i, get32(i, imports + 16)), 0x7FFF0000); },
         LoadStatus::ImportFailed},
    };
    for (const Case& c : cases) {
        Image edited = dll;
        c.edit(edited);
        expectRefused(edited, c.status, c.what);
    }
    EXPECT_TRUE(host.notes.empty());
}

// Broken export tables do not stop the load; each case lists lookups that must fail and lookups
// that must still work. In the export directory, +24 holds NumberOfNames, +28 the function table,
// +32 the name table and +36 the ordinal table, so ordinal lookups, which need only the function
// table, survive a broken name or ordinal table.
TEST_F(MemoryModuleTest, MalformedExportTablesFindNothing)
{
    const std::size_t exportDirectory = fileOffsetOf(dll, layout.headers.exports.virtualAddress);
    const std::size_t directories = layout.optionalHeader + 96;
    struct Case {
        const char* what;
        std::function<void(Image&)> edit;
        std::vector<std::string> missing;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"no export directory", [&](Image& i) { put32(i, directories + 4, 0); }, {"getValue", "1"}, {}},
        {"directory outside the mapping", [&](Image& i) { put32(i, directories, 0x7FFF0000); },
         {"getValue", "1"}, {}},
        {"function table outside the mapping", [&](Image& i) { put32(i, exportDirectory + 28, 0x7FFF0000); },
         {"getValue", "1"}, {}},
        {"ordinal table outside the mapping", [&](Image& i) { put32(i, exportDirectory + 36, 0x7FFF0000); },
         {"getValue"}, {"1"}},
        {"name table outside the mapping", [&](Image& i) { put32(i, exportDirectory + 32, 0x7FFF0000); },
         {"getValue"}, {"1"}},
        {"4 billion names", [&](Image& i) { put32(i, exportDirectory + 24, 0xFFFFFFFF); }, {"noSuchName"},
         {"getValue"}},
        {"a function RVA outside the mapping",
         [&](Image& i) { put32(i, fileOffsetOf(i, get32(i, exportDirectory + 28)), 0x7FFF0000); },
         {"getValue", "1"}, {"tablePointer"}},
    };
    // Loading the next edited copy releases the previous one, as the test of loading again shows.
    for (const Case& c : cases) {
        Image edited = dll;
        c.edit(edited);
        ASSERT_TRUE(module.load(edited)) << c.what;
        for (const std::string& name : c.missing)
            EXPECT_EQ(exported(name), 0u) << c.what << ": " << name;
        for (const std::string& name : c.found)
            EXPECT_NE(exported(name), 0u) << c.what << ": " << name;
    }
}
