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
    {"zmm0", "zmm1", "zmm2", "zmm3", "zmm4", "zmm5", "zmm6", "zmm7"},
    {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"},
    {"", "", "", "", "eiz", "", "", ""},
    {"bnd0", "bnd1", "bnd2", "bnd3", "", "", "", ""},
};
constexpr unsigned kClassCount = sizeof(kNames) / sizeof(kNames[0]);

constexpr RegisterTexts makeRegisterTexts()
{
    RegisterTexts t;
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

static_assert(kClassCount * 8 == kRegisterValues);

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Names of up to eight letters as one number, lower case, first letter lowest.
constexpr std::uint64_t nameKey(const char* name, std::uint32_t length)
{
    std::uint64_t key = 0;
    for (std::uint32_t i = 0; i < length; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(lower(name[i]))} << (8 * i);
    return key;
}

constexpr unsigned slotOf(std::uint64_t key) { return static_cast<unsigned>((key * 0x9E3779B97F4A7C15u) >> 56); }

// Every register name by its key, in 256 slots probed one after another; "st" alone is st(0).
struct RegisterLookup {
    std::uint64_t key[256] = {};
    Register reg[256] = {};
};

constexpr void addName(RegisterLookup& t, const char* name, Register reg)
{
    std::uint32_t length = 0;
    while (name[length] != 0)
        ++length;
    std::uint64_t key = nameKey(name, length);
    unsigned slot = slotOf(key);
    while (t.key[slot] != 0)
        slot = (slot + 1) & 255;
    t.key[slot] = key;
    t.reg[slot] = reg;
}

constexpr RegisterLookup makeRegisterLookup()
{
    RegisterLookup t;
    for (unsigned c = 1; c < kClassCount; ++c)
        for (unsigned n = 0; n < 8; ++n)
            if (kNames[c][n][0] != 0)
                addName(t, kNames[c][n], makeRegister(static_cast<RegClass>(c), n));
    addName(t, "st", makeRegister(RegClass::St, 0));
    return t;
}

constexpr RegisterLookup kRegisterLookup = makeRegisterLookup();

} // namespace

constexpr RegisterTexts kRegisterTexts = makeRegisterTexts();

const char* registerName(Register r)
{
    unsigned v = static_cast<unsigned>(r);
    return kRegisterTexts.text[0][v < kRegisterValues ? v : 0].text;
}

Register findRegister(const char* name, std::uint32_t length)
{
    if (length == 0 || length > 5)
        return Register::None;
    std::uint64_t key = nameKey(name, length);
    for (unsigned slot = slotOf(key); kRegisterLookup.key[slot] != 0; slot = (slot + 1) & 255)
        if (kRegisterLookup.key[slot] == key)
            return kRegisterLookup.reg[slot];
    return Register::None;
}

} // namespace x86
