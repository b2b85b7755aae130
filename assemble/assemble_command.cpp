#include "assemble_command.h"

#include "assemble/builtin_assembler.h"
#include "assemble/masm_engine_driver.h"
#include "assemble/masm_source.h"
#include "platform/code_page.h"
#include "x86/expression.h"
#include "x86/registers.h"
#include "x86/text_lines.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// What the user is told, before the reason, when an engine did not run.
constexpr std::string_view kMasmEngineFailed = "MASM引擎未能运行：";
constexpr std::string_view kBuiltinEngineFailed = "内置引擎未能运行：";

// Where line `line` (from 1, as the engine counts them) starts in `text`.
std::optional<size_t> lineStart(std::string_view text, std::uint32_t line)
{
    const size_t start = x86::lineStart(text.data(), text.size(), line > 0 ? line - 1 : 0);
    return start <= text.size() ? std::optional(start) : std::nullopt;
}

// The offset in `statement` of its line `line` (from 0); 0 when it has fewer (a statement that
// preparing made two lines, "call" by name, has one).
size_t offsetOfLine(std::string_view statement, size_t line)
{
    const size_t start = x86::lineStart(statement.data(), statement.size(), line);
    return start <= statement.size() ? start : 0;
}

struct RejectedStatement {
    std::string text;
    std::optional<std::uint32_t> editorLine;
    std::string_view prepared; // the line the engine read, when it is the statement's first
    bool lookedUpName = false; // the statement called a name that no system library exports
};

bool isNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '@' ||
           c == '?' || c == '$';
}

// A "call NAME" that preparing left as typed: the name was looked up and not found.
bool callsUnfoundName(std::string_view statement, std::string_view prepared)
{
    const auto operand = callOperand(statement);
    if (!operand || operand->empty() || !statement.ends_with(prepared) || !std::all_of(operand->begin(), operand->end(), isNameByte))
        return false;
    const char first = operand->front();
    return !(first >= '0' && first <= '9') &&
           x86::findRegister(operand->data(), static_cast<std::uint32_t>(operand->size())) == x86::Register::None;
}

// The editor's statements and where the lines prepared from each begin in the engine's source text.
struct PreparedSource {
    std::string_view editorText;
    std::vector<std::string_view> statements;  // views into editorText
    std::vector<size_t> starts;

    // The statement whose prepared lines hold `offset` of the source text `source`, and the editor
    // line of that offset; none before the first statement. Preparing keeps a statement's lone CRs
    // and LFs, and each starts a line for the engines and the editor alike.
    std::optional<RejectedStatement> statementHolding(size_t offset, std::string_view source) const
    {
        if (starts.empty() || offset < starts.front() || offset > source.size())
            return std::nullopt;
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        const size_t index = static_cast<size_t>(after - starts.begin()) - 1;
        const std::string_view statement = statements[index];
        const std::string_view before = source.substr(starts[index], offset - starts[index]);
        const size_t inEditor = static_cast<size_t>(statement.data() - editorText.data())
                                + offsetOfLine(statement, x86::linesBefore(before.data(), before.size(), before.size()));
        RejectedStatement rejected{std::string(statement), editorLineAt(editorText, inEditor), {}, false};
        if (offset == starts[index]) {
            std::string_view prepared = source.substr(offset);
            prepared = prepared.substr(0, x86::lineEnd(prepared.data(), prepared.size(), 0));
            rejected.prepared = prepared;
            rejected.lookedUpName = callsUnfoundName(statement, prepared);
        }
        return rejected;
    }
};

PreparedSource prepareSource(std::string_view editorText, StatementFlavour flavour, SourceTexts& sources,
                             const ApiLookup& findApi)
{
    PreparedSource prepared{editorText, splitStatements(editorText), {}};
    prepareStatement(sources, {}, StatementFlavour::Masm, true, findApi);
    prepareStatement(sources, {}, StatementFlavour::Builtin, true, findApi);
    // The source takes the statements and their line breaks, and grows only for a "call" made
    // two lines: grown from nothing, a large one would be copied at every doubling.
    prepared.starts.reserve(prepared.statements.size());
    sources.of(flavour).reserve(editorText.size() + 2 * prepared.statements.size() + 2);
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
    std::string text = file.substr(*start, x86::lineEnd(file.data(), file.size(), *start) - *start);
    RejectedStatement statement;
    statement.text = std::move(text);
    return statement;
}

