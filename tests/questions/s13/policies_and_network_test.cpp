// The policy, network, Internet Options and Address Book questions (CTM1534, 1537, 1538, 1579, 1623-1626,
// 1635, 1642) beyond playing to their end: single and double clicks told apart, the options, boxes and
// texts a confirm reads, context menus with their default entry, and keys counted with their modifier.

#include "tests/questions/s13/control_panel_two_fixture.h"

namespace {

using cptwo::ChoiceCase;
using cptwo::ClickCase;
using cptwo::ControlPanelTwoTest;
using cptwo::KeyCase;
using cptwo::MenuCase;

// A click kind counts only on its own target. In 1624 step 2 the point (100, 263) leads on by a
// single click and (410, 160) by a double one; swapped, both rows stay on step 2 with no way
// recorded.
TEST_F(ControlPanelTwoTest, APolicyStepTellsItsSingleClickFromItsDoubleClick)
{
    // The flag after the point is true for a double-click. One point can take both kinds and lead
    // to different steps: in 1624 step 3 a single click at (500, 363) goes to step 4 as way 3.1,
    // while a double-click goes straight to step 5 as 3.2.
    const ClickCase cases[] = {
        { 1624, 2, { 100, 263 }, false, 3, "2.1" },
        { 1624, 2, { 410, 160 }, true, 3, "2.2" },
        { 1624, 2, { 100, 263 }, true, 2, "" }, // B takes no double-click
        { 1624, 2, { 410, 160 }, false, 2, "" }, // C takes no single click
        { 1624, 3, { 500, 363 }, false, 4, "3.1" },
        { 1624, 3, { 500, 363 }, true, 5, "3.2" },
        { 1624, 4, { 500, 364 }, true, 5, "4.2" },
        { 1642, 2, { 171, 255 }, false, 3, "2.1" },
        { 1642, 2, { 527, 133 }, true, 3, "2.2" },
        { 1642, 3, { 390, 440 }, true, 5, "3.2" },
        { 1623, 2, { 75, 209 }, false, 3, "2.1" },
        { 1623, 2, { 391, 152 }, true, 3, "2.2" },
        { 1623, 6, { 500, 280 }, true, 8, "6.2" },
        { 1623, 7, { 700, 280 }, true, 8, "7.2" },
    };
    PlayClicks(cases);
}

TEST_F(ControlPanelTwoTest, ASettingsMenuAndDialogCountOnlyTheirExpectedChoice)
{
    // A menu row passes only when both the point and the command fit, so the failing rows spoil
    // one of the two. For 1624 step 4, command 32788 counts at y 364 but not at y 375, and 57670
    // fails at the good point. In 1635, command 32808 counts on step 3 but not on step 5.
    const MenuCase menus[] = {
        { 1624, 4, { 500, 364 }, 32788, 5, "4.1" }, // 属性(&R)
        { 1624, 4, { 500, 364 }, 57670, 4, "" }, // 帮助(&H)
        { 1624, 4, { 500, 364 }, 0, 4, "" },
        { 1624, 4, { 500, 375 }, 32788, 4, "" },
        { 1623, 7, { 388, 270 }, 32788, 8, "7.1" },
        { 1534, 2, { 12, 327 }, 32900, 3, "2.1" }, // 删除(&D)
        { 1534, 2, { 40, 350 }, 33688, 2, "" }, // the default 打开主页(&H)
        { 1534, 2, { 66, 350 }, 32900, 2, "" },
        { 1635, 3, { 300, 137 }, 32808, 4, "3.2" }, // 复制(&O)
        { 1635, 3, { 300, 136 }, 32808, 3, "" },
        { 1635, 5, { 96, 145 }, 33982, 6, "5.2" }, // 粘贴(&P)
        { 1635, 5, { 96, 145 }, 32808, 5, "" },
    };
    PlayMenus(menus);
    OpenAt(1534, 2);
    // This compares the whole state, so an entry that was also greyed or ticked would fail. The
    // default entry is not the one that leads on: choosing 33688 above leaves the question on step
    // 2.
    EXPECT_EQ(MenuItemState(40, 350, 33688), int(MF_DEFAULT));
    Close();

    // The points are clicked in order before the button, so a later option replaces an earlier
    // one: in 1624 step 5, y 198 and then y 218 goes back to step 4. In 1538 step 7 the box at y
    // 223 decides; the boxes at 203 and 242 neither help nor harm. A refused confirm goes back a
    // step in 1624, 1623 and 1538, but stays put in 1579.
    const ChoiceCase options[] = {
        { 1624, 5, {}, "btn_ok", 4, "" },
        { 1624, 5, { { 221, 198 } }, "btn_ok", 6, "5.1" },
        { 1624, 5, { { 221, 198 }, { 221, 218 } }, "btn_ok", 4, "" },
        { 1623, 8, {}, "btn_ok", 7, "" },
        { 1623, 8, { { 221, 198 } }, "btn_ok", 9, "8.1" },
        { 1538, 4, {}, "btn_ok", 3, "" }, // the second option as it starts
        { 1538, 4, { { 133, 295 } }, "btn_ok", 5, "4.1" },
        { 1538, 4, { { 133, 295 }, { 133, 215 }, { 133, 359 } }, "btn_ok", 5, "4.1" }, // other groups do not count
        { 1538, 7, { { 129, 223 } }, "btn_ok", 8, "7.1" },
        { 1538, 7, { { 129, 203 }, { 129, 223 }, { 129, 242 } }, "btn_ok", 8, "7.1" },
        { 1538, 7, { { 129, 203 }, { 129, 242 } }, "btn_ok", 6, "" },
        { 1579, 5, {}, "btn_next", 6, "5.1" },
        { 1579, 6, {}, "btn_next", 6, "" },
        { 1579, 6, { { 220, 263 } }, "btn_next", 7, "6.1" },
        { 1579, 7, {}, "btn_next", 8, "7.1" },
        { 1579, 11, {}, "btn_finish", 11, "" },
        { 1579, 11, { { 331, 374 } }, "btn_finish", 12, "11.1" },
    };
    PlayChoices(options);
}

TEST_F(ControlPanelTwoTest, TypedAddressesNamesAndPasswordsMustMatchExactly)
{
    struct Case {
        int id;
        int step;
        std::vector<const char*> typed; // into the step's fields in turn
        const char* confirm;
        int reached;
        const char* done;
    };
    // The 1537 list may use ASCII commas throughout or full-width ones throughout; a mixture or
    // added spaces fails. Refused text leaves 1537 and 1579 on their step, while 1626 goes back
    // from step 6 to step 5.
    const Case cases[] = {
        { 1537, 8, { "192.168.1.1,192.168.1.2,192.168.1.3" }, "btn_ok", 9, "8.1" },
        { 1537, 8, { "192.168.1.1，192.168.1.2，192.168.1.3" }, "btn_ok", 9, "8.1" },
        { 1537, 8, { "192.168.1.1, 192.168.1.2, 192.168.1.3" }, "btn_ok", 8, "" },
        { 1537, 8, { "192.168.1.1,192.168.1.2，192.168.1.3" }, "btn_ok", 8, "" },
        { 1579, 8, { "xyz" }, "btn_next", 9, "8.1" },
        { 1579, 8, { "XYZ" }, "btn_next", 8, "" },
        { 1579, 10, { "abc", "947", "947" }, "btn_next", 11, "10.1" },
        { 1579, 10, { "ABC", "947", "947" }, "btn_next", 10, "" },
        { 1579, 10, { "abc", "948", "948" }, "btn_next", 10, "" },
        { 1579, 10, { "abc", "947", "" }, "btn_next", 10, "" },
        { 1626, 6, { "https://www.example.com" }, "btn_add", 7, "6.1" },
        { 1626, 6, { "https://www.example.com/" }, "btn_add", 5, "" },
        { 1626, 6, { "www.example.com" }, "btn_add", 5, "" },
        { 1626, 6, {}, "btn_add", 5, "" },
    };
    for (const Case& c : cases) {
        // The 1626 row with nothing typed has an empty vector, on which front() would be
        // undefined.
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " "
            + (c.typed.empty() ? "(empty)" : c.typed.front()));
        OpenAt(c.id, c.step);
        // The index pairs each text with the step's field of the same position. With no texts the
        // loop does nothing, and the button reads the field as it starts.
        for (size_t i = 0; i < c.typed.size(); ++i)
            Retype(ReadControl(i), c.typed[i]);
        Press(c.confirm);
        // These are EXPECT checks so that a failing row still reaches Close() and the rows after
        // it still run.
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
    // A wrong site goes back with the text kept in the field.
    OpenAt(1626, 6);
    // ReadControl() follows the current step, so the field is asked for again after the return to
    // step 6. The step assertions end the test before it could read some other step's control.
    Retype(ReadControl(), "www.example.com");
    Press("btn_add");
    ASSERT_EQ(Step(), 5);
    Press("btn_zhandian");
    ASSERT_EQ(Step(), 6);
    CString kept;
    ReadControl()->GetWindowText(kept);
    EXPECT_EQ(std::string(kept), "www.example.com");
    Close();
}

TEST_F(ControlPanelTwoTest, NetworkStepsTakeTheirOwnKeyClickAndOptionOnly)
{
    // Copy and paste each count on one step only, and only with Ctrl: 1635 step 3 takes Ctrl+C but
    // neither Ctrl+V nor a plain C, and step 5 takes Ctrl+V but not Ctrl+C.
    const KeyCase keys[] = {
        { 1534, 2, 0, VK_DELETE, 3, "2.2" },
        { 1635, 3, kCtrl, 'C', 4, "3.3" },
        { 1635, 3, kCtrl, 'V', 3, "" },
        { 1635, 3, 0, 'C', 3, "" },
        { 1635, 5, kCtrl, 'V', 6, "5.3" },
        { 1635, 5, kCtrl, 'C', 5, "" },
    };
    PlayKeys(keys);
    // The 1534 rows fix both edges of the target: x 16 and 61 count, 15 and 62 do not. In 1623 the
    // target begins at x 58. The two 1626 presses do move the question, but backwards and with no
    // way recorded.
    Play({
        { 1534, 1, nullptr, 16, 350, 2, "1.1" },
        { 1534, 1, nullptr, 61, 350, 2, "1.1" },
        { 1534, 1, nullptr, 15, 350, 1, "" },
        { 1534, 1, nullptr, 62, 350, 1, "" },
        { 1623, 1, nullptr, 55, 183, 1, "" },
        { 1623, 1, nullptr, 56, 183, 1, "" },
        { 1623, 1, nullptr, 57, 183, 1, "" },
        { 1623, 1, nullptr, 58, 183, 2, "1.1" },
        { 1626, 5, nullptr, 90, 150, 4, "" }, // another zone's icon
        { 1626, 8, nullptr, 427, 34, 2, "" },
    });
    // 1625 takes nothing: no click, double-click or key moves it.
    OpenAt(1625);
    // All four inputs go to the same opening, so the one check at the end covers them together.
    Click(400, 300);
    DoubleClick(400, 300);
    RightClick(400, 300);
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 1);
    Close();
}

} // namespace
