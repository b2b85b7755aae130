/*
 * Reads byte values written as source-code literals, such as quoted C or Python strings and brace
 * or bracket lists, into a Reading. beginsSource judges from the text's start whether it has this
 * form, and readSource then runs a SourceReader from that offset. The reader walks one Cursor
 * through statements: an optional declarator with "=" or "+=", then a value whose bytes are added
 * to the reading in order. Every error goes through reading_.fail with an offset and a message,
 * and each method returns false so that its callers stop at once.
 */
#include "source_literals.h"

namespace text_reading {

namespace {

constexpr std::string_view kUnclosedString = "字符串缺少结尾的引号";
constexpr std::string_view kUnclosedComment = "注释缺少结尾的“*/”";
constexpr std::string_view kBadEscape = "未知的转义：应是 \\x 加两位十六进制数字，或 \\n、\\r、\\t、\\0、\\\\、\\\"、\\' 等";
constexpr std::string_view kLongEscape = "“\\x”之后有两位以上十六进制数字：C 与 Python 对此读法不同，请写成每字节一个“\\x”";
constexpr std::string_view kNotAscii = "字符串中只能是 ASCII 字符：汉字按哪种编码存放无法确定";
constexpr std::string_view kExpectValue = "这里应是引号括起的字符串、{ } 或 [ ] 括起的字节列表";
constexpr std::string_view kExpectAssignment = "这里应是“=”或“+=”，之后是字符串或字节列表";
constexpr std::string_view kExpectEnd = "这里应是“;”、“+”或下一条声明";
constexpr std::string_view kExpectClose = "这里应是“)”";
constexpr std::string_view kExpectSubscript = "这里应是“]”";
constexpr std::string_view kRepeatCount = "“*”之后应是重复次数";

bool isWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isWordChar(char c) { return isWordStart(c) || isDecimalDigit(c); }

// A string's prefix: b, B, or none ("u8", "L" and raw strings hold no machine code).
bool atString(const Cursor& cursor)
{
    // A word such as "buf" starts with 'b' but is no string, because the next character is not a
    // quote.
    const char c = cursor.peek();
    return c == '"' || c == '\'' || ((c == 'b' || c == 'B') && (cursor.peekNext() == '"' || cursor.peekNext() == '\''));
}

class SourceReader {
public:
    SourceReader(std::string_view text, size_t at, Reading& reading) : cursor_(text, at), reading_(reading) {}

    void read()
    {
        // Stray semicolons are skipped here, and reading stops at the end of the text or after a
        // statement that fails.
        while (skipSpace()) {
            if (cursor_.peek() == ';') {
                cursor_.advance();
                continue;
            }
            if (!statement())
                return;
        }
    }

private:
    // Skips blanks and comments; false at the end of the text or at a refused comment.
    bool skipSpace()
    {
        for (;;) {
            cursor_.skipBlanks();
            // The newline ending a line comment is left in place for the next skipBlanks.
            if (cursor_.peek() == '#' || (cursor_.peek() == '/' && cursor_.peekNext() == '/')) {
                while (!cursor_.atEnd() && cursor_.peek() != '\n')
                    cursor_.advance();
            } else if (cursor_.peek() == '/' && cursor_.peekNext() == '*') {
                const size_t start = cursor_.offset();
                cursor_.advance();
                cursor_.advance();
                while (!cursor_.atEnd() && !(cursor_.peek() == '*' && cursor_.peekNext() == '/'))
                    cursor_.advance();
                if (cursor_.atEnd())
                    return reading_.fail(start, std::string(kUnclosedComment));
                cursor_.advance();
                cursor_.advance();
            } else {
                return !cursor_.atEnd();
            }
        }
    }

    // [words and subscripts, "=" or "+="] a value, then ";" or the next statement.
    bool statement()
    {
        // Without a leading word the statement is a bare value, such as a list or a string on its
        // own.
        if (isWordStart(cursor_.peek()) && !atString(cursor_)) {
            if (!declarator())
                return false;
            skipSpace();
            // For "+=" only the '+' is consumed here, so the same '=' check accepts both forms.
            if (cursor_.peek() == '+' && cursor_.peekNext() == '=')
                cursor_.advance();
            if (cursor_.peek() != '=')
                return reading_.fail(cursor_.offset(), std::string(kExpectAssignment));
            cursor_.advance();
            skipSpace();
            // "new byte[3] {...}", a cast: words before the value
            if (isWordStart(cursor_.peek()) && !atString(cursor_) && !declarator())
                return false;
            skipSpace();
            if (isDecimalDigit(cursor_.peek()))
                return skipNumber(); // a length, no byte
        }
        if (!value())
            return false;
        skipSpace();
        // A word may follow without ';' so that Python-style statements can come one per line.
        if (!cursor_.atEnd() && cursor_.peek() != ';' && !isWordStart(cursor_.peek()))
            return reading_.fail(cursor_.offset(), std::string(kExpectEnd));
        return !reading_.failed();
    }

