// The display, date, regional and input-language questions (CTM1519-1524) beyond playing to their end: the
// typed theme name and time read exactly (or in any case) by their button, lists that lead on at their
// item only, the lists and options a confirm reads when it is clicked, a list scrolled to its end, and the
// dialogs' ways back at their edges, with what the learner left in them kept.

#include "tests/questions/s13/control_panel_two_fixture.h"

#include <functional>

namespace {

class RegionalSettingsTest : public cptwo::ControlPanelTwoTest {
protected:
    // Chooses item index of a drop-down list in its dropped list, a page at a time up to its first item
    // and then downwards, so that the items just after index are not chosen on the way.
    void ChooseFromTop(CWnd* combo, int index)
    {
        auto* list = static_cast<CComboBox*>(combo);
        ClickOn(combo);
        Key(VK_F4);
        for (int i = 0; i < 8 && list->GetCurSel() > 0; ++i)
            Key(VK_PRIOR);
        for (int i = 0; i < 60 && list->GetCurSel() < index; ++i)
            Key(VK_DOWN);
        Key(VK_F4);
    }
};

TEST_F(RegionalSettingsTest, TheThemeNameAndTheTimeAreReadAsTypedWhenTheirButtonIsClicked)
{
    struct Case {
        int id;
        int step;
        std::vector<const char*> typed; // into the fields the button reads, in order; nullptr keeps one
        const char* button;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1519, 10, { "desktop" }, "btn_save", 11, "10.1" }, { 1519, 10, { "DeskTop.THEME" }, "btn_save", 11, "10.1" },
        { 1519, 10, { "desktop.theme" }, "btn_save", 11, "10.1" }, { 1519, 10, { "desktop " }, "btn_save", 8, "" },
        { 1519, 10, { "desktop.thm" }, "btn_save", 8, "" },
        { 1519, 10, { nullptr }, "btn_save", 8, "" }, // 我喜爱的主题.theme
        { 1519, 10, { "desktop" }, "btn_qx1", 9, "" }, { 1520, 3, { "9", "10", "30" }, "btn_ok", 4, "3.1" },
        { 1520, 3, { "09", "10", "30" }, "btn_ok", 3, "" }, { 1520, 3, { " 9", "10", "30" }, "btn_ok", 3, "" },
        { 1520, 3, { "9", "10 ", "30" }, "btn_ok", 3, "" }, { 1520, 3, { "9", "10", "3" }, "btn_ok", 3, "" },
        { 1520, 3, { nullptr, nullptr, nullptr }, "btn_ok", 3, "" }, // 21:47:05
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.button + " " + std::to_string(c.reached));
        OpenAt(c.id, c.step);
        for (size_t i = 0; i < c.typed.size(); ++i)
            if (c.typed[i])
                Retype(ReadControl(i), c.typed[i]);
        Press(c.button);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // Sent back to the Themes tab, the save dialog shows the name last typed.
    OpenAt(1519, 10);
    Retype(ReadControl(), "mine");
    Press("btn_save");
    ASSERT_EQ(Step(), 8);
    Press("btn_theme");
    Press("btn_lcw");
    ASSERT_EQ(Step(), 10);
    CString kept;
    ReadControl()->GetWindowText(kept);
    EXPECT_EQ(std::string(kept), "mine");
    Close();
}

