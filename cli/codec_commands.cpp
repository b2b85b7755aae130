#include "codec_commands.h"

#include "bytelist/byte_list.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"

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
#include <sstream>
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

// Spaced upper-case pairs, as the machine-code box writes them.
std::string hexBytes(const std::uint8_t* b, unsigned n)
{
    return formatHexByteList(ByteList(b, b + n));
}

const OptionRule kDecodeOptions[] = {
    {"--style", OptionRule::Kind::Choice, {"builtin", "bea"}},
    {"--address", OptionRule::Kind::Value, {}},
    {"--file", OptionRule::Kind::Value, {}},
};

const OptionRule kEncodeOptions[] = {
    {"--dialect", OptionRule::Kind::Choice, {"builtin", "masm"}},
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

// OFFSET<TAB>BYTES<TAB> of a decode line into `line` (room for 9 + 3 * 15 characters); returns
// the end. It runs once per instruction of what may be megabytes of code.
char* writeOffsetAndBytes(char* line, std::uint32_t offset, const std::uint8_t* bytes, unsigned length)
{
    for (int shift = 24; shift >= 0; shift -= 8, line += 2)
        std::memcpy(line, kHexPairs.pair[(offset >> shift) & 0xFF], 2);
    *line++ = '\t';
    // Each byte as "XX " (an instruction has at least one); the tab takes the last blank's place.
    for (unsigned i = 0; i < length; ++i, line += 3) {
        std::memcpy(line, kHexPairs.pair[bytes[i]], 2);
        line[2] = ' ';
    }
    line[-1] = '\t';
    return line;
}

int runDecode(const Arguments& arguments)
{
    const auto address = startAddress(arguments);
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
    // Lines are written straight into a buffer that goes out whenever it could not take another:
    // megabytes of listing never sit in memory at once.
    constexpr std::size_t kLineRoom = 64 + x86::kMaxListingLineText;
    std::vector<char> buffer(std::size_t{1} << 18);
    char* next = buffer.data();
    char* const last = buffer.data() + buffer.size() - kLineRoom;
    const auto memo = std::make_unique<x86::ReadBackMemo>();
    x86::Instruction insn; // decode sets every field the listing reads
    for (std::size_t pos = 0; pos < bytes->size();) {
        const std::uint32_t at = *address + static_cast<std::uint32_t>(pos);
        x86::decode(reinterpret_cast<const std::uint8_t*>(bytes->data()) + pos,
                    static_cast<std::uint32_t>(bytes->size() - pos), at, insn);
        char* text = writeOffsetAndBytes(next, at, insn.bytes, insn.length);
        next = text + x86::formatListingLine(insn, style, text, x86::kMaxListingLineText, memo.get());
        *next++ = '\n';
        if (next > last) {
            std::cout.write(buffer.data(), next - buffer.data());
            next = buffer.data();
        }
        pos += insn.length;
    }
    std::cout.write(buffer.data(), next - buffer.data());
    return kExitDone;
}

// Labels ("name:" lines) are placed as statements are assembled; a second pass resolves
// forward references once every label has an address, and passes repeat until sizes settle.
struct Labels {
    std::map<std::string, std::uint32_t> addresses;
    bool final = false;
};

x86::Symbol lookupLabel(void* context, x86::Text name)
{
    auto* labels = static_cast<Labels*>(context);
    x86::Symbol s;
    std::string key(name.data, name.size);
    auto it = labels->addresses.find(key);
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

// "name:" at the start of a line: the label, and the statement after it.
std::pair<std::string, std::string> splitLabel(const std::string& line)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos)
        return {"", line};
    std::size_t j = i;
    while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_' ||
                               line[j] == '@' || line[j] == '?' || line[j] == '.'))
        ++j;
    if (j > i && j < line.size() && line[j] == ':' && !std::isdigit(static_cast<unsigned char>(line[i]))) {
        std::string name = line.substr(i, j - i);
        bool segment = name.size() == 2 && std::string("cs ds es fs gs ss CS DS ES FS GS SS").find(name) != std::string::npos;
        if (!segment)
            return {name, line.substr(j + 1)};
    }
    return {"", line};
}

// A line as decode writes it: the statement and the offset it was listed at.
struct ListingLine {
    std::uint32_t offset = 0;
    std::string statement;
};

std::optional<ListingLine> readListingLine(const std::string& line)
{
    const std::size_t bytesEnd = line.find('\t', 9);
    if (line.size() < 9 || line[8] != '\t' || bytesEnd == std::string::npos)
        return std::nullopt;
    const auto offset = parseHex(line.substr(0, 8));
    if (!offset)
        return std::nullopt;
    return ListingLine{*offset, line.substr(bytesEnd + 1)};
}

int runEncode(const Arguments& arguments)
{
    const auto address = startAddress(arguments);
    if (!address)
        return kExitUsage;
    const x86::Dialect* dialect =
        arguments.value("--dialect", kEncodeOptions) == "masm" ? &x86::kMasmDialect : &x86::kBuiltinDialect;
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    std::istringstream in(*input);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    Labels labels;
    x86::SymbolResolver resolver{lookupLabel, &labels};
    std::vector<x86::AssembleResult> results(lines.size());
    // Sizes only shrink once labels are known; a handful of passes settles any program.
    for (int pass = 0; pass < 16; ++pass) {
        auto before = labels.addresses;
        std::uint32_t at = *address;
        labels.final = pass > 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto [label, statement] = splitLabel(lines[i]);
            if (const auto listed = readListingLine(lines[i])) {
                label.clear();
                statement = listed->statement;
                at = listed->offset;
            }
            if (!label.empty())
                labels.addresses[label] = at;
            results[i] = x86::assembleStatement({statement.data(), static_cast<std::uint32_t>(statement.size())},
                                                at, *dialect, resolver);
            if (results[i].ok)
                at += results[i].encoding.length;
        }
        if (pass > 0 && labels.addresses == before)
            break;
    }
    // A failed run lists its rejected lines on standard error and writes nothing else.
    bool failed = false;
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& r = results[i];
        if (!r.ok) {
            failed = true;
            std::cerr << "kodrel-cli: line " << i + 1 << ": column " << r.error.column << ": " << r.error.message
                      << ": " << lines[i] << '\n';
        } else if (!failed) {
            out += hexBytes(r.encoding.bytes, r.encoding.length) + '\t' + lines[i] + '\n';
        }
    }
    if (failed)
        return kExitRejected;
    std::cout << out;
    return kExitDone;
}

} // namespace

const CliCommand& decodeCommand()
{
    static const CliCommand command{
        "decode", "decode [--style builtin|bea] [--address HEX] [--file RAW | FILE]",
        "one line per instruction, OFFSET<TAB>BYTES<TAB>TEXT, in either listing style, from pairs of\n"
        "hexadecimal digits (spaces and line breaks between them are allowed) or the raw bytes of\n"
        "--file; HEX with or without 0x\n",
        {std::begin(kDecodeOptions), std::end(kDecodeOptions)}, runDecode};
    return command;
}

const CliCommand& encodeCommand()
{
    static const CliCommand command{
        "encode", "encode [--dialect builtin|masm] [--address HEX] [FILE]",
        "assembles each line, \"name:\" labels included, and writes BYTES<TAB>LINE; a line as decode\n"
        "writes it is assembled at its OFFSET, so that decode | encode is a listing's round trip\n",
        {std::begin(kEncodeOptions), std::end(kEncodeOptions)}, runEncode};
    return command;
}
