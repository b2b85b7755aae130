#include "assemble_command.h"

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

// The editor statement that the source file's line `line` came from; the file's own text of that
// line when it is not one of the prepared statements (the header or "end").
std::string statementAtLine(std::uint32_t line, const std::string& masmSource,
                            const std::vector<std::string_view>& statements, const std::vector<size_t>& starts)
{
    const std::string file = composeMasmSourceFile(masmSource);
    const auto start = lineStart(file, line);
    if (!start)
        return {};
    if (*start >= masmSourceHeader.size() && !starts.empty()) {
        const size_t inSource = *start - masmSourceHeader.size();
        if (inSource >= starts.front() && inSource < masmSource.size()) {
            const auto after = std::upper_bound(starts.begin(), starts.end(), inSource);
            return std::string(statements[static_cast<size_t>(after - starts.begin()) - 1]);
        }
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
    const std::vector<std::string_view> statements = splitStatements(editorText);
    prepareStatement(sources, {}, StatementFlavour::Masm, true, findApi);
    prepareStatement(sources, {}, StatementFlavour::Builtin, true, findApi);
    std::vector<size_t> starts; // where each statement's lines begin in masmSource
    for (std::string_view statement : statements) {
        starts.push_back(sources.masmSource.size());
        prepareStatement(sources, statement, StatementFlavour::Masm, false, findApi);
    }

    const MasmRun run = runMasmEngine(sources.masmSource, masm.directory, masm.engineImage);
    AssembleOutcome outcome;
    switch (run.status) {
    case MasmRun::Status::Assembled:
        outcome.code = run.code;
        break;
    case MasmRun::Status::Rejected:
        outcome.status = AssembleOutcome::Status::Rejected;
        outcome.statement = statementAtLine(run.line, sources.masmSource, statements, starts);
        outcome.message = run.message;
        break;
    case MasmRun::Status::Failed:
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
        return "MASM引擎未能运行：" + outcome.message;
    }
    return {};
}
