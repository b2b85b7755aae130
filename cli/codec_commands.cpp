#include "codec_commands.h"

#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"
#include "x86/text_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Hex digit pairs from text, as a string of the bytes they name; spaces and line breaks between
// pairs are allowed.
std::optional<std::string> readHexBytes(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        digits += c;
    }
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

const OptionRule kDecodeOptions[] = {
    {"--style", OptionRule::Kind::Choice, {"builtin", "bea"}},
    kBitsOption,
    {"--address", OptionRule::Kind::Value, {}},
    {"--file", OptionRule::Kind::Value, {}},
};

const OptionRule kEncodeOptions[] = {
    {"--dialect", OptionRule::Kind::Choice, {"builtin", "masm"}},
    kBitsOption,
    {"--address", OptionRule::Kind::Value, {}},
};

// The bytes to decode, one char each: a raw file after --file, else pairs of hexadecimal digits.
std::optional<std::string> bytesToDecode(const Arguments& arguments)
{
    if (arguments.has("--file"))
        return readInput(arguments.options.at("--file"));
    const auto text = readInput(arguments.file);
    if (!text)
        return std::nullopt;
    auto bytes = readHexBytes(*text);
    if (!bytes)
        reject("expected pairs of hexadecimal digits");
    return bytes;
}

// Each byte's two hexadecimal digits, so that a listing line's offset and bytes take one copy per
// byte rather than two lookups.
struct HexPairs {
    char pair[256][2];
};

constexpr HexPairs makeHexPairs()
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    HexPairs h{};
    for (unsigned b = 0; b < 256; ++b) {
        h.pair[b][0] = kDigits[b >> 4];
        h.pair[b][1] = kDigits[b & 0xF];
    }
    return h;
}

constexpr HexPairs kHexPairs = makeHexPairs();

// Pairs of upper-case hexadecimal digits with a blank between them ("55 8B EC", as the
// machine-code box writes them) into `line`; returns the end.
char* writeHexBytes(char* line, const std::uint8_t* bytes, unsigned length)
{
    for (unsigned i = 0; i < length; ++i, line += 3) {
        std::memcpy(line, kHexPairs.pair[bytes[i]], 2);
        line[2] = ' ';
    }
    return length != 0 ? line - 1 : line;
}

// OFFSET<TAB>BYTES<TAB> of a decode line into `line` (room for 17 + 3 * 15 characters), the
// offset in eight digits, sixteen in 64-bit code; returns the end. It runs once per instruction of
// what may be megabytes of code.
char* writeOffsetAndBytes(char* line, std::uint64_t offset, bool wide, const std::uint8_t* bytes, unsigned length)
{
    for (int shift = wide ? 56 : 24; shift >= 0; shift -= 8, line += 2)
        std::memcpy(line, kHexPairs.pair[(offset >> shift) & 0xFF], 2);
    *line++ = '\t';
    line = writeHexBytes(line, bytes, length);
    *line++ = '\t';
    return line;
}

// Standard output through a small buffer that goes out whenever it cannot take the next line:
// megabytes of lines never sit in memory at once.
class StreamedOutput {
public:
    StreamedOutput() : buffer_(std::size_t{1} << 18), next_(buffer_.data()) {}
    StreamedOutput(const StreamedOutput&) = delete;
    StreamedOutput& operator=(const StreamedOutput&) = delete;
    ~StreamedOutput() { flush(); }

    // Where a line of at most `size` characters goes.
    char* room(std::size_t size)
    {
        if (size > static_cast<std::size_t>(buffer_.data() + buffer_.size() - next_)) {
            flush();
            if (size > buffer_.size())
                buffer_.resize(size);
            next_ = buffer_.data();
        }
        return next_;
    }
    // The line written up to `end`.
    void advance(char* end) { next_ = end; }

private:
    void flush()
    {
        std::cout.write(buffer_.data(), next_ - buffer_.data());
        next_ = buffer_.data();
    }

    std::vector<char> buffer_;
    char* next_;
};

