// The second disassembler's listing: the texts it reports, what the disassemble command makes of
// them, and the listing over the real engine and over stand-in engines in the sandbox.
#include "disassemble/bea_listing.h"

#include "engines/bea/bea_engine_record.h"
#include "loader/memory_module.h"
#include "resources/bea_engine_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A report with its address counted from the first listed byte.
struct Report {
    std::uint32_t offset;
    std::uint32_t length;
    std::string text;
    bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& r)
{
    return out << r.offset << " | " << r.length << " | " << r.text;
}

struct Listed {
    std::vector<BeaListedLine> lines;
    std::optional<std::string> stopped;

    std::vector<Report> reports() const
    {
        std::vector<Report> reports;
        for (const BeaListedLine& l : lines)
            reports.push_back({l.address - lines.front().address, l.length, l.text});
        return reports;
    }
};

Listed listWith(Sandbox32& sandbox, std::uint32_t disasm, const ByteList& bytes)
{
    Listed listed;
    listed.stopped = beaEngineListing(sandbox, disasm, bytes, [&](const BeaListedLine& line) {
        listed.lines.push_back(line);
    });
    return listed;
}

// The listing text the command builds from the reports.
std::string listingOf(const Listed& listed)
{
    BeaListingTexts texts;
    for (const BeaListedLine& line : listed.lines)
        appendListingLine(texts, line);
    return texts.listing;
}

std::string hex8(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

} // namespace

// The command's side alone: each reported line, as it stands, and a line break.
TEST(AppendListingLine, AppendsEachLineWithItsLineBreak)
{
    BeaListingTexts texts;
    EXPECT_EQ(appendListingLine(texts, {0x10000, 3, "sub esp, 08h"}), "sub esp, 08h\r\n");
    // a number that looks like an address in the listed code stays
    EXPECT_EQ(appendListingLine(texts, {0x10003, 5, "push 00010005h"}), "push 00010005h\r\n");
    EXPECT_EQ(texts.listing, "sub esp, 08h\r\npush 00010005h\r\n");
}

class BeaListing : public testing::Test {
protected:
    Sandbox32 sandbox;
    MemoryModule engine{sandbox};
    std::uint32_t disasm = 0;

    void SetUp() override
    {
        ASSERT_TRUE(engine.load(beaEngineImage()));
        disasm = engine.findExport("_Disasm@4");
        ASSERT_NE(disasm, 0u);
    }

    // A stand-in for _Disasm@4: `decode` gets the record's EIP and gives the result and the text.
    std::uint32_t standIn(std::function<std::pair<std::int32_t, std::string>(std::uint32_t eip)> decode)
    {
        return sandbox.addHostFunction(1, HostCleanup::Callee, [this, decode](std::span<const std::uint32_t> args) {
            const auto [result, text] = decode(*sandbox.read32(args[0] + offsetof(BeaDisasmRecord, eip)));
            sandbox.write(args[0] + offsetof(BeaDisasmRecord, completeInstr), std::span(reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + 1));
            return static_cast<std::uint32_t>(result);
        });
    }
};

TEST_F(BeaListing, FiftyFiveEightBEcGivesTwoLinesReportedWithTheirPlacesAndLengths)
{
    const Listed listed = listWith(sandbox, disasm, {0x55, 0x8B, 0xEC});
    ASSERT_FALSE(listed.stopped);
    EXPECT_EQ(listed.reports(), (std::vector<Report>{{0, 1, "push ebp"}, {1, 2, "mov ebp, esp"}}));
    EXPECT_EQ(listingOf(listed), "push ebp\r\nmov ebp, esp\r\n");
}

