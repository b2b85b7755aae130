/*
 * Checks conversion between UTF-8 and code page 936 (GBK): Chinese text round-trips, ASCII passes
 * through unchanged, the lenient functions turn what they cannot convert into '?', and convertText
 * returns no value instead.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, ChineseRoundTripsThroughGbk)
{
    const std::string utf8 = "机器码字节";
    const std::string gbk = utf8ToCp936(utf8);
    EXPECT_EQ(gbk, "\xBB\xFA\xC6\xF7\xC2\xEB\xD7\xD6\xBD\xDA");
    EXPECT_EQ(cp936ToUtf8(gbk), utf8);
}

TEST(CodePage, AsciiIsUnchanged)
{
    EXPECT_EQ(utf8ToCp936("{85,139,236}\r\n"), "{85,139,236}\r\n");
    EXPECT_EQ(cp936ToUtf8("55 8B EC"), "55 8B EC");
}

TEST(CodePage, WhatCannotBeConvertedBecomesAQuestionMark)
{
    EXPECT_EQ(utf8ToCp936("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no GBK form
    EXPECT_EQ(utf8ToCp936("a\x80" "b"), "a?b");              // not UTF-8
    EXPECT_EQ(cp936ToUtf8("a\x81"), "a?");                   // a lead byte cut off
}

TEST(CodePage, StrictConversionFailsAsAValue)
{
    // GB2312 has no form for an emoji, so the strict conversion gives an empty optional rather
    // than a substitute.
    EXPECT_FALSE(convertText("UTF-8", "GB2312", "\xF0\x9F\x98\x80").has_value());
    EXPECT_FALSE(convertText("no-such-encoding", "UTF-8", "x").has_value());
    EXPECT_EQ(convertText("UTF-8", "GB2312", "汇编").value(), "\xBB\xE3\xB1\xE0");
}

} // namespace
