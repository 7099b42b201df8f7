/*
 * Pins down the string class through small literal cases: clamped substrings, byte-based
 * searching, case folding, in-place editing, tokenizing, formatting and comparison. Each test
 * builds its own strings, so none depends on another. Within a test, edits accumulate and later
 * expectations rely on earlier ones.
 */
#include "platform/base/cstring.h"

#include <gtest/gtest.h>

TEST(CString, SubstringsClampToTheText)
{
    CString s("abcdef");
    EXPECT_EQ(s.Mid(2), "cdef");
    EXPECT_EQ(s.Mid(2, 2), "cd");
    EXPECT_EQ(s.Mid(4, 10), "ef");
    EXPECT_EQ(s.Mid(10), "");
    // A negative start becomes 0 and the count stays 2, giving "ab".
    EXPECT_EQ(s.Mid(-3, 2), "ab");
    EXPECT_EQ(s.Left(3), "abc");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(-1), "");
}

TEST(CString, FindingCountsBytes)
{
    CString s("<tmid:12><status:2>");
    EXPECT_EQ(s.Find("<status:"), 9);
    EXPECT_EQ(s.Find('>', 6), 8);
    EXPECT_EQ(s.Find("nothing"), -1);
    EXPECT_EQ(s.Find('<', 99), -1);
    EXPECT_EQ(s.ReverseFind('<'), 9);
    // The nearest match of either character wins: ':' at 5 comes before '>' at 8.
    EXPECT_EQ(s.FindOneOf(":>"), 5);
}

TEST(CString, CaseFoldingTouchesAsciiOnly)
{
    CString s("Windows 资源管理器 ABC");
    s.MakeLower();
    EXPECT_EQ(s, "windows 资源管理器 abc");
    s.MakeUpper();
    EXPECT_EQ(s, "WINDOWS 资源管理器 ABC");
    EXPECT_EQ(CString("Cfg.INI").CompareNoCase("cfg.ini"), 0);
    // Folding decides this: unfolded, 'a' sorts after 'A' and the result would be positive.
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
}

TEST(CString, EditingMembers)
{
    CString s("  \t value \r\n");
    s.Trim();
    EXPECT_EQ(s, "value");

    CString path("a\\b\\c");
    // Backslashes just put in are not matched again, so two separators give two replacements.
    EXPECT_EQ(path.Replace("\\", "\\\\"), 2);
    EXPECT_EQ(path, "a\\\\b\\\\c");
    CString dots("a.b.c");
    EXPECT_EQ(dots.Replace('.', '/'), 2);
    EXPECT_EQ(dots.Remove('/'), 2);
    EXPECT_EQ(dots, "abc");
    dots.Insert(1, "XY");
    EXPECT_EQ(dots, "aXYbc");
    dots.Delete(1, 2);
    EXPECT_EQ(dots, "abc");
}

TEST(CString, TokenizeWalksEveryToken)
{
    CString s("12,34,,56");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(",", pos), "12");
    EXPECT_EQ(s.Tokenize(",", pos), "34");
    // The empty field between the two commas is skipped, not returned.
    EXPECT_EQ(s.Tokenize(",", pos), "56");
    EXPECT_EQ(s.Tokenize(",", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CString, FormatHasNoLengthLimit)
{
    CString long_text(std::string(5000, 'x'));
    CString s;
    s.Format("<p>%s</p>%d", long_text.GetString(), 42);
    // "<p>" and "</p>" add 7 bytes, "42" adds 2.
    EXPECT_EQ(s.GetLength(), 5000 + 7 + 2);
    s.AppendFormat("-%03d", 7);
    EXPECT_EQ(s.Right(4), "-007");
}

TEST(CString, ConcatenatesAndCompares)
{
    CString a("db");
    EXPECT_EQ("C:\\" + a + "\\" + CString("main.dll"), "C:\\db\\main.dll");
    EXPECT_TRUE(a == "db");
    EXPECT_FALSE(a != "db");
    EXPECT_EQ(CString(nullptr), "");
    // The length reaches past the NUL, yet the text ends there.
    EXPECT_EQ(CString("abc\0def", 7), "abc");
    EXPECT_EQ(a[0], 'd');
    EXPECT_EQ(a[5], '\0');
}
