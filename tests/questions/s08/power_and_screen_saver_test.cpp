// The Power Options, Accessibility Options and screen-saver questions beyond playing to their end: the
// lists, check boxes and slider read at their confirm (or their release), the screen saver's typed text in
// either case and with either exclamation mark, the font dialog's clicks where two tests meet, and the
// ways back out of the dialogs.

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, PowerAndScreenSaverSettingsAreReadWhenTheirButtonIsPressed)
{
    struct Case {
        int id;
        int step;
        std::vector<int> ticked; // the check boxes the rows read, 0 first, clicked in turn
        std::vector<std::pair<int, int>> chosen; // (list, item) of the lists the rows read, 0 first
        const char* confirm;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1417, 3, {}, { { 0, 0 }, { 1, 4 } }, "btn_ok", 4, "3.1" },
        { 1417, 3, {}, {}, "btn_ok", 3, "" }, // the lists as they start
        { 1417, 3, {}, { { 0, 0 } }, "btn_ok", 3, "" },
        { 1417, 3, {}, { { 1, 4 } }, "btn_ok", 3, "" },
        { 1418, 4, { 0, 1 }, {}, "btn_ok", 5, "4.1" },
        { 1418, 4, { 0 }, {}, "btn_ok", 2, "" },
        { 1418, 4, { 1 }, {}, "btn_ok", 2, "" },
        { 1460, 4, { 0 }, {}, "btn_ok", 5, "4.1" },
        { 1460, 4, {}, {}, "btn_ok", 4, "" }, // OK with the box clear does nothing
        { 1460, 4, { 0, 0 }, {}, "btn_ok", 4, "" },
        { 1419, 2, { 0 }, {}, "btn_xianshi", 3, "2.1" },
        { 1419, 2, {}, {}, "btn_xianshi", 2, "" },
        { 1419, 3, { 0 }, {}, "btn_ok", 4, "3.1" },
        { 1419, 3, { 0 }, {}, "btn_app", 4, "3.1" },
        { 1419, 3, {}, {}, "btn_app", 1, "" },
        { 1419, 3, {}, {}, "btn_ok", 1, "" },
        { 1473, 9, { 0, 1, 2 }, {}, "btn_ok", 10, "9.1" }, // the boxes at y 382, 424 and 445
        { 1473, 9, { 0, 1, 2, 3 }, {}, "btn_ok", 3, "" }, // all four
        { 1473, 9, {}, {}, "btn_ok", 3, "" },
        { 1473, 9, { 0, 1 }, {}, "btn_ok", 3, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " ticks "
            + std::to_string(c.ticked.size()) + " lists " + std::to_string(c.chosen.size()));
        OpenAt(c.id, c.step);
        std::vector<CWnd*> controls;
        for (size_t i = 0; ReadControl(i); ++i)
            controls.push_back(ReadControl(i));
        for (int i : c.ticked)
            ClickOn(controls.at(size_t(i)));
        for (auto [list, item] : c.chosen)
            Choose(controls.at(size_t(list)), item);
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, TheMarqueeTextIsReadInAnyCaseWithEitherExclamationMark)
{
    struct Case {
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { "HAPPY EVERYDAY!", 6 }, Case { "happy everyday!", 6 }, Case { "Happy Everyday！", 6 },
             Case { "HAPPY EVERYDAY! ", 4 }, Case { "HAPPY EVERYDAY", 4 }, Case { "HAPPY  EVERYDAY!", 4 } }) {
        SCOPED_TRACE(c.typed);
        OpenAt(1420, 5);
        Retype(ReadControl(), c.typed);
        Press("btn_font");
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 6 ? "5.1" : "");
        Close();
    }
    // The text as it starts sends the learner back; the settings show it again as it was left.
    OpenAt(1420, 5);
    Retype(ReadControl(), "HAPPY");
    Press("btn_font");
    ASSERT_EQ(Step(), 4);
    Press("btn_set");
    ASSERT_EQ(Step(), 5);
    CString text;
    ReadControl()->GetWindowText(text);
    EXPECT_EQ(std::string(text), "HAPPY");
}