// The engine's message without the column it names, and that column (from 1, a byte of the line
// the engine read): "column N: text" from the built-in engine, "error Annnn: text (column N)" from
// the MASM engine.
std::pair<std::string, std::optional<std::uint32_t>> splitColumn(std::string_view message)
{
    const auto number = [](std::string_view digits) -> std::optional<std::uint32_t> {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || value == 0)
            return std::nullopt;
        return value;
    };
    constexpr std::string_view kLead = "column ";
    constexpr std::string_view kTrail = " (column ";
    if (const size_t colon = message.find(": "); message.starts_with(kLead) && colon != std::string_view::npos) {
        if (const auto column = number(message.substr(kLead.size(), colon - kLead.size())))
            return {std::string(message.substr(colon + 2)), column};
    }
    if (const size_t open = message.rfind(kTrail); open != std::string_view::npos && message.ends_with(')')) {
        const size_t digits = open + kTrail.size();
        if (const auto column = number(message.substr(digits, message.size() - 1 - digits)))
            return {std::string(message.substr(0, open)), column};
    }
    return {std::string(message), std::nullopt};
}

// The bytes of the code page 936 character at `i`: two for a lead byte with a byte after it.
std::size_t characterBytes(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
}

// Byte `column` (from 1) of `prepared`, the statement less its leading blanks, as a column of the
// statement in characters.
std::optional<std::uint32_t> editorColumn(std::string_view statement, std::string_view prepared, std::uint32_t column)
{
    if (prepared.empty() || !statement.ends_with(prepared))
        return std::nullopt;
    const size_t end = std::min(statement.size(), statement.size() - prepared.size() + column - 1);
    std::uint32_t characters = 1;
    for (size_t i = 0; i < end; ++characters)
        i += characterBytes(statement, i);
    return characters;
}

// What the outcome says of a rejected statement.
void setRejected(AssembleOutcome& outcome, RejectedStatement rejected, std::string_view message)
{
    auto [reason, column] = splitColumn(message);
    outcome.status = AssembleOutcome::Status::Rejected;
    if (column)
        outcome.column = editorColumn(rejected.text, rejected.prepared, *column);
    if (rejected.lookedUpName)
        outcome.unfoundFunction = std::string(*callOperand(rejected.text));
    outcome.statement = std::move(rejected.text);
    outcome.line = rejected.editorLine;
    outcome.message = std::move(reason);
}

// A text of the user's (code page 936) as a message names it, in UTF-8: whole when it is short,
// else its first 200 characters and its length, so that a rejected line of megabytes does not
// make a message of megabytes.
std::string namedInMessage(std::string_view text)
{
    constexpr std::size_t kShownCharacters = 200;
    std::size_t end = 0;
    std::size_t characters = 0;
    for (; end < text.size() && characters < kShownCharacters; ++characters)
        end += characterBytes(text, end);
    if (end == text.size())
        return cp936ToUtf8(text);
    for (std::size_t i = end; i < text.size(); ++characters)
        i += characterBytes(text, i);
    return cp936ToUtf8(text.substr(0, end)) + "…（共 " + std::to_string(characters) + " 个字符）";
}

// The engine's reason as the user reads it: what the codec says of labels in the built-in engine
// and of 64-bit registers, in the window's language; any other reason as the engine gave it.
std::string reasonText(std::string_view reason)
{
    if (reason.find(x86::kNoLabelsMessage) != std::string_view::npos)
        return "内置引擎逐条汇编语句，不认识标号和名字：用到标号的源文本请勾选“使用MASM引擎”";
    if (reason.find(x86::k64BitRegisterMessage) != std::string_view::npos)
        return "32 位代码中没有 64 位寄存器（RAX、R8 等）：请用 32 位寄存器（EAX 等）";
    return namedInMessage(reason);
}

