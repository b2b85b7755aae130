#include "byte_list.h"

#include "platform/code_page.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::string_view kNotHexDigit = "这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）";
constexpr std::string_view kOddDigits = "十六进制数字应两位一组，这一串的位数是奇数";
constexpr std::string_view kEscapeDigits = "“0x”或“\\x”之后应是一到两位十六进制数字";
constexpr std::string_view kEmptyItem = "逗号之前缺少数字";
constexpr std::string_view kNotDecimal = "这里应是十进制数或“0x”数字";
constexpr std::string_view kCommaOrBrace = "这里应是逗号或“}”";
constexpr std::string_view kMissingBrace = "缺少结尾的“}”";
constexpr std::string_view kAfterBrace = "“}”之后不应再有内容";

void processPending(const PendingEvents& pending)
{
    if (pending)
        pending();
}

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

// Reads a code page 936 text character by character: a full-width form (A3 A1..FE) is its ASCII
// character, the ideographic space (A1 A1) a space, and any other double-byte character a zero
// character that no form takes.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { look(); }

    bool atEnd() const { return at_ >= text_.size(); }
    // 0 at the end, which no form takes either.
    char peek() const { return c_; }
    size_t offset() const { return at_; }
    void advance()
    {
        at_ += size_;
        look();
    }
    // The character after the current one, without moving.
    char peekNext() const
    {
        Cursor next = *this;
        next.advance();
        return next.peek();
    }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(c_))
            advance();
    }

private:
    void look()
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

    std::string_view text_;
    size_t at_ = 0;
    size_t size_ = 0;
    char c_ = 0;
};

class Reader {
public:
    Reader(std::string_view text, const PendingEvents& pending) : cursor_(text), pending_(pending) {}

    ByteListReading read()
    {
        cursor_.skipBlanks();
        if (cursor_.peek() == '{') {
            reading_.form = ByteListForm::Decimal;
            cursor_.advance();
            readBracedItems();
        } else {
            readHexItems();
        }
        return std::move(reading_);
    }

private:
    void add(unsigned value)
    {
        reading_.bytes.push_back(static_cast<std::uint8_t>(value));
        processPending(pending_);
    }

    bool fail(size_t offset, std::string_view reason)
    {
        reading_.misfit = Misfit{offset, reason};
        return false;
    }

    // "0x" or "0X" at the cursor.
    bool atHexPrefix() const
    {
        return cursor_.peek() == '0' && (cursor_.peekNext() == 'x' || cursor_.peekNext() == 'X');
    }

    // One or two hexadecimal digits after a two-character prefix ("0x", "\x"), as one byte.
    bool readEscapedByte()
    {
        const size_t start = cursor_.offset();
        cursor_.advance();
        cursor_.advance();
        unsigned value = 0;
        int digits = 0;
        for (int d; (d = hexDigitValue(cursor_.peek())) >= 0; cursor_.advance(), ++digits) {
            if (digits == 2)
                return fail(start, kEscapeDigits);
            value = value * 16 + static_cast<unsigned>(d);
        }
        if (digits == 0)
            return fail(start, kEscapeDigits);
        add(value);
        return true;
    }

    // A run of hexadecimal digits: pairs, or a single digit as one byte ("A" is 0A).
    bool readHexRun()
    {
        const size_t start = cursor_.offset();
        const size_t firstByte = reading_.bytes.size();
        int high = -1;
        size_t digits = 0;
        for (int d; (d = hexDigitValue(cursor_.peek())) >= 0; cursor_.advance(), ++digits) {
            if (high < 0) {
                high = d;
            } else {
                add(static_cast<unsigned>(high * 16 + d));
                high = -1;
            }
        }
        if (digits == 1)
            add(static_cast<unsigned>(high));
        else if (high >= 0) {
            reading_.bytes.resize(firstByte); // which digit lacks its partner cannot be told
            return fail(start, kOddDigits);
        }
        return true;
    }

    // One item of the forms without braces: "0x55", a "\x55\x8B" run or a run of digits.
    bool readHexItem()
    {
        if (atHexPrefix())
            return readEscapedByte();
        if (cursor_.peek() == '\\' && cursor_.peekNext() == 'x') {
            while (cursor_.peek() == '\\' && cursor_.peekNext() == 'x')
                if (!readEscapedByte())
                    return false;
            return true;
        }
        if (hexDigitValue(cursor_.peek()) < 0)
            return fail(cursor_.offset(), kNotHexDigit);
        return readHexRun();
    }

