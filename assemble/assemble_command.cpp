#include "assemble_command.h"

#include "assemble/builtin_assembler.h"
#include "assemble/masm_engine_driver.h"
#include "assemble/masm_source.h"
#include "platform/code_page.h"

#include <algorithm>
#include <optional>

namespace {

// What the user is told, before the reason, when an engine did not run.
constexpr std::string_view kMasmEngineFailed = "MASM引擎未能运行：";
constexpr std::string_view kBuiltinEngineFailed = "内置引擎未能运行：";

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

// The offset in `statement` of the line after its `count`-th LF; 0 when it has fewer (a statement
// that preparing made two lines, "call" by name, holds none).
size_t offsetAfterLineFeeds(std::string_view statement, std::ptrdiff_t count)
{
    size_t offset = 0;
    for (; count > 0; --count) {
        const size_t lineFeed = statement.find('\n', offset);
        if (lineFeed == std::string_view::npos)
            return 0;
        offset = lineFeed + 1;
    }
    return offset;
}

struct RejectedStatement {
    std::string text;
    std::optional<std::uint32_t> editorLine;
};

// The editor's statements and where the lines prepared from each begin in the engine's source text.
struct PreparedSource {
    std::string_view editorText;
    std::vector<std::string_view> statements;  // views into editorText
    std::vector<size_t> starts;

    // The statement whose prepared lines hold `offset` of the source text `source`, and the editor
    // line of that offset; none before the first statement. Preparing keeps a statement's LFs, and
    // each starts a line for the engines and the editor alike.
    std::optional<RejectedStatement> statementHolding(size_t offset, std::string_view source) const
    {
        if (starts.empty() || offset < starts.front() || offset > source.size())
            return std::nullopt;
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        const size_t index = static_cast<size_t>(after - starts.begin()) - 1;
        const std::string_view statement = statements[index];
        const std::string_view before = source.substr(starts[index], offset - starts[index]);
        const size_t inEditor = static_cast<size_t>(statement.data() - editorText.data())
                                + offsetAfterLineFeeds(statement, std::count(before.begin(), before.end(), '\n'));
        return RejectedStatement{std::string(statement), editorLineAt(editorText, inEditor)};
    }
};

PreparedSource prepareSource(std::string_view editorText, StatementFlavour flavour, SourceTexts& sources,
                             const ApiLookup& findApi)
{
    PreparedSource prepared{editorText, splitStatements(editorText), {}};
    prepareStatement(sources, {}, StatementFlavour::Masm, true, findApi);
    prepareStatement(sources, {}, StatementFlavour::Builtin, true, findApi);
    for (std::string_view statement : prepared.statements) {
        prepared.starts.push_back(sources.of(flavour).size());
        prepareStatement(sources, statement, flavour, false, findApi);
    }
    return prepared;
}

// The editor statement that the source file's line `line` came from, and its editor line; the
// file's own text of that line, and no editor line, when it is not one of the prepared statements
// (the header or "end").
RejectedStatement statementAtLine(std::uint32_t line, const std::string& masmSource, const PreparedSource& prepared)
{
    const std::string file = composeMasmSourceFile(masmSource);
    const auto start = lineStart(file, line);
    if (!start)
        return {};
    if (*start >= masmSourceHeader.size() && *start - masmSourceHeader.size() < masmSource.size()) {
        if (auto statement = prepared.statementHolding(*start - masmSourceHeader.size(), masmSource))
            return std::move(*statement);
    }
    std::string text = file.substr(*start, file.find('\n', *start) - *start);
    if (text.ends_with('\r'))
        text.pop_back();
    return {text, std::nullopt};
}

// What the outcome says of a rejected statement.
void setRejected(AssembleOutcome& outcome, RejectedStatement rejected, std::string message)
{
    outcome.status = AssembleOutcome::Status::Rejected;
    outcome.statement = std::move(rejected.text);
    outcome.line = rejected.editorLine;
    outcome.message = std::move(message);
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
        setRejected(outcome, statementAtLine(run.line, sources.masmSource, prepared), run.message);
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
    case BuiltinRun::Status::Rejected: {
        // The statement the user typed, also when preparing made it two lines.
        auto rejected = prepared.statementHolding(run.statementStart, sources.builtinSource);
        setRejected(outcome, rejected.value_or(RejectedStatement{}), run.message);
        break;
    }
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
        return std::string(outcome.engine == StatementFlavour::Masm ? kMasmEngineFailed : kBuiltinEngineFailed)
               + outcome.message;
    }
    return {};
}
