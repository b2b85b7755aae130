// kodrel-mc: a probe of the x86 codec, in the manner of llvm-mc.
//   kodrel-mc decode [--style builtin|bea] [--address HEX] [--file RAW]
//   kodrel-mc encode [--dialect builtin|masm] [--address HEX]
// encode also reads the lines decode writes (OFFSET<TAB>BYTES<TAB>TEXT) and assembles each TEXT at
// its OFFSET, so that decode | encode is the round trip of a whole listing.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bytelist/byte_list.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"

namespace {

int usage()
{
    std::cerr << "usage: kodrel-mc decode [--style builtin|bea] [--address HEX] [--file RAW]\n"
                 "       kodrel-mc encode [--dialect builtin|masm] [--address HEX]\n";
    return 2;
}

std::optional<std::uint32_t> parseHex(const std::string& s)
{
    std::uint32_t value = 0;
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, value, 16);
    if (s.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Reads "--name value" pairs; each value goes to its option's reader, which says whether it
// takes it. An unknown option, a missing value or a refused one make the command line wrong.
using OptionReaders = std::map<std::string, std::function<bool(const std::string&)>>;

bool readOptions(const std::vector<std::string>& args, const OptionReaders& readers)
{
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const auto reader = readers.find(args[i]);
        if (reader == readers.end() || i + 1 == args.size() || !reader->second(args[i + 1]))
            return false;
    }
    return true;
}

bool readAddress(const std::string& text, std::uint32_t& address)
{
    const auto value = parseHex(text);
    if (value)
        address = *value;
    return value.has_value();
}

// Hex digit pairs from text; spaces and line breaks between pairs are allowed.
std::optional<std::vector<std::uint8_t>> readHexBytes(std::istream& in)
{
    std::string digits;
    for (char c; in.get(c);) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        digits += c;
    }
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Spaced upper-case pairs, as the machine-code box writes them.
std::string hexBytes(const std::uint8_t* b, unsigned n)
{
    return formatHexByteList(ByteList(b, b + n));
}

int decodeCommand(const std::vector<std::string>& args)
{
    const x86::ListingStyle* style = &x86::kBuiltinListing;
    std::uint32_t address = 0;
    std::string file;
    const bool valid = readOptions(args, {
        {"--style", [&](const std::string& name) {
             style = name == "builtin" ? &x86::kBuiltinListing : name == "bea" ? &x86::kBeaListing : nullptr;
             return style != nullptr;
         }},
        {"--address", [&](const std::string& text) { return readAddress(text, address); }},
        {"--file", [&](const std::string& path) {
             file = path;
             return true;
         }},
    });
    if (!valid)
        return usage();
    std::vector<std::uint8_t> bytes;
    if (!file.empty()) {
        std::ifstream f(file, std::ios::binary);
        if (!f) {
            std::cerr << "kodrel-mc: cannot read " << file << "\n";
            return 1;
        }
        bytes.assign(std::istreambuf_iterator<char>(f), {});
    } else {
        auto read = readHexBytes(std::cin);
        if (!read) {
            std::cerr << "kodrel-mc: expected pairs of hexadecimal digits on standard input\n";
            return 1;
        }
        bytes = *read;
    }
    char text[x86::kMaxListingLineText];
    std::string out;
    const auto memo = std::make_unique<x86::ReadBackMemo>();
    for (std::size_t pos = 0; pos < bytes.size();) {
        x86::Instruction insn;
        std::uint32_t at = address + static_cast<std::uint32_t>(pos);
        x86::decode(bytes.data() + pos, static_cast<std::uint32_t>(bytes.size() - pos), at, insn);
        x86::formatListingLine(insn, *style, text, sizeof text, memo.get());
        char offset[16];
        std::snprintf(offset, sizeof offset, "%08X", at);
        out += offset;
        out += '\t';
        out += hexBytes(insn.bytes, insn.length);
        out += '\t';
        out += text;
        out += '\n';
        pos += insn.length;
    }
    std::cout << out;
    return 0;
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

int encodeCommand(const std::vector<std::string>& args)
{
    const x86::Dialect* dialect = &x86::kBuiltinDialect;
    std::uint32_t address = 0;
    const bool valid = readOptions(args, {
        {"--dialect", [&](const std::string& name) {
             dialect = name == "builtin" ? &x86::kBuiltinDialect : name == "masm" ? &x86::kMasmDialect : nullptr;
             return dialect != nullptr;
         }},
        {"--address", [&](const std::string& text) { return readAddress(text, address); }},
    });
    if (!valid)
        return usage();
    std::vector<std::string> lines;
    for (std::string line; std::getline(std::cin, line);) {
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
        std::uint32_t at = address;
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
    bool failed = false;
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& r = results[i];
        if (r.ok) {
            out += hexBytes(r.encoding.bytes, r.encoding.length);
        } else {
            failed = true;
            out += "error: column " + std::to_string(r.error.column) + ": " + r.error.message;
        }
        out += '\t' + lines[i] + '\n';
    }
    std::cout << out;
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "decode")
        return decodeCommand(args);
    if (command == "encode")
        return encodeCommand(args);
    return usage();
}
