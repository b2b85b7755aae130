#include "builtin_assembler.h"

#include "assemble/statement_preparation.h"
#include "engines/builtin/builtin_engine_records.h"
#include "x86/decoder.h"
#include "x86/statement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The buffers of one Assemble call: the engine writes a statement's code at the start of the
// output buffer and its reason for a rejection into the error buffer.
constexpr std::uint32_t kOutputBufferSize = sizeof(BuiltinAssembleOutput);
constexpr std::uint32_t kErrorBufferSize = sizeof(BuiltinAssembleError);
// The most code bytes taken from one statement.
constexpr std::uint32_t kLongestCode = sizeof(BuiltinAssembleOutput::code);

struct ShortMovFixup {
    const char* pattern;
    const char* replacement;
};

// MOV of an immediate into EAX, ECX, EDX, EBX, ESP, EBP, ESI and EDI, ModRM form and short form.
constexpr ShortMovFixup shortMovFixups[] = {
    {"C7 C0", "B8"}, {"C7 C1", "B9"}, {"C7 C2", "BA"}, {"C7 C3", "BB"},
    {"C7 C4", "BC"}, {"C7 C5", "BD"}, {"C7 C6", "BE"}, {"C7 C7", "BF"},
};

using FixupBytes = std::pair<ByteList, ByteList>;

const std::vector<FixupBytes>& shortMovFixupBytes()
{
    static const std::vector<FixupBytes> rows = [] {
        std::vector<FixupBytes> read;
        for (const ShortMovFixup& row : shortMovFixups)
            read.emplace_back(parseByteListText(row.pattern).bytes, parseByteListText(row.replacement).bytes);
        return read;
    }();
    return rows;
}

bool isDataStatement(std::string_view statement, std::uint32_t address)
{
    x86::ParsedStatement parsed;
    const x86::ParseResult result =
        x86::parseStatement({statement.data(), static_cast<std::uint32_t>(statement.size())}, address,
                            x86::kBuiltinDialect, {}, parsed);
    return result.ok && parsed.dataBytes;
}

BuiltinRun failed(std::string message)
{
    BuiltinRun run;
    run.status = BuiltinRun::Status::Failed;
    run.message = std::move(message);
    return run;
}

} // namespace

void applyShortMovFixups(ByteList& code, std::string_view statement, std::uint32_t address)
{
    if (isDataStatement(statement, address))
        return;
    ByteList fixed;
    fixed.reserve(code.size());
    size_t at = 0;
    while (at < code.size()) {
        x86::Instruction insn;
        x86::decode(code.data() + at, static_cast<std::uint32_t>(code.size() - at), address, insn);
        const size_t length = insn.length;
        const auto starts = [&](const ByteList& pattern) {
            return at + pattern.size() <= code.size() && std::equal(pattern.begin(), pattern.end(), code.begin() + at);
        };
        const auto row = std::find_if(shortMovFixupBytes().begin(), shortMovFixupBytes().end(),
                                      [&](const FixupBytes& fixup) { return starts(fixup.first); });
        size_t copied = at;
        if (row != shortMovFixupBytes().end()) {
            fixed.insert(fixed.end(), row->second.begin(), row->second.end());
            copied += row->first.size();
        }
        fixed.insert(fixed.end(), code.begin() + copied, code.begin() + at + length);
        at += length;
    }
    code = std::move(fixed);
}

BuiltinRun runBuiltinAssembler(std::string_view source, BuiltinEngine& engine, const Progress& progress,
                               std::uint32_t startAddress)
{
    const std::vector<std::string_view> statements = splitStatements(source);
    size_t longest = 0;
    for (const std::string_view statement : statements)
        longest = std::max(longest, statement.size());
    if (longest >= Sandbox32::kMemoryLimit)
        return failed("a statement is too long for the engine's memory");

    // The output buffer, the error buffer (zero-filled once for the whole run, as the engine
    // expects) and the statement's zero-terminated text, in one block.
    Sandbox32& sandbox = engine.sandbox();
    // One call per statement, and the engine's mapping.
    sandbox.beginCommand(statements.size() + 1);
    const SandboxBlock block(sandbox, kOutputBufferSize + kErrorBufferSize + static_cast<std::uint32_t>(longest) + 1);
    if (block.address() == 0)
        return failed("the engine's memory has no room for the statements");
    const std::uint32_t output = block.address();
    const std::uint32_t error = output + kOutputBufferSize;
    const std::uint32_t text = error + kErrorBufferSize;
    static constexpr std::array<std::uint8_t, kOutputBufferSize> kZeros{};

    BuiltinRun run;
    run.status = BuiltinRun::Status::Assembled;
    std::string zeroTerminated;
    for (size_t done = 0; done < statements.size(); ++done) {
        if (progress && !progress(done, statements.size())) {
            run.status = BuiltinRun::Status::Cancelled;
            run.code.clear();
            return run;
        }
        const std::string_view statement = statements[done];
        const auto address = startAddress + static_cast<std::uint32_t>(run.code.size());
        zeroTerminated.assign(statement);
        zeroTerminated.push_back('\0');
        sandbox.write(output, kZeros);
        sandbox.write(text, {reinterpret_cast<const std::uint8_t*>(zeroTerminated.data()), zeroTerminated.size()});
        const EngineCall call = engine.call(BuiltinExport::Assemble, {text, address, output, kBuiltinAssembleFormOption,
                                                                      kBuiltinAssembleConstantOption, error});
        if (!call.ok())
            return failed(call.failure);
        const auto length = static_cast<std::int32_t>(call.value);
        if (length < 0) {
            std::array<std::uint8_t, kErrorBufferSize> reason{};
            sandbox.read(error + offsetof(BuiltinAssembleError, reason), reason);
            run.status = BuiltinRun::Status::Rejected;
            run.code.clear();
            run.statementStart = static_cast<size_t>(statement.data() - source.data());
            run.message.assign(reason.begin(), std::find(reason.begin(), reason.end(), 0));
            return run;
        }
        ByteList code(std::min<std::uint32_t>(static_cast<std::uint32_t>(length), kLongestCode));
        sandbox.read(output + offsetof(BuiltinAssembleOutput, code), code);
        applyShortMovFixups(code, statement, address);
        run.code.insert(run.code.end(), code.begin(), code.end());
    }
    return run;
}