TEST_F(BeaListing, BranchTargetsBecomeOffsetsFromTheFirstListedByte)
{
    EXPECT_EQ(listingOf(listWith(sandbox, disasm, {0x83, 0xEC, 0x08, 0xE8, 0x00, 0x00, 0x00, 0x00})),
              "sub esp, 00000008h\r\ncall 00000008h\r\n");

    // A jump 1,000 bytes forward over NOPs, and one back to the first byte.
    ByteList code{0xE9, 0xE3, 0x03, 0x00, 0x00};  // to 5 + 995 = 1000
    code.resize(1000, 0x90);
    code.insert(code.end(), {0xE9, 0x13, 0xFC, 0xFF, 0xFF});  // from 1005 back to 0
    const std::string listing = listingOf(listWith(sandbox, disasm, code));
    EXPECT_TRUE(listing.starts_with("jmp 000003E8h\r\nnop\r\n")) << listing.substr(0, 40);
    EXPECT_TRUE(listing.ends_with("nop\r\njmp 00000000h\r\n")) << listing.substr(listing.size() - 40);
}

// Never decoded from the zero tail: the first byte is data, the listing goes on after it.
TEST_F(BeaListing, AnInstructionCutOffAtTheEndIsListedAsDataByteByByte)
{
    EXPECT_EQ(listingOf(listWith(sandbox, disasm, {0x90, 0xE8, 0x00, 0x00})), "nop\r\ndb 0E8h\r\nadd byte ptr [eax], al\r\n");
    // 0F 04 90 would take a 32-bit displacement
    EXPECT_EQ(listingOf(listWith(sandbox, disasm, {0x0F, 0x04, 0x90})), "db 0Fh\r\nadd al, 90h\r\n");
}

TEST_F(BeaListing, AnInstructionWhoseTextWouldAssembleToOtherBytesSaysItsEncoding)
{
    // C7 C0 imm32 would read back as the shorter B8 imm32, 31 C0 as 33 C0.
    EXPECT_EQ(listingOf(listWith(sandbox, disasm, {0xC7, 0xC0, 0x01, 0x00, 0x00, 0x00, 0x90, 0x31, 0xC0})),
              "{store} mov eax, 00000001h\r\nnop\r\n{store} xor eax, eax\r\n");
}

// "dword ptr" goes where another operand or the instruction still says the size, and stays where
// nothing else would: there the text would name no size and no assembler would take it.
TEST_F(BeaListing, KeepsDwordPtrWhereNothingElseGivesTheSize)
{
    EXPECT_EQ(listingOf(listWith(sandbox, disasm,
                                 {0x8B, 0x45, 0x08,                          // mov eax, [ebp+08h]
                                  0xC7, 0x45, 0xFC, 0x01, 0x00, 0x00, 0x00,  // mov dword ptr [ebp-04h], 1
                                  0xFF, 0x00,                                // inc dword ptr [eax]
                                  0xD1, 0x65, 0xFC,                          // shl dword ptr [ebp-04h], 1
                                  0xFF, 0x50, 0x04,                          // call [eax+04h]: near
                                  0xD9, 0x00})),                             // fld dword ptr [eax]
              "mov eax, [ebp+08h]\r\nmov dword ptr [ebp-04h], 00000001h\r\ninc dword ptr [eax]\r\n"
              "shl dword ptr [ebp-04h], 01h\r\ncall [eax+04h]\r\nfld dword ptr [eax]\r\n");
}

TEST_F(BeaListing, APositionThatDoesNotDecodeIsListedAsDataAndTheListingGoesOn)
{
    EXPECT_EQ(listingOf(listWith(sandbox, disasm, {0xF0, 0x90, 0x90})), "db 0F0h\r\nnop\r\nnop\r\n");
}