    // Items separated by blanks, line breaks and at most one comma; a comma may follow the last
    // item, as in a C array.
    void readHexItems()
    {
        bool separated = true;
        bool comma = false;
        for (;;) {
            cursor_.skipBlanks();
            if (cursor_.atEnd())
                return;
            if (cursor_.peek() == ',') {
                if (comma || reading_.bytes.empty()) {
                    fail(cursor_.offset(), kEmptyItem);
                    return;
                }
                comma = true;
                separated = true;
                cursor_.advance();
                continue;
            }
            if (!separated) {
                fail(cursor_.offset(), kNotHexDigit);
                return;
            }
            if (!readHexItem())
                return;
            comma = false;
            separated = cursor_.atEnd() || isBlank(cursor_.peek()) || cursor_.peek() == ',';
        }
    }

    // A decimal number, taken modulo 256 however many digits it has, with an optional sign.
    bool readDecimal()
    {
        const size_t start = cursor_.offset();
        const bool negative = cursor_.peek() == '-';
        if (cursor_.peek() == '-' || cursor_.peek() == '+')
            cursor_.advance();
        if (!isDecimalDigit(cursor_.peek()))
            return fail(start, kNotDecimal);
        unsigned value = 0;
        for (; isDecimalDigit(cursor_.peek()); cursor_.advance())
            value = (value * 10 + static_cast<unsigned>(cursor_.peek() - '0')) & 0xFF;
        add(negative ? 0u - value : value);
        return true;
    }

    // "{" read: numbers, decimal or "0x", separated by commas up to "}"; a comma may follow the
    // last one; nothing but blanks after "}".
    void readBracedItems()
    {
        for (;;) {
            cursor_.skipBlanks();
            if (cursor_.atEnd()) {
                fail(cursor_.offset(), kMissingBrace);
                return;
            }
            if (cursor_.peek() == '}')
                break;
            if (cursor_.peek() == ',') {
                fail(cursor_.offset(), kEmptyItem);
                return;
            }
            if (!(atHexPrefix() ? readEscapedByte() : readDecimal()))
                return;
            cursor_.skipBlanks();
            if (cursor_.peek() == ',') {
                cursor_.advance();
                continue;
            }
            if (cursor_.peek() != '}') {
                fail(cursor_.offset(), cursor_.atEnd() ? kMissingBrace : kCommaOrBrace);
                return;
            }
            break;
        }
        cursor_.advance();
        cursor_.skipBlanks();
        if (!cursor_.atEnd())
            fail(cursor_.offset(), kAfterBrace);
    }

    Cursor cursor_;
    const PendingEvents& pending_;
    ByteListReading reading_;
};

// Line and column (both from 1, a column per character) of `offset`, and up to `excerptLength`
// characters from there to the end of its line.
struct Place {
    size_t line = 1;
    size_t column = 1;
    std::string excerpt;
};

Place placeOf(std::string_view text, size_t offset)
{
    constexpr size_t kExcerptLength = 12;
    Place place;
    size_t i = 0;
    while (i < offset && i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
        i += c >= 0x81 && c != 0xFF && i + 1 < text.size() ? 2 : 1;
    }
    size_t end = i;
    for (size_t characters = 0; end < text.size() && characters < kExcerptLength; ++characters) {
        const auto c = static_cast<unsigned char>(text[end]);
        if (c == '\n' || c == '\r')
            break;
        end += c >= 0x81 && c != 0xFF && end + 1 < text.size() ? 2 : 1;
    }
    place.excerpt = std::string(text.substr(i, end - i));
    return place;
}

} // namespace

std::string formatDecimalByteList(const ByteList& bytes, const PendingEvents& pending)
{
    if (bytes.empty())
        return "{}";
    std::string text = "{";
    text.reserve(bytes.size() * 4 + 2);
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        text += std::to_string(bytes[i]);
        text += ',';
        processPending(pending);
    }
    text += std::to_string(bytes.back());
    text += '}';
    return text;
}

std::string formatHexBytes(const ByteList& bytes, std::string_view prefix, std::string_view separator,
                           const PendingEvents& pending)
{
    std::string text;
    text.reserve(bytes.size() * (prefix.size() + 2 + separator.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            text += separator;
            processPending(pending);
        }
        text += prefix;
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::string formatHexByteList(const ByteList& bytes, const PendingEvents& pending)
{
    return formatHexBytes(bytes, "", " ", pending);
}

std::string formatByteList(const ByteList& bytes, ByteListForm form, const PendingEvents& pending)
{
    return form == ByteListForm::Decimal ? formatDecimalByteList(bytes, pending) : formatHexByteList(bytes, pending);
}

ByteListReading parseByteListText(std::string_view text, const PendingEvents& pending)
{
    return Reader(text, pending).read();
}

std::string misfitMessage(std::string_view text, const Misfit& misfit)
{
    const Place place = placeOf(text, misfit.offset);
    std::string message = "机器码格式无法识别：第 " + std::to_string(place.line) + " 行第 " +
                          std::to_string(place.column) + " 列";
    message += place.excerpt.empty() ? std::string("（文本末尾）") : "“" + cp936ToUtf8(place.excerpt) + "”";
    message += "：";
    message += misfit.reason;
    return message;
}
