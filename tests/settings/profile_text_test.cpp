/*
 * Tests the text-level profile helpers on plain strings, with no file involved. findProfileValue
 * looks a key up in a section, setProfileValue rewrites one value and keeps every other line, and
 * withoutProfileSection drops a section. The first two run as parameterised suites whose case
 * names become the test names, and each case type has a PrintTo so a failing case is printed by
 * name.
 */
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// expected is nullopt when the key is not found, and an empty string when the key is there with no
// value, as EmptyValue and KeyWithoutEquals show.
struct FindCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

// Found by argument lookup in the case's own namespace; without it gtest would print the case as
// raw bytes.
void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << c.name;
}

class FindProfileValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindProfileValueTest, ReadsAsThePlatformDoes)
{
    const FindCase& c = GetParam();
    // The first matching section and the first matching key win, and blanks around names and
    // values are trimmed. Quotes around a whole value are removed. Names compare ignoring ASCII
    // case but otherwise byte by byte, so the second byte of a two-byte character keeps its case
    // and never closes a section name.
    EXPECT_EQ(findProfileValue(c.text, c.section, c.key), c.expected);
}

// "\x81\x41" and "\x81\x61" are two different Chinese characters whose second bytes happen to be
// "A" and "a"; "\x81\x5D" is one whose second byte is "]".
INSTANTIATE_TEST_SUITE_P(Cases, FindProfileValueTest, testing::Values(
    FindCase{"Plain", "[s]\r\nk=1\r\n", "s", "k", "1"},
    FindCase{"LineFeedsOnly", "[s]\nk=1\n", "s", "k", "1"},
    FindCase{"NoFinalLineBreak", "[s]\r\nk=1", "s", "k", "1"},
    FindCase{"NamesIgnoreAsciiCase", "[Colours]\r\nBlue=1\r\n", "cOLOURS", "BLUE", "1"},
    FindCase{"BlanksTrimmed", "  [s]  \r\n\t k \t=  1 2 \r\n", "s", "k", "1 2"},
    FindCase{"EmptyValue", "[s]\r\nk=\r\n", "s", "k", ""},
    FindCase{"KeyWithoutEquals", "[s]\r\nk\r\n", "s", "k", ""},
    FindCase{"QuotesRemoved", "[s]\r\nk=\"a b\"\r\n", "s", "k", "a b"},
    FindCase{"UnmatchedQuoteKept", "[s]\r\nk=\"a\r\n", "s", "k", "\"a"},
    FindCase{"EqualsInValue", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
    FindCase{"CommentIgnored", "[s]\r\n;k=1\r\nk=2\r\n", "s", "k", "2"},
    FindCase{"CommentedKeyOnly", "[s]\r\n;k=1\r\n", "s", "k", std::nullopt},
    FindCase{"FirstKeyWins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
    FindCase{"FirstSectionWins", "[s]\r\nj=1\r\n[s]\r\nk=2\r\n", "s", "k", std::nullopt},
    FindCase{"KeyOfAnotherSection", "[s]\r\nj=1\r\n[t]\r\nk=2\r\n", "s", "k", std::nullopt},
    FindCase{"KeyBeforeAnySection", "k=1\r\n[s]\r\n", "s", "k", std::nullopt},
    FindCase{"MissingSection", "[t]\r\nk=1\r\n", "s", "k", std::nullopt},
    FindCase{"EmptyText", "", "s", "k", std::nullopt},
    FindCase{"ChineseNamesAsBytes", "[\xB8\xDF\xC1\xC1]\r\n\xBC\xC4\xB4\xE6\xC6\xF7=255\r\n",
             "\xB8\xDF\xC1\xC1", "\xBC\xC4\xB4\xE6\xC6\xF7", "255"},
    FindCase{"ChineseSecondByteKeepsItsCase", "[s]\r\n\x81\x61=1\r\n", "s", "\x81\x41", std::nullopt},
    FindCase{"AsciiAfterChineseIgnoresCase", "[s]\r\n\x81\x61X=1\r\n", "s", "\x81\x61x", "1"},
    FindCase{"ChineseSecondByteIsNoBracket", "[\x81\x5D]\r\nk=1\r\n", "\x81\x5D", "k", "1"},
    FindCase{"UnclosedSectionIsNoSection", "[s]\r\n[\x81\x5D\r\nk=1\r\n", "s", "k", "1"}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// Every case sets section "s" to "9"; only the text and the key's spelling vary.
struct SetCase {
    const char* name;
    const char* before;
    const char* key;
    const char* after;
};

void PrintTo(const SetCase& c, std::ostream* out)
{
    *out << c.name;
}

class SetProfileValueTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetProfileValueTest, KeepsEveryOtherLine)
{
    const SetCase& c = GetParam();
    EXPECT_EQ(setProfileValue(c.before, "s", c.key, "9"), c.after);
}

// A new key goes after the section's last key line, before any blank lines. A new section goes at
// the end, after a line break is added to an unfinished last line. The text's own line breaks, LF
// or CR LF, are kept, as is a missing final break. A replaced key keeps its spelling but loses the
// blanks around it.
INSTANTIATE_TEST_SUITE_P(Cases, SetProfileValueTest, testing::Values(
    SetCase{"NewFile", "", "k", "[s]\r\nk=9\r\n"},
    SetCase{"NewSectionAtTheEnd", "[t]\r\nk=1\r\n", "k", "[t]\r\nk=1\r\n[s]\r\nk=9\r\n"},
    SetCase{"NewSectionAfterAnUnfinishedLine", "[t]\r\nk=1", "k", "[t]\r\nk=1\r\n[s]\r\nk=9\r\n"},
    SetCase{"ValueReplacedInPlace", "; colours\r\n[s]\r\nj=1\r\nk=2\r\nl=3\r\n", "k",
            "; colours\r\n[s]\r\nj=1\r\nk=9\r\nl=3\r\n"},
    SetCase{"KeyKeepsItsSpelling", "[S]\r\n  Key = 2  \r\n", "KEY", "[S]\r\nKey=9\r\n"},
    SetCase{"OnlyTheFirstOfRepeatedKeys", "[s]\r\nk=1\r\nk=2\r\n", "k", "[s]\r\nk=9\r\nk=2\r\n"},
    SetCase{"KeyWithoutEqualsGetsAValue", "[s]\r\nk\r\n", "k", "[s]\r\nk=9\r\n"},
    SetCase{"CommentedKeyIsNotTheKey", "[s]\r\n;k=1\r\n", "k", "[s]\r\n;k=1\r\nk=9\r\n"},
    SetCase{"NewKeyBeforeTheBlankLines", "[s]\r\nj=1\r\n\r\n[t]\r\nk=1\r\n", "k",
            "[s]\r\nj=1\r\nk=9\r\n\r\n[t]\r\nk=1\r\n"},
    SetCase{"NewKeyInAnEmptySection", "[s]\r\n[t]\r\n", "k", "[s]\r\nk=9\r\n[t]\r\n"},
    SetCase{"NewKeyAfterAnUnfinishedLine", "[s]\r\nj=1", "k", "[s]\r\nj=1\r\nk=9\r\n"},
    SetCase{"LineFeedsStayLineFeeds", "[s]\nj=1\n", "k", "[s]\nj=1\nk=9\n"},
    SetCase{"LastLineKeepsHavingNoBreak", "[s]\r\nk=1", "k", "[s]\r\nk=9"}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Every section of that name goes, in any case and wherever it stands, with all its lines up to
// the next section, comments included. The third case drops both [a] and [A], along with the ";
// note" inside [a].
TEST(WithoutProfileSection, TakesTheSectionAndKeepsTheRest)
{
    const struct {
        const char* text;
        const char* section;
        const char* rest;
    } cases[] = {
        {"[a]\r\nx=1\r\n[Window]\r\nX=5\r\n", "a", "[Window]\r\nX=5\r\n"},
        {"[Window]\r\nX=5\r\n[a]\r\nx=1\r\n", "a", "[Window]\r\nX=5\r\n"},
        {"[a]\nx=1\n; note\n[b]\ny=2\n[A]\nz=3\n", "a", "[b]\ny=2\n"}, // repeats, any case
        {"[a]\r\nx=1", "a", ""},
        {"[b]\r\ny=2\r\n", "a", "[b]\r\ny=2\r\n"},
        {"", "a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutProfileSection(c.text, c.section), c.rest) << c.text;
}

} // namespace
