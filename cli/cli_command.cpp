#include "cli_command.h"

#include "platform/code_page.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

// `expectedSize`: room to take first, so that a large file is not copied as the string grows.
std::string readStream(std::FILE* in, std::size_t expectedSize)
{
    // A file of known size is read straight into its text; what it has beyond that size (it grew)
    // and a stream of unknown size through the buffer.
    std::string bytes(expectedSize, '\0');
    bytes.resize(expectedSize != 0 ? std::fread(bytes.data(), 1, expectedSize, in) : 0);
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        bytes.append(buffer, got);
    return bytes;
}

std::optional<std::string> unreadable(const std::string& what, int error)
{
    reject(what + ": " + std::strerror(error));
    return std::nullopt;
}

} // namespace

std::optional<std::string> readInput(const std::optional<std::string>& file)
{
    if (!file || *file == "-") {
        std::string bytes = readStream(stdin, 0);
        if (std::ferror(stdin))
            return unreadable("standard input", errno);
        return bytes;
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(*file, ignored))
        return unreadable(*file, EISDIR);
    std::FILE* in = std::fopen(file->c_str(), "rb");
    if (!in)
        return unreadable(*file, errno);
    std::error_code noSize;
    const auto size = std::filesystem::file_size(*file, noSize);
    std::string bytes = readStream(in, noSize ? 0 : static_cast<std::size_t>(size));
    const bool failed = std::ferror(in) != 0;
    const int error = errno;
    std::fclose(in);
    if (failed)
        return unreadable(*file, error);
    return bytes;
}

std::string pastedText(std::string utf8)
{
    if (utf8.ends_with("\r\n"))
        utf8.resize(utf8.size() - 2);
    else if (utf8.ends_with('\n'))
        utf8.pop_back();
    if (isAscii(utf8))
        return utf8; // the same bytes in code page 936
    return utf8ToCp936(utf8);
}

void printText(const std::string& cp936Text)
{
    // Written as it is where it is ASCII, and the line end on its own: a box text can be megabytes.
    if (isAscii(cp936Text))
        std::cout << cp936Text;
    else
        std::cout << cp936ToUtf8(cp936Text);
    if (!cp936Text.ends_with('\n'))
        std::cout << '\n';
}

int reject(const std::string& message)
{
    std::cerr << "kodrel-cli: " << message << '\n';
    return kExitRejected;
}

std::optional<std::uint32_t> parseHex(std::string s)
{
    if (s.starts_with("0x") || s.starts_with("0X"))
        s.erase(0, 2);
    std::uint32_t value = 0;
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, value, 16);
    if (s.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> startAddress(const Arguments& arguments)
{
    if (!arguments.has("--address"))
        return 0;
    const std::string& text = arguments.options.at("--address");
    const auto address = parseHex(text);
    if (!address)
        std::cerr << "kodrel-cli: --address takes a hexadecimal number, not \"" << text << "\"\n";
    return address;
}

std::string withCrLf(std::string text)
{
    const auto loneLf = [&text](size_t i) { return text[i] == '\n' && (i == 0 || text[i - 1] != '\r'); };
    size_t loneLfs = 0;
    for (size_t i = 0; i < text.size(); ++i)
        loneLfs += loneLf(i) ? 1 : 0;
    if (loneLfs == 0)
        return text;
    std::string result;
    result.reserve(text.size() + loneLfs);
    for (size_t i = 0; i < text.size(); ++i) {
        if (loneLf(i))
            result += '\r';
        result += text[i];
    }
    return result;
}
