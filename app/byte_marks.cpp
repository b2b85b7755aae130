#include "byte_marks.h"

namespace {

struct ByteSpan {
    TextSpan span;
    std::uint8_t value;
};

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(QChar c)
{
    return c <= u'9' ? c.unicode() - u'0' : (c.toLower().unicode() - u'a' + 10);
}

// Each item of a list in braces, in order, to `visit` until it answers false: each run of digits
// with its sign, or a 0x number. False when the visit stopped early.
template <typename Visit>
bool visitDecimalItems(const QString& text, Visit visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const bool sign = (text[i] == u'-' || text[i] == u'+') && i + 1 < text.size() && text[i + 1].isDigit();
        if (!sign && !text[i].isDigit()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        int value = 0;
        if (text[i] == u'0' && i + 2 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X')
            && isHexDigit(text[i + 2])) {
            for (i += 2; i < text.size() && isHexDigit(text[i]); ++i)
                value = (value * 16 + hexValue(text[i])) & 0xFF;
        } else {
            const bool negative = text[i] == u'-';
            if (sign)
                ++i;
            for (; i < text.size() && text[i].isDigit(); ++i)
                value = (value * 10 + text[i].digitValue()) & 0xFF;
            if (negative)
                value = (256 - value) & 0xFF;
        }
        if (!visit(ByteSpan{{start, i - start}, static_cast<std::uint8_t>(value)}))
            return false;
    }
    return true;
}

// The same for the hexadecimal items: "\x" or "0x" and one or two digits, else pairs of digits in
// a run (a lone digit is a byte).
template <typename Visit>
bool visitHexItems(const QString& text, Visit visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const bool prefixed = i + 2 < text.size() && (text[i] == u'\\' || text[i] == u'0')
                              && (text[i + 1] == u'x' || text[i + 1] == u'X') && isHexDigit(text[i + 2]);
        if (prefixed) {
            const qsizetype start = i;
            i += 2;
            int value = 0;
            for (int digits = 0; digits < 2 && i < text.size() && isHexDigit(text[i]); ++digits, ++i)
                value = value * 16 + hexValue(text[i]);
            if (!visit(ByteSpan{{start, i - start}, static_cast<std::uint8_t>(value)}))
                return false;
            continue;
        }
        if (!isHexDigit(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isHexDigit(text[end]))
            ++end;
        for (; i < end; i += 2) {
            const qsizetype length = std::min<qsizetype>(2, end - i);
            const int value = length == 2 ? hexValue(text[i]) * 16 + hexValue(text[i + 1]) : hexValue(text[i]);
            if (!visit(ByteSpan{{i, length}, static_cast<std::uint8_t>(value)}))
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<TextSpan> badByteSpans(const QString& text, const ByteList& read, const BadBytes& bad)
{
    if (bad.none() || read.empty())
        return {};
    // The items are compared with the bytes as they come, so a text in another form (a dump, whose
    // first item is an address) stops at once instead of being split into items to the end.
    std::vector<TextSpan> spans;
    size_t matched = 0;
    const auto mark = [&](const ByteSpan& item) {
        if (matched == read.size() || item.value != read[matched])
            return false;
        if (bad.test(item.value))
            spans.push_back(item.span);
        ++matched;
        return true;
    };
    const bool braces = text.trimmed().startsWith(u'{');
    const bool whole = braces ? visitDecimalItems(text, mark) : visitHexItems(text, mark);
    if (!whole || matched != read.size())
        return {};
    return spans;
}
