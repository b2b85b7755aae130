// Predicate names: the manuals' names for each immediate, and the reading of a mnemonic that
// holds one.
#include "x86/predicates.h"

#include "x86/table.h"

namespace x86 {
namespace {

// Indexed by the immediate. nameIn lets the SSE set use only the first eight names and the
// VEX/EVEX set all 32.
constexpr const char* kFloatNames[32] = {
    "EQ",    "LT",    "LE",    "UNORD",    "NEQ",    "NLT",    "NLE",    "ORD",
    "EQ_UQ", "NGE",   "NGT",   "FALSE",    "NEQ_OQ", "GE",     "GT",     "TRUE",
    "EQ_OS", "LT_OQ", "LE_OQ", "UNORD_S",  "NEQ_US", "NLT_UQ", "NLE_UQ", "ORD_S",
    "EQ_US", "NGE_UQ", "NGT_UQ", "FALSE_OS", "NEQ_OS", "GE_OQ", "GT_OQ",  "TRUE_US",
};
// Other assemblers' spellings of the first eight, read but not written.
constexpr const char* kFloatAliases[8] = {"EQ_OQ", "LT_OS", "LE_OS", "UNORD_Q",
                                          "NEQ_UQ", "NLT_US", "NLE_US", "ORD_Q"};
// Values 3 and 7 have no name, so nameIn gives nullptr and the number is written; valueIn never
// matches them.
constexpr const char* kIntegerNames[8] = {"EQ", "LT", "LE", nullptr, "NEQ", "NLT", "NLE", nullptr};
constexpr const char* kXopNames[8] = {"LT", "LE", "GT", "GE", "EQ", "NEQ", "FALSE", "TRUE"};

struct ClmulName {
    const char* name;
    std::uint8_t imm;
};
// Found by value rather than by position, since the immediates are 0x00, 0x01, 0x10 and 0x11, not
// 0 to 3.
constexpr ClmulName kClmulNames[4] = {{"LQLQ", 0x00}, {"HQLQ", 0x01}, {"LQHQ", 0x10}, {"HQHQ", 0x11}};

// The name of `imm` in a set, nullptr for none; `unsignedElements` for VPCMPU*.
const char* nameIn(PredicateSet set, std::uint32_t imm, bool unsignedElements)
{
    switch (set) {
    case kFloatPredicates8: return imm < 8 ? kFloatNames[imm] : nullptr;
    case kFloatPredicates32: return imm < 32 ? kFloatNames[imm] : nullptr;
    case kIntegerPredicates:
        // Immediate 0 of signed elements stays unnamed because it is VPCMPEQB/W/D/Q. Unsigned
        // forms keep EQ.
        if (imm >= 8 || (imm == 0 && !unsignedElements))
            return nullptr;
        return kIntegerNames[imm];
    case kXopPredicates: return imm < 8 ? kXopNames[imm] : nullptr;
    case kClmulPredicates:
        for (const ClmulName& c : kClmulNames)
            if (c.imm == imm)
                return c.name;
        return nullptr;
    case kNoPredicates: break;
    }
    return nullptr;
}

// True only when all n letters of a match b and b ends there. For example, a = "LTPS" with n = 2
// matches "LT", but does not match "LTX" or "L".
bool sameText(const char* a, unsigned n, const char* b)
{
    unsigned i = 0;
    while (i < n && b[i] != 0 && a[i] == b[i])
        ++i;
    return i == n && b[i] == 0;
}

// The value whose name is a[0..n) in a set; -1 for none.
int valueIn(PredicateSet set, const char* a, unsigned n, bool unsignedElements)
{
    // The CLMUL set is not indexed from 0, so this loop skips it and it is searched by value
    // below.
    unsigned count = set == kFloatPredicates8 ? 8 : set == kFloatPredicates32 ? 32 : set == kClmulPredicates ? 0 : 8;
    for (unsigned imm = 0; imm < count; ++imm) {
        const char* name = nameIn(set, imm, unsignedElements);
        if (name != nullptr && sameText(a, n, name))
            return static_cast<int>(imm);
        // Aliases of the first eight are read in either float set. "EQ_OQ" gives 0 and "ORD_Q"
        // gives 7.
        if ((set == kFloatPredicates8 || set == kFloatPredicates32) && imm < 8 && sameText(a, n, kFloatAliases[imm]))
            return static_cast<int>(imm);
    }
    if (set == kClmulPredicates)
        for (const ClmulName& c : kClmulNames)
            if (sameText(a, n, c.name))
                return c.imm;
    return -1;
}

} // namespace

const char* predicateName(std::uint8_t predicate, const char* name, std::uint32_t imm)
{
    // The low nibble holds the set and the high nibble holds the stem length. For VPCMPUD, the
    // stem is 5 and name[5] is 'U', so unsigned names apply.
    unsigned stem = predicate >> 4;
    return nameIn(static_cast<PredicateSet>(predicate & 0xF), imm, name[stem] == 'U');
}

const char* predicateEnding(std::uint8_t predicate, const char* name)
{
    unsigned stem = predicate >> 4;
    // "PCLMULQDQ" has stem 6, and skipping one more letter gives "DQ".
    return (predicate & 0xF) == kClmulPredicates ? name + stem + 1 : name + stem;
}

bool splitPredicate(char (&name)[24], std::uint8_t& imm)
{
    // For example, in VCMPNEQ_OQPD the stem is VCMP and the ending is PD. The middle "NEQ_OQ"
    // gives 12, and name becomes VCMPPD.
    const unsigned length = predicateTextLength(name);
    for (const PredicateStem& s : kPredicateStems) {
        const unsigned stem = predicateTextLength(s.stem);
        if (length <= stem || !sameText(name, stem, s.stem))
            continue;
        for (const char* ending : s.endings) {
            if (ending == nullptr)
                break;
            // PCLMULQDQ's named forms end in DQ.
            const char* written = s.set == kClmulPredicates ? ending + 1 : ending;
            const unsigned n = predicateTextLength(written);
            // The name must hold a non-empty middle between the stem and the written ending.
            if (length <= stem + n || !sameText(name + length - n, n, written))
                continue;
            // An ending starting with U selects unsigned elements, so "EQ" is accepted there.
            int value = valueIn(s.set, name + stem, length - stem - n, ending[0] == 'U');
            if (value < 0)
                continue;
            char table[24];
            unsigned k = 0;
            for (unsigned i = 0; i < stem; ++i)
                table[k++] = name[i];
            for (const char* e = ending; *e != 0; ++e)
                table[k++] = *e;
            table[k] = 0;
            // If the rebuilt mnemonic names no table form, the next ending is tried. Name is
            // overwritten only after a match, so a failed word leaves it unchanged.
            if (formsNamed(table, k).count == 0)
                continue;
            for (unsigned i = 0; i <= k; ++i)
                name[i] = table[i];
            imm = static_cast<std::uint8_t>(value);
            return true;
        }
    }
    return false;
}

} // namespace x86
