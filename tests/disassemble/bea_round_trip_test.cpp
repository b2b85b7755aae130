// Real code listed by the second disassembler and assembled back through the MASM engine gives
// back the very bytes: every line the engine takes becomes the instruction it was listed from.
// Lines it would reject (where "dword ptr ", which the listing deletes, alone gave the operand
// size) would go back in as their data bytes, so that the rest can be checked in place.
#include "disassemble/bea_listing.h"

#include "loader/memory_module.h"
#include "mingw_corpus.h"
#include "resources/bea_engine_image.h"
#include "tests/engines/engine_run.h"
#include "x86/assembler.h"
#include "x86/decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

namespace {

constexpr std::size_t kCodeSize = 32 << 10;

struct Line {
    std::string text;
    ByteList bytes;
};

std::string dataStatement(const ByteList& bytes)
{
    std::string text = "db ";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "%s0%02Xh", i == 0 ? "" : ", ", bytes[i]);
        text += byte;
    }
    return text;
}

// The line of the source file that holds the first statement.
unsigned firstStatementLine()
{
    const std::string source = programSource("FIRST");
    return 1 + static_cast<unsigned>(std::count(source.begin(), source.begin() + source.find("FIRST"), '\n'));
}

} // namespace

TEST(BeaRoundTrip, RealCodeListedAndAssembledBackThroughEitherEngineKeepsItsLayout)
{
    ByteList code;
    for (const CodeSection& section : loadMingwCorpus(kCodeSize))
        code.insert(code.end(), section.bytes.begin(), section.bytes.end());
    ASSERT_GE(code.size(), kCodeSize) << "needs mingw-w64's i686 libraries";
    code.resize(kCodeSize);

    Sandbox32 sandbox;
    MemoryModule engine(sandbox);
    ASSERT_TRUE(engine.load(beaEngineImage()));
    BeaListingTexts texts;
    std::vector<Line> lines;
    std::size_t listed = 0;
    const auto stopped = beaEngineListing(sandbox, engine.findExport("_Disasm@4"), code, [&](const BeaListedLine& l) {
        std::string line = appendListingLine(texts, l);
        line.resize(line.size() - 2);
        lines.push_back({line, ByteList(code.begin() + listed, code.begin() + listed + l.length)});
        listed += l.length;
    });
    ASSERT_FALSE(stopped) << *stopped;

    std::set<std::size_t> rejected;
    EngineRun run;
    for (;;) {
        std::string statements;
        for (std::size_t i = 0; i < lines.size(); ++i)
            statements += (rejected.contains(i) ? dataStatement(lines[i].bytes) : lines[i].text) + "\r\n";
        run = runEngine(programSource(statements));
        if (run.exitStatus == 0)
            break;
        const std::size_t before = rejected.size();
        std::istringstream output(run.output);
        for (std::string diagnostic; std::getline(output, diagnostic);) {
            unsigned line = 0;
            if (std::sscanf(diagnostic.c_str(), "test.asm(%u)", &line) == 1 && line >= firstStatementLine())
                rejected.insert(line - firstStatementLine());
        }
        ASSERT_GT(rejected.size(), before) << run.output;
    }
    ASSERT_TRUE(run.object);
    const ByteList back = codeOf(*run.object);
    ASSERT_EQ(back.size(), code.size());

    std::size_t offset = 0;
    std::size_t sameBytes = 0;
    for (const Line& line : lines) {
        x86::Instruction insn;
        x86::decode(back.data() + offset, static_cast<std::uint32_t>(back.size() - offset), offset, insn);
        ASSERT_EQ(insn.length, line.bytes.size()) << line.text << " at " << offset;
        sameBytes += std::equal(line.bytes.begin(), line.bytes.end(), back.begin() + offset);
        offset += line.bytes.size();
    }
    std::printf("%zu lines: %zu rejected, every other one in place, %zu with the very same bytes\n", lines.size(),
                rejected.size(), sameBytes);
    // Pinned: a change to what the engine takes or the bytes it writes changes these here.
    EXPECT_EQ(lines.size(), 9797u);
    EXPECT_EQ(rejected.size(), 0u);
    EXPECT_EQ(sameBytes, lines.size());
    EXPECT_TRUE(back == code);

    // The same listing through the built-in engine's dialect, line by line at its offset.
    offset = 0;
    std::size_t builtinSameLength = 0, builtinSameBytes = 0;
    for (const Line& line : lines) {
        const x86::AssembleResult r = x86::assembleStatement(
            {line.text.data(), static_cast<std::uint32_t>(line.text.size())}, static_cast<std::uint32_t>(offset),
            x86::kBuiltinDialect, {});
        const bool sameLength = r.ok && r.encoding.length == line.bytes.size();
        builtinSameLength += sameLength;
        builtinSameBytes += sameLength && std::equal(line.bytes.begin(), line.bytes.end(), r.encoding.bytes);
        EXPECT_TRUE(sameLength) << line.text << " at " << offset << ": " << (r.ok ? "another length" : r.error.message);
        offset += line.bytes.size();
    }
    std::printf("built-in engine: %zu of %zu lines the same length, %zu (%.2f%%) the very same bytes\n",
                builtinSameLength, lines.size(), builtinSameBytes,
                100.0 * static_cast<double>(builtinSameBytes) / static_cast<double>(lines.size()));
    EXPECT_EQ(builtinSameBytes, lines.size());
}
