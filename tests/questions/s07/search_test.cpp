// The search questions beyond their ways on: the names and dates they take (case rules, nothing trimmed),
// by the search button and by Enter alike, the kind of date chosen in the list, and Ctrl+E on the opening
// step only.

#include "tests/questions/s07/file_question_fixture.h"

namespace {

using filetest::FileQuestionTest;

TEST_F(FileQuestionTest, ANameSearchTakesItsNameInItsCaseRuleAndNothingAroundIt)
{
    struct Case {
        int id;
        int step; // the name step
        RECT field;
        const char* typed;
        int after; // the step shown after the search button: the name step when refused
    };
    const RECT name { 111, 276, 238, 291 };
    const Case cases[] = {
        { 1170, 3, name, "*.DlL", 4 },
        { 1170, 3, name, "*.dll ", 3 },
        { 1170, 3, name, "*.dl", 3 },
        { 1171, 2, name, "考试大纲", 3 },
        { 1171, 2, name, "考试大纲.doc", 2 },
        { 1176, 2, { 112, 277, 239, 291 }, "KS*", 4 }, // step 3 is passed over
        { 1176, 2, { 112, 277, 239, 291 }, "ks", 2 },
        { 1180, 2, { 111, 276, 239, 291 }, "考试大纲.DOC", 3 },
        { 1182, 2, { 112, 278, 240, 290 }, "学习计划.Doc", 3 },
        { 1182, 2, { 112, 278, 240, 290 }, " 学习计划.doc", 2 },
    };
    for (const Case& c : cases) {
        for (bool enter : { false, true }) {
            OpenAt(c.id, c.step);
            Retype(c.field, c.typed);
            if (enter)
                Key(VK_RETURN);
            else
                ClickHotSpot(185, 494);
            EXPECT_EQ(Step(), c.after) << c.id << " \"" << c.typed << "\" enter " << enter;
            const std::string done = std::to_string(c.step) + (enter ? ".2" : ".1");
            EXPECT_EQ(MethodsDone(), c.after == c.step ? "" : done) << c.id;
            Close();
        }
    }
}

TEST_F(FileQuestionTest, ADateSearchTakesTheRangeByButtonOrEnterAndNothingElse)
{
    struct Case {
        int id;
        int step;
        RECT from;
        RECT to;
        const char* start; // nullptr: left as it was
        const char* end;
        bool taken;
    };
    const RECT from79 { 160, 431, 238, 444 }, to79 { 160, 455, 238, 468 };
    const RECT from81 { 160, 431, 238, 446 }, to81 { 160, 454, 238, 469 };
    const Case cases[] = {
        { 1179, 4, from79, to79, nullptr, nullptr, false }, // both "2009-10-20"
        { 1179, 4, from79, to79, "2009-10-1", "2009-10-10", true },
        { 1179, 4, from79, to79, "2009-10-01", "2009-10-10", true },
        { 1179, 4, from79, to79, "2009-10-01", "2009-10-100", false },
        { 1181, 5, from81, to81, "2009-10-01", nullptr, true }, // the end date is preset
        { 1181, 5, from81, to81, "2009-10-01 ", nullptr, false },
    };
    for (const Case& c : cases) {
        for (bool enter : { false, true }) {
            OpenAt(c.id, c.step);
            if (c.start)
                Retype(c.from, c.start);
            if (c.end)
                Retype(c.to, c.end);
            if (enter)
                Key(VK_RETURN);
            else
                ClickHotSpot(185, c.id == 1179 ? 494 : 493);
            EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
                << c.id << " " << (c.start ? c.start : "-") << " " << (c.end ? c.end : "-") << " enter " << enter;
            Close();
        }
    }
}

TEST_F(FileQuestionTest, OnlyTheCreationDateInTheListMovesOnAtOnce)
{
    OpenAt(1181, 4);
    Click(129, 414); // into the list's field
    Key(VK_F4);
    Click(180, 468); // 访问日期, the third entry of the list dropped below
    EXPECT_EQ(Step(), 4);
    Key(VK_UP); // 创建日期
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
}

TEST_F(FileQuestionTest, CtrlEOpensTheSearchPaneOnlyOnTheOpeningStepDropDownOpenOrNot)
{
    OpenAt(1173);
    KeyWithMods(0, 'E');
    EXPECT_EQ(Step(), 1);
    ClickHotSpot(94 + 28, 89); // the View title opens its drop-down
    KeyWithMods(kCtrl, 'E');
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.3");
    KeyWithMods(kCtrl, 'E');
    EXPECT_EQ(Step(), 2);
    Close();
    OpenAt(1172, 3); // (116,444)-(127,455)
    Click(128, 455);
    EXPECT_EQ(Step(), 3);
    Click(127, 455);
    EXPECT_EQ(Step(), 4);
}

} // namespace
