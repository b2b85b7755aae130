// The built-in engine's exports as the program calls them: mapped from the image the program holds
// into a sandbox, with their arguments on the sandbox's stack.
#include "bytelist/byte_list.h"
#include "engines/builtin/builtin_engine_records.h"
#include "loader/memory_module.h"
#include "mingw_corpus.h"
#include "resources/builtin_engine_image.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The record and error buffer sizes passed to the engine are the sizes of the shared record
// structures.
constexpr std::uint32_t kRecordSize = sizeof(BuiltinDisasmRecord);
constexpr std::uint32_t kErrorBufferSize = sizeof(BuiltinAssembleError);

class BuiltinEngineExports : public testing::Test {
protected:
    // Maps the engine image into the sandbox before each test; no export can be called without it.
    void SetUp() override { ASSERT_TRUE(module.load(builtinEngineImage())); }

    // The bytes in a block of their own, ending where the block ends: a read past them faults.
    std::uint32_t putAtBlockEnd(const ByteList& bytes)
    {
        const std::uint32_t size = Sandbox32::kPageSize;
        const std::uint32_t block = sandbox.allocate(size);
        // With the start at block + size - n, the last byte is the block's last address, so a read
        // one byte further faults.
        const std::uint32_t at = block + size - static_cast<std::uint32_t>(bytes.size());
        EXPECT_TRUE(sandbox.write(at, bytes));
        return at;
    }
    std::uint32_t putText(const std::string& text)
    {
        // The text is copied with its terminating zero, so the engine finds the end of the text
        // right at the end of the block.
        return putAtBlockEnd(ByteList(text.begin(), text.end() + 1));
    }
    SandboxCall call(const char* name, const Sandbox32::Arguments& arguments)
    {
        // findExport returns 0 for a name it does not find, which the check below reports.
        const std::uint32_t entry = module.findExport(name);
        EXPECT_NE(entry, 0u) << name;
        return sandbox.callAddress(entry, arguments);
    }
    std::string textAt(std::uint32_t address, std::uint32_t size)
    {
        std::vector<std::uint8_t> bytes(size);
        EXPECT_TRUE(sandbox.read(address, bytes));
        // Returns the text up to the first zero, or the whole buffer if there is no zero.
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }

    Sandbox32 sandbox;
    MemoryModule module{sandbox};  // no libraries: the engine imports nothing
};

} // namespace

TEST_F(BuiltinEngineExports, AllFiveByTheirNames)
{
    for (const char* name : {"Assemble", "Disasm", "Disassembleback", "Disassembleforward", "VB_SetOptions"})
        EXPECT_NE(module.findExport(name), 0u) << name;
    // Export names match only with exact case.
    EXPECT_EQ(module.findExport("assemble"), 0u);
    EXPECT_TRUE(call("VB_SetOptions", {1, 2, 3}).ok());
}

TEST_F(BuiltinEngineExports, AssembleOneStatementAtItsAddress)
{
    const struct {
        const char* statement;
        std::uint32_t address;
        const char* code; // hexadecimal, or nullptr for a rejected statement
        const char* reason;
    } cases[] = {
        {"nop", 0, "90", ""},
        {"", 0, "", ""},
        {"mov eax,7C801D7B", 0, "B8 7B 1D 80 7C", ""}, // numbers are hexadecimal
        {"jmp 0", 0x10, "EB EE", ""},
        {"jmp 0", 0x100, "E9 FB FE FF FF", ""},
        {"call 5", 0, "E8 00 00 00 00", ""},
        {"db 55,8B", 7, "55 8B", ""},
        {"foo eax", 0, nullptr, "column 1: "},
        {"mov eax,[ebx", 0, nullptr, "column 13: expected ']'"},
    };
    // The output and error buffers are allocated once and reused for every case.
    const std::uint32_t output = sandbox.allocate(sizeof(BuiltinAssembleOutput));
    const std::uint32_t error = sandbox.allocate(kErrorBufferSize);
    for (const auto& c : cases) {
        const SandboxCall result = call("Assemble", {putText(c.statement), c.address, output, kBuiltinAssembleFormOption,
                                                        kBuiltinAssembleConstantOption, error});
        ASSERT_TRUE(result.ok()) << c.statement;
        if (c.code) {
            // A positive result is the number of code bytes. "jmp 0" at 0x10 fits a short jump
            // with displacement 0 - 0x12, which is EE. At 0x100 it needs E9 with 0 - 0x105, which
            // is FFFFFEFB. "call 5" at 0 has displacement 5 - 5 = 0.
            ASSERT_EQ(static_cast<std::int32_t>(result.value), static_cast<std::int32_t>(parseByteListText(c.code).bytes.size()))
                << c.statement;
            ByteList code(result.value);
            sandbox.read(output + offsetof(BuiltinAssembleOutput, code), code);
            EXPECT_EQ(formatHexByteList(code), c.code) << c.statement;
        } else {
            // A rejected statement gives a negative result and a reason in the error buffer.
            EXPECT_LT(static_cast<std::int32_t>(result.value), 0) << c.statement;
            const std::string reason = textAt(error + offsetof(BuiltinAssembleError, reason), kErrorBufferSize);
            EXPECT_TRUE(reason.starts_with(c.reason)) << c.statement << ": " << reason;
            // The reason is shorter than the buffer, so a terminating zero fits within it.
            EXPECT_LT(reason.size(), kErrorBufferSize) << c.statement;
        }
    }
}

