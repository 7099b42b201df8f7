// The Print Screen, taskbar, printer, mouse-pointer and hardware-wizard questions (CTM1509-1514) beyond
// playing to their end: keys on their own step only, the taskbar's menu and its edge dragged into the
// lowered band, spin fields read by a row press or by OK, options read by Next, the wizard's inert Next and
// its ways back, and the pointer list's band.

#include "tests/questions/s13/control_panel_two_fixture.h"

#include "platform/wnd/host.h"

namespace {

using cptwo::ControlPanelTwoTest;

TEST_F(ControlPanelTwoTest, PrintScreenAndPasteKeysCountOnTheirOwnStepOnly)
{
    const cptwo::KeyCase cases[] = {
        { 1509, 1, 0, VK_SNAPSHOT, 2, "1.1" },
        { 1509, 2, 0, VK_SNAPSHOT, 2, "" },
        { 1509, 3, 0, VK_SNAPSHOT, 3, "" },
        { 1509, 1, kCtrl, 'V', 1, "" },
        { 1509, 2, kCtrl, 'V', 2, "" },
        { 1509, 3, 0, 'V', 3, "" },
        { 1509, 3, kShift, 'V', 3, "" },
        { 1509, 3, kCtrl, 'V', 4, "3.3" },
        { 1509, 3, kCtrl, 'C', 3, "" },
    };
    PlayKeys(cases);

    // Left on step 1, the question takes its hook with it.
    const size_t before = wnd::InstalledHookCount();
    OpenAt(1509);
    EXPECT_EQ(wnd::InstalledHookCount(), before + 1);
    Close();
    EXPECT_EQ(wnd::InstalledHookCount(), before);
}

TEST_F(ControlPanelTwoTest, TheTaskbarAndPrinterMenusLeadOnByTheirCommandInsideTheirBoxOnly)
{
    const cptwo::MenuCase cases[] = {
        { 1510, 1, { 420, 583 }, 32787, 2, "1.1" }, // 锁定任务栏(L)
        { 1510, 1, { 169, 570 }, 32787, 2, "1.1" },
        { 1510, 1, { 677, 596 }, 32787, 2, "1.1" },
        { 1510, 1, { 168, 583 }, 32787, 1, "" },
        { 1510, 1, { 420, 569 }, 32787, 1, "" },
        { 1510, 1, { 420, 583 }, 32788, 1, "" }, // 属性(R)
        { 1510, 1, { 420, 583 }, 0, 1, "" },
        { 1511, 2, { 445, 150 }, 32876, 3, "2.2" }, // 属性(&R)
        { 1511, 2, { 445, 150 }, 32794, 2, "" }, // 打开(&O)
        { 1511, 2, { 393, 150 }, 32876, 2, "" },
    };
    PlayMenus(cases);
}

TEST_F(ControlPanelTwoTest, TheTaskbarsEdgeCountsWhenLetGoInTheLoweredBand)
{
    struct Case {
        POINT from;
        POINT to;
        int reached;
    };
    const Case cases[] = {
        { { 400, 568 }, { 400, 590 }, 3 },
        { { 400, 561 }, { 400, 575 }, 3 }, // y 575 and 576 lie in both bands
        { { 400, 576 }, { 400, 598 }, 3 },
        { { 400, 568 }, { 400, 574 }, 2 }, // let go on the edge itself
        { { 400, 568 }, { 400, 560 }, 2 },
        { { 400, 560 }, { 400, 590 }, 2 }, // pressed above the edge
        { { 1, 568 }, { 400, 590 }, 2 },
    };
    for (const Case& c : cases) {
        OpenAt(1510, 2);
        DragFromTo(c.from, c.to);
        EXPECT_EQ(Step(), c.reached) << c.from.y << " to " << c.to.y;
        EXPECT_EQ(MethodsDone(), c.reached == 3 ? "2.1" : "") << c.from.y << " to " << c.to.y;
        Close();
    }
    // A drop beside the band ends that drag only: the next one from the edge counts.
    OpenAt(1510, 2);
    DragFromTo({ 400, 568 }, { 400, 500 });
    DragFromTo({ 400, 568 }, { 400, 590 });
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
    Close();
}

TEST_F(ControlPanelTwoTest, TheEdgesCrossCursorLeavesTheLaterStepWindowsTheirOwnCursor)
{
    OpenAt(1512);
    const UINT_PTR own = ::GetClassLongPtr(CurrentFrame()->m_hWnd, GCL_HCURSOR);
    ASSERT_NE(own, 0u);
    Close();
    OpenAt(1510, 2);
    MoveTo(400, 500);
    MoveTo(400, 568); // over the edge: the cross, in place of the class's cursor
    ASSERT_EQ(::GetClassLongPtr(CurrentFrame()->m_hWnd, GCL_HCURSOR), 0u);
    Close(); // left with the cross shown
    OpenAt(1512);
    EXPECT_EQ(::GetClassLongPtr(CurrentFrame()->m_hWnd, GCL_HCURSOR), own);
    Close();
}

TEST_F(ControlPanelTwoTest, ThePrintersSpinFieldsCountAtTheirValueOnlyAndKeepIt)
{
    struct Case {
        int step;
        const char* typed; // nullptr: the spin's up arrow clicked twenty times
        const char* button; // nullptr: the next row pressed
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 6, "120", nullptr, 7, "6.1" },
        { 6, nullptr, nullptr, 7, "6.1" }, // 100 + 20
        { 6, "119", nullptr, 6, "" },
        { 6, "121", nullptr, 6, "" },
        { 7, "700", "btn_ok", 8, "7.1" },
        { 7, "700", "btn_app", 8, "7.1" },
        { 7, "699", "btn_ok", 7, "" },
        { 7, "699", "btn_app", 7, "" },
        { 7, "700", "btn_qx", 2, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.step) + " " + (c.typed ? c.typed : "arrows") + " " + (c.button ? c.button : "row"));
        OpenAt(1511, c.step);
        CWnd* spin = ReadControl();
        ASSERT_TRUE(spin);
        if (c.typed) {
            Retype(static_cast<CSpinButtonCtrl*>(spin)->GetBuddy(), c.typed);
        } else {
            const POINT up = CentreOf(spin);
            for (int i = 0; i < 20; ++i)
                Click(up.x, up.y - 3);
        }
        c.button ? Press(c.button) : Click(200, 390);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // The first row goes back to its field, which shows the value typed; presses off the rows go to the
    // rows' page, the close box to the printers.
    OpenAt(1511, 6);
    Retype(static_cast<CSpinButtonCtrl*>(ReadControl())->GetBuddy(), "120");
    Click(200, 390);
    ASSERT_EQ(Step(), 7);
    Click(109, 362);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(static_cast<CSpinButtonCtrl*>(ReadControl())->GetPos(), 120);
    Close();
    Play({
        { 1511, 6, nullptr, 107, 370, 5, "" },
        { 1511, 6, nullptr, 362, 370, 5, "" },
        { 1511, 6, nullptr, 200, 399, 5, "" },
        { 1511, 6, nullptr, 473, 63, 2, "" },
        { 1511, 6, nullptr, 493, 84, 2, "" },
        { 1511, 7, nullptr, 339, 370, 7, "" },
        { 1511, 7, nullptr, 200, 359, 5, "" },
        { 1511, 7, nullptr, 480, 70, 2, "" },
        { 1511, 4, "btn_qx", 0, 0, 2, "" },
        { 1511, 5, "btn_app", 0, 0, 2, "" },
        { 1511, 3, nullptr, 472, 70, 3, "" },
    });
}

