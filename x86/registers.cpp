#include "x86/registers.h"

namespace x86 {
namespace {

constexpr const char* kNames[][8] = {
    {"", "", "", "", "", "", "", ""},
    {"al", "cl", "dl", "bl", "ah", "ch", "dh", "bh"},
    {"ax", "cx", "dx", "bx", "sp", "bp", "si", "di"},
    {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"},
    {"es", "cs", "ss", "ds", "fs", "gs", "", ""},
    {"cr0", "cr1", "cr2", "cr3", "cr4", "cr5", "cr6", "cr7"},
    {"dr0", "dr1", "dr2", "dr3", "dr4", "dr5", "dr6", "dr7"},
    {"st(0)", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)"},
    {"mm0", "mm1", "mm2", "mm3", "mm4", "mm5", "mm6", "mm7"},
    {"xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7"},
    {"ymm0", "ymm1", "ymm2", "ymm3", "ymm4", "ymm5", "ymm6", "ymm7"},
};
constexpr unsigned kClassCount = sizeof(kNames) / sizeof(kNames[0]);

// Both letter cases of every name, zero-padded to a fixed width, made once while compiling.
struct NameTable {
    RegisterText text[2][kClassCount * 8] = {}; // [upper case][register value]
};

constexpr NameTable makeNameTable()
{
    NameTable t;
    for (unsigned c = 0; c < kClassCount; ++c)
        for (unsigned n = 0; n < 8; ++n) {
            RegisterText& lowerName = t.text[0][c * 8 + n];
            RegisterText& upperName = t.text[1][c * 8 + n];
            for (const char* s = kNames[c][n]; *s != 0; ++s) {
                char ch = *s;
                lowerName.text[lowerName.length++] = ch;
                upperName.text[upperName.length++] =
                    ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
            }
        }
    return t;
}

constexpr NameTable kNameTable = makeNameTable();
static_assert(kClassCount * 8 == kRegisterValues);

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool sameName(const char* name, const char* text, std::uint32_t length)
{
    std::uint32_t i = 0;
    for (; i < length; ++i)
        if (name[i] == 0 || name[i] != lower(text[i]))
            return false;
    return name[i] == 0;
}

} // namespace

const RegisterText* registerTexts(bool upperCase) { return kNameTable.text[upperCase ? 1 : 0]; }

const char* registerName(Register r)
{
    unsigned v = static_cast<unsigned>(r);
    return kNameTable.text[0][v < kRegisterValues ? v : 0].text;
}

Register findRegister(const char* name, std::uint32_t length)
{
    if (length == 0 || length > 5)
        return Register::None;
    for (unsigned c = 1; c < kClassCount; ++c)
        for (unsigned n = 0; n < 8; ++n)
            if (sameName(kNames[c][n], name, length))
                return makeRegister(static_cast<RegClass>(c), n);
    // "st" alone is st(0).
    if (sameName("st", name, length))
        return makeRegister(RegClass::St, 0);
    return Register::None;
}

} // namespace x86
