// The MASM engine: "asm.exe /c /coff FILE.asm" (or "-c -coff") assembles FILE.asm, read as code
// page 936, into the i386 COFF object FILE.obj next to it, which must not exist yet. "/base:HEX"
// places the code at that address (0 without it), as a linker would place the section. Errors are
// printed on standard output as "FILE(LINE) : error Annnn: message"; then no object is written and
// the exit status is 1.
#include "coff_object.h"
#include "diagnostics.h"
#include "masm_assembler.h"
#include "source_file.h"
#include "source_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxPrintedErrors = 100;

struct CommandLine {
    std::string sourceFile;
    std::uint32_t base = 0;
};

// The digits of "/base:HEX", 1 to 8 of them.
std::optional<std::uint32_t> baseAddress(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<CommandLine> parseCommandLine(int argc, char* argv[])
{
    CommandLine line;
    bool assembleOnly = false, coff = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool optionForm = argument.starts_with('/') || argument.starts_with('-');
        const std::string_view option = argument.substr(1);
        if (optionForm && masm::equalsIgnoringCase(option, "c")) {
            assembleOnly = true;
        } else if (optionForm && masm::equalsIgnoringCase(option, "coff")) {
            coff = true;
        } else if (optionForm && option.size() >= 5 && masm::equalsIgnoringCase(option.substr(0, 5), "base:")) {
            const auto base = baseAddress(option.substr(5));
            if (!base)
                return std::nullopt;
            line.base = *base;
        } else if (argument.starts_with('-')) {
            return std::nullopt;
        } else if (line.sourceFile.empty()) { // "/home/..." is an absolute path here, not an option
            line.sourceFile = argument;
        } else {
            return std::nullopt;
        }
    }
    if (!assembleOnly || !coff || line.sourceFile.empty())
        return std::nullopt;
    return line;
}

void printError(const std::string& file, unsigned line, masm::ErrorCode code, const std::string& message)
{
    std::printf("%s(%u) : %s\n", file.c_str(), line, masm::formatError(code, message).c_str());
}

// Creates the object; a file or a link of that name that is there already is left alone and the
// write fails, so that no link planted beside the source can send the object over another file.
// The reason when it fails.
std::optional<std::string> createObjectFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    size_t done = 0;
    errno = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    const int writeError = done < bytes.size() ? (errno != 0 ? errno : EIO) : 0;
    const bool closed = ::close(fd) == 0;
    if (writeError == 0 && closed)
        return std::nullopt;
    ::unlink(path.c_str()); // no object rather than half of one; it is ours, made above
    return std::strerror(writeError != 0 ? writeError : EIO);
}

} // namespace

int main(int argc, char* argv[])
{
    const auto commandLine = parseCommandLine(argc, argv);
    if (!commandLine) {
        std::printf("%s\n", masm::formatError(masm::ErrorCode::BadCommandLine, "usage: asm.exe /c /coff [/base:HEX] FILE.asm").c_str());
        return 1;
    }
    const std::string& sourceFile = commandLine->sourceFile;
    masm::SourceFile source;
    if (!source.open(sourceFile)) {
        printError(sourceFile, 0, masm::ErrorCode::CannotReadSource, "cannot open file : " + sourceFile);
        return 1;
    }

    masm::AssemblyResult result = masm::assembleSource(source.text(), commandLine->base);
    if (!result.errors.empty()) {
        for (size_t i = 0; i < result.errors.size() && i < kMaxPrintedErrors; ++i)
            printError(sourceFile, result.errors[i].line, result.errors[i].code, result.errors[i].message);
        return 1;
    }

    // Code placed at a base holds its final addresses: no relocation is left for a linker to add.
    if (commandLine->base != 0)
        result.code.relocations.clear();
    const std::filesystem::path objectFile = std::filesystem::path(sourceFile).replace_extension(".obj");
    const std::string fileName = std::filesystem::path(sourceFile).filename().string();
    if (const auto failure = createObjectFile(objectFile, masm::coffObject(result.code, fileName))) {
        printError(sourceFile, 0, masm::ErrorCode::CannotWriteObject,
                   "cannot write file : " + objectFile.string() + " : " + *failure);
        return 1;
    }
    return 0;
}
