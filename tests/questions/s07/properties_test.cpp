// The properties and sharing questions beyond their ways on: OK with the box or the text in the wrong
// state (nothing, or back to where the dialog was opened, with what the learner did kept), the typed
// values' case rules, the confirmation's options, and OK and Apply alike.

#include "tests/questions/s07/file_question_fixture.h"

namespace {

using filetest::FileQuestionTest;

TEST_F(FileQuestionTest, OkWithTheAttributeInTheWrongStateDoesNothingOrGoesBackKeepingTheBox)
{
    struct Case {
        int id;
        int step;
        POINT box;
        POINT ok;
        int wrong; // the step OK shows with the box untouched
    };
    const Case cases[] = {
        { 1199, 3, { 537, 444 }, { 556, 537 }, 2 },
        { 1200, 3, { 617, 444 }, { 556, 537 }, 3 },
        { 1201, 2, { 512, 444 }, { 531, 537 }, 2 },
        { 1202, 2, { 512, 444 }, { 529, 537 }, 2 },
        { 1205, 2, { 435, 407 }, { 454, 537 }, 1 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        ClickHotSpot(c.ok.x, c.ok.y);
        EXPECT_EQ(Step(), c.wrong) << c.id;
        question->GotoStep(c.step); // the dialog as it was left
        Click(c.box.x, c.box.y);
        ClickHotSpot(c.ok.x, c.ok.y);
        EXPECT_EQ(Step(), c.step + 1) << c.id;
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".1") << c.id;
        Close();
    }
}

TEST_F(FileQuestionTest, TheSummaryValueCountsInItsCaseRuleAndAWrongOneGoesBackKeepingIt)
{
    struct Case {
        int id;
        RECT field;
        POINT ok;
        const char* typed;
        bool taken;
    };
    const RECT birthday { 524, 190, 777, 205 }, name { 486, 218, 741, 234 };
    const Case cases[] = {
        { 1204, birthday, { 556, 537 }, "生日快乐", true },
        { 1204, birthday, { 556, 537 }, "生日快乐 ", false },
        { 1207, name, { 519, 537 }, "TAVRIN", true },
        { 1207, name, { 519, 537 }, "Tavrin", true },
        { 1207, name, { 519, 537 }, " tavrin", false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, 3);
        Retype(c.field, c.typed);
        ClickHotSpot(c.ok.x, c.ok.y);
        EXPECT_EQ(Step(), c.taken ? 4 : 1) << c.id << " \"" << c.typed << "\"";
        if (!c.taken) { // the text is still there when the page shows again
            question->GotoStep(3);
            CString kept;
            CurrentFrame()->GetDlgItem(1)->GetWindowText(kept);
            EXPECT_EQ(std::string(kept), c.typed) << c.id;
        }
        Close();
    }
}

TEST_F(FileQuestionTest, TheConfirmationTakesOnlyTheSecondOptionAndTheFirstGoesBack)
{
    OpenAt(1205, 3);
    ClickHotSpot(552, 355); // OK with the first option still selected
    EXPECT_EQ(Step(), 2);
    question->GotoStep(3);
    Click(390, 318); // the second option
    EXPECT_EQ(Step(), 3);
    Click(390, 297); // the first option again
    EXPECT_EQ(Step(), 2);
    question->GotoStep(3);
    Click(390, 318);
    ClickHotSpot(552, 355);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(FileQuestionTest, TheShareIsTakenByOkOrApplyOnlyWithItsNameAndBox)
{
    struct Case {
        int id;
        RECT field;
        const char* typed;
        bool tick; // 1208's box
        POINT button;
        int after;
    };
    const RECT grades { 190, 310, 375, 327 }, pictures { 212, 339, 396, 355 };
    const Case cases[] = {
        { 1208, grades, "成绩共享", true, { 166, 479 }, 5 },
        { 1208, grades, "成绩共享", true, { 328, 479 }, 5 }, // Apply
        { 1208, grades, "成绩共享", false, { 166, 479 }, 2 }, { 1208, grades, "成绩", true, { 328, 479 }, 2 },
        { 1209, pictures, "图片共享", false, { 188, 508 }, 4 },
        { 1209, pictures, "图片共享", false, { 350, 508 }, 4 }, // Apply
        { 1209, pictures, "图片", false, { 188, 508 }, 3 }, // a wrong name does nothing
    };
    for (const Case& c : cases) {
        const int step = c.id == 1208 ? 4 : 3;
        OpenAt(c.id, step);
        if (c.typed != std::string(c.id == 1208 ? "成绩" : "北大"))
            Retype(c.field, c.typed);
        if (c.tick)
            Click(123, 340);
        ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.after) << c.id << " " << c.typed << " " << c.tick << " " << c.button.x;
        Close();
    }
}

TEST_F(FileQuestionTest, TheSharingSwitchClickedAgainTurnsSharingOff)
{
    for (const auto& [id, step, at] : { std::tuple { 1208, 4, POINT { 200, 295 } }, { 1209, 3, POINT { 220, 324 } } }) {
        OpenAt(id, step);
        Click(at.x, at.y);
        EXPECT_EQ(Step(), step - 1) << id;
        Click(at.x, at.y);
        EXPECT_EQ(Step(), step) << id;
        Close();
    }
}

} // namespace
