/*
 * Writes the program's two forms and reads every accepted form by choosing a reader from the
 * text's first non-blank character: braces go to the decimal item reader, source-like text to the
 * source reader, anything else to the line reader. Each reader adds bytes and records the first
 * misfit in a Reading, whose take() gives the result. misfitMessage turns a misfit's byte offset
 * into a line, column and excerpt for the user.
 */
#include "byte_list.h"

#include "dump_lines.h"
#include "platform/code_page.h"
#include "source_literals.h"
#include "text_reading.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::string_view kAfterBrace = "“}”之后不应再有内容";

void processPending(const PendingEvents& pending)
{
    // Calling an empty std::function throws, so an empty callback is skipped here.
    if (pending)
        pending();
}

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
        // In code page 936 a lead byte from 81 to FE takes the next byte with it as one character,
        // so "中1" puts offset 2 at column 2; a lead byte that is the text's last byte counts
        // alone.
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
    // Each byte writes at most three digits and a comma, plus the two braces: 4n+2 covers the
    // longest text.
    text.reserve(bytes.size() * 4 + 2);
    // The loop stops one short so the last byte gets the closing brace instead of a comma; back()
    // is safe because an empty list returned earlier.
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
        // High nibble first: 0x8B gives "8" then "B".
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
    using namespace text_reading;
    Reading reading(pending);
    Cursor cursor(text);
    cursor.skipBlanks();
    if (cursor.peek() == '{') {
        reading.setForm(ByteListForm::Decimal);
        cursor.advance();
        if (readListItems(cursor, reading, '}')) {
            // After the closing brace only blanks may stand; anything else is a misfit at its
            // offset.
            cursor.skipBlanks();
            if (!cursor.atEnd())
                reading.fail(cursor.offset(), std::string(kAfterBrace));
        }
    } else if (!beginsLineForm(text, cursor.offset()) && beginsSource(text, cursor.offset())) {
        // A text whose first line is a db line or an objdump header goes to the line reader even
        // when it could also pass for source.
        readSource(text, cursor.offset(), reading);
    } else {
        readLines(text, reading);
    }
    return reading.take();
}

std::string misfitMessage(std::string_view text, const Misfit& misfit)
{
    const Place place = placeOf(text, misfit.offset);
    std::string message = "机器码格式无法识别：第 " + std::to_string(place.line) + " 行第 " +
                          std::to_string(place.column) + " 列";
    // An empty excerpt, at the end of a line or of the text, is named by a fixed phrase; a quoted
    // one is converted to UTF-8 first, since the message is UTF-8.
    message += place.excerpt.empty() ? std::string("（文本末尾）") : "“" + cp936ToUtf8(place.excerpt) + "”";
    message += "：";
    message += misfit.reason;
    return message;
}
