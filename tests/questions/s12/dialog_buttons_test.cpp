// The dialogs of the second file series beyond their ways on: where each Cancel, early OK, Apply, close box
// and list band leads, the boxes and options a confirmation reads (and keeps when the learner comes back),
// the names and entries they take, and how their buttons, boxes and options are made.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

// The step reached and the method recorded are checked apart, because a move forward need not be
// recorded: 1480 goes from 1 to 2 with an empty record. A way back can skip several steps, as in
// 1411 from 6 to 1.
TEST_F(SeriesTest, EachButtonAndCloseBoxLeadsWhereItsStepSays)
{
    struct Case {
        int id;
        int step;
        bool hotSpot; // a click on the hot-spot at (x, y), else a press there
        POINT at;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1395, 2, true, { 392, 473 }, 1, "" },
        { 1395, 4, true, { 478, 473 }, 1, "" },
        { 1395, 3, false, { 270, 270 }, 2, "" }, // inside the box of step 2: back, not on
        { 1395, 5, true, { 392, 473 }, 6, "5.1" },
        { 1402, 3, true, { 389, 409 }, 2, "" }, // OK before a folder is picked
        { 1403, 4, true, { 416, 487 }, 3, "" },
        { 1403, 6, true, { 538, 537 }, 7, "6.1" },
        { 1403, 6, true, { 457, 537 }, 2, "" },
        { 1408, 5, true, { 540, 537 }, 6, "5.1" },
        { 1408, 5, true, { 459, 537 }, 2, "" },
        { 1409, 6, true, { 412, 526 }, 5, "" },
        { 1409, 8, true, { 500, 537 }, 9, "8.1" },
        { 1409, 8, true, { 419, 537 }, 3, "" },
        { 1411, 6, true, { 153, 453 }, 1, "" },
        { 1411, 11, true, { 153, 453 }, 12, "11.1" },
        { 1411, 11, false, { 371, 17 }, 12, "11.1" },
        { 1411, 6, false, { 392, 38 }, 1, "" },
        { 1412, 8, false, { 380, 30 }, 9, "8.1" },
        { 1413, 2, true, { 144, 450 }, 2, "" },
        { 1413, 4, true, { 504, 416 }, 4, "" },
        { 1413, 7, true, { 306, 450 }, 8, "7.1" },
        { 1413, 7, true, { 225, 450 }, 2, "" },
        { 1480, 1, true, { 208, 452 }, 2, "" }, // on without the way's method
        { 1480, 2, true, { 208, 452 }, 2, "" },
        { 1480, 4, true, { 370, 452 }, 5, "4.1" },
        { 1482, 8, true, { 518, 398 }, 7, "" },
        { 1482, 9, true, { 518, 398 }, 7, "" },
        { 1482, 10, true, { 518, 398 }, 11, "10.1" },
        { 1483, 5, true, { 702, 388 }, 3, "" },
        { 1483, 6, true, { 39, 40 }, 5, "" },
        { 1483, 10, true, { 702, 187 }, 8, "" },
        { 1484, 3, true, { 343, 450 }, 4, "3.1" },
        { 1484, 3, true, { 262, 450 }, 2, "" },
        { 1484, 2, false, { 181, 34 }, 1, "" },
        { 1486, 9, true, { 519, 474 }, 10, "9.1" },
        { 1486, 9, true, { 438, 474 }, 6, "" },
        { 1486, 7, true, { 357, 474 }, 6, "" },
        { 1488, 2, true, { 188, 508 }, 1, "" },
    };
    for (const Case& c : cases) {
        // The record starts empty wherever the question is opened: the press at step 11 of 1411
        // gives "11.1" alone, with nothing for the ten steps before it.
        OpenAt(c.id, c.step);
        if (c.hotSpot)
            ClickHotSpot(c.at.x, c.at.y);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// What counts is the state of the boxes at the button, not the clicks that led there. In 1488 two
// clicks on (201, 287) undo each other and the confirmation is taken as if there had been none,
// while a single click is refused.
TEST_F(SeriesTest, AConfirmationReadsItsBoxesAndOptionsWhenItIsClicked)
{
    struct Case {
        int id;
        int step;
        std::vector<POINT> clicked; // boxes and options clicked first
        POINT button;
        int after;
    };
    // These points serve 1408 only. Step 3 wants readOnly ticked and hidden left clear. At step 4
    // the marks do not exclude one another: fourth alone passes, but a click on third or first
    // before it spoils the answer.
    const POINT readOnly { 359, 443 }, hidden { 438, 443 };
    const POINT third { 303, 325 }, fourth { 303, 348 }, first { 303, 247 };
    const Case cases[] = {
        { 1408, 3, { readOnly }, { 525, 435 }, 4 },
        { 1408, 3, { readOnly, hidden }, { 525, 435 }, 2 },
        { 1408, 3, {}, { 525, 435 }, 2 },
        { 1408, 3, { hidden }, { 525, 435 }, 2 },
        { 1408, 4, { fourth }, { 491, 377 }, 5 },
        { 1408, 4, {}, { 491, 377 }, 3 },
        { 1408, 4, { third, fourth }, { 491, 377 }, 3 },
        { 1408, 4, { first, fourth }, { 491, 377 }, 3 },
        { 1485, 4, {}, { 239, 537 }, 3 },
        { 1485, 4, { { 220, 428 } }, { 239, 537 }, 5 },
        { 1485, 4, { { 220, 428 } }, { 401, 537 }, 5 },
        { 1485, 4, {}, { 401, 537 }, 3 },
        { 1485, 5, {}, { 343, 355 }, 4 },
        { 1485, 5, { { 182, 320 } }, { 343, 355 }, 6 }, // the second option clears the first
        { 1485, 5, { { 182, 320 }, { 182, 298 } }, { 343, 355 }, 4 },
        { 1488, 4, {}, { 289, 393 }, 5 },
        { 1488, 4, { { 201, 287 } }, { 289, 393 }, 4 },
        { 1488, 4, { { 201, 287 }, { 201, 304 } }, { 289, 393 }, 4 },
        { 1488, 4, { { 201, 287 }, { 201, 287 } }, { 289, 393 }, 5 },
        { 1479, 3, {}, { 392, 473 }, 1 },
        { 1479, 3, { { 262, 228 } }, { 392, 473 }, 4 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // The order matters where options exclude one another: in 1485 at step 5, y 320 and then y
        // 298 ends with the option at 298 chosen, so the button leads back to 4.
        for (POINT at : c.clicked)
            Click(at.x, at.y);
        ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " after " << c.clicked.size() << " clicks";
        // The record is derived from the steps: 3 to 4 gives "3.1", while staying or going back
        // gives an empty one. This holds as long as each confirmation taken in the table is way 1
        // of its step; a case with another way would need a field for it.
        EXPECT_EQ(MethodsDone(), c.after > c.step ? std::to_string(c.step) + ".1" : "") << c.id;
        Close();
    }
}

// Each half stays within one opening of its question, since the state of the boxes has to last
// from the refused confirmation to the next visit. A Close in between would end what is being
// tested.
TEST_F(SeriesTest, BoxesKeepWhatTheLearnerLeftWhenADialogIsOpenedAgain)
{
    OpenAt(1408, 3);
    Click(359, 443); // the first attribute
    Click(438, 443); // and the second: wrong
    ClickHotSpot(525, 435);
    ASSERT_EQ(Step(), 2);
    ClickHotSpot(464, 51); // the toolbar's Properties
    ASSERT_EQ(Step(), 3);
    // A single click is enough only because both ticks were kept. Had the boxes come back clear,
    // it would tick the second one alone, which this step refuses.
    Click(438, 443); // the second cleared again; the first stayed ticked
    ClickHotSpot(525, 435);
    EXPECT_EQ(Step(), 4);
    // The refused confirmation leaves no entry. 2.3 is the toolbar button that reopened the dialog
    // from step 2, and 3.1 is the confirmation that was taken.
    EXPECT_EQ(MethodsDone(), "2.3 3.1");
    Close();

    // The opposite case: a box left clear must not come back ticked, or the second OK would lead
    // on to 5 instead of back to 3.
    OpenAt(1485, 4);
    ClickHotSpot(239, 537); // OK with the box clear
    ASSERT_EQ(Step(), 3);
    RightClickChoosing(600, 210, 32876);
    ASSERT_EQ(Step(), 4);
    ClickHotSpot(239, 537); // still clear
    EXPECT_EQ(Step(), 3);
}

// The case rule belongs to the step: 1486 takes user in any mixture of cases, 1411 takes WTS in
// capitals only. The place a refused name leads to differs as well: 1486 stays at 8, 1411 goes
// from 4 to 3 and 1405 from 4 to 2.
TEST_F(SeriesTest, ATypedNameCountsOnlyInTheCaseItsStepFoldsAndWithNothingAroundIt)
{
    struct Case {
        int id;
        int step;
        RECT field;
        const char* typed;
        POINT button;
        int after;
        const char* done;
    };
    const RECT description { 234, 346, 537, 364 }, name { 219, 255, 549, 304 }, extension { 157, 83, 208, 100 };
    // USERS is refused although it begins with the right name, so the whole text is compared and
    // not just its start. A space before or after the name spoils it in the same way.
    const Case cases[] = {
        { 1405, 4, description, "画图文件", { 416, 487 }, 5, "4.1" },
        { 1405, 4, description, "画图文件", { 497, 487 }, 5, "4.1" }, // Cancel reads it too
        { 1405, 4, description, "画图文件 ", { 416, 487 }, 2, "" },
        { 1405, 4, description, "", { 497, 487 }, 2, "" },
        { 1486, 8, name, "USER", { 494, 316 }, 9, "8.1" },
        { 1486, 8, name, "user", { 494, 316 }, 9, "8.1" },
        { 1486, 8, name, "User", { 494, 316 }, 9, "8.1" },
        { 1486, 8, name, "USER ", { 494, 316 }, 8, "" },
        { 1486, 8, name, "USERS", { 494, 316 }, 8, "" },
        { 1411, 4, extension, "WTS", { 294, 82 }, 5, "4.1" },
        { 1411, 4, extension, "wts", { 294, 82 }, 3, "" },
        { 1411, 4, extension, " WTS", { 294, 82 }, 3, "" },
        { 1411, 4, extension, "WTS ", { 294, 82 }, 3, "" },
        { 1411, 4, extension, "", { 294, 82 }, 3, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Retype(c.field, c.typed);
        ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.after) << c.id << " \"" << c.typed << "\"";
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " \"" << c.typed << "\"";
        Close();
    }
}

TEST_F(SeriesTest, AListsEntryCountsOnlyAtTheConfirmationThatReadsIt)
{
    // The type of the new extension: OK reads it; choosing it does nothing by itself.
    OpenAt(1411, 5);
    // OK is tried first with the list as it stands. It has no effect, which shows that the 5.1
    // recorded below is owed to the choice made in between.
    ClickHotSpot(213, 141);
    EXPECT_EQ(Step(), 5);
    Click(158, 120);
    for (int i = 0; i < 3; ++i)
        Key(VK_DOWN); // 文本文档
    // The wanted entry is chosen by now, yet the step has not moved; only the second OK reads it.
    EXPECT_EQ(Step(), 5);
    ClickHotSpot(213, 141);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Close();

    // The toolbar's text labels: Close and the close box read the choice alike.
    struct Case {
        int downs; // from "选择性地将文字置于右侧"; -1 up to "显示文字标签"
        bool closeBox;
        bool taken;
    };
    // Both ways of closing are tried with each choice, and only the entry above the starting one
    // is taken. With downs at -1 a single Up reaches it; 1 ends one entry below the start, and 0
    // ends on the start itself.
    for (const Case& c : { Case { 0, false, false }, Case { 0, true, false }, Case { 1, false, false },
             Case { 1, true, false }, Case { -1, false, true }, Case { -1, true, true } }) {
        OpenAt(1481, 2);
        Click(106, 345);
        Key(c.downs < 0 ? VK_UP : VK_DOWN);
        // For 0 the list goes down and up again, so the choice has really changed before it
        // returns to the starting entry. Closing must still refuse it: the entry itself counts,
        // not the fact that keys were pressed.
        if (c.downs == 0)
            Key(VK_UP);
        if (c.closeBox)
            Click(541, 134);
        else
            ClickHotSpot(481, 159);
        EXPECT_EQ(Step(), c.taken ? 3 : 2) << c.downs << " close box " << c.closeBox;
        Close();
    }
}

// The style is a matter of the single button, not just of the dialog: at step 11 of 1609 btn_ok
// has clip-siblings and btn_qx beside it does not.
TEST_F(SeriesTest, EachDialogButtonIsDrawnWithOrWithoutClipSiblingsAsItsDialogIs)
{
    struct Case {
        int id;
        int step;
        const char* stem;
        POINT at;
        bool clipped; // WS_CLIPSIBLINGS
    };
    const Case cases[] = {
        // the dialogs that give their buttons no style of their own: child and visible only
        { 1395, 4, "btn_up", { 478, 152 }, false },
        { 1395, 2, "btn_qx", { 478, 473 }, false },
        { 1396, 1, "btn_up", { 132, 51 }, false },
        { 1401, 5, "btn_yes", { 415, 319 }, false },
        { 1402, 4, "btn_ok", { 389, 409 }, false },
        { 1403, 6, "btn_app", { 538, 537 }, false },
        { 1405, 4, "btn_qx", { 497, 487 }, false },
        { 1406, 3, "btn_search", { 101, 482 }, false },
        { 1408, 3, "btn_gaoji", { 525, 435 }, false },
        { 1409, 8, "btn_qx", { 419, 537 }, false },
        { 1411, 9, "btn_ok1", { 252, 481 }, false },
        { 1505, 3, "btn_file", { 1, 27 }, false },
        { 1506, 5, "btn_no", { 509, 319 }, false },
        { 1507, 7, "btn_search1", { 106, 452 }, false },
        { 1508, 6, "btn_search1", { 101, 532 }, false },
        { 1544, 3, "btn_suoyin", { 188, 27 }, false },
        { 1544, 6, "btn_xianshi", { 199, 526 }, false },
        { 1547, 2, "btn_ok", { 456, 535 }, false },
        // the dialogs that name clip-siblings, and those that name it for some buttons only
        { 1412, 2, "btn_file", { 119, 49 }, true },
        { 1461, 1, "btn_wenjian", { 119, 49 }, false },
        { 1466, 12, "btn_start", { 1, 571 }, false },
        { 1479, 3, "btn_ok1", { 392, 473 }, true },
        { 1484, 3, "btn_app", { 343, 450 }, true },
        { 1488, 4, "btn_start", { 289, 393 }, true },
        { 1503, 4, "btn_file", { 1, 27 }, true },
        { 1540, 2, "btn_ok", { 392, 473 }, false },
        { 1541, 3, "btn_zhaiyao", { 152, 130 }, false },
        { 1542, 5, "btn_ok", { 175, 365 }, true },
        { 1606, 7, "btn_sousuo", { 106, 430 }, false },
        { 1608, 7, "btn_sousuo", { 106, 430 }, true },
        { 1609, 11, "btn_ok", { 622, 526 }, true },
        { 1609, 11, "btn_qx", { 703, 526 }, false },
        { 1609, 12, "btn_app", { 717, 537 }, false },
        { 1611, 4, "btn_app", { 315, 453 }, false },
        { 1612, 8, "btn_geng", { 286, 291 }, true },
        { 1613, 2, "btn_sousuo", { 106, 452 }, false },
        { 1614, 13, "btn_app", { 717, 537 }, true },
        { 1615, 17, "btn_finish", { 481, 451 }, false },
        { 1616, 8, "btn_close", { 486, 171 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        const CWnd* button = nullptr;
        // The button is found through the question's rule rows by step, picture stem and corner
        // together, since a stem or a corner alone can occur more than once. Rows without a button
        // window are passed over, and the stem is tested for null before a std::string is built
        // from it, which a null pointer would not allow.
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == c.step && row.button && row.rule.hotSpot.stem
                && std::string(row.rule.hotSpot.stem) == c.stem && row.rule.hotSpot.x == c.at.x
                && row.rule.hotSpot.y == c.at.y)
                button = row.button;
        // A stem or corner that matches no row ends the test here, before the null pointer is used
        // below.
        ASSERT_NE(button, nullptr) << c.id << " step " << c.step << " " << c.stem;
        EXPECT_EQ((button->GetStyle() & WS_CLIPSIBLINGS) != 0, c.clipped)
            << c.id << " step " << c.step << " " << c.stem;
        // The masked style is compared with both bits at once, because a test for nonzero would
        // also pass a button that is a child but not visible.
        EXPECT_EQ(button->GetStyle() & (WS_CHILD | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE)) << c.id << " " << c.stem;
        Close();
    }
}

// Checks the caption a mark's window really holds, whether or not the screen shows it. The empty
// captions belong to particular dialogs, while the last five cases show that check boxes and
// options elsewhere keep the caption of their kind.
TEST_F(SeriesTest, TheMarksOfTheDialogsThatNameNoCaptionCarryNone)
{
    struct Case {
        int id;
        int step;
        POINT at; // inside the mark
        const char* caption;
    };
    const Case cases[] = {
        { 1606, 6, { 25, 266 }, "" },
        { 1606, 6, { 25, 330 }, "" },
        { 1607, 8, { 209, 326 }, "" },
        { 1608, 4, { 25, 282 }, "" },
        { 1608, 6, { 25, 312 }, "" },
        { 1609, 7, { 535, 406 }, "" },
        { 1609, 13, { 470, 298 }, "" },
        { 1610, 3, { 75, 217 }, "" },
        { 1611, 2, { 92, 176 }, "" },
        { 1611, 4, { 111, 268 }, "" },
        // the others carry the captions of their kind
        { 1408, 3, { 359, 443 }, "复选框" },
        { 1485, 5, { 182, 298 }, "单选按钮" },
        { 1540, 2, { 262, 161 }, "复选框" },
        { 1615, 7, { 199, 218 }, "单选按钮" },
        { 1616, 5, { 240, 345 }, "复选框" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // The point is in the frame's client coordinates and may lie anywhere inside the mark, so
        // a case need not know the mark's exact corner.
        HWND mark = ::ChildWindowFromPoint(CurrentFrame()->m_hWnd, c.at);
        // ChildWindowFromPoint gives the parent itself when no child lies at the point, and null
        // when the point is outside the parent. Both are ruled out, or the text of the frame could
        // be taken for that of a mark.
        ASSERT_TRUE(mark && mark != CurrentFrame()->m_hWnd) << c.id << " step " << c.step;
        CString caption;
        ::GetWindowText(mark, caption);
        EXPECT_EQ(caption.str(), c.caption) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

} // namespace
