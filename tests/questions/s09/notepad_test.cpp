// The Notepad questions beyond their ways on: boxes with both bounds in, typed texts exact or in any
// letter case, keys that count only on their own step, the Save As, Find and Replace dialogs' ways back and
// what they keep, the check boxes that act as they are clicked, and bars that answer only on their step.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using accessorytest::AccessoryQuestionTest;

TEST_F(AccessoryQuestionTest, NotepadBoxesTakeBothOfTheirBoundsAndTheirOwnKindOfClick)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool twice;
        bool taken;
    };
    const Case cases[] = {
        { 1324, 2, { 156, 330 }, false, true },
        { 1324, 2, { 213, 343 }, false, true },
        { 1324, 2, { 155, 330 }, false, false },
        { 1324, 2, { 156, 344 }, false, false },
        { 1321, 5, { 154, 213 }, true, true },
        { 1321, 5, { 223, 223 }, true, true },
        { 1321, 5, { 224, 223 }, true, false },
        { 1321, 5, { 180, 218 }, false, false }, // a single click
        { 1326, 1, { 422, 465 }, true, true },
        { 1326, 1, { 481, 522 }, true, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.twice)
            DoubleClick(c.at.x, c.at.y);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
            << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, NotepadTypedTextsAreExactOrInAnyLetterCase)
{
    struct Case {
        int id;
        int step;
        RECT field;
        const char* typed;
        POINT confirm; // (0, 0): the field takes its text as it changes
        bool taken;
    };
    const Case cases[] = {
        { 1321, 2, { 51, 112, 622, 441 }, "vudu", {}, true },
        { 1321, 2, { 51, 112, 622, 441 }, " vudu", {}, false },
        { 1321, 2, { 51, 112, 622, 441 }, "VUDU", {}, false },
        { 1322, 1, { 51, 111, 622, 441 }, "~!@#$%", {}, true },
        { 1322, 1, { 51, 111, 622, 441 }, "`1234", {}, false },
        { 1323, 2, { 190, 261, 366, 275 }, "重庆", {}, true },
        { 1323, 2, { 190, 261, 366, 275 }, " 重庆", {}, false },
        { 1321, 6, { 250, 468, 474, 485 }, "cq.txt", { 528, 468 }, true },
        { 1321, 6, { 250, 468, 474, 485 }, "CQ.TXT", { 528, 468 }, true },
        { 1321, 6, { 250, 468, 474, 485 }, "Cq.Txt", { 528, 468 }, true },
        { 1321, 6, { 250, 468, 474, 485 }, "cq", { 528, 468 }, true },
        { 1321, 6, { 250, 468, 474, 485 }, "cq.txt ", { 528, 468 }, false },
        { 1321, 6, { 250, 468, 474, 485 }, "cq.doc", { 528, 468 }, false },
        { 1325, 5, { 250, 468, 474, 485 }, "DATE.TXT", { 528, 466 }, true },
        { 1325, 5, { 250, 468, 474, 485 }, "date", { 528, 466 }, true },
        { 1325, 5, { 250, 468, 474, 485 }, "data.txt", { 528, 466 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Retype(c.field, c.typed);
        if (c.confirm.x)
            ClickHotSpot(c.confirm.x, c.confirm.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " \"" << c.typed << "\"";
        EXPECT_EQ(MethodsDone(), c.taken ? std::to_string(c.step) + ".1" : "") << c.id << " \"" << c.typed << "\"";
        Close();
    }
    // "vudu" with a blank behind it never is "vudu" alone.
    OpenAt(1321, 2);
    Retype({ 51, 112, 622, 441 }, " ");
    Key(VK_HOME);
    Type("vudu");
    EXPECT_EQ(Step(), 2);
}

TEST_F(AccessoryQuestionTest, ReplaceAllNeedsBothTextsExactly)
{
    struct Case {
        const char* find;
        const char* replacement;
        bool taken;
    };
    const Case cases[] = {
        { "重大", "vudu", true },
        { "vudu", "重大", false },
        { "重大", "VUDU", false },
        { "重大", "", false },
    };
    for (const Case& c : cases) {
        OpenAt(1326, 3);
        Retype({ 202, 215, 370, 230 }, c.find);
        Retype({ 203, 240, 370, 255 }, c.replacement);
        ClickHotSpot(386, 261);
        EXPECT_EQ(Step(), c.taken ? 4 : 3) << c.find << " " << c.replacement;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, NotepadKeysCountOnlyOnTheirStep)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        int after;
    };
    const Case cases[] = {
        { 1323, 1, kCtrl, 'F', 2 },
        { 1323, 1, 0, 'F', 1 },
        { 1323, 3, kCtrl, 'F', 3 },
        { 1324, 1, kCtrl, 'O', 2 },
        { 1324, 2, kCtrl, 'O', 2 },
        { 1325, 2, 0, VK_F5, 3 },
        { 1325, 3, 0, VK_F5, 3 },
        { 1326, 2, kCtrl, 'H', 3 },
        { 1326, 2, 0, 'H', 2 },
        { 1451, 2, kCtrl, 'A', 3 },
        { 1451, 2, 0, VK_DELETE, 2 },
        { 1451, 3, kCtrl, 'A', 3 },
        { 1451, 3, 0, VK_DELETE, 4 },
        { 1451, 1, kCtrl, 'A', 1 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << c.key << " mods " << c.mods;
        EXPECT_EQ(MethodsDone(), c.after > c.step ? std::to_string(c.step) + ".2" : "") << c.id << " step " << c.step;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, NotepadDialogsGoBackAndKeepWhatWasTyped)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool press;
        int back;
    };
    const Case cases[] = {
        { 1321, 4, { 528, 468 }, false, 3 }, // Save before the name is given
        { 1321, 4, { 528, 495 }, false, 3 },
        { 1321, 5, { 605, 136 }, true, 3 },
        { 1321, 6, { 528, 495 }, false, 3 },
        { 1323, 2, { 380, 288 }, false, 1 },
        { 1323, 3, { 455, 225 }, true, 1 },
        { 1325, 4, { 528, 466 }, false, 3 },
        { 1325, 5, { 585, 114 }, true, 3 },
        { 1326, 3, { 386, 287 }, false, 2 },
        { 1326, 3, { 484, 199 }, true, 2 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.press)
            Click(c.at.x, c.at.y);
        else
            ClickHotSpot(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.back) << c.id << " step " << c.step;
        EXPECT_EQ(MethodsDone(), "") << c.id << " step " << c.step;
        Close();
    }
    // The name typed before Cancel is there when the learner comes back, and Save takes it then.
    OpenAt(1321, 6);
    Retype({ 250, 468, 474, 485 }, "cq");
    ClickHotSpot(528, 495);
    ASSERT_EQ(Step(), 3);
    question->GotoStep(6);
    ClickHotSpot(528, 468);
    EXPECT_EQ(Step(), 7);
}

TEST_F(AccessoryQuestionTest, TheCheckBoxesActTheMomentTheyAreClicked)
{
    OpenAt(1452, 1);
    Click(480, 290);
    EXPECT_EQ(Step(), 2);
    Click(480, 336);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.1");
    Close();
    OpenAt(1452, 2);
    Click(480, 290); // the first step's box is not on this step
    EXPECT_EQ(Step(), 2);
}

TEST_F(AccessoryQuestionTest, NotepadBarsAnswerOnlyOnTheirStepAndEachStepsItemCounts)
{
    OpenAt(1321, 3);
    CMenu_Notepad* bar = CurrentStepMenu<CMenu_Notepad>();
    ASSERT_TRUE(bar);
    TakeMenuItem();
    ASSERT_EQ(Step(), 4);
    EXPECT_EQ(CurrentStepMenu<CMenu_Notepad>(), nullptr);
    bar->m_pTitleFile->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_FALSE(bar->m_pPanelFile->IsWindowVisible());
    EXPECT_FALSE(bar->m_bOpen);
    Close();

    // Each step builds its drop-down again before taking its item: the item its title shows counts.
    for (int step : { 1, 2, 3 }) {
        OpenAt(1451, step);
        CMenu_Notepad* own = CurrentStepMenu<CMenu_Notepad>();
        ASSERT_TRUE(own);
        TakeMenuItem();
        EXPECT_EQ(Step(), step + 1) << step;
        EXPECT_EQ(MethodsDone(), std::to_string(step) + ".1");
        Close();
    }
}

} // namespace
