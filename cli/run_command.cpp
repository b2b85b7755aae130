/*
 * Runs the run command. It lists the editor text with the MASM or builtin engine (MASM by
 * default), runs the listed lines from --address through runStatements, and prints each line's
 * listing columns followed by what the run made of it, or a rejected line's reason, then the final
 * registers. Everything is printed before the exit status is chosen. A run that ended other than
 * at the text's end or a return fails with its message, and so does a run that went on past a
 * rejected line.
 */
#include "run_command.h"

#include "assemble/program_assembler.h"
#include "cli/listing_command.h"
#include "platform/code_page.h"
#include "run/statement_run.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <utility>

namespace {

const OptionRule kOptions[] = {
    {"--engine", OptionRule::Kind::Choice, {"masm", "builtin"}},
    {"--address", OptionRule::Kind::Value, {}},
    {"--skip-calls", OptionRule::Kind::Switch, {}},
};

int runRun(const Arguments& arguments)
{
    // A bad --address is a usage error, whereas an unread file is a rejection.
    const auto address = startAddress(arguments);
    if (!address)
        return kExitUsage;
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    // CR LF line ends give listEditorText and editorLines the same lines, so listed[i] and
    // texts[i] describe one line.
    const std::string editorText = withCrLf(pastedText(std::move(*input)));
    const StatementFlavour engine =
        arguments.value("--engine", kOptions) == "builtin" ? StatementFlavour::Builtin : StatementFlavour::Masm;
    const std::vector<ListedLine> listed = listEditorText(editorText, engine);
    const std::vector<std::string_view> texts = editorLines(editorText);
    // --skip-calls turns a system function call, interrupt or system call from a stop into a skip.
    const RunOutcome outcome = runStatements(listed, texts, *address, {},
                                             arguments.has("--skip-calls") ? SystemCalls::Skip : SystemCalls::Stop);
    for (size_t i = 0; i < listed.size() && i < texts.size(); ++i) {
        // listingColumns returns code page 936 text, so it is converted before the tab;
        // lineRunText's result is appended without conversion.
        std::string out = cp936ToUtf8(listingColumns(listed[i], texts[i])) + '\t';
        out += listed[i].kind == ListedLine::Kind::Rejected ? cp936ToUtf8(listed[i].reason)
                                                            : lineRunText(outcome.lines[i]);
        std::cout << out << '\n';
    }
    std::cout << registersText(outcome.registers) << '\n';
    // Flushed so the whole listing is out before any rejection message follows on standard error.
    std::cout.flush();
    // End and Returned are the only endings that can succeed; any other fails with the run's own
    // message.
    if (outcome.end != RunEnd::End && outcome.end != RunEnd::Returned)
        return reject(outcome.message);
    // The run went on without a rejected line: it is not the run of the text as written.
    const auto rejected = std::find_if(listed.begin(), listed.end(),
                                       [](const ListedLine& line) { return line.kind == ListedLine::Kind::Rejected; });
    if (rejected != listed.end())
        return reject("第 " + std::to_string(rejected - listed.begin() + 1) + " 行无法汇编，运行时跳过了它");
    return kExitDone;
}

} // namespace

const CliCommand& runCommand()
{
    static const CliCommand command{
        "run", "run [--engine masm|builtin] [--address HEX] [--skip-calls] [FILE]",
        "runs the statements on a 32-bit CPU of their own: the code at HEX (0 without --address),\n"
        "a stack, zeroed registers. Prints OFFSET<TAB>BYTES<TAB>TEXT<TAB>CHANGES for every line:\n"
        "the registers and flags the line changed the last time it ran and, after \"×\", how often it\n"
        "ran; a rejected line's reason in place of its changes, as the listing of asm. Then the final\n"
        "registers. Offsets and branch targets count from the first byte, as the editor's margin\n"
        "shows them. The run ends at the end of the text or at a ret to its start (exit status 0), or\n"
        "stops at a fault, at a call of a system function, an interrupt or a system call (not run),\n"
        "or after 10,000,000 instructions or 2 seconds: the line and why on standard error (exit\n"
        "status 1). With --skip-calls a call of a system function, an interrupt or a system call\n"
        "is not run either, but the run goes on after it with EAX=0 (a called function's return\n"
        "address is taken off the stack, its arguments stay there). A rejected line is left out of\n"
        "the run and named on standard error (exit status 1).\n",
        {std::begin(kOptions), std::end(kOptions)}, runRun};
    return command;
}