TEST_F(ControlPanelTest, TheScreenSaverListLeadsOnAtItsOwnEntryOnly)
{
    struct Case {
        int id;
        int step;
        int item;
        int reached;
    };
    for (const Case& c :
        { Case { 1420, 3, 8, 3 }, Case { 1420, 3, 11, 4 }, Case { 1473, 2, 9, 3 }, Case { 1473, 2, 0, 2 } }) {
        SCOPED_TRACE(std::to_string(c.id) + " item " + std::to_string(c.item));
        OpenAt(c.id, c.step);
        Choose(ReadControl(), c.item);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached > c.step ? std::to_string(c.step) + ".1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheSlideShowSpeedLeadsOnWhenTheSliderIsReleasedAtItsLowestPosition)
{
    OpenAt(1473, 8);
    auto* slider = static_cast<CSliderCtrlEx*>(ReadControl());
    RECT rc {};
    slider->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    const int y = (rc.top + rc.bottom) / 2;
    Click(rc.right - 5, y); // released further right: nothing
    EXPECT_EQ(Step(), 8);
    EXPECT_GT(slider->GetPos(), 3);
    for (int i = 0; i < 12 && Step() == 8; ++i)
        Click(rc.left + 3, y);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "8.1");
    EXPECT_EQ(slider->GetPos(), 1);
}

TEST_F(ControlPanelTest, PowerAndScreenSaverWaysBackGoWhereTheirTablesSay)
{
    Play({
        { 1417, 2, nullptr, 47, 161, 1, "" }, // the view's switch back
        { 1417, 1, nullptr, 138, 182, 2, "1.1" },
        { 1417, 3, "btn_qx", 0, 0, 2, "" },
        { 1417, 3, nullptr, 421, 54, 2, "" },
        { 1418, 3, "btn_ok", 0, 0, 2, "" },
        { 1418, 3, nullptr, 443, 92, 2, "" },
        { 1418, 4, "btn_qx", 0, 0, 2, "" },
        { 1460, 3, "btn_xiumian", 0, 0, 4, "3.1" },
        { 1460, 3, "btn_qx", 0, 0, 2, "" },
        { 1460, 4, nullptr, 464, 112, 2, "" },
        { 1419, 2, "btn_ok", 0, 0, 1, "" },
        { 1419, 3, nullptr, 449, 141, 1, "" },
        { 1420, 4, "btn_app", 0, 0, 1, "" },
        { 1420, 5, "btn_ok1", 0, 0, 4, "" },
        { 1420, 5, nullptr, 517, 136, 4, "" },
        { 1420, 7, "btn_qx2", 0, 0, 5, "" },
        { 1420, 8, nullptr, 493, 226, 5, "" },
        { 1420, 11, nullptr, 497, 116, 4, "" },
        { 1420, 12, "btn_app", 0, 0, 13, "12.1" },
        { 1473, 4, nullptr, 447, 141, 3, "" },
        { 1473, 5, "btn_ok1", 0, 0, 4, "" }, // OK before a folder is chosen
        { 1473, 6, nullptr, 459, 202, 4, "" },
        { 1473, 8, "btn_qx", 0, 0, 3, "" },
        { 1473, 10, "btn_app", 0, 0, 11, "10.1" },
        { 1473, 10, "btn_qx", 0, 0, 3, "" },
    });
}

TEST_F(ControlPanelTest, WhereTheColourListsTestsMeetTheFirstDecides)
{
    Play({
        { 1420, 9, nullptr, 105, 400, 10, "9.1" }, // the colour's corner, outside the narrower box too
        { 1420, 9, nullptr, 226, 415, 10, "9.1" },
        { 1420, 9, nullptr, 503, 236, 5, "" }, // the close box, outside the list too
        { 1420, 9, nullptr, 227, 410, 9, "" }, // inside the narrower box only: nothing
        { 1420, 9, nullptr, 300, 300, 8, "" }, // elsewhere: the list closes
        { 1420, 10, nullptr, 503, 236, 5, "" }, { 1420, 10, nullptr, 300, 300, 8, "" },
        { 1420, 10, nullptr, 150, 480, 10, "" }, // on the colour list itself
    });
}

} // namespace
