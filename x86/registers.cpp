#include "x86/registers.h"

namespace x86 {
namespace {

// The names of the eight registers 32-bit code has in each class.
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
    {"rax", "rcx", "rdx", "rbx", "rsp", "rbp", "rsi", "rdi"},
    {"", "", "", "", "spl", "bpl", "sil", "dil"},
    {"rip", "eip", "", "", "", "", "", ""},
};
constexpr unsigned kClassCount = sizeof(kNames) / sizeof(kNames[0]);
constexpr unsigned kNumbers = 32;

// Where 64-bit code numbers past 7: R8 to R15 in each size (R8B, R8W, R8D), the control and debug
// registers to 15, and the vector registers to 31 (16 to 31 under EVEX only).
constexpr unsigned numberedUpTo(RegClass c)
{
    switch (c) {
    case RegClass::Gpr8:
    case RegClass::Gpr16:
    case RegClass::Gpr32:
    case RegClass::Gpr64:
    case RegClass::Control:
    case RegClass::Debug: return 16;
    case RegClass::Xmm:
    case RegClass::Ymm:
    case RegClass::Zmm: return 32;
    default: return 8;
    }
}

// A register's name, written into `text`: from kNames, or for the numbers past 7 the class's
// stem and the number (r8b, r8w, r8d, r8; cr8; xmm16).
constexpr unsigned nameOf(unsigned c, unsigned n, char* text)
{
    unsigned length = 0;
    if (n < 8) {
        for (const char* s = kNames[c][n]; *s != 0; ++s)
            text[length++] = *s;
        return length;
    }
    if (n >= numberedUpTo(static_cast<RegClass>(c)))
        return 0;
    const char* stem = "";
    const char* suffix = "";
    switch (static_cast<RegClass>(c)) {
    case RegClass::Gpr8: stem = "r"; suffix = "b"; break;
    case RegClass::Gpr16: stem = "r"; suffix = "w"; break;
    case RegClass::Gpr32: stem = "r"; suffix = "d"; break;
    case RegClass::Gpr64: stem = "r"; break;
    case RegClass::Control: stem = "cr"; break;
    case RegClass::Debug: stem = "dr"; break;
    case RegClass::Xmm: stem = "xmm"; break;
    case RegClass::Ymm: stem = "ymm"; break;
    default: stem = "zmm"; break;
    }
    for (const char* s = stem; *s != 0; ++s)
        text[length++] = *s;
    if (n >= 10)
        text[length++] = static_cast<char>('0' + n / 10);
    text[length++] = static_cast<char>('0' + n % 10);
    for (const char* s = suffix; *s != 0; ++s)
        text[length++] = *s;
    return length;
}

constexpr RegisterTexts makeRegisterTexts()
{
    RegisterTexts t;
    for (unsigned c = 0; c < kClassCount; ++c)
        for (unsigned n = 0; n < kNumbers; ++n) {
            RegisterText& lowerName = t.text[0][c * kNumbers + n];
            RegisterText& upperName = t.text[1][c * kNumbers + n];
            char text[8] = {};
            const unsigned length = nameOf(c, n, text);
            for (unsigned i = 0; i < length; ++i) {
                char ch = text[i];
                lowerName.text[i] = ch;
                upperName.text[i] = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
            }
            lowerName.length = upperName.length = static_cast<std::uint8_t>(length);
        }
    return t;
}

static_assert(kClassCount * kNumbers == kRegisterValues);

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Names of up to eight letters as one number, lower case, first letter lowest.
constexpr std::uint64_t nameKey(const char* name, std::uint32_t length)
{
    std::uint64_t key = 0;
    for (std::uint32_t i = 0; i < length; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(lower(name[i]))} << (8 * i);
    return key;
}

constexpr unsigned slotOf(std::uint64_t key) { return static_cast<unsigned>((key * 0x9E3779B97F4A7C15u) >> 54); }

// Every register name by its key, in 1024 slots probed one after another; "st" alone is st(0).
constexpr unsigned kLookupSlots = 1024;

struct RegisterLookup {
    std::uint64_t key[kLookupSlots] = {};
    Register reg[kLookupSlots] = {};
};

constexpr void addName(RegisterLookup& t, const char* name, std::uint32_t length, Register reg)
{
    std::uint64_t key = nameKey(name, length);
    unsigned slot = slotOf(key);
    while (t.key[slot] != 0)
        slot = (slot + 1) & (kLookupSlots - 1);
    t.key[slot] = key;
    t.reg[slot] = reg;
}

// The names of the mode's code: 32-bit (and 16-bit) code's eight of each class, or all that
// 64-bit code has, with MASM's R8L to R15L for R8B to R15B.
constexpr RegisterLookup makeRegisterLookup(bool code64)
{
    RegisterLookup t;
    const RegisterTexts texts = makeRegisterTexts();
    const unsigned lastClass = static_cast<unsigned>(code64 ? RegClass::Ip : RegClass::Bound);
    for (unsigned c = 1; c <= lastClass; ++c)
        for (unsigned n = 0; n < (code64 ? kNumbers : 8); ++n) {
            const RegisterText& name = texts.text[0][c * kNumbers + n];
            if (name.length != 0)
                addName(t, name.text, name.length, makeRegister(static_cast<RegClass>(c), n));
        }
    addName(t, "st", 2, makeRegister(RegClass::St, 0));
    for (unsigned n = 8; n < 16 && code64; ++n) {
        const char name[] = {'r', static_cast<char>(n < 10 ? '0' + n : '1'), static_cast<char>(n < 10 ? 'l' : '0' + n - 10), 'l'};
        addName(t, name, n < 10 ? 3 : 4, makeRegister(RegClass::Gpr8, n));
    }
    return t;
}

constexpr RegisterLookup kRegisterLookups[2] = {makeRegisterLookup(false), makeRegisterLookup(true)};

} // namespace

constexpr RegisterTexts kRegisterTexts = makeRegisterTexts();

const char* registerName(Register r)
{
    unsigned v = static_cast<unsigned>(r);
    return kRegisterTexts.text[0][v < kRegisterValues ? v : 0].text;
}

Register findRegister(const char* name, std::uint32_t length, Mode mode)
{
    if (length == 0 || length > 5)
        return Register::None;
    const RegisterLookup& lookup = kRegisterLookups[mode == Mode::Bits64 ? 1 : 0];
    std::uint64_t key = nameKey(name, length);
    for (unsigned slot = slotOf(key); lookup.key[slot] != 0; slot = (slot + 1) & (kLookupSlots - 1))
        if (lookup.key[slot] == key)
            return lookup.reg[slot];
    return Register::None;
}

} // namespace x86
