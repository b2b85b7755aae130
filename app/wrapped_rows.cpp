/*
 * Counts the cells each UTF-16 unit takes and breaks a text into rows of a fixed cell width, given
 * as each row's start index. rewrapFrom keeps the rows before a given one and rebuilds the rest,
 * and wrapRows runs it from row 0. rowOf finds a position's row by binary search over the starts.
 */
#include "wrapped_rows.h"

#include <algorithm>

int cellsOf(QChar unit)
{
    const char16_t c = unit.unicode();
    if (c < 0x1100)
        return c == u'\r' ? 0 : 1;
    if (QChar::isLowSurrogate(c))
        return 0;
    if (QChar::isHighSurrogate(c))
        return 2;
    const bool wide = (c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

std::vector<qsizetype> wrapRows(const QString& text, int columns)
{
    std::vector<qsizetype> starts{0};
    rewrapFrom(starts, text, columns, 0);
    return starts;
}

void rewrapFrom(std::vector<qsizetype>& starts, const QString& text, int columns, size_t row)
{
    columns = std::max(columns, 1);
    // The row is clamped to the last kept start and later starts are dropped; resuming there at
    // column 0 holds because each kept start begins a row.
    row = std::min(row, starts.size() - 1);
    starts.resize(row + 1);
    starts.reserve(static_cast<size_t>(text.size() / columns) + 2);
    const auto narrow = [](QChar unit) { return unit.unicode() < 0x1100 && unit != u'\r' && unit != u'\n'; };
    int column = 0;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype i = std::min(starts.back(), size);
    while (i < size) {
        if (column == 0) {
            // A row of narrow characters, as byte lists are, filled at once: a long list wraps
            // again at every key typed into it.
            const qsizetype end = std::min(size, i + columns);
            qsizetype j = i;
            while (j < end && narrow(data[j]))
                ++j;
            // With 4 columns and "abcdef", units 0 to 3 are narrow, so a row starts at 4 at once.
            // A following line feed, CR or second surrogate half skips this, so a line feed ends
            // the full row without an empty one.
            if (j == i + columns && end < size && data[end] != u'\n' && cellsOf(data[end]) > 0) {
                starts.push_back(end);
                i = end;
                continue;
            }
        }
        const QChar unit = data[i];
        if (unit == u'\n') {
            starts.push_back(i + 1);
            column = 0;
            ++i;
            continue;
        }
        const int cells = cellsOf(unit);
        // The check on column > 0 lets a character wider than the row still take a row of its own
        // instead of wrapping forever.
        if (column > 0 && column + cells > columns) {
            starts.push_back(i);
            column = 0;
            continue; // the character starts the next row
        }
        column += cells;
        ++i;
    }
}

qsizetype rowOf(const std::vector<qsizetype>& rowStarts, qsizetype position)
{
    auto next = std::upper_bound(rowStarts.begin(), rowStarts.end(), position);
    return std::max<qsizetype>(0, (next - rowStarts.begin()) - 1);
}
