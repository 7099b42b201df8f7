/*
 * Checks how tab-separated task sheets (question id, text, optional chapter.point) become a
 * TaskTexts looked up by id. Literal strings go through ReadTaskSheet, first for the values it
 * yields, then for the exact message of each fault. A folder on disk then goes through
 * ReadTaskSheets, and the course around it through BuildCourse.
 */
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/task_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using mkcourse::ReadTaskSheet;
using mkcourse::TaskTexts;

TEST(TaskSheet, ReadsIdsTextsAndChaptersSkippingCommentsAndBlankLines)
{
    TaskTexts texts;
    std::string error;
    // The byte order mark stands before the '#', so the first line counts as a comment only if the
    // mark is dropped first. A '\r' left over from the CRLF endings would spoil the text of 1001.
    ASSERT_TRUE(ReadTaskSheet(
        "\xEF\xBB\xBF# 关机\r\n1001\t请重新启动计算机。\r\n\r\n1002\t请关闭计算机。\t2.1\n", "s05.txt", texts, &error))
        << error;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1001].text, "请重新启动计算机。");
    EXPECT_EQ(texts[1001].chapter, 0);
    EXPECT_EQ(texts[1002].text, "请关闭计算机。");
    EXPECT_EQ(texts[1002].chapter, 2);
    EXPECT_EQ(texts[1002].point, 1);
}

TEST(TaskSheet, NamesTheSheetAndLineOfTheFirstFault)
{
    struct Case {
        const char* sheet;
        const char* error;
    };
    const Case cases[] = {
        { "1001 no tab\n", "s.txt:1: no tab between the id and the text" },
        { "# a\n1000\tx\n", "s.txt:2: the id is not a question id from 1001 to 1643" },
        { "1644\tx\n", "s.txt:1: the id is not a question id from 1001 to 1643" },
        { "10x1\tx\n", "s.txt:1: the id is not a question id from 1001 to 1643" },
        { "1001\ta\n1001\tb\n", "s.txt:2: question 1001 has a text already" },
        { "1001\t\n", "s.txt:1: the text is empty" },
        { "1001\t选<b>这</b>个\n", "s.txt:1: the text holds '<' or '>', which end a catalogue field" },
        { "1001\t\xF0\x9F\x98\x80\n", "s.txt:1: the text holds characters GBK cannot hold" },
        { "1001\t任务\t2\n", "s.txt:1: the chapter is not written \"chapter.point\"" },
        { "1001\t任务\t0.1\n", "s.txt:1: the chapter is not written \"chapter.point\"" },
    };
    for (const Case& c : cases) {
        TaskTexts texts;
        std::string error;
        EXPECT_FALSE(ReadTaskSheet(c.sheet, "s.txt", texts, &error)) << c.sheet;
        EXPECT_EQ(error, c.error) << c.sheet;
    }
}

TEST(TaskSheet, AllSheetsOfTheFolderAreReadTogetherAndTheFolderIsNotCopied)
{
    TempFolder course;
    course.Write("tasks/a.txt", "1001\t甲\n");
    course.Write("tasks/b.txt", "1002\t乙\n");
    // Reading this file would fail on 1001, which a.txt already has, so success shows it is
    // skipped.
    course.Write("tasks/notes.md", "1001\tnot a sheet\n");
    course.Write("cfg.ini.gbk.txt", "[a]\r\n");
    std::string error;
    std::optional<TaskTexts> texts = mkcourse::ReadTaskSheets(course / "tasks", &error);
    ASSERT_TRUE(texts) << error;
    EXPECT_EQ(texts->size(), 2u);
    // The clash is with b.txt; the error names the later sheet and counts lines within it.
    course.Write("tasks/c.txt", "1002\t丙\n");
    EXPECT_FALSE(mkcourse::ReadTaskSheets(course / "tasks", &error));
    EXPECT_EQ(error, "c.txt:1: question 1002 has a text already");

    TempFolder program;
    mkcourse::BuildReport report;
    ASSERT_TRUE(mkcourse::BuildCourse(course.path(), program.path(), report)) << report.error;
    EXPECT_TRUE(std::filesystem::exists(program / "cfg.ini"));
    EXPECT_FALSE(std::filesystem::exists(program / "tasks"));
}

} // namespace
