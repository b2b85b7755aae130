#pragma once
// Compare predicates named in the mnemonic, as Intel's manual, MASM and the disassemblers write
// them: CMPLTPS for CMPPS with 1, VCMPNEQ_OQPD for VCMPPD with 0Ch, VPCMPNLEUD, VPCOMGEB,
// PCLMULHQLQDQ. The table's forms get their predicate set from the mnemonic; the formatter writes
// the name for the immediate, and the parser reads the name back as the immediate.
#include <cstdint>

namespace x86 {

enum PredicateSet : std::uint8_t {
    kNoPredicates,
    kFloatPredicates8,  // CMPPS and the other SSE compares: the first eight
    kFloatPredicates32, // their VEX and EVEX forms: all 32
    kIntegerPredicates, // AVX-512 VPCMP[U]B/W/D/Q
    kXopPredicates,     // XOP VPCOM[U]B/W/D/Q
    kClmulPredicates,   // (V)PCLMULQDQ's halves
};

// Where a predicate goes in a mnemonic: after the stem, before the last letters. The names a stem
// ends in, its predicate set for SSE or VEX/EVEX forms; PCLMULQDQ writes "DQ" after the name
// where its own name has "QDQ".
struct PredicateStem {
    const char* stem;
    const char* endings[8];
    PredicateSet set;
};

inline constexpr PredicateStem kPredicateStems[] = {
    {"CMP", {"PS", "PD", "SS", "SD"}, kFloatPredicates8},
    {"VCMP", {"PS", "PD", "SS", "SD", "PH", "SH"}, kFloatPredicates32},
    {"VPCMP", {"B", "W", "D", "Q", "UB", "UW", "UD", "UQ"}, kIntegerPredicates},
    {"VPCOM", {"B", "W", "D", "Q", "UB", "UW", "UD", "UQ"}, kXopPredicates},
    {"PCLMUL", {"QDQ"}, kClmulPredicates},
    {"VPCLMUL", {"QDQ"}, kClmulPredicates},
};

constexpr unsigned predicateTextLength(const char* s)
{
    unsigned n = 0;
    while (s[n] != 0)
        ++n;
    return n;
}

// The predicate set of a table form's mnemonic (upper case, `length` letters) and the length of
// its stem, packed as set | stem << 4; 0 for a mnemonic without predicates. Only forms whose last
// operand is the immediate have one, so CMPSD the string instruction has none.
constexpr std::uint8_t predicateOfMnemonic(const char* name, unsigned length)
{
    for (const PredicateStem& s : kPredicateStems) {
        unsigned stem = predicateTextLength(s.stem);
        unsigned i = 0;
        while (i < stem && i < length && name[i] == s.stem[i])
            ++i;
        if (i != stem)
            continue;
        for (const char* ending : s.endings) {
            if (ending == nullptr)
                break;
            unsigned n = predicateTextLength(ending);
            unsigned j = 0;
            while (j < n && stem + j < length && name[stem + j] == ending[j])
                ++j;
            if (j == n && stem + n == length)
                return static_cast<std::uint8_t>(s.set | stem << 4);
        }
    }
    return 0;
}

// The name of predicate `imm` for a form's packed predicate (predicateOfMnemonic), or nullptr where
// the listing writes the number: a value without a name, and VPCMP's EQ of signed elements, whose
// name is the instruction VPCMPEQB/W/D/Q of its own. `name` is the form's mnemonic.
const char* predicateName(std::uint8_t predicate, const char* name, std::uint32_t imm);

// The letters a predicate-named mnemonic writes after the name: the form's mnemonic from its
// stem on ("PD"), or "DQ" for PCLMULQDQ.
const char* predicateEnding(std::uint8_t predicate, const char* name);

// Reads a mnemonic with a predicate in it (upper case, as the parser holds it): rewrites `name`
// to the table's mnemonic and gives the predicate's value. False, with `name` unchanged, for any
// other word.
bool splitPredicate(char (&name)[24], std::uint8_t& imm);

} // namespace x86
