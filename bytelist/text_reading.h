#pragma once
// What the byte list reader's forms share: a cursor over a code page 936 text, the bytes read so
// far with the first misfit, and the items several forms hold (hexadecimal runs, "0x55" and
// "\x55" items, decimal numbers, lists in braces or brackets).
#include "bytelist/byte_list.h"

#include <string>
#include <string_view>

namespace text_reading {

int hexDigitValue(char c);
bool isBlank(char c);
bool isDecimalDigit(char c);

// Reads a code page 936 text character by character: a full-width form (A3 A1..FE) is its ASCII
// character, the ideographic space (A1 A1) a space, and any other double-byte character a zero
// character that no form takes. Offsets count from the start of the whole text; the cursor stops
// at the end of the view it was given.
class Cursor {
public:
    explicit Cursor(std::string_view text, size_t at = 0) : text_(text), at_(at) { look(); }

    bool atEnd() const { return at_ >= text_.size(); }
    // 0 at the end, which no form takes either.
    char peek() const { return c_; }
    size_t offset() const { return at_; }
    // The byte at the cursor as written (a double-byte character's first byte).
    unsigned char raw() const { return atEnd() ? 0 : static_cast<unsigned char>(text_[at_]); }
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
    void look();

    std::string_view text_;
    size_t at_ = 0;
    size_t size_ = 0;
    char c_ = 0;
};

// The bytes read so far and the first misfit; one pass of pending events per byte.
class Reading {
public:
    explicit Reading(const PendingEvents& pending) : pending_(pending) {}

    void add(unsigned value)
    {
        result_.bytes.push_back(static_cast<std::uint8_t>(value));
        if (pending_)
            pending_();
    }
    // Records the misfit; false, so that a reader can return it.
    bool fail(size_t offset, std::string reason)
    {
        result_.misfit = Misfit{offset, std::move(reason)};
        return false;
    }
    bool failed() const { return result_.misfit.has_value(); }
    size_t size() const { return result_.bytes.size(); }
    std::uint8_t byteAt(size_t index) const { return result_.bytes[index]; }
    void setForm(ByteListForm form) { result_.form = form; }
    ByteListReading take() { return std::move(result_); }

private:
    const PendingEvents& pending_;
    ByteListReading result_;
};

// "0x" or "0X" at the cursor.
bool atHexPrefix(const Cursor& cursor);
// One or two hexadecimal digits after a two-character prefix ("0x", "\x"), as one byte.
bool readEscapedByte(Cursor& cursor, Reading& reading);
// A decimal number from -128 to 255 with an optional sign; a negative one is its two's complement
// byte, as C stores it. Any other number is refused, named.
bool readDecimalByte(Cursor& cursor, Reading& reading);

// The items of a plain hexadecimal text: pairs of digits with blanks, line breaks or single commas
// between them or none, a lone digit as a byte, "0x55" items and "\x55\x8B" runs. `comma` carries
// whether the last separator read was a comma, across the lines of a text read line by line.
bool readHexItems(Cursor& cursor, Reading& reading, bool& comma);

// After the opening "{" or "[": numbers, decimal or "0x", separated by commas up to `close`; a
// comma may follow the last one. The cursor ends after `close`.
bool readListItems(Cursor& cursor, Reading& reading, char close);

// The misfit texts that more than one form gives.
inline constexpr std::string_view kNotHexDigit = "这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）";

} // namespace text_reading
