// An engine's listing line: the engine's own text, or the codec's line (with the words that name
// the encoding, or the bytes as data) where the codec's text of the same instruction would
// assemble back to other bytes.
#include "x86/decoder.h"
#include "x86/listing.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(EngineListingLine, KeepsTheEngineTextUnlessTheInstructionWouldNotReadBack)
{
    const struct {
        const char* bytes;
        std::uint32_t engineLength;
        const char* expected;  // "engine" for the engine's text
    } cases[] = {
        {"55", 1, "engine"},
        {"E8 00 00 00 00", 5, "engine"},
        // MOV EAX,1 reads back as the shorter B8 form, {STORE} as the ModRM form; XOR EAX,EAX as 33 C0
        {"C7 C0 01 00 00 00", 6, "{STORE} MOV EAX,1"},
        {"31 C0", 2, "{STORE} XOR EAX,EAX"},
        {"33 C0", 2, "engine"},
        // no text gives INT 3 in two bytes
        {"CD 03", 2, "DB CD,03 ; INT 3"},
        // the engine decoded other bytes than the codec: its own line stands
        {"C7 C0 01 00 00 00", 2, "engine"},
        // no instruction, or one cut off: the engine's text
        {"F0 90", 1, "engine"},
        {"E8 00", 1, "engine"},
    };
    const char engineText[] = "the engine's text";
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes = bytesOf(c.bytes);
        x86::Instruction insn;
        x86::decode(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0, insn);
        char line[x86::kMaxListingLineText];
        const std::uint32_t length = x86::formatEngineListingLine(insn, c.engineLength, engineText,
                                                                  sizeof engineText - 1, x86::kBuiltinListing, line,
                                                                  sizeof line, nullptr);
        const std::string expected = std::strcmp(c.expected, "engine") == 0 ? engineText : c.expected;
        EXPECT_EQ(std::string(line, length), expected) << c.bytes;
        EXPECT_EQ(line[length], 0) << c.bytes;
    }
}

TEST(EngineListingLine, CutsTheEngineTextToTheRoom)
{
    const std::vector<std::uint8_t> bytes = bytesOf("90");
    x86::Instruction insn;
    x86::decode(bytes.data(), 1, 0, insn);
    char line[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(x86::formatEngineListingLine(insn, 1, "NOP, said at length", 19, x86::kBuiltinListing, line, sizeof line,
                                            nullptr),
              3u);
    EXPECT_EQ(std::string(line), "NOP");
    EXPECT_EQ(x86::formatEngineListingLine(insn, 1, "NOP", 3, x86::kBuiltinListing, line, 0, nullptr), 0u);
}
