/*
 * Tests the keyword store behind the highlighter. addKeywords splits a string at spaces and keeps
 * each word with its length and the low byte of the given style. It also enters each word in a
 * bucket chosen by its first letter, or by its pinyin initial for Chinese, whose slot numbers
 * point into the keyword list counting from 1. findKeyword looks in the word's bucket, ignores
 * ASCII case and returns the style of the first match. The joined keyword table is checked as
 * well.
 */
#include "editor/highlighter.h"
#include "editor/keyword_join.h"
#include "resources/keyword_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HighlighterKeywords, AddingSplitsAtSingleSpacesAndKeepsTheLowByte)
{
    Highlighter h;
    // Leading, doubled and trailing spaces yield no empty words, and style 0x114 is kept as 0x14.
    h.addKeywords("  mov  eax ", 0x114);
    ASSERT_EQ(h.keywords().size(), 2u);
    EXPECT_EQ(h.keywords()[0].text, "mov");
    EXPECT_EQ(h.keywords()[0].length, 3);
    EXPECT_EQ(h.keywords()[0].style, 0x14);
    EXPECT_EQ(h.bucket('m').count, 1);
    // Slot numbers count from 1: "mov", added first, is 1 and "eax" is 2.
    EXPECT_EQ(h.bucket('m').slotNumbers[0], 1);
    EXPECT_EQ(h.bucket('e').slotNumbers[0], 2);
}

TEST(HighlighterKeywords, LookupIgnoresAsciiCaseAndTheFirstOfTwoWins)
{
    Highlighter h;
    h.addKeywords("eax", 20);
    h.addKeywords("eax ax", 21);
    h.addKeywords("Ecx", 21);  // only lower-case entries can match
    // "eax" was added twice, and the first style, 20, is the one found. A prefix such as "ea" and
    // the empty string match nothing.
    EXPECT_EQ(h.findKeyword("EAX"), 20);
    EXPECT_EQ(h.findKeyword("Ax"), 21);
    EXPECT_EQ(h.findKeyword("ecx"), std::nullopt);
    EXPECT_EQ(h.findKeyword("ea"), std::nullopt);
    EXPECT_EQ(h.findKeyword(""), std::nullopt);
}

TEST(HighlighterKeywords, ChineseKeywordsGoByTheirPinyinInitial)
{
    Highlighter h;
    h.addKeywords("\xCA\xFD\xBE\xDD", 21);  // "数据"
    EXPECT_EQ(h.bucket('s').count, 1);
    EXPECT_EQ(h.findKeyword("\xCA\xFD\xBE\xDD"), 21);
    EXPECT_EQ(h.findKeyword("\xCA\xFD"), std::nullopt);
}

TEST(HighlighterKeywords, KeywordsPastTheStoreLimitsAreKeptButNeverFound)
{
    Highlighter h;
    std::string words;
    // Builds "k1 k2 … " with one word more than a bucket has slots, all landing in bucket 'k'.
    for (int i = 1; i <= KeywordBucket::kSlots + 1; ++i)
        words.append("k").append(std::to_string(i)).append(" ");
    h.addKeywords(words, 21);
    h.addKeywords("\xA1\xBE", 21);  // a symbol: no initials at all
    EXPECT_EQ(h.keywords().size(), static_cast<size_t>(KeywordBucket::kSlots) + 2);
    // The bucket stops at kSlots, so the last word stays in the list but cannot be found. The
    // symbol has no initial and enters no bucket, so bucket 0 stays empty.
    EXPECT_EQ(h.bucket('k').count, KeywordBucket::kSlots);
    const std::string last = "k" + std::to_string(KeywordBucket::kSlots);
    const std::string pastLast = "k" + std::to_string(KeywordBucket::kSlots + 1);
    EXPECT_EQ(h.findKeyword(last), 21);
    EXPECT_EQ(h.findKeyword(pastLast), std::nullopt);
    EXPECT_EQ(h.findKeyword("\xA1\xBE"), std::nullopt);
    EXPECT_EQ(h.bucket(0).count, 0);
}

TEST(KeywordTables, TheJoinedTableGivesTheKnownKeywords)
{
    const std::string joined = joinKeywordTable();
    EXPECT_TRUE(joined.starts_with("call mov push pop retn ret leave $ %bin "));
    EXPECT_TRUE(joined.ends_with("common import export "));
    // The table holds 777 entries, joined with a space after each.
    EXPECT_EQ(keywordTable.size(), 777u);
}

} // namespace
