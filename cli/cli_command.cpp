#include "cli_command.h"

#include "platform/code_page.h"
#include "platform/whole_file.h"
#include "x86/text_lines.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most a command reads: the sandbox's size, more than any byte list or source it can take.
constexpr std::size_t kInputLimit = std::size_t{256} << 20;

std::optional<std::string> unreadable(const std::string& what, int error)
{
    reject(what + ": " + std::strerror(error));
    return std::nullopt;
}

std::optional<std::string> readAll(int fd, const std::string& what, std::size_t expectedSize)
{
    BoundedRead read = readAtMost(fd, kInputLimit, expectedSize);
    switch (read.status) {
    case BoundedRead::Status::Read:
        return std::move(read.bytes);
    case BoundedRead::Status::TooLarge:
        reject(what + ": more than 256 MiB, the most kodrel-cli reads");
        return std::nullopt;
    case BoundedRead::Status::Failed:
        break;
    }
    return unreadable(what, read.error);
}

} // namespace

std::optional<std::string> readInput(const std::optional<std::string>& file)
{
    if (!file || *file == "-")
        return readAll(STDIN_FILENO, "standard input", 0);
    std::error_code ignored;
    if (std::filesystem::is_directory(*file, ignored))
        return unreadable(*file, EISDIR);
    const int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(*file, errno);
    // A regular file of known size is read straight into its text.
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    auto bytes = readAll(fd, *file, regular ? static_cast<std::size_t>(status.st_size) : 0);
    ::close(fd);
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

std::optional<std::uint64_t> parseHex(std::string s)
{
    if (s.starts_with("0x") || s.starts_with("0X"))
        s.erase(0, 2);
    std::uint64_t value = 0;
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, value, 16);
    if (s.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

x86::Mode codeMode(const Arguments& arguments)
{
    const auto bits = arguments.options.find("--bits");
    if (bits == arguments.options.end() || bits->second == "32")
        return x86::Mode::Bits32;
    return bits->second == "16" ? x86::Mode::Bits16 : x86::Mode::Bits64;
}

std::optional<std::uint64_t> startAddress(const Arguments& arguments, x86::Mode mode)
{
    if (!arguments.has("--address"))
        return 0;
    const std::string& text = arguments.options.at("--address");
    const auto address = parseHex(text);
    if (!address)
        std::cerr << "kodrel-cli: --address takes a hexadecimal number, not \"" << text << "\"\n";
    else if (mode != x86::Mode::Bits64 && *address > 0xFFFFFFFFu) {
        std::cerr << "kodrel-cli: --address " << text << " does not fit 32 bits (64-bit code takes it with --bits 64)\n";
        return std::nullopt;
    }
    return address;
}

std::string withCrLf(std::string text)
{
    size_t loneBreaks = 0;
    for (size_t at = x86::lineEnd(text.data(), text.size(), 0); at < text.size();
         at = x86::lineEnd(text.data(), text.size(), at + x86::lineBreakAt(text.data(), text.size(), at)))
        loneBreaks += x86::lineBreakAt(text.data(), text.size(), at) == 1 ? 1 : 0;
    if (loneBreaks == 0)
        return text;
    std::string result;
    result.reserve(text.size() + loneBreaks);
    for (size_t start = 0;;) {
        const size_t end = x86::lineEnd(text.data(), text.size(), start);
        result.append(text, start, end - start);
        if (end == text.size())
            return result;
        result += "\r\n";
        start = end + x86::lineBreakAt(text.data(), text.size(), end);
    }
}