int runDecode(const Arguments& arguments)
{
    const x86::Mode mode = codeMode(arguments);
    const auto address = startAddress(arguments, mode);
    if (!address)
        return kExitUsage;
    if (arguments.has("--file") && arguments.file) {
        std::cerr << "kodrel-cli: decode takes --file RAW or FILE, not both\n";
        return kExitUsage;
    }
    const x86::ListingStyle& style =
        arguments.value("--style", kDecodeOptions) == "bea" ? x86::kBeaListing : x86::kBuiltinListing;
    const auto bytes = bytesToDecode(arguments);
    if (!bytes)
        return kExitRejected;
    constexpr std::size_t kLineRoom = 64 + x86::kMaxListingLineText;
    StreamedOutput out;
    const auto memo = std::make_unique<x86::ReadBackMemo>();
    x86::Instruction insn; // decode sets every field the listing reads
    const bool wide = mode == x86::Mode::Bits64;
    const std::uint64_t addressMask = wide ? ~std::uint64_t{0} : 0xFFFFFFFFu;
    for (std::size_t pos = 0; pos < bytes->size();) {
        const std::uint64_t at = (*address + pos) & addressMask;
        x86::decode(reinterpret_cast<const std::uint8_t*>(bytes->data()) + pos,
                    static_cast<std::uint32_t>(bytes->size() - pos), at, insn, mode);
        char* text = writeOffsetAndBytes(out.room(kLineRoom), at, wide, insn.bytes, insn.length);
        char* end = text + x86::formatListingLine(insn, style, text, x86::kMaxListingLineText, memo.get());
        *end++ = '\n';
        out.advance(end);
        pos += insn.length;
    }
    return kExitDone;
}

// Labels ("name:" lines) are placed as statements are assembled. When a pass looked a name up, a
// second pass resolves forward references once every label has an address, and passes repeat
// until sizes settle; a text that names no label is done in one pass.
struct Labels {
    std::map<std::string, std::uint64_t, std::less<>> addresses;
    bool final = false;
    unsigned lookups = 0;
};

x86::Symbol lookupLabel(void* context, x86::Text name)
{
    auto* labels = static_cast<Labels*>(context);
    ++labels->lookups;
    x86::Symbol s;
    auto it = labels->addresses.find(std::string_view(name.data, name.size));
    if (it != labels->addresses.end()) {
        s.state = x86::SymbolState::Defined;
        s.relocatable = true;
        s.value = it->second;
    } else if (!labels->final) {
        s.state = x86::SymbolState::Pending;
        s.relocatable = true;
    }
    return s;
}

bool isLabelByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@' || c == '?' || c == '.';
}

// "name:" at the start of a line: the label, and the statement after it.
std::pair<std::string_view, std::string_view> splitLabel(std::string_view line)
{
    const std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return {{}, line};
    std::size_t j = i;
    while (j < line.size() && isLabelByte(line[j]))
        ++j;
    if (j > i && j < line.size() && line[j] == ':' && !std::isdigit(static_cast<unsigned char>(line[i]))) {
        const std::string_view name = line.substr(i, j - i);
        const bool segment = name.size() == 2 && std::string_view("cs ds es fs gs ss CS DS ES FS GS SS").find(name) != std::string_view::npos;
        if (!segment)
            return {name, line.substr(j + 1)};
    }
    return {{}, line};
}

// A line as decode writes it: the statement and the offset it was listed at (eight digits, or
// sixteen in 64-bit code).
struct ListingLine {
    std::uint64_t offset = 0;
    std::string_view statement;
};

std::optional<ListingLine> readListingLine(std::string_view line)
{
    const std::size_t digits = line.size() > 16 && line[16] == '\t' ? 16 : 8;
    if (line.size() < digits + 1 || line[digits] != '\t')
        return std::nullopt;
    const std::size_t bytesEnd = line.find('\t', digits + 1);
    if (bytesEnd == std::string_view::npos)
        return std::nullopt;
    const auto offset = parseHex(std::string(line.substr(0, digits)));
    if (!offset)
        return std::nullopt;
    return ListingLine{*offset, line.substr(bytesEnd + 1)};
}

// Calls `use(index, line)` for each line of a text, from 0, without its line end (CR LF, a lone
// CR or a lone LF: x86/text_lines.h).
template <typename Use> void forEachLine(std::string_view text, Use use)
{
    for (std::size_t index = 0; !text.empty(); ++index) {
        const std::size_t end = x86::lineEnd(text.data(), text.size(), 0);
        use(index, text.substr(0, end));
        text = end == text.size() ? std::string_view() : text.substr(end + x86::lineBreakAt(text.data(), text.size(), end));
    }
}

