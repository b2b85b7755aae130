// kodrel-cli decode piped into encode on the code of a real library, in both styles: every line
// gives back its very bytes, and the figures are pinned.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

// The code of a real library (mingw-w64's C++ runtime DLL), listed and assembled back line by
// line, in both styles.
std::filesystem::path mingwRuntimeCode()
{
    const std::filesystem::path gcc = "/usr/lib/gcc/i686-w64-mingw32";
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator(gcc, error)) {
        const auto dll = version.path() / "libstdc++-6.dll";
        if (!std::filesystem::exists(dll))
            continue;
        const auto text = std::filesystem::path(testing::TempDir()) / "kodrel-libstdc++-text.bin";
        if (runCommand("i686-w64-mingw32-objcopy -O binary -j .text '" + dll.string() + "' '" + text.string() + "'", "").status == 0)
            return text;
    }
    return {};
}

struct WholeFile {
    std::size_t lines = 0, sameBytes = 0, dataLines = 0;
    std::string firstOther;
};

// encode's lines: the bytes assembled, then the decode line (offset, listed bytes, text).
WholeFile compare(const std::string& encoded)
{
    WholeFile w;
    std::istringstream in(encoded);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string assembled, offset, listed, text;
        std::getline(fields, assembled, '\t');
        std::getline(fields, offset, '\t');
        std::getline(fields, listed, '\t');
        std::getline(fields, text, '\t');
        ++w.lines;
        // a data line with the instruction as a comment: bytes no text gives
        if ((text.rfind("DB ", 0) == 0 || text.rfind("db ", 0) == 0) && text.find(';') != std::string::npos)
            ++w.dataLines;
        if (assembled == listed)
            ++w.sameBytes;
        else if (w.firstOther.empty())
            w.firstOther = line;
    }
    return w;
}

TEST(CodecCommands, ARealLibraryListedAndAssembledBackGivesItsVeryBytes)
{
    const auto code = mingwRuntimeCode();
    ASSERT_FALSE(code.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    // Pinned: a change to what the codec lists or the bytes it assembles changes these here.
    const struct {
        const char* style;
        const char* dialect;
        std::size_t lines, dataLines;
    } runs[] = {
        {"builtin", "builtin", 378853, 20},
        {"bea", "masm", 378853, 20},
    };
    for (const auto& run : runs) {
        const auto r = runCommand("(" + std::string(KODREL_CLI) + " decode --style " + run.style + " --file '" +
                                      code.string() + "' | " + KODREL_CLI + " encode --dialect " + run.dialect + ")",
                                  "");
        const WholeFile w = compare(r.output);
        std::printf("%s style: %zu lines, %zu the same bytes, %zu (%.3f%%) data lines\n", run.style, w.lines,
                    w.sameBytes, w.dataLines, 100.0 * static_cast<double>(w.dataLines) / static_cast<double>(w.lines));
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(w.lines, run.lines) << run.style;
        EXPECT_EQ(w.sameBytes, w.lines) << w.firstOther;
        EXPECT_EQ(w.dataLines, run.dataLines) << run.style;
    }
    std::filesystem::remove(code);
}

} // namespace
