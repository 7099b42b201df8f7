// The copy and paste questions beyond their ways on: keys that count only on their own step and with Ctrl,
// the file menu's box and its other commands, and the copy dialog's ways back.

#include "tests/questions/s07/file_question_fixture.h"

namespace {

using filetest::FileQuestionTest;

TEST_F(FileQuestionTest, EachCopyKeyCountsOnlyOnItsStepAndWithCtrl)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        int after;
    };
    const Case cases[] = {
        { 1164, 1, kCtrl, 'C', 1 },
        { 1164, 1, kCtrl, 'A', 2 }, // once, though step 2 takes keys too
        { 1164, 2, kCtrl, 'A', 2 },
        { 1164, 2, kCtrl, 'V', 2 },
        { 1164, 4, kCtrl, 'C', 4 },
        { 1167, 1, 0, 'A', 1 },
        { 1167, 1, kCtrl, 'V', 1 },
        { 1167, 2, 0, 'C', 2 },
        { 1167, 4, 0, 'V', 4 },
        { 1167, 4, kCtrl, 'V', 5 },
        { 1169, 2, kCtrl, 'C', 3 },
        { 1169, 5, kCtrl, 'X', 5 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << char(c.key);
        Close();
    }
}

TEST_F(FileQuestionTest, TheFileMenuOpensOnlyInsideItsBoxAndOnlyCopyCounts)
{
    OpenAt(1164, 2);
    for (POINT outside : { POINT { 315, 230 }, POINT { 314, 200 }, POINT { 400, 158 } })
        EXPECT_EQ(MenuMark(outside.x, outside.y, 32794), -1) << outside.x << "," << outside.y;
    EXPECT_EQ(MenuMark(315, 229, 32794), int(MF_DEFAULT)); // "打开(&O)" in bold
    ChooseCommand(32807); // 剪切(&T)
    RightClick(613, 159);
    DismissMenu();
    RightClick(613, 159);
    EXPECT_EQ(Step(), 2);
    ChooseCommand(32808); // 复制(&C)
    RightClick(613, 159);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.2");
}

TEST_F(FileQuestionTest, TheCopyDialogGoesBackOnCloseCancelOrAnEarlyCopyAndRunsAgain)
{
    struct Case {
        int id;
        std::vector<POINT> opening; // from step 2 into the dialog's first step
        std::vector<POINT> choices; // the clicks that choose the target
        POINT copy;
        POINT cancel;
        POINT close;
    };
    const Case cases[] = {
        { 1165, { { 200, 245 } }, { { 290, 256 }, { 340, 306 } }, { 390, 409 }, { 471, 409 }, { 546, 140 } },
        { 1168, { { 200, 250 } }, { { 300, 255 } }, { 389, 409 }, { 470, 409 }, { 545, 140 } },
    };
    for (const Case& c : cases) {
        const int first = 3;
        const int last = first + int(c.choices.size());
        for (int at = first; at <= last; ++at) {
            for (auto back : { 0, 1, 2 }) {
                OpenAt(c.id, 2);
                Click(c.opening[0].x, c.opening[0].y);
                for (int step = first; step < at; ++step)
                    Click(c.choices[size_t(step - first)].x, c.choices[size_t(step - first)].y);
                ASSERT_EQ(Step(), at) << c.id;
                if (back == 0)
                    ClickHotSpot(c.copy.x, c.copy.y);
                else if (back == 1)
                    ClickHotSpot(c.cancel.x, c.cancel.y);
                else
                    Click(c.close.x, c.close.y);
                const bool finished = back == 0 && at == last;
                EXPECT_EQ(Step(), finished ? last + 1 : 2) << c.id << " step " << at << " way " << back;
                if (!finished) { // step 2 and the dialog run as before
                    Click(c.opening[0].x, c.opening[0].y);
                    EXPECT_EQ(Step(), first) << c.id;
                }
                Close();
            }
        }
    }
}

} // namespace
