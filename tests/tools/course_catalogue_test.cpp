#include "tools/mkcourse/course_catalogue.h"

#include <gtest/gtest.h>

namespace {

const std::string kCatalogue = "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n"
                               "<type:zj><kmid:1><zjid:1><name:入门>\n"
                               "<type:zj><kmid:1><zjid:2><name:桌面>\n"
                               "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc:启动和关闭计算机>\n"
                               "<type:zsd><kmid:1><zjid:2><id:1><require:2><desc:“开始”菜单>\n"
                               "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1>"
                               "<zsddesc:启动和关闭计算机><tmdesc:手写的题目。>\n"
                               "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n";

TEST(CourseCatalogue, GeneratedQuestionsJoinTheChaptersTheirSheetsNameOrAChapterOfTheirOwn)
{
    mkcourse::TaskTexts texts { { 1001, { "不用的文字。", 0, 0 } }, { 1002, { "关闭计算机。", 2, 1 } },
        { 1003, { "重新启动。", 0, 0 } }, { 1250, { "第三组。", 7, 7 } } };
    std::vector<std::string> warnings;
    std::string result = mkcourse::WithGeneratedEntries(kCatalogue, { 1001, 1002, 1003, 1250, 1260 }, texts, &warnings);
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
        "<type:tm><tmid:1002><leix:0><kmid:1><zjid:2><zsdid:1><diff:1><disabled:1><jifen:1>"
        "<zsddesc:“开始”菜单><tmdesc:关闭计算机。>\n"
        "<type:tm><tmid:1003><leix:0><kmid:1><zjid:3><zsdid:1><diff:1><disabled:1><jifen:1>"
        "<zsddesc:1001-1100><tmdesc:重新启动。>\n"
        "<type:tm><tmid:1250><leix:0><kmid:1><zjid:3><zsdid:3><diff:1><disabled:1><jifen:1>"
        "<zsddesc:1201-1300><tmdesc:第三组。>\n"
        "<type:tm><tmid:1260><leix:0><kmid:1><zjid:3><zsdid:3><diff:1><disabled:1><jifen:1>"
        "<zsddesc:1201-1300><tmdesc:请完成第1260题的操作。>\n"
        "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n");
    EXPECT_EQ(warnings, (std::vector<std::string> { "question 1260 has no task text in course/tasks" }));
}

} // namespace
