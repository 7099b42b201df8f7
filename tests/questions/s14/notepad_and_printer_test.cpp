// The Notepad and printer questions of the second series (CTM1516, 1571, 1568) beyond playing to their end:
// the page setup's OK reading every field at once and closing the dialog on any wrong one, file names
// compared with their case, the dropped location lists' bounds and their close boxes (which close the list
// only), Ctrl+O on its own step only; the printer's boxes read by its tab, its list, its timeouts typed or
// stepped, its context menu.

#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::TypedCase;
using cptwo::ChoiceCase;
using cptwo::ClickCase;
using cptwo::KeyCase;
using cptwo::MenuCase;

TEST_F(AccessoriesTwoTest, PageSetupOkReadsEveryFieldAndClosesTheDialogOnAWrongOne)
{
    // 1516 step 8: the paper list first, then left, right, top, bottom, header and footer.
    const TypedCase cases[] = {
        { 1516, 8, {}, "btn_ok", 7, "" }, // nothing changed: A5, 22, 22, 25, 25
        { 1571, 10, {}, "btn_ok", 9, "" },
        { 1516, 8, { nullptr, "20", "20", "22", "22", "名言警句", "第一页" }, "btn_ok", 7, "" }, // still A5
        { 1571, 10, { "名言积累", "2012年2月1日" }, "btn_ok", 11, "10.1" },
        { 1571, 10, { "名言积累 ", "2012年2月1日" }, "btn_ok", 9, "" },
        { 1571, 10, { "名言积累", "2012年2月1号" }, "btn_ok", 9, "" },
        { 1571, 10, { "名言积累" }, "btn_qx1", 9, "" },
    };
    PlayTyped(cases);

    // The paper chosen too: every field right counts; a margin with a blank after it, or a footer with a
    // blank inside, sends the learner back to the File menu.
    struct Case {
        const char* left;
        const char* footer;
        int reached;
        const char* done;
    };
    const Case sets[] = {
        { "20", "第一页", 9, "8.1" },
        { "20 ", "第一页", 7, "" },
        { "020", "第一页", 7, "" },
        { "20", "第 一 页", 7, "" },
    };
    for (const Case& c : sets) {
        SCOPED_TRACE(std::string(c.left) + "/" + c.footer);
        OpenAt(1516, 8);
        Choose(ReadControl(0), 1);
        const char* typed[] = { c.left, "20", "22", "22", "名言警句", c.footer };
        for (size_t i = 0; i < 6; ++i)
            Retype(ReadControl(i + 1), typed[i]);
        ASSERT_EQ(Step(), 8); // typing alone never moves on
        Press("btn_ok");
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(AccessoriesTwoTest, SavedNamesCountWithTheirCaseOnlyAndAWrongOneStays)
{
    const TypedCase cases[] = {
        { 1516, 12, { "名言积累.doc" }, "btn_save", 13, "12.1" },
        { 1516, 12, { "名言积累.DOC" }, "btn_save", 12, "" },
        { 1516, 12, {}, "btn_save", 12, "" },
        { 1516, 12, { "名言积累.doc" }, "btn_qx", 9, "" },
        { 1571, 15, { "新名言积累.html" }, "btn_keep", 16, "15.1" },
        { 1571, 15, { "新名言积累.HTML" }, "btn_keep", 15, "" },
        { 1571, 15, { "新名言积累" }, "btn_keep", 15, "" },
        { 1571, 15, { "新名言积累.html" }, "btn_qx", 11, "" },
    };
    PlayTyped(cases);
}

TEST_F(AccessoriesTwoTest, DroppedLocationListsTakeTheirEntryAndCloseElsewhere)
{
    const ClickCase cases[] = {
        // 1516 step 3: the entry's band is a pixel lower than the list's.
        { 1516, 3, { 150, 219 }, false, 4, "3.1" },
        { 1516, 3, { 150, 203 }, false, 4, "3.1" },
        { 1516, 3, { 150, 202 }, false, 3, "" },
        { 1516, 3, { 123, 210 }, false, 2, "" },
        { 1516, 3, { 400, 300 }, false, 2, "" },
        // The dialog's close box lies outside the list: it closes the list, and the dialog stays.
        { 1516, 3, { 546, 62 }, false, 2, "" },
        { 1516, 3, { 536, 52 }, false, 2, "" },
        { 1516, 3, { 556, 72 }, false, 2, "" },
        // 1516 step 11: x 125 and 216 lie in the entry, outside the list's band.
        { 1516, 11, { 125, 240 }, false, 12, "11.1" },
        { 1516, 11, { 216, 240 }, false, 12, "11.1" },
        { 1516, 11, { 124, 240 }, false, 10, "" },
        { 1516, 11, { 546, 62 }, false, 10, "" },
        { 1571, 4, { 219, 303 }, false, 5, "4.1" },
        { 1571, 4, { 218, 303 }, false, 4, "" },
        { 1571, 4, { 216, 303 }, false, 3, "" },
        { 1571, 4, { 638, 162 }, false, 3, "" },
        { 1571, 13, { 250, 333 }, false, 14, "13.1" },
        { 1571, 13, { 250, 352 }, false, 14, "13.1" },
        { 1571, 13, { 250, 353 }, false, 12, "" },
        { 1571, 13, { 638, 162 }, false, 12, "" },
        // The folder opens by a double-click only.
        { 1516, 4, { 120, 156 }, true, 5, "4.1" },
        { 1516, 4, { 120, 156 }, false, 4, "" },
        { 1571, 5, { 238, 264 }, true, 6, "5.1" },
        { 1571, 5, { 239, 264 }, true, 5, "" },
    };
    PlayClicks(cases);
}

TEST_F(AccessoriesTwoTest, NotepadDialogButtonsGoBackUntilTheFileIsChosen)
{
    Play({
        { 1516, 2, "btn_open", 0, 0, 1, "" },
        { 1516, 5, "btn_qx", 0, 0, 1, "" },
        { 1516, 6, "btn_open", 0, 0, 7, "6.1" },
        { 1516, 6, nullptr, 546, 62, 1, "" },
        { 1516, 8, nullptr, 521, 61, 7, "" },
        { 1516, 10, "btn_save", 0, 0, 9, "" },
        { 1571, 3, "btn_open", 0, 0, 2, "" },
        { 1571, 8, "btn_open", 0, 0, 9, "8.1" },
        { 1571, 10, nullptr, 613, 181, 9, "" },
        { 1571, 12, "btn_keep", 0, 0, 11, "" },
        { 1571, 14, "btn_keep", 0, 0, 11, "" },
    });
    // The file type list leads on at "所有文件" and its text type stays.
    for (int step : { 6, 14 }) {
        OpenAt(1571, step);
        Choose(ReadControl(0), 1);
        EXPECT_EQ(Step(), step + 1) << step;
        EXPECT_EQ(MethodsDone(), std::to_string(step) + ".1");
        Close();
    }
}

TEST_F(AccessoriesTwoTest, NotepadCtrlOCountsOnTheFileMenusStepOnly)
{
    const KeyCase keys[] = {
        { 1516, 1, kCtrl, 'O', 2, "1.2" },
        { 1516, 1, 0, 'O', 1, "" },
        { 1516, 1, kCtrl, 'S', 1, "" },
        { 1516, 7, kCtrl, 'O', 7, "" },
        { 1571, 2, kCtrl, 'O', 3, "2.2" },
        { 1571, 1, kCtrl, 'O', 1, "" },
        { 1571, 9, kCtrl, 'O', 9, "" },
    };
    PlayKeys(keys);
}

TEST_F(AccessoriesTwoTest, PrinterBoxesAreReadByTheDeviceSettingsTabAndAWrongSetClosesTheDialog)
{
    const POINT first { 74, 336 }, second { 74, 355 }, third { 74, 375 };
    const ChoiceCase cases[] = {
        { 1568, 6, {}, "btn_sbsz", 3, "" }, // second and fourth ticked at first
        { 1568, 6, { third }, "btn_sbsz", 7, "6.1" },
        { 1568, 6, { third, first }, "btn_sbsz", 3, "" },
        { 1568, 6, { third, second }, "btn_sbsz", 3, "" },
        { 1568, 6, { third }, "btn_app", 3, "" },
    };
    PlayChoices(cases);
}

TEST_F(AccessoriesTwoTest, PrinterTimeoutsCountAtTheirValueTypedOrStepped)
{
    // Step 10: the job timeout is read by a click on the next row.
    struct Case {
        const char* typed;
        int reached;
        const char* done;
    };
    for (const Case& c : { Case { "20", 11, "10.1" }, Case { "19", 10, "" }, Case { "21", 10, "" } }) {
        OpenAt(1568, 10);
        Retype(static_cast<CSpinButtonCtrlEx*>(ReadControl(0))->GetBuddy(), c.typed);
        Click(150, 405);
        EXPECT_EQ(Step(), c.reached) << c.typed;
        EXPECT_EQ(MethodsDone(), c.done) << c.typed;
        Close();
    }
    OpenAt(1568, 10);
    auto* spin = static_cast<CSpinButtonCtrlEx*>(ReadControl(0));
    const POINT up = CentreOf(spin);
    for (int i = 0; i < 20; ++i)
        Click(up.x, up.y - 3);
    ASSERT_EQ(spin->GetPos(), 20);
    Click(150, 399);
    EXPECT_EQ(Step(), 11);
    Close();

    // Step 11: OK and Apply read the wait timeout (300 at first); the row above goes back to step 10.
    const TypedCase sixty[] = {
        { 1568, 11, {}, "btn_ok", 11, "" },
        { 1568, 11, { "60" }, "btn_ok", 12, "11.1" },
        { 1568, 11, { "60" }, "btn_app", 12, "11.1" },
        { 1568, 11, { "600" }, "btn_ok", 11, "" },
        { 1568, 11, { "60" }, "btn_qx", 3, "" },
    };
    for (const TypedCase& c : sixty) {
        OpenAt(c.id, c.step);
        if (!c.typed.empty())
            Retype(static_cast<CSpinButtonCtrlEx*>(ReadControl(0))->GetBuddy(), c.typed[0]);
        Press(c.button);
        EXPECT_EQ(Step(), c.reached) << c.button;
        EXPECT_EQ(MethodsDone(), c.done) << c.button;
        Close();
    }
}

TEST_F(AccessoriesTwoTest, PrinterStepsMoveOnByTheirOwnActionAndTheTreeLeadsBack)
{
    const MenuCase menus[] = {
        { 1568, 3, { 400, 150 }, 32876, 4, "3.1" },
        { 1568, 3, { 497, 177 }, 32876, 4, "3.1" },
        { 1568, 3, { 498, 150 }, 32876, 3, "" },
        { 1568, 3, { 400, 150 }, 32794, 3, "" }, // 打开(&O)
        { 1568, 3, { 400, 150 }, 0, 3, "" },
    };
    PlayMenus(menus);
    const ClickCase clicks[] = {
        { 1568, 1, { 540, 160 }, true, 2, "1.1" },
        { 1568, 1, { 540, 160 }, false, 1, "" },
        { 1568, 3, { 80, 330 }, false, 4, "3.2" },
        { 1568, 6, { 100, 150 }, false, 5, "" },
        { 1568, 8, { 200, 175 }, false, 7, "" },
        { 1568, 9, { 150, 280 }, false, 8, "" },
        { 1568, 11, { 150, 405 }, false, 10, "" },
        { 1568, 11, { 483, 73 }, false, 3, "" },
    };
    PlayClicks(clicks);
    Play({
        { 1568, 4, "btn_ok", 0, 0, 3, "" },
        { 1568, 7, "btn_app", 0, 0, 3, "" },
        { 1568, 10, "btn_ok", 0, 0, 3, "" },
    });
    // The list leads on at "二进制" only.
    for (int index : { 1, 2 }) {
        OpenAt(1568, 8);
        Choose(ReadControl(0), index);
        EXPECT_EQ(Step(), index == 2 ? 9 : 8) << index;
        Close();
    }
}

} // namespace
