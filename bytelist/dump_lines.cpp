#include "dump_lines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace text_reading {

namespace {

constexpr std::string_view kNoDumpBytes = "地址之后应是十六进制字节（两位一组，以空格分隔）";
constexpr std::string_view kNoFieldBytes = "地址之后的机器码栏应是十六进制字节";
constexpr std::string_view kRepeatWithoutAddress = "“*”表示重复上一行，其后应是带地址的一行，以算出重复几次";
constexpr std::string_view kZerosWithoutAddress = "“...”表示省略的零字节，其后应是带地址的一行，以算出有几个";
constexpr std::string_view kAsciiMismatch =
    "ASCII 栏与前面的字节不符：这是按小端分组的转储（如 xxd -e），无法确定文件中的字节顺序";
constexpr std::string_view kDataItem = "这里应是字节数值（如 55、55h、0x55、85）或引号括起的字符串";
constexpr std::string_view kDataComma = "这里应是逗号、“;”注释或行尾";
constexpr std::string_view kDataString = "字符串缺少结尾的引号";
constexpr std::string_view kDataNotAscii = "字符串中只能是 ASCII 字符：汉字按哪种编码存放无法确定";

bool isLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDecimalDigit(c) || c == '_' || c == '$' || c == '@' ||
           c == '?' || c == '.';
}
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

struct Span {
    size_t begin = 0;
    size_t end = 0; // before the line break
};

size_t skipLineBlanks(std::string_view text, size_t i, size_t end)
{
    while (i < end && isLineBlank(text[i]))
        ++i;
    return i;
}

// The line without blanks at its end.
size_t trimmedEnd(std::string_view text, Span line)
{
    size_t end = line.end;
    while (end > line.begin && isLineBlank(text[end - 1]))
        --end;
    return end;
}

// objdump's lines about the file and its sections.
bool isHeaderLine(std::string_view text, Span line)
{
    const std::string_view s = text.substr(line.begin, line.end - line.begin);
    const size_t format = s.find(":     file format ");
    return s.starts_with("Disassembly of section ") || (format != std::string_view::npos && format > 0);
}

// Whether the text from `at` to `end` is hexadecimal pairs separated by blanks alone.
bool isPairList(std::string_view text, size_t at, size_t end)
{
    size_t digits = 0;
    for (; at < end; ++at) {
        if (isLineBlank(text[at])) {
            if (digits != 0 && digits != 2)
                return false;
            digits = 0;
        } else if (hexDigitValue(text[at]) >= 0) {
            ++digits;
        } else {
            return false;
        }
    }
    return digits == 0 || digits == 2;
}

// A "db" line: "db" first, or after a name ("code db 55h", "code: db"). "DB 55 8B" and "BD DB"
// stay the hexadecimal lists they have always been: DB is a byte too.
bool isDataLine(std::string_view text, Span line, size_t& itemsAt)
{
    size_t i = skipLineBlanks(text, line.begin, line.end);
    bool hexName = false; // a name that is a hexadecimal number: "BD DB 55" is three bytes
    for (int word = 0; word < 2; ++word) {
        const size_t start = i;
        while (i < line.end && isWordChar(text[i]))
            ++i;
        if (i == start || isDecimalDigit(text[start]))
            return false;
        if (equalsIgnoringCase(text.substr(start, i - start), "db") && (i == line.end || isLineBlank(text[i]))) {
            itemsAt = i;
            return (word == 1 && !hexName) || !isPairList(text, i, line.end);
        }
        hexName = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(i),
                              [](char c) { return hexDigitValue(c) >= 0; });
        if (i < line.end && text[i] == ':')
            ++i;
        if (i == line.end || !isLineBlank(text[i]))
            return false;
        i = skipLineBlanks(text, i, line.end);
    }
    return false;
}

enum class Separator : std::uint8_t {
    ColonTab,  // objdump: "  1c:\t55 89 e5\tmov ..."; a listing
    ColonDump, // xxd: "00000010: 558b ec83  U..."
    Tab,       // OFFSET<TAB>BYTES<TAB>TEXT
    Pipe,      // "00401000 | 8BEC | mov ebp,esp"
    Wide,      // two blanks or more: a debugger's dump, hexdump -C
    Narrow,    // one space: od; an address only where the next line confirms it
    None,      // the address alone: the final offset line of hexdump and od
};

