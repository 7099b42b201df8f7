// The Notepad questions beyond their ways on: boxes with both bounds in, typed texts exact or in any
// letter case, keys that count only on their own step, the Save As, Find and Replace dialogs' ways back and
// what they keep, the check boxes that act as they are clicked, and bars that answer only on their step.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using namespace accessorytest;

TEST_F(AccessoryQuestionTest, NotepadBoxesTakeBothOfTheirBoundsAndTheirOwnKindOfClick)
{
    const PressCase cases[] = {
        { 1324, 2, { 156, 330 }, Press::Left, true },
        { 1324, 2, { 213, 343 }, Press::Left, true },
        { 1324, 2, { 155, 330 }, Press::Left, false },
        { 1324, 2, { 156, 344 }, Press::Left, false },
        { 1321, 5, { 154, 213 }, Press::Double, true },
        { 1321, 5, { 223, 223 }, Press::Double, true },
        { 1321, 5, { 224, 223 }, Press::Double, false },
        { 1321, 5, { 180, 218 }, Press::Left, false }, // a single click
        { 1326, 1, { 422, 465 }, Press::Double, true },
        { 1326, 1, { 481, 522 }, Press::Double, false },
    };
    ExpectPresses(cases);
}

TEST_F(AccessoryQuestionTest, NotepadTypedTextsAreExactOrInAnyLetterCase)
{
    const TypedCase cases[] = {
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
    ExpectTyped(cases);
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
    const KeyCase cases[] = {
        { 1323, 1, kCtrl, 'F', 2, "1.2" },
        { 1323, 1, 0, 'F', 1, "" },
        { 1323, 3, kCtrl, 'F', 3, "" },
        { 1324, 1, kCtrl, 'O', 2, "1.2" },
        { 1324, 2, kCtrl, 'O', 2, "" },
        { 1325, 2, 0, VK_F5, 3, "2.2" },
        { 1325, 3, 0, VK_F5, 3, "" },
        { 1326, 2, kCtrl, 'H', 3, "2.2" },
        { 1326, 2, 0, 'H', 2, "" },
        { 1451, 2, kCtrl, 'A', 3, "2.2" },
        { 1451, 2, 0, VK_DELETE, 2, "" },
        { 1451, 3, kCtrl, 'A', 3, "" },
        { 1451, 3, 0, VK_DELETE, 4, "3.2" },
        { 1451, 1, kCtrl, 'A', 1, "" },
    };
    ExpectKeys(cases);
}

TEST_F(AccessoryQuestionTest, NotepadDialogsGoBackAndKeepWhatWasTyped)
{
    const BackCase cases[] = {
        { 1321, 4, { 528, 468 }, true, 3 }, // Save before the name is given
        { 1321, 4, { 528, 495 }, true, 3 },
        { 1321, 5, { 605, 136 }, false, 3 },
        { 1321, 6, { 528, 495 }, true, 3 },
        { 1323, 2, { 380, 288 }, true, 1 },
        { 1323, 3, { 455, 225 }, false, 1 },
        { 1325, 4, { 528, 466 }, true, 3 },
        { 1325, 5, { 585, 114 }, false, 3 },
        { 1326, 3, { 386, 287 }, true, 2 },
        { 1326, 3, { 484, 199 }, false, 2 },
    };
    ExpectBacks(cases);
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
