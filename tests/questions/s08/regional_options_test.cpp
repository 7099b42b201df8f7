// The Regional and Language Options questions beyond playing to their end: the confirms that read the
// dialog's lists, boxes and options (a wrong setting goes back, or does nothing where the question says
// so), the steps a right confirm jumps over, the settings kept for the next visit, and the ways back.

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, AFormatConfirmLeadsOnWithTheAskedItemsAndGoesBackOrStaysOtherwise)
{
    struct Case {
        int id;
        int step;
        std::vector<std::pair<size_t, int>> chosen; // (list read by the confirm, item)
        const char* confirm;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1269, 3, {}, "btn_ok", 2, "" }, // "1", as shown
        { 1269, 3, { { 0, 3 } }, "btn_app", 2, "" },
        { 1269, 3, { { 0, 2 } }, "btn_app", 5, "3.1" }, // step 4 jumped over
        { 1269, 3, { { 0, 2 } }, "btn_ok", 5, "3.1" },
        { 1272, 4, { { 0, 3 } }, "btn_ok", 4, "" }, // a wrong date format stays
        { 1272, 4, { { 0, 2 } }, "btn_app", 6, "4.1" },
        { 1271, 4, { { 0, 1 } }, "btn_ok", 5, "4.1" },
        { 1271, 4, { { 0, 1 }, { 2, 1 } }, "btn_ok", 2, "" }, // AM in place of 上午
        { 1271, 4, { { 0, 1 }, { 3, 1 } }, "btn_ok", 2, "" },
        { 1271, 4, { { 0, 3 } }, "btn_ok", 2, "" },
        { 1273, 4, { { 0, 1 }, { 1, 1 }, { 2, 2 } }, "btn_ok", 7, "4.1" },
        { 1273, 4, { { 0, 1 }, { 1, 1 }, { 2, 5 } }, "btn_ok", 2, "" }, // the second "-1.1￥"
        { 1273, 4, { { 0, 1 }, { 1, 1 }, { 2, 1 } }, "btn_ok", 2, "" },
        { 1273, 4, { { 0, 2 }, { 1, 1 }, { 2, 2 } }, "btn_ok", 2, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        for (auto [list, item] : c.chosen)
            Choose(ReadControl(list), item);
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, AWrongDigitSendsBackAndTheListKeepsItForTheNextVisit)
{
    OpenAt(1269, 2);
    Press("btn_zdy");
    ASSERT_EQ(Step(), 3);
    CWnd* digits = ReadControl();
    Choose(digits, 4);
    Press("btn_ok");
    ASSERT_EQ(Step(), 2);
    Press("btn_zdy");
    ASSERT_EQ(Step(), 3);
    EXPECT_EQ(static_cast<CComboBox*>(digits)->GetCurSel(), 4);
    Choose(digits, 2);
    Press("btn_ok");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "2.1 3.1");
}

TEST_F(ControlPanelTest, TheLocationListLeadsOnAtOnceWithEgyptOnly)
{
    OpenAt(1274, 2);
    CWnd* location = ReadControl();
    Choose(location, 30);
    Choose(location, 31); // 中国 again, as it was
    EXPECT_EQ(Step(), 2);
    Choose(location, 10);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
}

TEST_F(ControlPanelTest, ABoxLeadsOnWhenAClickLeavesItTicked)
{
    for (int id : { 1270, 1271 }) {
        SCOPED_TRACE(id);
        OpenAt(id, 6);
        CWnd* box = ReadControl();
        ClickOn(box);
        EXPECT_EQ(Step(), 7);
        EXPECT_EQ(MethodsDone(), "6.1");
        Close();
    }
    // 1271 goes back from the window that follows to the ticked box; clearing it does nothing, ticking it
    // again leads on once more.
    OpenAt(1271, 6);
    CWnd* box = ReadControl();
    ClickOn(box);
    Click(628, 257);
    ASSERT_EQ(Step(), 6);
    ClickOn(box);
    EXPECT_EQ(Step(), 6);
    ClickOn(box);
    EXPECT_EQ(Step(), 7);
}

TEST_F(ControlPanelTest, OptionConfirmsNeedEveryBoxAndOptionAsAsked)
{
    // 1270: OK with the second option still chosen does nothing.
    OpenAt(1270, 7);
    Press("btn_ok");
    EXPECT_EQ(Step(), 7);
    ClickOn(ReadControl(0));
    Press("btn_ok");
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "7.1");
    Close();

    // 1276: first box ticked, second clear, second option; anything else goes back to Properties.
    struct Case {
        std::vector<size_t> clicked; // the boxes and options clicked: 0, 1 boxes, 2, 3 options
        int reached;
    };
    for (const Case& c :
        { Case { {}, 5 }, Case { { 0, 3 }, 7 }, Case { { 0, 1, 3 }, 5 }, Case { { 3 }, 5 }, Case { { 0 }, 5 } }) {
        OpenAt(1276, 6);
        std::vector<CWnd*> controls;
        for (size_t n = 0; n < 4; ++n)
            controls.push_back(ReadControl(n));
        for (size_t n : c.clicked)
            ClickOn(controls[n]);
        Press("btn_ok1");
        EXPECT_EQ(Step(), c.reached) << c.clicked.size();
        Close();
    }
}

TEST_F(ControlPanelTest, RegionalDialogsSendBackWithoutAWayDone)
{
    Play({
        // 1269, 1271, 1273: Cancel, OK before the change and the close boxes.
        { 1269, 2, "btn_ok", 0, 0, 1, "" },
        { 1269, 2, nullptr, 433, 73, 1, "" },
        { 1269, 3, "btn_qx", 0, 0, 2, "" },
        { 1269, 3, nullptr, 462, 131, 2, "" },
        { 1269, 5, "btn_app", 0, 0, 6, "5.1" },
        { 1271, 5, "btn_app", 0, 0, 1, "" },
        { 1271, 6, nullptr, 410, 44, 1, "" },
        { 1271, 8, "btn_app", 0, 0, 9, "8.1" },
        // 1272 has no close box that acts.
        { 1272, 2, nullptr, 433, 73, 2, "" },
        { 1272, 3, "btn_app", 0, 0, 2, "" },
        { 1273, 2, nullptr, 444, 73, 1, "" },
        { 1273, 3, nullptr, 477, 131, 2, "" },
        { 1273, 4, nullptr, 506, 131, 2, "" },
        { 1273, 7, "btn_app", 0, 0, 8, "7.1" },
        // 1275: the box's two screens; OK on the clear one goes back like Cancel.
        { 1275, 5, "btn_ok1", 0, 0, 4, "" },
        { 1275, 5, nullptr, 85, 155, 6, "5.1" },
        { 1275, 6, nullptr, 228, 155, 5, "" },
        { 1275, 6, nullptr, 406, 103, 4, "" },
        { 1275, 2, nullptr, 422, 73, 1, "" },
        // 1276: the selected entry itself does nothing; elsewhere in the list goes back.
        { 1276, 5, nullptr, 180, 305, 5, "" },
        { 1276, 5, nullptr, 180, 340, 4, "" },
        { 1276, 5, nullptr, 57, 305, 4, "" },
        { 1276, 4, nullptr, 412, 44, 3, "" },
        { 1276, 7, nullptr, 412, 44, 7, "" },
        { 1276, 8, nullptr, 444, 73, 1, "" },
        { 1276, 6, "btn_qx1", 0, 0, 5, "" },
    });
}

} // namespace