// What a pass over the lines made: all the code in a row and each line's share of it, so that
// a large text takes a few bytes per line rather than a whole result.
struct EncodedLines {
    std::vector<std::uint8_t> code;
    std::vector<std::uint8_t> lengths; // one per line
    struct Rejected {
        std::size_t index;
        std::string_view line;
        x86::Error error;
    };
    std::vector<Rejected> rejected;
};

int runEncode(const Arguments& arguments)
{
    const x86::Mode mode = codeMode(arguments);
    const auto address = startAddress(arguments, mode);
    if (!address)
        return kExitUsage;
    const x86::Dialect* dialect =
        arguments.value("--dialect", kEncodeOptions) == "masm" ? &x86::kMasmDialect : &x86::kBuiltinDialect;
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    Labels labels;
    x86::SymbolResolver resolver{lookupLabel, &labels};
    EncodedLines encoded;
    encoded.lengths.reserve(static_cast<std::size_t>(std::count(input->begin(), input->end(), '\n')) + 1);
    // Sizes only shrink once labels are known; a handful of passes settles any program.
    for (int pass = 0; pass < 16; ++pass) {
        auto before = labels.addresses;
        std::uint64_t at = *address;
        labels.final = pass > 0;
        labels.lookups = 0;
        encoded.code.clear();
        encoded.lengths.clear();
        encoded.rejected.clear();
        forEachLine(*input, [&](std::size_t index, std::string_view line) {
            auto [label, statement] = splitLabel(line);
            if (const auto listed = readListingLine(line)) {
                label = {};
                statement = listed->statement;
                at = listed->offset;
            }
            if (const auto known = labels.addresses.find(label); known != labels.addresses.end())
                known->second = at;
            else if (!label.empty())
                labels.addresses.emplace(label, at);
            const x86::AssembleResult r = x86::assembleStatement(
                {statement.data(), static_cast<std::uint32_t>(statement.size())}, at, *dialect, resolver, mode);
            if (!r.ok)
                encoded.rejected.push_back({index, line, r.error});
            const std::uint8_t length = r.ok ? r.encoding.length : 0;
            encoded.code.insert(encoded.code.end(), r.encoding.bytes, r.encoding.bytes + length);
            encoded.lengths.push_back(length);
            at += length;
            if (mode != x86::Mode::Bits64)
                at &= 0xFFFFFFFFu; // 32-bit code's addresses wrap at 4 GiB
        });
        if (labels.lookups == 0 || (pass > 0 && labels.addresses == before))
            break;
    }
    // A failed run lists its rejected lines on standard error and writes nothing else.
    for (const auto& [index, line, error] : encoded.rejected)
        std::cerr << "kodrel-cli: line " << index + 1 << ": column " << error.column << ": " << error.message << ": "
                  << line << '\n';
    if (!encoded.rejected.empty())
        return kExitRejected;
    StreamedOutput out;
    const std::uint8_t* bytes = encoded.code.data();
    forEachLine(*input, [&](std::size_t index, std::string_view line) {
        const unsigned length = encoded.lengths[index];
        char* text = writeHexBytes(out.room(3 * length + line.size() + 2), bytes, length);
        bytes += length;
        *text++ = '\t';
        text = std::copy(line.begin(), line.end(), text);
        *text++ = '\n';
        out.advance(text);
    });
    return kExitDone;
}

} // namespace

const CliCommand& decodeCommand()
{
    static const CliCommand command{
        "decode", "decode [--style builtin|bea] [--bits 16|32|64] [--address HEX] [--file RAW | FILE]",
        "one line per instruction, OFFSET<TAB>BYTES<TAB>TEXT, in either listing style, from pairs of\n"
        "hexadecimal digits (spaces and line breaks between them are allowed) or the raw bytes of\n"
        "--file; HEX with or without 0x\n",
        {std::begin(kDecodeOptions), std::end(kDecodeOptions)}, runDecode};
    return command;
}

const CliCommand& encodeCommand()
{
    static const CliCommand command{
        "encode", "encode [--dialect builtin|masm] [--bits 16|32|64] [--address HEX] [FILE]",
        "assembles each line, \"name:\" labels included, and writes BYTES<TAB>LINE; a line as decode\n"
        "writes it is assembled at its OFFSET, so that decode | encode is a listing's round trip\n",
        {std::begin(kEncodeOptions), std::end(kEncodeOptions)}, runEncode};
    return command;
}