enum class Kind : std::uint8_t { Blank, Break, Repeat, Zeros, Data, Address, Plain };

// A line as its shape shows it; for an address line, what its bytes area can hold.
struct Line {
    Kind kind = Kind::Plain;
    Separator separator = Separator::None;
    Span span;
    size_t width = 0;          // of the address column, from the line's start to its last digit
    std::array<std::optional<std::uint64_t>, 3> address; // read in radix 16, 8 and 10
    size_t firstByte = 0;      // into the bytes read from all address lines
    // How many of them the line may hold: a dump's ASCII column may begin at any wide gap.
    size_t firstCount = 0, countCount = 0;
    std::optional<size_t> misfit; // where the bytes area stops fitting
    size_t itemsAt = 0;        // a "db" line's items
};

// A count of bytes an address line may hold, and where its ASCII column begins then.
struct Candidate {
    size_t count = 0;
    size_t ascii = 0; // 0: none
};

constexpr unsigned kRadixes[] = {16, 8, 10};

std::optional<std::uint64_t> numberIn(std::string_view digits, unsigned radix)
{
    if (digits.empty() || digits.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0 || static_cast<unsigned>(d) >= radix)
            return std::nullopt;
        value = value * radix + static_cast<unsigned>(d);
    }
    return value;
}

class LineReader {
public:
    LineReader(std::string_view text, Reading& reading) : text_(text), reading_(reading) {}

    void read()
    {
        classify();
        bool comma = false;
        bool confirmedByPrevious = false;
        for (size_t i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            if (line.kind != Kind::Address)
                radix_.reset();
            if (line.kind == Kind::Blank || line.kind == Kind::Break)
                continue; // objdump's symbol lines and blank lines stand between lines that follow on
            const bool confirmed = confirmedByPrevious;
            confirmedByPrevious = false;
            if (line.kind != Kind::Address)
                refuteNext_ = false;
            switch (line.kind) {
            case Kind::Blank:
            case Kind::Break:
                continue;
            case Kind::Repeat:
                if (!reading_.fail(line.span.begin, std::string(kRepeatWithoutAddress)))
                    return;
                continue;
            case Kind::Zeros:
                if (!reading_.fail(line.span.begin, std::string(kZerosWithoutAddress)))
                    return;
                continue;
            case Kind::Data:
                if (!readData(line))
                    return;
                continue;
            case Kind::Address:
                if (readAddressLine(i, confirmed, confirmedByPrevious))
                    continue;
                if (reading_.failed())
                    return;
                line.kind = Kind::Plain;
                [[fallthrough]];
            case Kind::Plain: {
                Cursor cursor(text_.substr(0, line.span.end), line.span.begin);
                if (!readHexItems(cursor, reading_, comma))
                    return;
                continue;
            }
            }
        }
    }

private:
    void classify()
    {
        bool prefixedNumbers = false;
        // Counted first: a megabyte's dump has a few hundred thousand lines, and growing the list
        // as they come copied it over and over.
        lines_.reserve(static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1);
        for (size_t begin = 0; begin <= text_.size();) {
            size_t end = text_.find('\n', begin);
            if (end == std::string_view::npos)
                end = text_.size();
            Line line;
            line.span = {begin, end > begin && text_[end - 1] == '\r' ? end - 1 : end};
            classifyLine(line);
            if (line.kind == Kind::Data)
                prefixedNumbers = prefixedNumbers || hasPrefixedNumber(line);
            lines_.push_back(line);
            begin = end + 1;
        }
        bareDecimal_ = prefixedNumbers;
    }

