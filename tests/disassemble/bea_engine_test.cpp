// BeaEngine.dll as the program holds it: a PE32 DLL without imports whose _Disasm@4 decodes the
// instruction at the record's EIP, in the sandbox.
#include "engines/bea/bea_engine_record.h"
#include "loader/memory_module.h"
#include "mingw_corpus.h"
#include "resources/bea_engine_image.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The text is read from completeInstr up to `rest`, so these offsets both bound the text and mark
// the bytes the engine must leave alone.
constexpr std::uint32_t kRecordSize = sizeof(BeaDisasmRecord);
constexpr std::uint32_t kTextAt = offsetof(BeaDisasmRecord, completeInstr);
constexpr std::uint32_t kRestAt = offsetof(BeaDisasmRecord, rest);

class BeaEngine : public testing::Test {
protected:
    Sandbox32 sandbox;
    MemoryModule engine{sandbox};
    std::uint32_t disasm = 0;
    // Allocated once in SetUp and shared by every decodeAt call; only its EIP is rewritten per
    // call.
    std::uint32_t record = 0;

    void SetUp() override
    {
        ASSERT_TRUE(engine.load(beaEngineImage()));
        disasm = engine.findExport("_Disasm@4");
        ASSERT_NE(disasm, 0u);
        record = sandbox.allocate(kRecordSize);
    }

    // The result and CompleteInstr for the bytes at `at`.
    std::pair<std::int32_t, std::string> decodeAt(std::uint32_t at)
    {
        // Only EIP is set; every other field keeps whatever earlier calls or the test left there.
        sandbox.write32(record + offsetof(BeaDisasmRecord, eip), at);
        const SandboxCall call = sandbox.callAddress(disasm, {record});
        EXPECT_TRUE(call.ok()) << sandboxStatusText(call.status);
        // The result is read as signed so that the engine's -1 shows as -1. An unreadable text
        // becomes "?".
        return {static_cast<std::int32_t>(call.value), sandbox.readText(record + kTextAt, record + kRestAt).value_or("?")};
    }
};

} // namespace

TEST_F(BeaEngine, IsADllWithoutImportsExportingOnlyDisasm)
{
    const std::span<const std::uint8_t> image = beaEngineImage();
    PeHeaders headers;
    ASSERT_EQ(readPeHeaders(bytesReader(image), headers), LoadStatus::Ok);
    EXPECT_TRUE(headers.isDll());
    EXPECT_LE(headers.imports.size, 20u);  // at most the terminating empty descriptor
    EXPECT_EQ(engine.findExport("Disasm"), 0u);
    EXPECT_EQ(engine.findExport("1"), disasm);
    EXPECT_EQ(engine.findExport("2"), 0u);
}

TEST_F(BeaEngine, DecodesAtEipInItsNumberingAndSaysMinusOneWhereNothingDecodes)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int32_t result;
        std::string text;  // "@" stands for the address of the bytes + 8
    };
    const Case cases[] = {
        {{0x55}, 1, "push ebp"},
        {{0x8B, 0xEC}, 2, "mov ebp, esp"},
        {{0x8B, 0x45, 0x08}, 3, "mov eax, dword ptr [ebp+08h]"},
        {{0x83, 0xEC, 0x08}, 3, "sub esp, 00000008h"},
        {{0xE8, 0x03, 0x00, 0x00, 0x00}, 5, "call @"},
        {{0x0F, 0x85, 0x02, 0x00, 0x00, 0x00}, 6, "jne near @"},
        {{0x68, 0x00, 0x10, 0x40, 0x00}, 5, "push 00401000h"},
        {{0xC7, 0xC0, 0x01, 0x00, 0x00, 0x00}, 6, "mov eax, 00000001h"},  // the listing makes it data
        {{0xF0, 0x90}, -1, ""},  // LOCK before NOP
        {std::vector<std::uint8_t>(15, 0x66), -1, ""},  // prefixes past the longest instruction
    };
    const std::uint32_t bytes = sandbox.allocate(0x1000);
    for (const Case& c : cases) {
        // At the very end of the block: the engine reads no more than the longest instruction.
        const std::uint32_t at = bytes + 0x1000 - 15;
        std::vector<std::uint8_t> window(c.bytes);
        // Pads each case to 15 bytes with zeros, so bytes left over from a longer earlier case
        // cannot follow a shorter one.
        window.resize(15, 0);
        ASSERT_TRUE(sandbox.write(at, window));
        std::string text = c.text;
        // Replaces "@" with the address + 8 as %08Xh. For the call case, the 5-byte instruction
        // plus its displacement of 3 lands on at + 8; for the jne case, 6 bytes plus 2 lands there
        // as well.
        if (const auto mark = text.find('@'); mark != std::string::npos) {
            char target[16];
            std::snprintf(target, sizeof target, "%08Xh", at + 8);
            text.replace(mark, 1, target);
        }
        EXPECT_EQ(decodeAt(at), std::make_pair(c.result, text)) << c.text;
    }
}