    // Type words, names, "*" and subscripts ("buf[]", "buf[33]", "buf[LEN]").
    bool declarator()
    {
        for (;;) {
            skipSpace();
            // A subscript holds at most one word or number: in "buf[LEN + 1]" the '+' is found
            // where ']' should be, and the statement fails.
            if (isWordStart(cursor_.peek()) && !atString(cursor_)) {
                while (isWordChar(cursor_.peek()))
                    cursor_.advance();
            } else if (cursor_.peek() == '*') {
                cursor_.advance();
            } else if (cursor_.peek() == '[') {
                cursor_.advance();
                skipSpace();
                while (isWordChar(cursor_.peek()))
                    cursor_.advance();
                skipSpace();
                if (cursor_.peek() != ']')
                    return reading_.fail(cursor_.offset(), std::string(kExpectSubscript));
                cursor_.advance();
            } else {
                // Any other character ends the declarator without an error; the caller decides
                // whether it fits.
                return !reading_.failed();
            }
        }
    }

    bool skipNumber()
    {
        // Word characters are consumed too, so "0x10" or "16u" are skipped whole.
        while (isWordChar(cursor_.peek()))
            cursor_.advance();
        skipSpace();
        if (!cursor_.atEnd() && cursor_.peek() != ';' && !isWordStart(cursor_.peek()))
            return reading_.fail(cursor_.offset(), std::string(kExpectEnd));
        return !reading_.failed();
    }

    // Strings joined by nothing or "+" (each maybe repeated: b"A"*64), in parentheses or not; or a
    // list in braces or brackets.
    bool value()
    {
        if (cursor_.peek() == '{' || cursor_.peek() == '[') {
            const char close = cursor_.peek() == '{' ? '}' : ']';
            cursor_.advance();
            // readListItems reads the items up to the matching closer, which is '}' after '{' and
            // ']' after '['.
            return readListItems(cursor_, reading_, close);
        }
        // Parentheses may hold only strings, never a list.
        if (cursor_.peek() == '(') {
            cursor_.advance();
            skipSpace();
            if (!strings())
                return false;
            skipSpace();
            if (cursor_.peek() != ')')
                return reading_.fail(cursor_.offset(), std::string(kExpectClose));
            cursor_.advance();
            return true;
        }
        return strings();
    }

    bool strings()
    {
        if (!atString(cursor_))
            return reading_.fail(cursor_.offset(), std::string(kExpectValue));
        for (;;) {
            if (!repeatedString())
                return false;
            skipSpace();
            // A '+' directly before '=' is not a join, so the loop ends there and the statement
            // then reports the "+=".
            if (cursor_.peek() == '+' && cursor_.peekNext() != '=') {
                cursor_.advance();
                skipSpace();
                if (!atString(cursor_))
                    return reading_.fail(cursor_.offset(), std::string(kExpectValue));
                continue;
            }
            // Adjacent strings join without '+', as in C: "\x90" "\x90" gives two bytes.
            if (!atString(cursor_))
                return !reading_.failed();
        }
    }

    bool repeatedString()
    {
        // The reading's size before the string marks where its bytes begin, so a repeat copies
        // exactly these bytes.
        const size_t first = reading_.size();
        if (!string())
            return false;
        skipSpace();
        if (cursor_.peek() != '*')
            return true;
        cursor_.advance();
        skipSpace();
        const size_t start = cursor_.offset();
        size_t times = 0;
        // Counting stops once the count passes 2^24, so a long run of digits cannot overflow
        // before the check below refuses it.
        for (; isDecimalDigit(cursor_.peek()) && times <= (1u << 24); cursor_.advance())
            times = times * 10 + static_cast<size_t>(cursor_.peek() - '0');
        if (start == cursor_.offset() || times > (1u << 24))
            return reading_.fail(start, std::string(kRepeatCount));
        const size_t last = reading_.size();
        // A zero count is refused, because the string's bytes have already been added.
        if (times == 0)
            return reading_.fail(start, std::string(kRepeatCount));
        // The string's bytes are there once; the rest repeat them.
        for (size_t t = 1; t < times; ++t)
            for (size_t k = first; k < last; ++k)
                reading_.add(reading_.byteAt(k));
        return true;
    }