TEST_F(BuiltinEngineExports, DisasmReadsOnlyTheBytesItIsGiven)
{
    const struct {
        const char* bytes;
        std::uint32_t address;
        std::uint32_t length;
        const char* text;
    } cases[] = {
        {"55", 0, 1, "PUSH EBP"},
        {"8B 45 08", 0, 3, "MOV EAX,DWORD PTR [EBP+8]"},
        {"8B 45", 0, 1, "DB 8B"}, // the start of the one before, cut off
        {"E8 00 00", 0, 1, "DB E8"}, // cut off by the end: one data byte
        {"E8 00 00 00 00", 0x10, 5, "CALL NEAR 00000015"},
        {"0F", 0, 1, "DB 0F"},
        {"", 0, 0, ""},
    };
    const std::uint32_t record = sandbox.allocate(kRecordSize);
    for (const auto& c : cases) {
        const ByteList bytes = parseByteListText(c.bytes).bytes;
        // The record is zeroed for each case, so text left from an earlier case cannot make a
        // later check pass.
        sandbox.write(record, std::array<std::uint8_t, kRecordSize>{});
        // The bytes sit at the end of a block with their exact length, so any read beyond them
        // would fault instead of returning a result.
        const SandboxCall result = call("Disasm", {putAtBlockEnd(bytes), static_cast<std::uint32_t>(bytes.size()),
                                                   c.address, record, kBuiltinDisasmTextMode});
        ASSERT_TRUE(result.ok()) << c.bytes << ": " << sandboxStatusText(result.status);
        // The result is the instruction's length. A cut-off instruction is reported as a one-byte
        // DB.
        EXPECT_EQ(result.value, c.length) << c.bytes;
        EXPECT_EQ(textAt(record + offsetof(BuiltinDisasmRecord, text), sizeof(BuiltinDisasmRecord::text)), c.text) << c.bytes;
        if (c.length != 0) {
            // The record's first 32-bit word holds the address the instruction was decoded at. It
            // is not checked for the empty case, where the length is 0.
            EXPECT_EQ(sandbox.read32(record), c.address) << c.bytes;
        }
    }
}