    void classifyLine(Line& line)
    {
        const size_t first = skipLineBlanks(text_, line.span.begin, line.span.end);
        const size_t last = trimmedEnd(text_, line.span);
        const std::string_view s = text_.substr(first, last > first ? last - first : 0);
        if (s.empty())
            line.kind = Kind::Blank;
        else if (s == "*")
            line.kind = Kind::Repeat;
        else if (s == "...")
            line.kind = Kind::Zeros;
        else if (isHeaderLine(text_, line.span))
            line.kind = Kind::Break;
        else if (classifyAddress(line, first, last); line.kind == Kind::Address)
            return; // objdump's "     a3b:\tdb ..." is no db line
        else if (isDataLine(text_, line.span, line.itemsAt))
            line.kind = Kind::Data;
    }

    // An address column: hexadecimal digits (after "0x"), maybe a "<label>", then a separator.
    void classifyAddress(Line& line, size_t first, size_t last)
    {
        size_t i = first;
        if (i + 1 < last && text_[i] == '0' && lower(text_[i + 1]) == 'x')
            i += 2;
        const size_t digitsBegin = i;
        while (i < last && hexDigitValue(text_[i]) >= 0)
            ++i;
        const std::string_view digits = text_.substr(digitsBegin, i - digitsBegin);
        if (digits.empty() || digits.size() > 16)
            return;
        line.width = i - line.span.begin;
        bool labelled = false;
        if (i + 1 < last && text_[i] == ' ' && text_[i + 1] == '<') {
            const size_t close = text_.find('>', i);
            if (close == std::string_view::npos || close >= last)
                return;
            i = close + 1;
            labelled = true;
        }
        const bool wide = digits.size() > 2;
        size_t area = i;
        if (i == last) {
            if (!wide || labelled)
                return;
            line.separator = Separator::None;
        } else if (text_[i] == ':') {
            if (!wide && first == line.span.begin)
                return; // "55: 8B" is no address; objdump's narrow ones are indented
            area = i + 1;
            if (area == last) {
                if (labelled)
                    line.kind = Kind::Break; // objdump's "00401000 <main>:"
                return;
            }
            line.separator = text_[area] == '\t' ? Separator::ColonTab : Separator::ColonDump;
        } else if (text_[i] == '\t' && wide) {
            area = i + 1;
            line.separator = Separator::Tab;
        } else {
            const size_t after = skipLineBlanks(text_, i, last);
            if (text_[after] == '|' && wide) {
                area = after + 1;
                line.separator = Separator::Pipe;
            } else if (!wide || text_[i] != ' ') {
                return;
            } else {
                area = after;
                line.separator = after - i >= 2 ? Separator::Wide : Separator::Narrow;
            }
        }
        for (size_t r = 0; r < 3; ++r)
            line.address[r] = numberIn(digits, kRadixes[r]);
        line.kind = Kind::Address;
        line.firstByte = bytes_.size();
        line.firstCount = counts_.size();
        const bool listing = line.separator == Separator::ColonTab || line.separator == Separator::Tab ||
                             line.separator == Separator::Pipe;
        if (listing)
            readField(line, area, last);
        else if (line.separator != Separator::None)
            readDumpArea(line, area, last);
        else
            counts_.push_back({});
        line.countCount = counts_.size() - line.firstCount;
    }

    // A listing's bytes field, up to the next tab (or "|"): runs of hexadecimal pairs, separated
    // by blanks or by ":" after a prefix ("F3:AB").
    void readField(Line& line, size_t at, size_t last)
    {
        const char end = line.separator == Separator::Pipe ? '|' : '\t';
        at = skipLineBlanks(text_, at, last);
        while (at < last && text_[at] != end) {
            if (text_[at] == ' ' || (text_[at] == ':' && at > 0 && hexDigitValue(text_[at - 1]) >= 0)) {
                ++at;
                continue;
            }
            const size_t run = at;
            while (at < last && hexDigitValue(text_[at]) >= 0)
                ++at;
            if (at == run || (at - run) % 2 != 0 || (at < last && !isLineBlank(text_[at]) && text_[at] != ':' && text_[at] != end)) {
                line.misfit = run;
                return;
            }
            for (size_t d = run; d < at; d += 2)
                bytes_.push_back(static_cast<std::uint8_t>(hexDigitValue(text_[d]) * 16 + hexDigitValue(text_[d + 1])));
        }
        if (bytes_.size() == line.firstByte) {
            line.misfit = at;
            return;
        }
        counts_.push_back({bytes_.size() - line.firstByte, 0});
    }

