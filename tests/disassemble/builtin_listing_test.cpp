// The built-in listing of the machine-code box: one line per instruction in the engine's text,
// positions counted from 0, and only the bytes that are in the box shown to the engine.
#include "disassemble/disassemble_command.h"
#include "resources/builtin_engine_image.h"

#include <gtest/gtest.h>

namespace {

class BuiltinListing : public testing::Test {
protected:
    Sandbox32 sandbox;
    MemoryModule module{sandbox};
    BuiltinEngine engine{module, sandbox, builtinEngineImage()};
};

} // namespace

TEST_F(BuiltinListing, BoxTextsAndTheirListings)
{
    const struct {
        const char* box;
        const char* listing;
    } cases[] = {
        {"{85,139,236}", "PUSH EBP\r\nMOV EBP,ESP\r\n"},
        {"55 8B EC", "PUSH EBP\r\nMOV EBP,ESP\r\n"},
        // Positions 0 and then 5 reach the engine: the targets count from the first byte.
        {"E8 00 00 00 00 E8 00 00 00 00", "CALL NEAR 00000005\r\nCALL NEAR 0000000A\r\n"},
        // A call cut off by the end of the box is data, and the bytes after it are listed.
        {"90 E8 00 00", "NOP\r\nDB E8\r\nADD BYTE PTR [EAX],AL\r\n"},
        {"0F", "DB 0F\r\n"},
    };
    for (const auto& c : cases) {
        const BytesToList box = bytesToList(c.box);
        ASSERT_TRUE(box.ok()) << c.box;
        const Listing listing = builtinDisassemblyListing(box.bytes, engine);
        EXPECT_TRUE(listing.ok()) << c.box << listing.failure;
        EXPECT_EQ(listing.text, c.listing) << c.box;
    }
}

TEST(BytesToList, NothingToListIsSaid)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "机器码数据为空：没有可以转为汇编的字节"},
        {" \r\n", "机器码数据为空：没有可以转为汇编的字节"},
        {"{}", "机器码数据为空：没有可以转为汇编的字节"},
        {"hello", "机器码格式无法识别：第 1 行第 1 列“hello”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）"},
    };
    for (const auto& [box, refusal] : cases) {
        const BytesToList bytes = bytesToList(box);
        EXPECT_EQ(bytes.refusal, refusal) << box;
        EXPECT_TRUE(bytes.bytes.empty()) << box;
    }
}

TEST_F(BuiltinListing, TheEngineIsMappedAlsoForNoBytesAndTheListingLeavesNothingBehind)
{
    EXPECT_TRUE(builtinDisassemblyListing({}, engine).ok());
    EXPECT_NE(module.moduleBase(), 0u);
    const std::uint64_t mapped = sandbox.allocatedBytes();
    EXPECT_TRUE(builtinDisassemblyListing({0x55, 0x8B, 0xEC, 0xC3}, engine).ok());
    EXPECT_EQ(sandbox.allocatedBytes(), mapped);
}

TEST_F(BuiltinListing, AnEngineThatCannotBeMappedGivesAReasonAndNoText)
{
    const ByteList broken(63, 0);
    BuiltinEngine brokenEngine(module, sandbox, broken);
    const Listing listing = builtinDisassemblyListing({0x55, 0x8B, 0xEC}, brokenEngine);
    EXPECT_FALSE(listing.ok());
    EXPECT_EQ(listing.text, "");
    EXPECT_TRUE(listingFailureMessage(listing).starts_with("内置引擎未能运行：the engine cannot be mapped"))
        << listingFailureMessage(listing);
}
