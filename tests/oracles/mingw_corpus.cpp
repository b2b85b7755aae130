/*
 * Gathers i386 machine code from the MinGW runtime and GCC archives as a test corpus.
 * loadMingwCorpus reads each archive from archives() in turn and walks its ar members, handing
 * each to addObject, which copies every code section of an i386 COFF object into a CodeSection
 * tagged "archive(member)". Both loops share a running total and stop once it reaches maxBytes; it
 * is checked before each member and each section, so the corpus can pass the limit by at most one
 * section. mingwGccFolder picks the GCC folder that supplies libgcc and libstdc++.
 */
#include "mingw_corpus.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The archives, in the order their code is taken.
std::vector<std::filesystem::path> archives()
{
    const std::filesystem::path runtime = "/usr/i686-w64-mingw32/lib";
    std::vector<std::filesystem::path> out = {runtime / "libmingwex.a", runtime / "libmingw32.a",
                                              runtime / "libmsvcrt.a"};
    // The GCC archives are added only when a folder with libgcc.a is found.
    const auto gcc = mingwGccFolder();
    if (!gcc.empty()) {
        out.push_back(gcc / "libgcc.a");
        out.push_back(gcc / "libstdc++.a");
    }
    return out;
}

// Little-endian, as COFF stores its fields.
std::uint32_t read32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The .text sections of one i386 COFF object.
void addObject(const std::string& origin, const std::uint8_t* obj, std::size_t size,
               std::vector<CodeSection>& out, std::size_t& total, std::size_t maxBytes)
{
    // Needs a full 20-byte file header with the i386 machine value; any other member, such as an
    // archive symbol table, is ignored.
    if (size < 20 || read16(obj) != 0x14C)
        return;
    unsigned sections = read16(obj + 2);
    unsigned optional = read16(obj + 16);
    // The 40-byte section headers follow the file and optional headers. Each gives raw size at 16,
    // raw data offset at 20 and characteristics at 36, where 0x20 marks code.
    std::size_t table = 20 + optional;
    for (unsigned i = 0; i < sections && total < maxBytes; ++i) {
        const std::uint8_t* h = obj + table + 40 * i;
        if (table + 40 * (i + 1) > size)
            return;
        std::uint32_t characteristics = read32(h + 36);
        bool code = (characteristics & 0x20) != 0;
        std::uint32_t rawSize = read32(h + 16), rawPtr = read32(h + 20);
        // Empty sections and sections whose data would pass the end of the member are skipped.
        if (!code || rawSize == 0 || rawPtr + static_cast<std::size_t>(rawSize) > size)
            continue;
        out.push_back({origin, std::vector<std::uint8_t>(obj + rawPtr, obj + rawPtr + rawSize)});
        total += rawSize;
    }
}

} // namespace

std::filesystem::path mingwGccFolder()
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    // The error_code overload turns a missing folder into an empty list, and so an empty path.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/gcc/i686-w64-mingw32", error))
        if (std::filesystem::exists(entry.path() / "libgcc.a"))
            folders.push_back(entry.path());
    // The win32 thread model's first, then the highest version (names sort as versions do here:
    // one major number).
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        bool aWin32 = a.filename().string().ends_with("-win32"), bWin32 = b.filename().string().ends_with("-win32");
        // Win32-thread folders sort before the others; within each group, names sort in descending
        // order.
        return aWin32 != bWin32 ? aWin32 : a.filename().string() > b.filename().string();
    });
    return folders.empty() ? std::filesystem::path() : folders.front();
}

std::vector<CodeSection> loadMingwCorpus(std::size_t maxBytes)
{
    std::vector<CodeSection> out;
    std::size_t total = 0;
    for (const auto& path : archives()) {
        std::ifstream f(path, std::ios::binary);
        if (!f)
            continue;
        std::vector<std::uint8_t> a((std::istreambuf_iterator<char>(f)), {});
        if (a.size() < 8 || std::memcmp(a.data(), "!<arch>\n", 8) != 0)
            continue;
        std::size_t pos = 8;
        while (pos + 60 <= a.size() && total < maxBytes) {
            const char* header = reinterpret_cast<const char*>(a.data() + pos);
            // An ar member header is 60 bytes: a 16-character name, and the size in decimal in 10
            // characters at offset 48.
            std::size_t memberSize = std::strtoul(std::string(header + 48, 10).c_str(), nullptr, 10);
            std::string name(header, 16);
            std::size_t body = pos + 60;
            if (body + memberSize > a.size())
                break;
            addObject(path.string() + "(" + name.substr(0, name.find(' ')) + ")", a.data() + body,
                      memberSize, out, total, maxBytes);
            // Member bodies start at even offsets, so a 101-byte member advances pos by 60 + 101 +
            // 1.
            pos = body + memberSize + (memberSize & 1);
        }
    }
    return out;
}