    // A dump's bytes, then maybe its ASCII column: after a "|" or ">" (hexdump -C, od -c), or
    // after a gap of two blanks or more, where it has no more characters than bytes before it.
    void readDumpArea(Line& line, size_t at, size_t last)
    {
        const bool groups = line.separator == Separator::ColonDump; // xxd's "558b ec83"
        size_t areaEnd = last;
        bool delimited = false;
        for (size_t i = at; i < last; ++i) {
            const char c = text_[i];
            // hexdump -C and od -z set the column off with two spaces; an ASCII column may hold
            // "|" or ">" too
            const bool spaced = i >= at + 2 && text_[i - 1] == ' ' && text_[i - 2] == ' ';
            if (spaced && ((c == '|' && text_[last - 1] == '|') || (c == '>' && text_[last - 1] == '<'))) {
                areaEnd = i;
                delimited = true;
                break;
            }
            if (c != ' ' && c != '-' && hexDigitValue(c) < 0)
                break;
        }
        size_t i = at;
        for (;;) {
            const size_t gapStart = i;
            bool tab = false;
            while (i < areaEnd && isLineBlank(text_[i])) {
                tab = tab || text_[i] == '\t';
                ++i;
            }
            if (i == areaEnd) {
                counts_.push_back({bytes_.size() - line.firstByte, 0});
                return;
            }
            const bool gap = tab || i - gapStart >= 2;
            const size_t count = bytes_.size() - line.firstByte;
            if (gap && count > 0 && !delimited && last - i <= count)
                counts_.push_back({count, i});
            const size_t run = i;
            while (i < areaEnd && hexDigitValue(text_[i]) >= 0)
                ++i;
            const size_t n = i - run;
            const bool separated = i == areaEnd || isLineBlank(text_[i]) ||
                                   (text_[i] == '-' && !groups && n == 2 && i + 1 < areaEnd && hexDigitValue(text_[i + 1]) >= 0);
            if (n == 0 || (groups ? n % 2 != 0 : n != 2) || !separated) {
                if (!gap || count == 0 || delimited)
                    line.misfit = run;
                return; // the ASCII column begins here, or the line is no dump
            }
            for (size_t d = run; d < i; d += 2)
                bytes_.push_back(static_cast<std::uint8_t>(hexDigitValue(text_[d]) * 16 + hexDigitValue(text_[d + 1])));
            if (i < areaEnd && text_[i] == '-')
                ++i;
        }
    }

    // Whether line `i`'s next address line `j`, after a "*" or "..." line or none, follows from
    // it: the count of bytes on line `i` that makes it so, and what the marker between them holds.
    struct Follow {
        size_t candidate = 0; // into counts_
        size_t fill = 0; // repeated lines after a "*", zero bytes at a "..."
        size_t radix = 0; // the addresses' radix, as an index into kRadixes
    };

    std::optional<Follow> follows(const Line& a, const Line& b, Kind marker) const
    {
        if (b.kind != Kind::Address)
            return std::nullopt;
        if ((a.separator == Separator::Narrow || b.separator == Separator::Narrow ||
             b.separator == Separator::None) && a.width != b.width)
            return std::nullopt;
        // The lines before in the same dump have shown which radix the addresses are written in.
        for (size_t r = 0; r < 3; ++r) {
            if ((radix_ && *radix_ != r) || !a.address[r] || !b.address[r] || *b.address[r] <= *a.address[r])
                continue;
            const std::uint64_t step = *b.address[r] - *a.address[r];
            for (size_t c = a.firstCount; c < a.firstCount + a.countCount; ++c) {
                const size_t count = counts_[c].count;
                if (marker == Kind::Blank && step == count)
                    return Follow{c, 0, r};
                if (marker == Kind::Repeat && count > 0 && step % count == 0 && step / count >= 2)
                    return Follow{c, step / count - 1, r};
                if (marker == Kind::Zeros && step > count)
                    return Follow{c, step - count, r};
            }
        }
        return std::nullopt;
    }

