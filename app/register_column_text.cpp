/*
 * Turns a run's outcome into what the register column shows. registerColumnLines fills one text
 * per listed line from the outcome's line records, then overwrites the line the run stopped on, or
 * the first line when the run never started, with a message. registerColumnTooltip builds an HTML
 * register table through table and row, with either one column of values or a before column and an
 * after column.
 */
#include "register_column_text.h"

namespace {

bool stoppedOnALine(const RunOutcome& outcome)
{
    // These three ends are the ones where outcome.line names the line the run stopped at; any
    // other end marks no line here.
    return outcome.end == RunEnd::Fault || outcome.end == RunEnd::Budget || outcome.end == RunEnd::SystemCall;
}

std::string escaped(const std::string& text)
{
    // Only the characters that HTML markup uses are replaced, so a message containing "<" shows as
    // text in the rich tooltip.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c;
        }
    }
    return out;
}

// A row of the registers' table: name, value before and, when there is one, after.
std::string row(const NamedValue& before, const NamedValue* after)
{
    std::string text = "<tr><td>" + before.name + "</td><td>" + before.value + "</td>";
    if (after) {
        // Bold marks a value whose text differs after the pass; a table with only a before column,
        // as at a stop, has nothing in bold.
        const bool changed = after->value != before.value;
        text += "<td>" + std::string(changed ? "<b>" : "") + after->value + (changed ? "</b>" : "") + "</td>";
    }
    return text + "</tr>";
}

std::string table(const RunRegisters& before, const RunRegisters* after)
{
    const std::vector<NamedValue> was = registerValues(before);
    const std::vector<NamedValue> is = after ? registerValues(*after) : std::vector<NamedValue>();
    std::string text = "<table cellspacing=\"0\" cellpadding=\"2\" style=\"font-family: monospace\">";
    text += after ? "<tr><td></td><td>之前</td><td>之后</td></tr>" : "";
    for (std::size_t i = 0; i < was.size(); ++i)
        text += row(was[i], after ? &is[i] : nullptr);
    return text + "</table>";
}

} // namespace

std::vector<ColumnLine> registerColumnLines(const std::vector<ListedLine>& listing, const RunOutcome& outcome)
{
    std::vector<ColumnLine> lines(listing.size());
    // The loop stops at the shorter of the listing and the run's line records, so lines past the
    // last record stay empty; rejected lines stay empty too.
    for (std::size_t i = 0; i < listing.size() && i < outcome.lines.size(); ++i)
        if (listing[i].kind != ListedLine::Kind::Rejected)
            lines[i].text = lineRunText(outcome.lines[i]);
    // The bounds check keeps a stop line beyond the listing from writing out of range; within
    // range, the reason replaces that line's change text.
    if (stoppedOnALine(outcome) && outcome.line && *outcome.line < lines.size())
        lines[*outcome.line] = {stopReason(outcome), true};
    // Only the first line carries the message; an empty listing shows nothing at all.
    if (outcome.end == RunEnd::NotRun && !lines.empty())
        lines.front() = {outcome.message, true};
    return lines;
}

std::string registerColumnTooltip(const RunOutcome& outcome, std::size_t line)
{
    // outcome.line is compared as an optional, so this matches only when a stop line is set and
    // equals `line`.
    if (stoppedOnALine(outcome) && outcome.line == line)
        return "<p>" + escaped(outcome.message) + "</p><p>停下时的寄存器：</p>" + table(outcome.registers, nullptr);
    // A line with zero runs was never reached, so it gets no tooltip.
    if (line >= outcome.lines.size() || outcome.lines[line].runs == 0)
        return {};
    const LineRun& run = outcome.lines[line];
    return "<p>运行了 " + std::to_string(run.runs) + " 次，最后一次前后的寄存器：</p>" + table(run.before, &run.after);
}
