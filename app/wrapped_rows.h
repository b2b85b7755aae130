#pragma once
// Breaking a text into rows of a fixed number of character cells, the way the machine-code box
// shows it: a row ends after a line feed or when the next character would not fit.
#include <QString>

#include <vector>

// Cells a UTF-16 unit takes: 2 for East Asian wide characters and for the first half of a
// surrogate pair, 0 for the second half and for carriage returns, else 1.
int cellsOf(QChar unit);

// The index of the first character of every row; the first row starts at 0, also for an empty
// text. `columns` below 1 counts as 1.
std::vector<qsizetype> wrapRows(const QString& text, int columns);

// The rows of `text` from row `row` of `rowStarts` on, wrapped again; the rows before it are
// kept. A row's start depends on the text before it and on the character at it (a wide one wraps
// early), so after a change at a position the rows from the one before the position's row on
// are to be wrapped again.
void rewrapFrom(std::vector<qsizetype>& rowStarts, const QString& text, int columns, size_t row);

// The row that holds `position` (0 to the text's length).
qsizetype rowOf(const std::vector<qsizetype>& rowStarts, qsizetype position);