// On real code Disasm gives the codec's text of every instruction, the first time and from the
// texts it keeps after, and a relative branch's target follows its address.
TEST_F(BuiltinEngineExports, DisasmGivesTheCodecsTextsOnRealCodeEveryTime)
{
    ByteList code;
    for (const CodeSection& section : loadMingwCorpus(16 << 10))
        code.insert(code.end(), section.bytes.begin(), section.bytes.end());
    ASSERT_GE(code.size(), 16u << 10) << "needs mingw-w64's i686 libraries";
    // 16 << 10 is 16384 bytes, a whole number of pages, so the sandbox block ends exactly where
    // the code does.
    code.resize(16 << 10); // whole pages: the block ends where the code does
    const std::uint32_t bytes = sandbox.allocate(static_cast<std::uint32_t>(code.size()));
    ASSERT_TRUE(sandbox.write(bytes, code));
    const std::uint32_t record = sandbox.allocate(kRecordSize);
    const auto disasm = [&](std::uint32_t at, std::uint32_t size, std::uint32_t address) {
        const SandboxCall result = call("Disasm", {at, size, address, record, kBuiltinDisasmTextMode});
        EXPECT_TRUE(result.ok()) << sandboxStatusText(result.status);
        return std::make_pair(result.value, textAt(record + offsetof(BuiltinDisasmRecord, text), sizeof(BuiltinDisasmRecord::text)));
    };
    // The second pass reads the texts the engine kept from the first pass, and they must still
    // match.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t offset = 0; offset < code.size();) {
            const auto size = static_cast<std::uint32_t>(code.size()) - offset;
            x86::Instruction insn;
            // The reference decoder and formatter use the byte offset as the address, just as the
            // engine call below does.
            x86::decode(code.data() + offset, size, offset, insn);
            char text[256];
            x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
            const auto [length, engineText] = disasm(bytes + offset, size, offset);
            // Stops at the first mismatch, because every later offset would then be out of step.
            ASSERT_EQ(length, insn.length) << offset;
            ASSERT_EQ(engineText, text) << offset << " in pass " << pass;
            offset += insn.length;
        }
    }
    const std::uint32_t call = putAtBlockEnd(parseByteListText("E8 00 00 00 00").bytes);
    // The same bytes at two addresses give a call target of the address plus 5.
    EXPECT_EQ(disasm(call, 5, 0x10).second, "CALL NEAR 00000015");
    EXPECT_EQ(disasm(call, 5, 0x20).second, "CALL NEAR 00000025");
}

// Going back 9 from 0x100B is clamped to the block start at 0x1000, and so is an address before
// the block. Going back 0 returns the address unchanged. Going forward past the end, or from an
// address beyond the block, gives 0x100C.
TEST_F(BuiltinEngineExports, InstructionsBeforeAndAfterAPosition)
{
    // Instructions start at 0, 1, 3, 6 and 11; the block is placed at 0x1000.
    const ByteList bytes = parseByteListText("55 8B EC 83 EC 08 E8 00 00 00 00 C3").bytes;
    const std::uint32_t block = putAtBlockEnd(bytes);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const struct {
        const char* name;
        std::uint32_t address;
        std::uint32_t n;
        std::uint32_t expected;
    } cases[] = {
        {"Disassembleback", 0x100B, 1, 0x1006},  {"Disassembleback", 0x100B, 2, 0x1003},
        {"Disassembleback", 0x100B, 4, 0x1000},  {"Disassembleback", 0x100B, 9, 0x1000},
        {"Disassembleback", 0x1007, 1, 0x1006},  {"Disassembleback", 0x100C, 1, 0x100B},
        {"Disassembleback", 0x1003, 0, 0x1003},  {"Disassembleback", 0x0FFF, 1, 0x1000},
        {"Disassembleforward", 0x1000, 2, 0x1003}, {"Disassembleforward", 0x1006, 1, 0x100B},
        {"Disassembleforward", 0x1006, 5, 0x100C}, {"Disassembleforward", 0x1007, 1, 0x1009}, // from inside an instruction: 00 00
        {"Disassembleforward", 0x2000, 1, 0x100C},
    };
    for (const auto& c : cases) {
        // The arguments are the block, the address it stands for (0x1000), its size, the start
        // address and the count.
        const SandboxCall result = call(c.name, {block, 0x1000, size, c.address, c.n});
        ASSERT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(result.value, c.expected) << c.name << " " << std::hex << c.address << " " << c.n;
    }
}

TEST_F(BuiltinEngineExports, GoingBackFarFromTheBlockStart)
{
    // Forty MOV EAX,B8B8B8B8: decoding from inside one of them stays out of step to the end, so
    // only a start point in step with the position lands on it.
    const ByteList bytes(200, 0xB8);
    // 200 bytes of 0xB8 form forty five-byte instructions, and 195 is the start of the last one.
    // Going back n lands on 195 - 5n; for example, n = 2 gives 185.
    const std::uint32_t block = putAtBlockEnd(bytes);
    for (const std::uint32_t n : {1u, 2u, 5u}) {
        // Here the block stands for address 0, so the returned values are offsets into the block.
        const SandboxCall result = call("Disassembleback", {block, 0, 200, 195, n});
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value, 195 - 5 * n) << n;
    }
}