TEST_F(RegionalSettingsTest, ListsLeadOnAtTheirItemOnlyAndAgainAfterAWrongOne)
{
    struct Case {
        int id;
        int step;
        bool fromTop; // the first item reached from the list's top (else from its end), without passing the
                      // one that leads on
        std::vector<int> chosen; // in turn, the later ones by the arrow keys
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1519, 6, false, { 2 }, 6, "" }, // 银色
        { 1519, 6, false, { 2, 0 }, 7, "6.1" }, // then 橄榄绿
        { 1519, 7, false, { 2 }, 7, "" }, // 特大字体
        { 1519, 7, false, { 2, 1 }, 8, "7.1" }, // then 大字体
        { 1521, 2, true, { 33 }, 2, "" }, // 瑞典语
        { 1521, 2, false, { 35 }, 2, "" }, { 1521, 2, true, { 33, 34 }, 3, "2.1" }, // then 瑞典语(芬兰)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.id) + " step " + std::to_string(c.step) + " first " + std::to_string(c.chosen.front()));
        OpenAt(c.id, c.step);
        CWnd* list = ReadControl();
        ASSERT_TRUE(list);
        c.fromTop ? ChooseFromTop(list, c.chosen.front()) : ChooseFromEnd(list, c.chosen.front());
        EXPECT_EQ(static_cast<CComboBox*>(list)->GetCurSel(), c.chosen.front());
        for (size_t i = 1; i < c.chosen.size(); ++i)
            Choose(list, c.chosen[i]);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(RegionalSettingsTest, AConfirmLeadsOnOnlyWithEveryListAndOptionItReads)
{
    struct Case {
        const char* what;
        int id;
        int step;
        std::vector<std::pair<size_t, int>> chosen; // the n-th list the confirm reads and its item
        std::vector<POINT> clicks; // options and boxes clicked
        const char* button;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { "the format alone", 1521, 5, { { 0, 0 } }, {}, "btn_ok", 3, "" },
        { "nothing changed", 1521, 5, {}, {}, "btn_ok", 3, "" },
        { "all four", 1521, 5, { { 0, 0 }, { 1, 0 }, { 2, 0 } }, {}, "btn_ok", 6, "5.1" },
        { "the day halves alone", 1521, 5, { { 1, 0 }, { 2, 0 } }, {}, "btn_ok", 3, "" },
        { "OK at once", 1522, 5, {}, {}, "btn_ok", 3, "" },
        { "the three", 1522, 5, { { 0, 0 }, { 3, 1 }, { 6, 1 } }, {}, "btn_ok", 6, "5.1" },
        { "the three and a positive format", 1522, 5, { { 0, 0 }, { 3, 1 }, { 6, 1 }, { 1, 1 } }, {}, "btn_ok", 3, "" },
        { "the three and a negative format", 1522, 5, { { 0, 0 }, { 3, 1 }, { 6, 1 }, { 2, 3 } }, {}, "btn_ok", 3, "" },
        { "two digits kept", 1522, 5, { { 0, 0 }, { 6, 1 } }, {}, "btn_ok", 3, "" },
        { "the key 0 as it starts", 1523, 8, {}, {}, "btn_ok1", 8, "" },
        { "the key ~", 1523, 8, { { 0, 10 } }, {}, "btn_ok1", 8, "" },
        { "the key 抑音符", 1523, 8, { { 0, 11 } }, {}, "btn_ok1", 8, "" },
        { "the key 4", 1523, 8, { { 0, 4 } }, {}, "btn_ok1", 9, "8.1" },
        { "nothing changed", 1524, 11, {}, {}, "btn_ok", 6, "" },
        { "横排", 1524, 11, {}, { { 292, 264 } }, "btn_ok", 12, "11.1" },
        { "横排 and 全拼", 1524, 11, {}, { { 292, 264 }, { 150, 264 } }, "btn_ok", 6, "" },
        { "全拼 alone", 1524, 11, {}, { { 150, 264 } }, "btn_ok", 6, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + ": " + c.what);
        OpenAt(c.id, c.step);
        for (auto [n, item] : c.chosen) {
            CWnd* list = ReadControl(n);
            ASSERT_TRUE(list);
            Choose(list, item);
        }
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        Press(c.button);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // Sent back to Customize, the Time tab shows the choices made so far.
    OpenAt(1521, 5);
    Choose(ReadControl(0), 0);
    Press("btn_ok");
    ASSERT_EQ(Step(), 3);
    Press("btn_zdy");
    Press("btn_time");
    ASSERT_EQ(Step(), 5);
    EXPECT_EQ(static_cast<CComboBox*>(ReadControl(0))->GetCurSel(), 0);
    Choose(ReadControl(1), 0);
    Choose(ReadControl(2), 0);
    Press("btn_ok");
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "3.1 4.1 5.1");
    Close();
}

TEST_F(RegionalSettingsTest, TheKeySequenceBoxLeadsOnWhenTickedAndTheListWaitsForOk)
{
    OpenAt(1523, 7);
    ClickOn(ReadControl());
    ASSERT_EQ(Step(), 8);
    Click(120, 327); // the box's label: back to it, ticked
    ASSERT_EQ(Step(), 7);
    ClickOn(ReadControl()); // now cleared
    EXPECT_EQ(Step(), 7);
    ClickOn(ReadControl());
    EXPECT_EQ(Step(), 8);
    Choose(ReadControl(), 4);
    EXPECT_EQ(Step(), 8); // the list alone does not lead on
    Press("btn_ok1");
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "7.1 8.1");
    Close();
}

