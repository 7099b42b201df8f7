/*
 * Checks how generated questions are merged into a course catalogue of tagged lines. One test puts
 * a small hand-made catalogue and chosen task texts through the merge and compares the whole
 * result and its warnings. The other reads the sample course's task sheets and catalogue from disk
 * and expects the same merge to raise no warning.
 */
#include "tools/mkcourse/course_catalogue.h"
#include "tools/mkcourse/task_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

const std::string kCatalogue = "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n"
                               "<type:zj><kmid:1><zjid:1><name:入门>\n"
                               "<type:zj><kmid:1><zjid:2><name:桌面>\n"
                               "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc:启动和关闭计算机>\n"
                               "<type:zsd><kmid:1><zjid:2><id:1><require:2><desc:“开始”菜单>\n"
                               "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1>"
                               "<zsddesc:启动和关闭计算机><tmdesc:手写的题目。>\n"
                               "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n";

TEST(CourseCatalogue, GeneratedQuestionsJoinTheChaptersTheirSheetsNameOrAChapterOfTheirOwnInChapterOrder)
{
    // The two numbers after a text are the chapter and knowledge point its sheet names: 1004 names
    // chapter 1, point 1, while 0, 0 names none and 7, 7 a pair the catalogue lacks. The text of
    // 1001 must go unused, because the catalogue already has that question.
    mkcourse::TaskTexts texts { { 1001, { "不用的文字。", 0, 0 } }, { 1002, { "关闭计算机。", 2, 1 } },
        { 1003, { "重新启动。", 0, 0 } }, { 1004, { "待机。", 1, 1 } }, { 1250, { "第三组。", 7, 7 } } };
    std::vector<std::string> warnings;
    std::string result
        = mkcourse::WithGeneratedEntries(kCatalogue, { 1001, 1002, 1003, 1004, 1250, 1260 }, texts, &warnings);
    // The added chapter takes number 3, after the catalogue's 1 and 2. Its points stand for
    // hundreds counted from 1001, so 1250 falls in 1201-1300 with id 3, and id 2 is left out
    // because no question lies in 1101-1200. Questions follow chapter order, which puts 1004
    // before 1002, and the test line stays last.
    EXPECT_EQ(result,
        "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n"
        "<type:zj><kmid:1><zjid:1><name:入门>\n"
        "<type:zj><kmid:1><zjid:2><name:桌面>\n"
        "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc:启动和关闭计算机>\n"
        "<type:zsd><kmid:1><zjid:2><id:1><require:2><desc:“开始”菜单>\n"
        "<type:zj><kmid:1><zjid:3><name:操作练习>\n"
        "<type:zsd><kmid:1><zjid:3><id:1><require:1><desc:1001-1100>\n"
        "<type:zsd><kmid:1><zjid:3><id:3><require:1><desc:1201-1300>\n"
        "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1>"
        "<zsddesc:启动和关闭计算机><tmdesc:手写的题目。>\n"
        "<type:tm><tmid:1004><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1>"
        "<zsddesc:启动和关闭计算机><tmdesc:待机。>\n"
        "<type:tm><tmid:1002><leix:0><kmid:1><zjid:2><zsdid:1><diff:1><disabled:1><jifen:1>"
        "<zsddesc:“开始”菜单><tmdesc:关闭计算机。>\n"
        "<type:tm><tmid:1003><leix:0><kmid:1><zjid:3><zsdid:1><diff:1><disabled:1><jifen:1>"
        "<zsddesc:1001-1100><tmdesc:重新启动。>\n"
        "<type:tm><tmid:1250><leix:0><kmid:1><zjid:3><zsdid:3><diff:1><disabled:1><jifen:1>"
        "<zsddesc:1201-1300><tmdesc:第三组。>\n"
        "<type:tm><tmid:1260><leix:0><kmid:1><zjid:3><zsdid:3><diff:1><disabled:1><jifen:1>"
        "<zsddesc:1201-1300><tmdesc:请完成第1260题的操作。>\n"
        "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n");
    const std::string listedApart
        = " names no knowledge point of the catalogue in course/tasks: listed under \"操作练习\"";
    // 1003 and 1250 are warned of for their place alone. 1260 was asked for without a text, so it
    // gets a general one and two warnings, the missing text first.
    EXPECT_EQ(warnings,
        (std::vector<std::string> { "question 1003" + listedApart, "question 1250" + listedApart,
            "question 1260 has no task text in course/tasks", "question 1260" + listedApart }));
}

// The sample course's learner meets every question under a chapter and knowledge point of its own name.
TEST(CourseCatalogue, EveryQuestionOfTheSampleCourseIsListedUnderAKnowledgePointOfTheCatalogue)
{
    std::string error;
    std::optional<mkcourse::TaskTexts> texts = mkcourse::ReadTaskSheets(STUDIO_COURSE_DIR "/tasks", &error);
    ASSERT_TRUE(texts) << error;
    std::ifstream in(STUDIO_COURSE_DIR "/db/main.dll.enc.txt", std::ios::binary);
    const std::string catalogue((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(catalogue.empty());
    std::vector<int> ids;
    for (const auto& [id, text] : *texts)
        ids.push_back(id);
    // The exact count makes a lost or added task text fail before the merge is tried; it has to
    // change along with the course's questions.
    ASSERT_EQ(ids.size(), 643u);
    std::vector<std::string> warnings;
    const std::string listed = mkcourse::WithGeneratedEntries(catalogue, ids, *texts, &warnings);
    EXPECT_EQ(warnings, std::vector<std::string> {});
    EXPECT_EQ(listed.find("操作练习"), std::string::npos);
}

} // namespace
