#include "assemble_command.h"

#include "assemble/builtin_assembler.h"
#include "assemble/masm_engine_driver.h"
#include "assemble/masm_source.h"
#include "platform/code_page.h"

#include <algorithm>
#include <optional>

namespace {

// Where line `line` (from 1, lines ending at LF as the engine counts them) starts in `text`.
std::optional<size_t> lineStart(std::string_view text, std::uint32_t line)
{
    size_t position = 0;
    for (std::uint32_t n = 1; n < line; ++n) {
        position = text.find('\n', position);
        if (position == std::string_view::npos)
            return std::nullopt;
        ++position;
    }
    return position;
}

// The editor's statements and where the lines prepared from each begin in the engine's source text.
struct PreparedSource {
    std::vector<std::string_view> statements;
    std::vector<size_t> starts;

    // The statement whose prepared lines hold `offset` of the source text; none before the first.
    std::optional<std::string_view> statementHolding(size_t offset) const
    {
        if (starts.empty() || offset < starts.front())
            return std::nullopt;
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        return statements[static_cast<size_t>(after - starts.begin()) - 1];
    }
};

PreparedSource prepareSource(std::string_view editorText, StatementFlavour flavour, SourceTexts& sources,
                             const ApiLookup& findApi)
{
    PreparedSource prepared{splitStatements(editorText), {}};
    prepareStatement(sources, {}, StatementFlavour::Masm, true, findApi);
    prepareStatement(sources, {}, StatementFlavour::Builtin, true, findApi);
    for (std::string_view statement : prepared.statements) {
        prepared.starts.push_back(sources.of(flavour).size());
        prepareStatement(sources, statement, flavour, false, findApi);
    }
    return prepared;
}

// The editor statement that the source file's line `line` came from; the file's own text of that
// line when it is not one of the prepared statements (the header or "end").
std::string statementAtLine(std::uint32_t line, const std::string& masmSource, const PreparedSource& prepared)
{
    const std::string file = composeMasmSourceFile(masmSource);
    const auto start = lineStart(file, line);
    if (!start)
        return {};
    if (*start >= masmSourceHeader.size() && *start - masmSourceHeader.size() < masmSource.size()) {
        if (const auto statement = prepared.statementHolding(*start - masmSourceHeader.size()))
            return std::string(*statement);
    }
    std::string text = file.substr(*start, file.find('\n', *start) - *start);
    if (text.ends_with('\r'))
        text.pop_back();
    return text;
}

} // namespace

AssembleOutcome assembleSource(std::string_view editorText, SourceTexts& sources, const ApiLookup& findApi,
                               const MasmEngineSetup& masm)
{
    const PreparedSource prepared = prepareSource(editorText, StatementFlavour::Masm, sources, findApi);
    const MasmRun run = runMasmEngine(sources.masmSource, masm.directory, masm.engineImage);
    AssembleOutcome outcome;
    switch (run.status) {
    case MasmRun::Status::Assembled:
        outcome.code = run.code;
        break;
    case MasmRun::Status::Rejected:
        outcome.status = AssembleOutcome::Status::Rejected;
        outcome.statement = statementAtLine(run.line, sources.masmSource, prepared);
        outcome.message = run.message;
        break;
    case MasmRun::Status::Failed:
        outcome.status = AssembleOutcome::Status::Failed;
        outcome.message = run.message;
        break;
    }
    return outcome;
}

AssembleOutcome assembleSource(std::string_view editorText, SourceTexts& sources, const ApiLookup& findApi,
                               BuiltinEngine& builtin)
{
    const PreparedSource prepared = prepareSource(editorText, StatementFlavour::Builtin, sources, findApi);
    const BuiltinRun run = runBuiltinAssembler(sources.builtinSource, builtin);
    AssembleOutcome outcome;
    outcome.engine = StatementFlavour::Builtin;
    switch (run.status) {
    case BuiltinRun::Status::Assembled:
        outcome.code = run.code;
        break;
    case BuiltinRun::Status::Rejected:
        outcome.status = AssembleOutcome::Status::Rejected;
        // The statement the user typed, also when preparing made it two lines.
        outcome.statement = prepared.statementHolding(run.statementStart).value_or(std::string_view());
        outcome.message = run.message;
        break;
    case BuiltinRun::Status::Failed:
        outcome.status = AssembleOutcome::Status::Failed;
        outcome.message = run.message;
        break;
    }
    return outcome;
}

std::string outcomeMessage(const AssembleOutcome& outcome)
{
    switch (outcome.status) {
    case AssembleOutcome::Status::Assembled:
        return {};
    case AssembleOutcome::Status::Rejected:
        return "错误语句：" + cp936ToUtf8(outcome.statement) + "\n" + cp936ToUtf8(outcome.message);
    case AssembleOutcome::Status::Failed:
        return (outcome.engine == StatementFlavour::Masm ? std::string("MASM引擎未能运行：") : std::string(kBuiltinEngineFailed))
               + outcome.message;
    }
    return {};
}