TEST_F(RegionalSettingsTest, TheServicesListMovesOnWhenScrolledToItsEndOnly)
{
    OpenAt(1524, 4);
    CWnd* bar = ReadControl();
    ASSERT_TRUE(bar);
    for (int i = 0; i < 3; ++i)
        ClickBar(bar, cptwo::BarPart::ArrowDown); // 6 to 9
    EXPECT_EQ(Step(), 4);
    ClickBar(bar, cptwo::BarPart::ThumbToEnd);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();
}

TEST_F(RegionalSettingsTest, SettingsDialogsSendBackAtTheirEdgesWithoutAWayDone)
{
    Play({
        // 1519: the list's chosen entry, the dialog's close box, the save dialog's close box
        { 1519, 5, nullptr, 200, 400, 4, "" },
        { 1519, 5, nullptr, 120, 380, 5, "" },
        { 1519, 5, nullptr, 111, 400, 5, "" },
        { 1519, 4, nullptr, 119, 378, 5, "4.1" },
        { 1519, 4, nullptr, 172, 395, 4, "" },
        { 1519, 6, nullptr, 468, 119, 2, "" },
        { 1519, 9, nullptr, 488, 139, 2, "" },
        { 1519, 9, nullptr, 489, 139, 9, "" },
        { 1519, 3, "btn_ok", 0, 0, 2, "" },
        { 1519, 8, "btn_app", 0, 0, 2, "" },
        { 1519, 10, nullptr, 627, 149, 9, "" },
        { 1519, 10, nullptr, 626, 149, 10, "" },
        // 1521: Customize's close box goes to step 3, the main one to step 1; step 6's buttons
        { 1521, 4, nullptr, 429, 106, 3, "" },
        { 1521, 5, nullptr, 410, 40, 1, "" },
        { 1521, 2, nullptr, 420, 54, 1, "" },
        { 1521, 3, "btn_app", 0, 0, 1, "" },
        { 1521, 6, "btn_ok", 0, 0, 7, "6.1" },
        { 1521, 6, "btn_app", 0, 0, 7, "6.1" },
        { 1521, 6, "btn_qx", 0, 0, 1, "" },
        // 1522: Customize's buttons go to step 3, the main dialog's to step 2
        { 1522, 4, "btn_qx", 0, 0, 3, "" },
        { 1522, 5, "btn_qx", 0, 0, 3, "" },
        { 1522, 3, "btn_ok", 0, 0, 2, "" },
        { 1522, 6, "btn_ok", 0, 0, 7, "6.1" },
        // 1523: bounds, the hot-key list's band and the dialogs' edges
        { 1523, 1, nullptr, 359, 409, 2, "1.1" },
        { 1523, 1, nullptr, 360, 409, 1, "" },
        { 1523, 6, nullptr, 71, 250, 5, "" },
        { 1523, 6, nullptr, 72, 250, 6, "" },
        { 1523, 6, nullptr, 200, 220, 5, "" },
        { 1523, 6, nullptr, 405, 100, 4, "" },
        { 1523, 5, nullptr, 73, 246, 6, "5.1" },
        { 1523, 5, nullptr, 73, 245, 5, "" },
        { 1523, 8, nullptr, 442, 280, 6, "" },
        { 1523, 9, nullptr, 405, 113, 4, "" },
        { 1523, 10, nullptr, 433, 63, 3, "" },
        { 1523, 11, nullptr, 464, 112, 1, "" },
        { 1523, 11, "btn_app", 0, 0, 12, "11.1" },
        { 1523, 4, "btn_ok", 0, 0, 3, "" },
        { 1523, 2, "btn_ok", 0, 0, 1, "" },
        // 1524: the dropped lists' entries, the properties dialog's edges
        { 1524, 8, nullptr, 200, 380, 9, "8.1" },
        { 1524, 8, nullptr, 200, 300, 7, "" },
        { 1524, 8, nullptr, 258, 300, 8, "" },
        { 1524, 9, nullptr, 200, 210, 8, "" },
        { 1524, 9, nullptr, 300, 210, 10, "9.1" },
        { 1524, 10, nullptr, 300, 250, 9, "" },
        { 1524, 10, nullptr, 300, 297, 11, "10.1" },
        { 1524, 11, nullptr, 300, 210, 9, "" },
        { 1524, 11, nullptr, 200, 210, 9, "" },
        { 1524, 6, nullptr, 120, 300, 5, "" },
        { 1524, 6, nullptr, 150, 345, 6, "" },
        { 1524, 7, nullptr, 440, 110, 6, "" },
        { 1524, 12, nullptr, 476, 111, 3, "" },
        { 1524, 13, "btn_app", 0, 0, 14, "13.1" },
        { 1524, 13, "btn_qx", 0, 0, 1, "" },
    });
}

} // namespace
