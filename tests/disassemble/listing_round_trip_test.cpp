// Real code listed by the built-in engine and assembled back by it: every line assembles to the
// same length, with the same bytes or bytes that decode to the same instruction.
#include "assemble/builtin_assembler.h"
#include "disassemble/builtin_listing.h"
#include "mingw_corpus.h"
#include "resources/builtin_engine_image.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/listing.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr std::size_t kCodeBytes = 64 * 1024;

std::vector<std::string_view> linesOf(std::string_view listing)
{
    std::vector<std::string_view> lines;
    for (size_t end; (end = listing.find("\r\n")) != std::string_view::npos; listing.remove_prefix(end + 2))
        lines.push_back(listing.substr(0, end));
    return lines;
}

} // namespace

TEST(ListingRoundTrip, RealCodeAssemblesBackToItsBytes)
{
    ByteList code;
    for (const CodeSection& section : loadMingwCorpus(kCodeBytes))
        code.insert(code.end(), section.bytes.begin(), section.bytes.end());
    ASSERT_FALSE(code.empty()) << "no mingw-w64 i686 libraries on this machine";
    code.resize(std::min(code.size(), kCodeBytes));

    Sandbox32 sandbox;
    MemoryModule module(sandbox);
    BuiltinEngine engine(module, sandbox, builtinEngineImage());
    const Listing listing = builtinDisassemblyListing(code, engine);
    ASSERT_TRUE(listing.ok()) << listing.failure;

    // Line by line at the position each was listed from, with the engine's codec built natively,
    // so that one line of another length does not move the lines after it.
    const std::vector<std::string_view> lines = linesOf(listing.text);
    size_t position = 0, sameLength = 0, sameBytes = 0, shown = 0;
    const auto textOf = [](const x86::Instruction& insn) {
        char text[x86::kMaxInstructionText];
        return std::string(text, x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text));
    };
    for (const std::string_view line : lines) {
        x86::Instruction listed;
        x86::decode(code.data() + position, static_cast<std::uint32_t>(code.size() - position),
                    static_cast<std::uint32_t>(position), listed);
        const auto at = static_cast<std::uint32_t>(position);
        position += listed.length;
        const x86::AssembleResult back = x86::assembleStatement({line.data(), static_cast<std::uint32_t>(line.size())},
                                                                at, x86::kBuiltinDialect, {});
        const ByteList original(listed.bytes, listed.bytes + listed.length);
        const ByteList assembled(back.encoding.bytes, back.encoding.bytes + (back.ok ? back.encoding.length : 0));
        sameLength += back.ok && assembled.size() == original.size();
        sameBytes += assembled == original;
        x86::Instruction again;
        x86::decode(assembled.data(), static_cast<std::uint32_t>(assembled.size()), at, again);
        const bool sameInstruction = assembled == original || textOf(again) == textOf(listed);
        if ((assembled.size() != original.size() || !sameInstruction) && shown++ < 20)
            ADD_FAILURE() << line << ": listed from " << formatHexByteList(original) << ", assembled to "
                          << (back.ok ? formatHexByteList(assembled) : "an error: " + std::string(back.error.message));
    }
    std::cout << lines.size() << " lines of " << code.size() << " bytes of real code: " << sameLength
              << " assemble back to the same length, " << sameBytes << " to the same bytes\n";
    EXPECT_EQ(position, code.size());
    EXPECT_EQ(shown, 0u);
    // Pinned: every line reads back to its very bytes.
    EXPECT_EQ(lines.size(), 19968u);
    EXPECT_EQ(sameLength, lines.size());
    EXPECT_EQ(sameBytes, lines.size());

    // The whole listing through the program's own path.
    const BuiltinRun run = runBuiltinAssembler("\r\n" + listing.text, engine);
    EXPECT_EQ(run.status, BuiltinRun::Status::Assembled) << run.message;
    std::cout << "the whole listing assembles to " << run.code.size() << " bytes, "
              << (run.code == code ? "the same as listed" : "not the bytes listed") << "\n";
    EXPECT_TRUE(run.code == code);
}
