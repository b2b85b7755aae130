#pragma once
// What the column of registers beside the editor shows of a run of the statements: beside each
// line the registers and flags it changed the last time it ran and how often it ran, where the run
// stopped the reason, and on hover every register before and after.
#include "assemble/statement_listing.h"
#include "run/statement_run.h"

#include <string>
#include <vector>

struct ColumnLine {
    std::string text;     // UTF-8; empty for a rejected line and one the run did not reach
    bool stopped = false; // the run stopped on this line, and the text says why
};

// One entry per line of `listing`, as `outcome` (the run of `listing`) leaves them. A run that could
// not start says why on the first line.
std::vector<ColumnLine> registerColumnLines(const std::vector<ListedLine>& listing, const RunOutcome& outcome);

// What resting the mouse beside `line` shows, as rich text (UTF-8): how often it ran and every
// register and flag before and after its last pass, the changed ones in bold; where the run stopped,
// the whole message and the registers before the instruction it stopped at. Empty for a line the
// run did not reach.
std::string registerColumnTooltip(const RunOutcome& outcome, std::size_t line);
