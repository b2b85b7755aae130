#include "compiled_corpus.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

CodeSection compileVectorCode(const std::string& march, const std::string& flags)
{
    CodeSection section;
    section.origin = "vector_code.c -march=" + march + (flags.empty() ? "" : " " + flags);
    auto dir = std::filesystem::temp_directory_path() / ("kodrel-vector-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string object = (dir / "v.o").string();
    std::string text = (dir / "v.bin").string();
    std::string cmd = "gcc -m32 -O3 -march=" + march + " " + flags + " -ffreestanding -fno-pic -c " +
                      KODREL_VECTOR_CODE_SOURCE + " -o " + object + " && objcopy -O binary --only-section=.text " +
                      object + " " + text;
    if (std::system(cmd.c_str()) == 0) {
        std::ifstream in(text, std::ios::binary);
        section.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove_all(dir);
    return section;
}