TEST_F(BeaEngine, LeavesTheRestOfTheRecordAlone)
{
    // Fills the record with 0xA5 so that any byte the engine writes from virtualAddr up to the
    // text, or from `rest` to the end, shows up as changed.
    std::vector<std::uint8_t> filled(kRecordSize, 0xA5);
    ASSERT_TRUE(sandbox.write(record, filled));
    const std::uint32_t bytes = sandbox.allocate(16);
    ASSERT_TRUE(sandbox.write(bytes, std::vector<std::uint8_t>{0x90}));
    EXPECT_EQ(decodeAt(bytes).first, 1);
    std::vector<std::uint8_t> after(kRecordSize);
    ASSERT_TRUE(sandbox.read(record, after));
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + offsetof(BeaDisasmRecord, virtualAddr), after.begin() + kTextAt),
              std::vector<std::uint8_t>(kTextAt - offsetof(BeaDisasmRecord, virtualAddr), 0xA5));
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + kRestAt, after.end()), std::vector<std::uint8_t>(kRecordSize - kRestAt, 0xA5));
}

// On real code the engine gives the codec's text of every instruction, the first time and from
// the texts it keeps after, and a relative branch's target follows its address.
TEST_F(BeaEngine, GivesTheCodecsTextsOnRealCodeEveryTime)
{
    std::vector<std::uint8_t> code;
    for (const CodeSection& section : loadMingwCorpus(16 << 10))
        code.insert(code.end(), section.bytes.begin(), section.bytes.end());
    ASSERT_GE(code.size(), 16u << 10) << "needs mingw-w64's i686 libraries";
    // Adds 15 zero bytes so that the window decoded at the last offset stays inside the written
    // block.
    code.resize((16 << 10) + 15, 0);
    const std::uint32_t bytes = sandbox.allocate(static_cast<std::uint32_t>(code.size()));
    ASSERT_TRUE(sandbox.write(bytes, code));
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t offset = 0; offset < (16u << 10);) {
            x86::Instruction insn;
            // Decodes with the sandbox address bytes + offset, so that relative targets in the
            // codec's text match the engine's.
            x86::decode(code.data() + offset, 15, bytes + offset, insn);
            char text[256];
            x86::formatInstruction(insn, x86::kBeaStyle, text, sizeof text);
            const auto [result, engineText] = decodeAt(bytes + offset);
            // A status of Unknown still has a length and a text; every other non-Ok status must
            // make the engine return -1.
            const bool decodes = insn.status == x86::DecodeStatus::Ok || insn.status == x86::DecodeStatus::Unknown;
            ASSERT_EQ(result, decodes ? insn.length : -1) << offset;
            if (decodes) {
                ASSERT_EQ(engineText, text) << offset << " in pass " << pass;
            }
            offset += insn.length;
        }
    }
    const std::uint32_t elsewhere = sandbox.allocate(16);
    // The same call bytes at the start of the code block and at a fresh block must each name their
    // own at + 5, so the engine's kept text does not carry a stale address.
    for (const std::uint32_t at : {bytes, elsewhere}) {
        ASSERT_TRUE(sandbox.write(at, std::vector<std::uint8_t>{0xE8, 0x00, 0x00, 0x00, 0x00}));
        char target[32];
        std::snprintf(target, sizeof target, "call %08Xh", at + 5);
        EXPECT_EQ(decodeAt(at).second, target);
    }
}