TEST_F(ControlPanelTwoTest, ATabOrNextLeadsOnOnlyWithTheOptionsItReads)
{
    const cptwo::ChoiceCase cases[] = {
        { 1511, 4, {}, "btn_zbsz", 4, "" }, // 手动 as it starts
        { 1511, 4, { { 80, 186 } }, "btn_zbsz", 5, "4.1" },
        { 1511, 4, { { 80, 186 }, { 80, 216 } }, "btn_zbsz", 4, "" },
        { 1513, 3, {}, "btn_next", 1, "" }, // neither chosen
        { 1513, 3, { { 107, 214 } }, "btn_next", 1, "" },
        { 1513, 3, { { 107, 196 } }, "btn_next", 4, "3.1" },
        { 1513, 7, {}, "btn_next", 1, "" },
        { 1513, 7, { { 131, 299 } }, "btn_next", 8, "7.1" },
    };
    PlayChoices(cases);

    // Sent back to the start, the wizard keeps the option chosen: the page passes at once when shown again.
    OpenAt(1513, 3);
    Click(107, 196);
    Press("btn_qx");
    ASSERT_EQ(Step(), 1);
    Click(50, 178);
    Press("btn_next");
    Press("btn_next");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "1.1 2.1 3.1");
    Close();
}

TEST_F(ControlPanelTwoTest, TheWizardsListMovesOnWhenScrolledToItsEndOnly)
{
    OpenAt(1513, 4);
    CWnd* bar = ReadControl();
    ASSERT_TRUE(bar);
    for (int i = 0; i < 12; ++i)
        ClickBar(bar, cptwo::BarPart::ArrowDown); // the arrows stop one short of the end
    EXPECT_EQ(Step(), 4);
    ClickBar(bar, cptwo::BarPart::ThumbToEnd);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1"); // the end of the scroll does not count for the next page
    Close();
}