    // Reads address line `i`; false when it is no such line after all, to be read as hexadecimal,
    // or when it is refused. A line whose address shows only by its shape (a debugger's dump, od)
    // is one where it fits a dump and follows on from the line before it or into the next one
    // where that can be checked; the one-space form of od and a lone offset need that check.
    bool readAddressLine(size_t& i, bool confirmed, bool& confirmsNext)
    {
        const Line& line = lines_[i];
        size_t j = i + 1;
        Kind marker = Kind::Blank;
        if (j < lines_.size() && (lines_[j].kind == Kind::Repeat || lines_[j].kind == Kind::Zeros))
            marker = lines_[j++].kind;
        while (j < lines_.size() && (lines_[j].kind == Kind::Blank || lines_[j].kind == Kind::Break))
            ++j;
        const std::optional<Follow> follow = j < lines_.size() ? follows(line, lines_[j], marker) : std::nullopt;
        const bool refuted = refuteNext_;
        refuteNext_ = false;
        if (byShapeOnly(line) && !confirmed && !follow) {
            const bool checkable = j < lines_.size() && lines_[j].kind == Kind::Address && byShapeOnly(lines_[j]) &&
                                   lines_[j].width == line.width;
            refuteNext_ = checkable;
            if (refuted || checkable || line.separator != Separator::Wide || line.countCount == 0)
                return false;
        }
        if (line.separator == Separator::None)
            return true; // an offset: no bytes
        if (line.countCount == 0)
            return reading_.fail(line.misfit.value_or(line.span.begin),
                                 std::string(isListing(line) ? kNoFieldBytes : kNoDumpBytes));
        if (marker != Kind::Blank && !follow)
            return reading_.fail(lines_[i + 1].span.begin,
                                 std::string(marker == Kind::Repeat ? kRepeatWithoutAddress : kZerosWithoutAddress));
        const Candidate& chosen = counts_[follow ? follow->candidate : line.firstCount];
        const size_t count = chosen.count;
        if (line.separator == Separator::ColonDump && chosen.ascii != 0 && !asciiMatches(line, chosen))
            return reading_.fail(chosen.ascii, std::string(kAsciiMismatch));
        for (size_t k = 0; k < count; ++k)
            reading_.add(bytes_[line.firstByte + k]);
        if (marker == Kind::Repeat)
            for (size_t r = 0; r < follow->fill; ++r)
                for (size_t k = 0; k < count; ++k)
                    reading_.add(bytes_[line.firstByte + k]);
        if (marker == Kind::Zeros)
            for (size_t z = 0; z < follow->fill; ++z)
                reading_.add(0);
        if (marker != Kind::Blank)
            ++i;
        confirmsNext = follow.has_value();
        if (follow && marker == Kind::Blank)
            radix_ = follow->radix;
        else if (!follow)
            radix_.reset();
        return true;
    }

    // xxd's ASCII column shows each byte from 20 to 7E as itself and any other as ".": where it
    // does not, the groups hold their bytes in another order (xxd -e writes little-endian ones).
    // The column may have lost spaces at either end to the gap before it or to the end of the
    // line, so it is compared from its start and, failing that, from its end.
    bool asciiMatches(const Line& line, const Candidate& chosen) const
    {
        const size_t shown = std::min(chosen.count, line.span.end - chosen.ascii);
        const auto matches = [&](size_t firstByte) {
            for (size_t k = 0; k < shown; ++k) {
                const std::uint8_t b = bytes_[line.firstByte + firstByte + k];
                const char c = text_[chosen.ascii + k];
                if (b >= 0x20 && b <= 0x7E ? c != static_cast<char>(b) : c != '.')
                    return false;
            }
            return true;
        };
        return matches(0) || matches(chosen.count - shown);
    }

    static bool byShapeOnly(const Line& line)
    {
        return line.separator == Separator::Wide || line.separator == Separator::Narrow ||
               line.separator == Separator::None;
    }

    static bool isListing(const Line& line)
    {
        return line.separator == Separator::ColonTab || line.separator == Separator::Tab ||
               line.separator == Separator::Pipe;
    }

