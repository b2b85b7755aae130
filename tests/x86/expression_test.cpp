/*
 * Runs expression texts through evaluateExpression in the MASM dialect with a lookup callback that
 * resolves four fixed names. Each success case checks the value and the relocatable and pending
 * flags. Each error case checks the 1-based column and the message. A last test shows that the
 * builtin dialect reads bare words such as FF as hexadecimal numbers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "x86/expression.h"

namespace {

// lbl: a label at 1000h; lbl2: a label at 1010h; cnst: an absolute 5; fwd: not yet placed.
x86::Symbol lookup(void*, x86::Text name)
{
    // Text carries a pointer and a size, so the name is copied with its explicit length rather
    // than read up to a terminator.
    std::string n(name.data, name.size);
    // Any name not matched below returns this default-constructed symbol; the "nosuch" and "FFh"
    // error cases depend on it being read as undefined.
    x86::Symbol s;
    if (n == "lbl" || n == "lbl2")
        s = {x86::SymbolState::Defined, true, 0, n == "lbl" ? 0x1000 : 0x1010};
    else if (n == "cnst")
        s = {x86::SymbolState::Defined, false, 0, 5};
    else if (n == "fwd")
        s = {x86::SymbolState::Pending, true, 0, 0};
    // Only "lbl" and "lbl2" come back relocatable and Defined, and "fwd" comes back relocatable
    // but Pending with value 0.
    return s;
}

// Holds the expected value and flags for one text; relocatable means the value depends on a label
// address.
struct ExpressionCase {
    const char* text;
    std::int64_t value;
    bool relocatable;
    bool pending;
};

class Expressions : public testing::TestWithParam<ExpressionCase> {};

TEST_P(Expressions, Evaluate)
{
    const auto& c = GetParam();
    // The 100 passed here is the value of $, so "$+2" evaluates to 102 and is relocatable. The
    // null second member of the resolver is the context that lookup ignores.
    auto r = x86::evaluateExpression({c.text, static_cast<std::uint32_t>(std::strlen(c.text))},
                                     100, x86::kMasmDialect, {lookup, nullptr});
    // ASSERT stops the case here, so the value checks never read a failed result.
    ASSERT_TRUE(r.ok) << c.text << ": column " << r.error.column << " " << r.error.message;
    EXPECT_EQ(r.value.value, c.value) << c.text;
    EXPECT_EQ(r.value.relocatable, c.relocatable) << c.text;
    EXPECT_EQ(r.value.pending, c.pending) << c.text;
}

// Precedence shown by the numbers: "1 shl 4 + 1" gives (1 shl 4)+1 = 17, not 32, and "1 or 2 xor
// 7" gives (1 or 2) xor 7 = 4, not 5. "lbl2-lbl" cancels the two addresses, so 0x10 is not
// relocatable.
INSTANTIATE_TEST_SUITE_P(
    Cases, Expressions,
    testing::Values(ExpressionCase{"1+2*3", 7, false, false}, ExpressionCase{"(1+2)*3", 9, false, false},
                    ExpressionCase{"10 mod 3", 1, false, false}, ExpressionCase{"7/2", 3, false, false},
                    ExpressionCase{"1 shl 4 + 1", 17, false, false}, ExpressionCase{"100h shr 4", 16, false, false},
                    ExpressionCase{"0F0h and 3Ch", 0x30, false, false}, ExpressionCase{"1 or 2 xor 7", 4, false, false},
                    ExpressionCase{"not 0", -1, false, false}, ExpressionCase{"-(3)", -3, false, false},
                    ExpressionCase{"101b+17o+17q+99d", 5 + 15 + 15 + 99, false, false},
                    ExpressionCase{"$+2", 102, true, false}, ExpressionCase{"lbl2-lbl", 0x10, false, false},
                    ExpressionCase{"offset lbl+4", 0x1004, true, false}, ExpressionCase{"cnst*2", 10, false, false},
                    ExpressionCase{"fwd+1", 1, true, true}, ExpressionCase{"dword ptr 8", 8, false, false},
                    // Arithmetic wraps at 64 bits instead of overflowing (found by fuzzing).
                    ExpressionCase{"1000000000000*1000000000000", 2003764205206896640, false, false}));

// Columns are 1-based and point at the offending token, as '/' in "1/0" is column 2. At the end of
// the text they point one past the last character, as "(1" gives 3.
struct ErrorCase {
    const char* text;
    std::uint32_t column;
    const char* message;
};

class ExpressionErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionErrors, NameColumnAndExpectation)
{
    const auto& c = GetParam();
    auto r = x86::evaluateExpression({c.text, static_cast<std::uint32_t>(std::strlen(c.text))},
                                     0, x86::kMasmDialect, {lookup, nullptr});
    ASSERT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.error.column, c.column) << c.text;
    EXPECT_STREQ(r.error.message, c.message) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionErrors,
    testing::Values(ErrorCase{"1/0", 2, "expected a divisor other than zero"},
                    ErrorCase{"(1", 3, "expected ')'"},
                    ErrorCase{"eax+1", 1, "expected a constant, not a register"},
                    ErrorCase{"nosuch", 1, "expected a defined symbol"},
                    ErrorCase{"FFh", 1, "expected a defined symbol"},
                    ErrorCase{"12x", 1, "expected a valid number"},
                    ErrorCase{"lbl+lbl2", 1, "expected at most one label address in a constant"},
                    ErrorCase{"lbl*2", 4, "expected a constant, not a label address"},
                    ErrorCase{"1 2", 3, "expected an operator or the end of the expression"},
                    ErrorCase{"", 1, "expected an expression"}));

// Unlike the MASM case "FFh", which fails as an undefined symbol, this dialect reads FF and 10 as
// hex: 0xFF + 0x10 = 0x10F. An empty resolver suffices because no names appear.
TEST(Expressions, RadixSixteenDialectReadsBareHexWords)
{
    auto r = x86::evaluateExpression({"FF+10", 5}, 0, x86::kBuiltinDialect, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value.value, 0x10F);
}

} // namespace
