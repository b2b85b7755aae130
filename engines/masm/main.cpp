// The MASM engine: "asm.exe /c /coff FILE.asm" (or "-c -coff") assembles FILE.asm, read as code
// page 936, into the i386 COFF object FILE.obj next to it. Errors are printed on standard output
// as "FILE(LINE) : error Annnn: message"; then no object is written and the exit status is 1.
#include "coff_object.h"
#include "diagnostics.h"
#include "masm_assembler.h"
#include "source_file.h"
#include "source_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr size_t kMaxPrintedErrors = 100;

struct CommandLine {
    std::string sourceFile;
};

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

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[])
{
    const auto commandLine = parseCommandLine(argc, argv);
    if (!commandLine) {
        std::printf("%s\n", masm::formatError(masm::ErrorCode::BadCommandLine, "usage: asm.exe /c /coff FILE.asm").c_str());
        return 1;
    }
    const std::string& sourceFile = commandLine->sourceFile;
    masm::SourceFile source;
    if (!source.open(sourceFile)) {
        printError(sourceFile, 0, masm::ErrorCode::CannotReadSource, "cannot open file : " + sourceFile);
        return 1;
    }

    const masm::AssemblyResult result = masm::assembleSource(source.text());
    if (!result.errors.empty()) {
        for (size_t i = 0; i < result.errors.size() && i < kMaxPrintedErrors; ++i)
            printError(sourceFile, result.errors[i].line, result.errors[i].code, result.errors[i].message);
        return 1;
    }

    const std::filesystem::path objectFile = std::filesystem::path(sourceFile).replace_extension(".obj");
    const std::string fileName = std::filesystem::path(sourceFile).filename().string();
    if (!writeFile(objectFile, masm::coffObject(result.code, fileName))) {
        std::error_code ignored;
        std::filesystem::remove(objectFile, ignored); // no object rather than half of one
        printError(sourceFile, 0, masm::ErrorCode::CannotWriteObject, "cannot write file : " + objectFile.string());
        return 1;
    }
    return 0;
}