std::string unfoundFunctionText(const AssembleOutcome& outcome)
{
    std::string text = "在系统库中按名字查找了函数“" + namedInMessage(outcome.unfoundFunction) + "”，没有找到。";
    if (!outcome.searchedFolders.empty()) {
        text += "\n查找过的文件夹：";
        for (const std::filesystem::path& folder : outcome.searchedFolders)
            text += "\n  " + folder.string();
        if (outcome.searchedFolders.size() < 2)
            text += "\n（没有 Wine 的 32 位库文件夹，如 /usr/lib/i386-linux-gnu/wine/i386-windows）";
    }
    text += "\n要按名字调用 Windows 函数，请安装 Wine 的 32 位库：\n"
            "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install libwine:i386\n"
            "或把 Windows 的系统库（kernel32.dll、user32.dll 等）复制到第一个文件夹（见 README）。";
    return text;
}

} // namespace

AssembleOutcome assembleSource(std::string_view editorText, SourceTexts& sources, const ApiLookup& findApi,
                               const MasmEngineSetup& masm, const Progress& progress, const x86::CodeOrigin& origin)
{
    const PreparedSource prepared = prepareSource(editorText, StatementFlavour::Masm, sources, findApi);
    KeepRunning keepRunning;
    if (progress)
        keepRunning = [&] { return progress(kDoneUnknown, prepared.statements.size()); };
    MasmRun run = runMasmEngine(sources.masmSource, masm.engineImage, keepRunning,
                                static_cast<std::uint32_t>(origin.address));
    AssembleOutcome outcome;
    switch (run.status) {
    case MasmRun::Status::Assembled:
        outcome.code = std::move(run.code);
        break;
    case MasmRun::Status::Rejected:
        setRejected(outcome, statementAtLine(run.line, sources.masmSource, prepared), run.message);
        break;
    case MasmRun::Status::Failed:
        outcome.status = AssembleOutcome::Status::Failed;
        outcome.message = run.message;
        break;
    case MasmRun::Status::Cancelled:
        outcome.status = AssembleOutcome::Status::Cancelled;
        break;
    }
    return outcome;
}

AssembleOutcome assembleSource(std::string_view editorText, SourceTexts& sources, const ApiLookup& findApi,
                               BuiltinEngine& builtin, const Progress& progress, const x86::CodeOrigin& origin)
{
    const PreparedSource prepared = prepareSource(editorText, StatementFlavour::Builtin, sources, findApi);
    BuiltinRun run = runBuiltinAssembler(sources.builtinSource, builtin, progress, static_cast<std::uint32_t>(origin.address));
    AssembleOutcome outcome;
    outcome.engine = StatementFlavour::Builtin;
    switch (run.status) {
    case BuiltinRun::Status::Assembled:
        outcome.code = std::move(run.code);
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
    case BuiltinRun::Status::Cancelled:
        outcome.status = AssembleOutcome::Status::Cancelled;
        break;
    }
    return outcome;
}

std::string outcomeMessage(const AssembleOutcome& outcome)
{
    switch (outcome.status) {
    case AssembleOutcome::Status::Assembled:
    case AssembleOutcome::Status::Cancelled:
        return {};
    case AssembleOutcome::Status::Rejected: {
        std::string place;
        if (outcome.line)
            place = "第 " + std::to_string(*outcome.line + 1) + " 行" +
                    (outcome.column ? "第 " + std::to_string(*outcome.column) + " 列" : std::string()) + "，";
        return place + "错误语句：" + namedInMessage(outcome.statement) + "\n" +
               (outcome.unfoundFunction.empty() ? reasonText(outcome.message) : unfoundFunctionText(outcome));
    }
    case AssembleOutcome::Status::Failed:
        return std::string(outcome.engine == StatementFlavour::Masm ? kMasmEngineFailed : kBuiltinEngineFailed)
               + outcome.message;
    }
    return {};
}
