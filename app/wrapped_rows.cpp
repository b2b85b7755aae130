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
    columns = std::max(columns, 1);
    std::vector<qsizetype> starts{0};
    starts.reserve(static_cast<size_t>(text.size() / columns) + 2);
    int column = 0;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = data[i];
        if (unit == u'\n') {
            starts.push_back(i + 1);
            column = 0;
            continue;
        }
        const int cells = cellsOf(unit);
        if (column > 0 && column + cells > columns) {
            starts.push_back(i);
            column = 0;
        }
        column += cells;
    }
    return starts;
}

qsizetype rowOf(const std::vector<qsizetype>& rowStarts, qsizetype position)
{
    auto next = std::upper_bound(rowStarts.begin(), rowStarts.end(), position);
    return std::max<qsizetype>(0, (next - rowStarts.begin()) - 1);
}
