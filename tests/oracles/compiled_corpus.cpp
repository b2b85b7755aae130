/*
 * Builds test corpora by running GCC and objcopy through the shell in a temporary folder and
 * reading the raw .text bytes back into a CodeSection, whose origin text labels test output. Each
 * function makes the folder, runs one command, reads its output file, then removes the whole
 * folder, so nothing stays on disk. A failing command leaves the bytes empty.
 */
#include "compiled_corpus.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A folder of this process's own for the files of one command, removed afterwards.
std::filesystem::path scratchFolder()
{
    // The folder is named by the process id, so calls within one process reuse it, and each call
    // removes it when done.
    auto dir = std::filesystem::temp_directory_path() / ("kodrel-vector-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// The bytes of `file` after `command` succeeded; none otherwise.
std::vector<char> bytesAfter(const std::string& command, const std::string& file)
{
    // Any nonzero status yields no bytes, and a missing output file after success also reads as
    // empty.
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

CodeSection textSectionOf(const std::string& library)
{
    CodeSection section;
    section.origin = library;
    const auto dir = scratchFolder();
    const std::string text = (dir / "t.bin").string();
    const auto bytes = bytesAfter("objcopy -O binary --only-section=.text " + library + " " + text, text);
    section.bytes.assign(bytes.begin(), bytes.end());
    std::filesystem::remove_all(dir);
    return section;
}

CodeSection compileVectorCode(const std::string& march, const std::string& flags, int bits)
{
    CodeSection section;
    // For example, 64 bits, haswell and no flags give "vector_code.c -m64 -march=haswell".
    section.origin = "vector_code.c -m" + std::to_string(bits) + " -march=" + march + (flags.empty() ? "" : " " + flags);
    const auto dir = scratchFolder();
    std::string object = (dir / "v.o").string();
    std::string text = (dir / "v.bin").string();
    // The && runs objcopy only if GCC succeeded, and std::system reports the status of the whole
    // chain, so either failure leaves the section empty.
    std::string cmd = "gcc -m" + std::to_string(bits) + " -O3 -march=" + march + " " + flags +
                      " -ffreestanding -fno-pic -c " + KODREL_VECTOR_CODE_SOURCE + " -o " + object +
                      " && objcopy -O binary --only-section=.text " + object + " " + text;
    const auto bytes = bytesAfter(cmd, text);
    section.bytes.assign(bytes.begin(), bytes.end());
    std::filesystem::remove_all(dir);
    return section;
}