TEST_F(ControlPanelTwoTest, TheWizardsEntryPagesIgnoreNextAndItsButtonsGoBack)
{
    Play({
        { 1513, 8, "btn_next", 0, 0, 8, "" },
        { 1513, 10, "btn_next", 0, 0, 10, "" },
        { 1513, 11, "btn_next", 0, 0, 11, "" },
        { 1513, 8, nullptr, 118, 334, 9, "8.1" },
        { 1513, 8, nullptr, 196, 352, 9, "8.1" },
        { 1513, 8, nullptr, 117, 340, 8, "" },
        { 1513, 10, nullptr, 138, 314, 11, "10.1" },
        { 1513, 10, nullptr, 139, 314, 10, "" },
        { 1513, 11, nullptr, 431, 305, 12, "11.1" },
        { 1513, 11, nullptr, 260, 306, 11, "" },
        { 1513, 1, nullptr, 99, 187, 2, "1.1" },
        { 1513, 1, nullptr, 100, 187, 1, "" },
        { 1513, 3, "btn_up", 0, 0, 2, "" },
        { 1513, 4, "btn_up", 0, 0, 2, "" },
        { 1513, 4, "btn_qx", 0, 0, 1, "" },
        { 1513, 6, "btn_up", 0, 0, 3, "" },
        { 1513, 7, "btn_up", 0, 0, 6, "" },
        { 1513, 9, "btn_up", 0, 0, 7, "" },
        { 1513, 12, "btn_up", 0, 0, 8, "" },
        { 1513, 13, "btn_up", 0, 0, 10, "" },
        { 1513, 13, "btn_qx", 0, 0, 1, "" },
        { 1513, 14, "btn_finish", 0, 0, 15, "14.1" },
    });
}

TEST_F(ControlPanelTwoTest, ThePointerListsRowAndTheDialogsEdgesLeadWhereTheyShould)
{
    Play({
        // 1514 step 4: another row of the list goes back to it; the chosen row's band does nothing.
        { 1514, 4, nullptr, 100, 220, 3, "" },
        { 1514, 4, nullptr, 100, 235, 3, "" },
        { 1514, 4, nullptr, 100, 236, 4, "" },
        { 1514, 4, nullptr, 100, 271, 4, "" },
        { 1514, 4, nullptr, 100, 272, 3, "" },
        { 1514, 4, nullptr, 382, 300, 3, "" },
        { 1514, 4, nullptr, 383, 300, 4, "" },
        { 1514, 4, nullptr, 100, 201, 4, "" },
        { 1514, 3, nullptr, 46, 238, 4, "3.1" },
        { 1514, 3, nullptr, 382, 267, 4, "3.1" },
        { 1514, 3, nullptr, 100, 268, 3, "" },
        { 1514, 4, "btn_symrz", 0, 0, 5, "4.1" },
        { 1514, 4, "btn_ok", 0, 0, 1, "" },
        { 1514, 2, "btn_qx", 0, 0, 1, "" },
        { 1514, 5, "btn_ok", 0, 0, 6, "5.1" },
        { 1514, 5, "btn_app", 0, 0, 6, "5.1" },
        { 1514, 5, "btn_qx", 0, 0, 1, "" },
        { 1514, 5, nullptr, 399, 34, 1, "" },
        { 1514, 5, nullptr, 420, 54, 1, "" },
        { 1514, 5, nullptr, 421, 44, 5, "" },
        // 1512 at its boxes' edges
        { 1512, 1, nullptr, 231, 434, 2, "1.1" },
        { 1512, 1, nullptr, 230, 434, 1, "" },
        { 1512, 3, nullptr, 381, 270, 4, "3.1" },
        { 1512, 3, nullptr, 381, 271, 3, "" },
        { 1512, 5, nullptr, 438, 438, 6, "5.1" },
        { 1512, 5, nullptr, 439, 438, 5, "" },
        { 1512, 6, "btn_open", 0, 0, 7, "6.1" },
    });
}

} // namespace