    // One quoted string after its optional "b": its characters and escapes, byte by byte. The
    // terminating zero a C compiler adds is no machine code.
    bool string()
    {
        // The "b" prefix makes escape apply Python's rule of exactly two digits after "\x".
        const bool bytesPrefix = cursor_.peek() == 'b' || cursor_.peek() == 'B';
        if (bytesPrefix)
            cursor_.advance();
        const char quote = cursor_.peek();
        const size_t start = cursor_.offset();
        cursor_.advance();
        for (;;) {
            // A string may not span lines, and the failure points at its opening quote.
            if (cursor_.atEnd() || cursor_.peek() == '\n')
                return reading_.fail(start, std::string(kUnclosedString));
            const unsigned char raw = cursor_.raw();
            if (raw >= 0x80)
                return reading_.fail(cursor_.offset(), std::string(kNotAscii));
            // Only the quote that opened the string closes it, so 'say "hi"' keeps both double
            // quotes as bytes.
            if (raw == static_cast<unsigned char>(quote)) {
                cursor_.advance();
                return true;
            }
            if (raw != '\\') {
                reading_.add(raw);
                cursor_.advance();
                continue;
            }
            if (!escape(bytesPrefix))
                return false;
        }
    }

    bool escape(bool python)
    {
        const size_t start = cursor_.offset();
        cursor_.advance();
        const char c = cursor_.peek();
        // Both tables run in the same order, so a letter's position in kSimple selects its byte:
        // 'n' gives '\n' and 't' gives '\t'.
        static constexpr std::string_view kSimple = "ntrabfv\\'\"";
        static constexpr std::string_view kSimpleValues = "\n\t\r\a\b\f\v\\'\"";
        if (c == 'x') {
            cursor_.advance();
            unsigned value = 0;
            int digits = 0;
            // With the prefix the loop stops after two digits: in b"\x414" it reads 0x41, and '4'
            // becomes a plain character. Without the prefix all digits are read, and "\x414" fails
            // as a long escape.
            for (int d; (d = hexDigitValue(cursor_.peek())) >= 0 && !(python && digits == 2); cursor_.advance(), ++digits)
                value = value * 16 + static_cast<unsigned>(d);
            if (digits == 0 || (python && digits != 2))
                return reading_.fail(start, std::string(kBadEscape));
            if (digits > 2)
                return reading_.fail(start, std::string(kLongEscape));
            // At most two hex digits are accepted, so the value is at most 0xFF.
            reading_.add(value);
            return true;
        }
        if (c >= '0' && c <= '7') {
            unsigned value = 0;
            // Up to three octal digits: "\101" gives 65 and "\0" gives a zero byte, while "\400"
            // (256) is refused below.
            for (int digits = 0; digits < 3 && cursor_.peek() >= '0' && cursor_.peek() <= '7'; ++digits, cursor_.advance())
                value = value * 8 + static_cast<unsigned>(cursor_.peek() - '0');
            if (value > 0xFF)
                return reading_.fail(start, std::string(kBadEscape));
            reading_.add(value);
            return true;
        }
        // A backslash before a newline adds no byte, and the string continues on the next line.
        if (c == '\n') { // a line continued
            cursor_.advance();
            return true;
        }
        const size_t simple = kSimple.find(c);
        if (c == 0 || simple == std::string_view::npos)
            return reading_.fail(start, std::string(kBadEscape));
        reading_.add(static_cast<unsigned char>(kSimpleValues[simple]));
        cursor_.advance();
        return true;
    }

    Cursor cursor_;
    Reading& reading_;
};

} // namespace

bool beginsSource(std::string_view text, size_t at)
{
    const Cursor cursor(text, at);
    const bool comment = cursor.peek() == '#' || (cursor.peek() == '/' && (cursor.peekNext() == '/' || cursor.peekNext() == '*'));
    // A string, a '[' or a comment is enough to choose this form.
    if (atString(cursor) || cursor.peek() == '[' || comment)
        return true;
    if (!isWordStart(cursor.peek()))
        return false;
    bool hexWord = true;
    for (Cursor word = cursor; isWordChar(word.peek()); word.advance())
        hexWord = hexWord && hexDigitValue(word.peek()) >= 0;
    // Without a newline, find returns npos, and substr then takes the rest of the text.
    const std::string_view firstLine = text.substr(at, text.find('\n', at) - at);
    // "buf = b'\x90'" qualifies, because "buf" holds the non-hex letter 'u' and the line holds
    // '='.
    return !hexWord && firstLine.find('=') != std::string_view::npos;
}

void readSource(std::string_view text, size_t at, Reading& reading)
{
    // The reader is a temporary, so bytes and any error remain only in reading.
    SourceReader(text, at, reading).read();
}

} // namespace text_reading