// Every branch names its target in the listing's numbering, from the first listed byte, as its
// bytes give it at that offset: before the first byte too, and cut to 16 bits by a 16-bit
// operand size.
TEST_F(BeaListing, BranchTargetsAreNamedInTheListingsNumbering)
{
    const struct {
        ByteList bytes;
        const char* listing;
    } cases[] = {
        {{0x90, 0xE8, 0xEA, 0xFF, 0xFF, 0xFF}, "nop\r\ncall 0FFFFFFF0h\r\n"},
        {{0x90, 0xEB, 0xFD}, "nop\r\njmp 00000000h\r\n"},
        {{0x90, 0x0F, 0x85, 0x00, 0x00, 0x00, 0x00}, "nop\r\njne near 00000007h\r\n"},
        {{0x90, 0x66, 0xE9, 0x00, 0x00}, "nop\r\njmpw near 00000005h\r\n"},
        {{0x66, 0xE9, 0xF8, 0xFF}, "jmpw near 0000FFFCh\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listingOf(listWith(sandbox, disasm, c.bytes)), c.listing) << formatHexByteList(c.bytes);
}

// A number that looks like an address in the listed code stays; the target of a call, known from
// its bytes, becomes an offset.
TEST_F(BeaListing, BranchTargetsAreKnownFromTheBytesNotFromHowTheTextLooks)
{
    std::uint32_t start = 0;
    const Listed listed = listWith(sandbox, standIn([&](std::uint32_t eip) -> std::pair<std::int32_t, std::string> {
        if (start == 0)
            start = eip;
        return {5, (eip == start ? "push " : "call ") + hex8(eip + 5) + "h"};
    }), {0x68, 0x05, 0x00, 0x01, 0x00, 0xE8, 0x00, 0x00, 0x00, 0x00});
    ASSERT_FALSE(listed.stopped);
    EXPECT_EQ(listingOf(listed), "push " + hex8(start + 5) + "h\r\ncall 0000000Ah\r\n");
}

// An engine that reads the bytes otherwise than the codec keeps its text: nothing of the codec's
// record would say what that text means.
TEST_F(BeaListing, KeepsTheTextOfAnEngineThatReadsTheBytesOtherwiseAndListsWhatItDoesNotDecodeAsData)
{
    const Listed listed = listWith(sandbox, standIn([](std::uint32_t eip) -> std::pair<std::int32_t, std::string> {
        switch (eip & 3) {
        case 0: return {2, "mov dword ptr [eax] , ecx"};
        case 2: return {-1, "ignored"};
        default: return {1, "MOV DWORD PTR [EAX],ECX"};
        }
    }), {0x89, 0x08, 0xCC, 0xDD, 0xEE});
    EXPECT_FALSE(listed.stopped);
    EXPECT_EQ(listed.reports(), (std::vector<Report>{{0, 2, "mov dword ptr [eax] , ecx"},
                                                     {2, 1, "db 0CCh"},
                                                     {3, 1, "MOV DWORD PTR [EAX],ECX"},
                                                     // the last byte: a length of 2 would run past it
                                                     {4, 1, "db 0EEh"}}));
}

TEST_F(BeaListing, AResultOfZeroOrAFailedCallStopsTheListingWithWhereAndWhy)
{
    int calls = 0;
    const Listed ended = listWith(sandbox, standIn([&](std::uint32_t) -> std::pair<std::int32_t, std::string> {
        return {++calls == 1 ? 1 : 0, "nop"};
    }), {0x90, 0x90, 0x90});
    EXPECT_EQ(ended.stopped, "the engine ended the listing at byte 1 of 3");
    EXPECT_EQ(ended.lines.size(), 1u);
    const Listed none = listWith(sandbox, standIn([](std::uint32_t) -> std::pair<std::int32_t, std::string> {
        return {0, ""};
    }), {0x90});
    EXPECT_EQ(none.stopped, "the engine ended the listing at byte 0 of 1");
    EXPECT_TRUE(none.lines.empty());

    const Listed faulted = listWith(sandbox, 0x7FF00000, {0x90, 0x90});
    EXPECT_TRUE(faulted.lines.empty());
    EXPECT_EQ(faulted.stopped, std::string("the call at byte 0 ") + sandboxStatusText(SandboxStatus::BadAddress));

    // Nothing to list reports nothing; every listing gives its sandbox memory back.
    const std::uint64_t held = sandbox.allocatedBytes();
    EXPECT_EQ(listWith(sandbox, disasm, {}).lines.size(), 0u);
    EXPECT_EQ(listWith(sandbox, disasm, {0x90}).lines.size(), 1u);
    EXPECT_EQ(sandbox.allocatedBytes(), held);
}