    // Whether a "db" line writes a number as "0x55" or "55h": then its bare numbers are decimal,
    // as NASM and MASM read them.
    bool hasPrefixedNumber(const Line& line) const
    {
        bool quoted = false;
        char quote = 0;
        for (size_t i = line.itemsAt; i < line.span.end; ++i) {
            const char c = text_[i];
            if (quoted) {
                quoted = c != quote;
                continue;
            }
            if (c == '\'' || c == '"') {
                quoted = true;
                quote = c;
            } else if (c == ';') {
                return false;
            } else if (isDecimalDigit(c) && (i == line.itemsAt || !isWordChar(text_[i - 1]))) {
                size_t end = i;
                while (end < line.span.end && isWordChar(text_[end]))
                    ++end;
                const std::string_view word = text_.substr(i, end - i);
                if ((word.size() > 2 && lower(word[1]) == 'x' && word[0] == '0') || lower(word.back()) == 'h')
                    return true;
                i = end - 1;
            }
        }
        return false;
    }

    // A "db" line's items: numbers and quoted strings separated by commas, then maybe a comment.
    bool readData(const Line& line)
    {
        Cursor cursor(text_.substr(0, line.span.end), line.itemsAt);
        for (;;) {
            cursor.skipBlanks();
            if (!readDataItem(cursor))
                return false;
            cursor.skipBlanks();
            if (cursor.peek() == ',') {
                cursor.advance();
                continue;
            }
            if (cursor.atEnd() || cursor.peek() == ';' || (cursor.peek() == '/' && cursor.peekNext() == '/'))
                return true;
            return reading_.fail(cursor.offset(), std::string(kDataComma));
        }
    }

    bool readDataItem(Cursor& cursor)
    {
        const char c = cursor.peek();
        if (c == '\'' || c == '"') {
            const size_t start = cursor.offset();
            for (cursor.advance(); !cursor.atEnd() && cursor.raw() != static_cast<unsigned char>(c); cursor.advance())
                if (cursor.raw() >= 0x80)
                    return reading_.fail(cursor.offset(), std::string(kDataNotAscii));
                else
                    reading_.add(cursor.raw());
            if (cursor.atEnd())
                return reading_.fail(start, std::string(kDataString));
            cursor.advance();
            return true;
        }
        if (atHexPrefix(cursor))
            return readEscapedByte(cursor, reading_);
        const size_t start = cursor.offset();
        Cursor end = cursor;
        std::string word;
        while (isWordChar(end.peek())) {
            word += end.peek();
            end.advance();
        }
        const bool suffixed = word.size() > 1 && lower(word.back()) == 'h' && isDecimalDigit(word[0]);
        if (!suffixed && (bareDecimal_ || c == '-' || c == '+')) {
            if (!isDecimalDigit(c) && c != '-' && c != '+')
                return reading_.fail(start, std::string(kDataItem));
            return readDecimalByte(cursor, reading_);
        }
        const std::string_view digits = suffixed ? std::string_view(word).substr(0, word.size() - 1) : word;
        const std::optional<std::uint64_t> value = numberIn(digits, 16);
        if (!value)
            return reading_.fail(start, std::string(kDataItem));
        if (*value > 0xFF)
            return reading_.fail(start, "十六进制数 " + word + " 不是一个字节：应在 00 到 FF 之间");
        reading_.add(static_cast<unsigned>(*value));
        cursor = end;
        return true;
    }

    std::string_view text_;
    Reading& reading_;
    std::vector<Line> lines_;
    std::vector<std::uint8_t> bytes_; // of the address lines, as their areas were read
    std::vector<Candidate> counts_; // what each address line may hold
    bool bareDecimal_ = false;
    std::optional<size_t> radix_; // of the dump being read, once two lines have shown it
    // The line before had the shape of a dump line, and this one's address does not follow on
    // from it: neither is one.
    bool refuteNext_ = false;
};

} // namespace

bool beginsLineForm(std::string_view text, size_t at)
{
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos)
        end = text.size();
    const Span line{at, end};
    size_t itemsAt = 0;
    return isHeaderLine(text, line) || isDataLine(text, line, itemsAt);
}

void readLines(std::string_view text, Reading& reading)
{
    LineReader(text, reading).read();
}

} // namespace text_reading
