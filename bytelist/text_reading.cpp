#include "text_reading.h"

namespace text_reading {

namespace {

constexpr std::string_view kOddDigits = "十六进制数字应两位一组，这一串的位数是奇数";
constexpr std::string_view kEscapeDigits = "“0x”或“\\x”之后应是一到两位十六进制数字";
constexpr std::string_view kEmptyItem = "逗号之前缺少数字";
constexpr std::string_view kNotDecimal = "这里应是十进制数或“0x”数字";
constexpr std::string_view kCommaOrClose = "这里应是逗号或“";
constexpr std::string_view kMissingClose = "缺少结尾的“";

std::string closing(std::string_view reason, char close)
{
    return std::string(reason) + close + "”";
}

// A run of hexadecimal digits: pairs, or a single digit as one byte ("A" is 0A). An odd run of
// more digits adds nothing, since which digit lacks its partner cannot be told.
bool readHexRun(Cursor& cursor, Reading& reading)
{
    Cursor counter = cursor;
    size_t digits = 0;
    for (; hexDigitValue(counter.peek()) >= 0; counter.advance())
        ++digits;
    if (digits > 1 && digits % 2 != 0)
        return reading.fail(cursor.offset(), std::string(kOddDigits));
    if (digits == 1) {
        reading.add(static_cast<unsigned>(hexDigitValue(cursor.peek())));
        cursor.advance();
        return true;
    }
    while (hexDigitValue(cursor.peek()) >= 0) {
        const int high = hexDigitValue(cursor.peek());
        cursor.advance();
        reading.add(static_cast<unsigned>(high * 16 + hexDigitValue(cursor.peek())));
        cursor.advance();
    }
    return true;
}

// One item of the forms without braces: "0x55", a "\x55\x8B" run or a run of digits.
bool readHexItem(Cursor& cursor, Reading& reading)
{
    if (atHexPrefix(cursor))
        return readEscapedByte(cursor, reading);
    if (cursor.peek() == '\\' && cursor.peekNext() == 'x') {
        while (cursor.peek() == '\\' && cursor.peekNext() == 'x')
            if (!readEscapedByte(cursor, reading))
                return false;
        return true;
    }
    if (hexDigitValue(cursor.peek()) < 0)
        return reading.fail(cursor.offset(), std::string(kNotHexDigit));
    return readHexRun(cursor, reading);
}

} // namespace

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

void Cursor::look()
{
    if (at_ >= text_.size()) {
        c_ = 0;
        size_ = 0;
        return;
    }
    const auto lead = static_cast<unsigned char>(text_[at_]);
    c_ = static_cast<char>(lead);
    size_ = 1;
    if (lead < 0x81 || lead == 0xFF || at_ + 1 == text_.size())
        return;
    const auto trail = static_cast<unsigned char>(text_[at_ + 1]);
    size_ = 2;
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE)
        c_ = static_cast<char>(trail - 0x80);
    else if (lead == 0xA1 && trail == 0xA1)
        c_ = ' ';
    else
        c_ = 0;
}

bool atHexPrefix(const Cursor& cursor)
{
    return cursor.peek() == '0' && (cursor.peekNext() == 'x' || cursor.peekNext() == 'X');
}

bool readEscapedByte(Cursor& cursor, Reading& reading)
{
    const size_t start = cursor.offset();
    cursor.advance();
    cursor.advance();
    unsigned value = 0;
    int digits = 0;
    for (int d; (d = hexDigitValue(cursor.peek())) >= 0; cursor.advance(), ++digits) {
        if (digits == 2)
            return reading.fail(start, std::string(kEscapeDigits));
        value = value * 16 + static_cast<unsigned>(d);
    }
    if (digits == 0)
        return reading.fail(start, std::string(kEscapeDigits));
    reading.add(value);
    return true;
}

bool readDecimalByte(Cursor& cursor, Reading& reading)
{
    const size_t start = cursor.offset();
    std::string written;
    const bool negative = cursor.peek() == '-';
    if (cursor.peek() == '-' || cursor.peek() == '+') {
        written += cursor.peek();
        cursor.advance();
    }
    if (!isDecimalDigit(cursor.peek()))
        return reading.fail(start, std::string(kNotDecimal));
    long value = 0;
    for (; isDecimalDigit(cursor.peek()); cursor.advance()) {
        written += cursor.peek();
        if (value <= 1000)
            value = value * 10 + (cursor.peek() - '0');
    }
    if (negative)
        value = -value;
    if (value < -128 || value > 255)
        return reading.fail(start, "十进制数 " + written + " 不是一个字节：应在 -128 到 255 之间（负数按补码）");
    reading.add(static_cast<unsigned>(value) & 0xFF);
    return true;
}

bool readHexItems(Cursor& cursor, Reading& reading, bool& comma)
{
    bool separated = true;
    for (;;) {
        cursor.skipBlanks();
        if (cursor.atEnd())
            return true;
        if (cursor.peek() == ',') {
            if (comma || reading.size() == 0)
                return reading.fail(cursor.offset(), std::string(kEmptyItem));
            comma = true;
            separated = true;
            cursor.advance();
            continue;
        }
        if (!separated)
            return reading.fail(cursor.offset(), std::string(kNotHexDigit));
        if (!readHexItem(cursor, reading))
            return false;
        comma = false;
        separated = cursor.atEnd() || isBlank(cursor.peek()) || cursor.peek() == ',';
    }
}

bool readListItems(Cursor& cursor, Reading& reading, char close)
{
    for (;;) {
        cursor.skipBlanks();
        if (cursor.atEnd())
            return reading.fail(cursor.offset(), closing(kMissingClose, close));
        if (cursor.peek() == close)
            break;
        if (cursor.peek() == ',')
            return reading.fail(cursor.offset(), std::string(kEmptyItem));
        if (!(atHexPrefix(cursor) ? readEscapedByte(cursor, reading) : readDecimalByte(cursor, reading)))
            return false;
        cursor.skipBlanks();
        if (cursor.peek() == ',') {
            cursor.advance();
            continue;
        }
        if (cursor.peek() != close)
            return reading.fail(cursor.offset(), closing(cursor.atEnd() ? kMissingClose : kCommaOrClose, close));
        break;
    }
    cursor.advance();
    return true;
}

} // namespace text_reading
