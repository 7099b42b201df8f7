// The desktop background, screen saver, desktop icon and location questions (CTM1525-1528) beyond playing
// to their end: the two ways into Display Properties, lists that lead on at their item, the colour, spin
// value, boxes and location read when their button or icon is clicked, the file dialog's click and
// double-click, and the dialogs' ways back at their edges.

#include "tests/questions/s13/control_panel_two_fixture.h"

namespace {

using cptwo::ControlPanelTwoTest;

TEST_F(ControlPanelTwoTest, DisplayPropertiesOpensTwoWaysAndTheFileDialogTakesAClickOrADoubleClick)
{
    const cptwo::ClickCase cases[] = {
        // the task link skips the Themes tab (method 1), the 显示 icon shows it (method 2)
        { 1525, 1, { 231, 243 }, false, 3, "1.1" },
        { 1525, 1, { 334, 268 }, false, 3, "1.1" },
        { 1525, 1, { 296, 473 }, false, 2, "1.2" },
        { 1525, 1, { 297, 473 }, false, 1, "" },
        { 1526, 1, { 386, 302 }, false, 3, "1.1" },
        { 1526, 1, { 231, 451 }, false, 2, "1.2" },
        { 1526, 1, { 230, 451 }, false, 1, "" },
        { 1527, 1, { 232, 254 }, false, 3, "1.1" },
        { 1527, 1, { 295, 480 }, false, 2, "1.2" },
        { 1527, 1, { 232, 253 }, false, 1, "" },
        // the file: a single click selects it, a double-click opens it at once, without the click's way
        { 1527, 9, { 450, 400 }, false, 10, "9.1" },
        { 1527, 9, { 450, 400 }, true, 11, "9.2" },
        { 1527, 9, { 406, 400 }, true, 9, "" },
        { 1527, 10, { 450, 400 }, true, 11, "10.2" },
        { 1527, 10, { 450, 400 }, false, 10, "" },
        // the folder opens by a double-click only
        { 1527, 7, { 300, 220 }, true, 8, "7.1" },
        { 1527, 7, { 300, 220 }, false, 7, "" },
        // the location's icon opens by a double-click only
        { 1528, 1, { 600, 320 }, false, 1, "" },
        { 1528, 1, { 600, 320 }, true, 2, "1.1" },
        { 1528, 1, { 671, 320 }, true, 1, "" },
    };
    PlayClicks(cases);
    // Open before the file type is set shows the file types, but no way is done.
    Play({ { 1527, 7, "btn_open", 0, 0, 8, "" } });
}

TEST_F(ControlPanelTwoTest, TheBackgroundSaverAndFileTypeListsLeadOnAtTheirItemOnly)
{
    struct Case {
        int id;
        int step;
        int chosen; // reached from the list's end, or by the arrow keys where the item that leads on is last
        bool byArrows;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1525, 4, 1, false, 4, "" }, // 平铺
        { 1525, 4, 0, false, 5, "4.1" }, // 居中
        { 1526, 3, 9, false, 3, "" }, // 三维文字
        { 1526, 3, 5, false, 3, "" }, // 空白
        { 1526, 3, 4, false, 4, "3.1" }, // 飞跃星空
        { 1527, 8, 1, true, 8, "" }, // 程序
        { 1527, 8, 3, true, 8, "" }, // 图标
        { 1527, 8, 4, true, 9, "8.1" }, // 所有文件
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " item " + std::to_string(c.chosen));
        OpenAt(c.id, c.step);
        CWnd* list = ReadControl();
        ASSERT_TRUE(list);
        c.byArrows ? Choose(list, c.chosen) : ChooseFromEnd(list, c.chosen);
        EXPECT_EQ(static_cast<CComboBox*>(list)->GetCurSel(), c.chosen);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTwoTest, TheColourSpinBoxesAndLocationCountWhenTheirButtonOrIconIsClicked)
{
    struct Case {
        const char* what;
        int id;
        int step;
        std::vector<std::pair<size_t, const char*>> typed; // the n-th field read and its new text
        std::vector<POINT> clicks; // boxes clicked
        int chosen; // the location list's item, -1 to leave it
        const char* button; // nullptr: the icon area pressed
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { "0, 78, 152 as they start", 1525, 7, {}, {}, -1, "btn_tzjdzdyys", 5, "" },
        { "0, 200, 100", 1525, 7, { { 1, "200" }, { 2, "100" } }, {}, -1, "btn_tzjdzdyys", 8, "7.1" },
        { "a blank before 100", 1525, 7, { { 1, "200" }, { 2, " 100" } }, {}, -1, "btn_tzjdzdyys", 5, "" },
        { "red 00", 1525, 7, { { 0, "00" }, { 1, "200" }, { 2, "100" } }, {}, -1, "btn_tzjdzdyys", 5, "" },
        { "60 as it starts", 1526, 5, { { 0, "60" } }, {}, -1, "btn_ok1", 4, "" },
        { "50", 1526, 5, { { 0, "50" } }, {}, -1, "btn_ok1", 6, "5.1" },
        { "51", 1526, 5, { { 0, "51" } }, {}, -1, "btn_ok1", 4, "" },
        { "boxes as they start", 1527, 4, {}, {}, -1, nullptr, 4, "" },
        { "我的电脑 only", 1527, 4, {}, { { 155, 230 } }, -1, nullptr, 4, "" },
        { "我的电脑 and 网上邻居", 1527, 4, {}, { { 155, 230 }, { 315, 209 } }, -1, nullptr, 5, "4.1" },
        { "all but the cleanup box", 1527, 4, {}, { { 155, 230 }, { 315, 209 }, { 155, 460 } }, -1, nullptr, 4, "" },
        { "中国 as it starts", 1528, 4, {}, {}, -1, "btn_ok", 3, "" },
        { "象牙海岸", 1528, 4, {}, {}, 30, "btn_ok", 5, "4.1" },
        { "新加坡", 1528, 4, {}, {}, 31, "btn_ok", 3, "" },
        { "象牙海岸, Cancel", 1528, 4, {}, {}, 30, "btn_qx", 3, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + ": " + c.what);
        OpenAt(c.id, c.step);
        for (auto [n, text] : c.typed) {
            CWnd* field = ReadControl(n);
            ASSERT_TRUE(field);
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(field))
                field = spin->GetBuddy();
            Retype(field, text);
        }
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        if (c.chosen >= 0)
            Choose(ReadControl(), c.chosen);
        c.button ? Press(c.button) : Click(180, 300);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // Sent back by a wrong colour, the colour dialog shows what was typed in it.
    OpenAt(1525, 7);
    Retype(ReadControl(1), "200");
    Press("btn_tzjdzdyys");
    ASSERT_EQ(Step(), 5);
    Click(360, 375);
    Click(360, 520);
    ASSERT_EQ(Step(), 7);
    CString kept;
    ReadControl(1)->GetWindowText(kept);
    EXPECT_EQ(std::string(kept), "200");
    Retype(ReadControl(2), "100");
    Press("btn_tzjdzdyys");
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "5.1 6.1 7.1");
    Close();
}

TEST_F(ControlPanelTwoTest, BackgroundAndIconDialogsSendBackAtTheirEdgesWithoutAWayDone)
{
    Play({
        // 1525 step 6: the colours' Other, the close box, and any other press back to the colour button
        { 1525, 6, nullptr, 402, 34, 1, "" },
        { 1525, 6, nullptr, 422, 54, 1, "" },
        { 1525, 6, nullptr, 333, 511, 6, "" },
        { 1525, 6, nullptr, 334, 512, 7, "6.1" },
        { 1525, 6, nullptr, 397, 531, 7, "6.1" },
        { 1525, 6, nullptr, 300, 300, 5, "" },
        { 1525, 6, nullptr, 399, 520, 5, "" },
        // 1525: another picture of the list, the dialogs' buttons and close boxes
        { 1525, 4, nullptr, 200, 300, 3, "" },
        { 1525, 4, nullptr, 60, 335, 4, "" },
        { 1525, 4, "btn_ok", 0, 0, 1, "" },
        { 1525, 3, nullptr, 49, 330, 4, "3.1" },
        { 1525, 3, nullptr, 103, 330, 3, "" },
        { 1525, 7, "btn_ok1", 0, 0, 5, "" },
        { 1525, 7, nullptr, 490, 70, 6, "" },
        { 1525, 8, nullptr, 490, 70, 7, "" },
        { 1525, 8, nullptr, 61, 292, 9, "8.1" },
        { 1525, 8, "btn_qx1", 0, 0, 5, "" },
        { 1525, 9, "btn_ok1", 0, 0, 10, "9.1" },
        { 1525, 10, "btn_app", 0, 0, 11, "10.1" },
        { 1525, 10, "btn_qx", 0, 0, 1, "" },
        // 1526
        { 1526, 2, "btn_ok", 0, 0, 1, "" },
        { 1526, 4, "btn_app", 0, 0, 1, "" },
        { 1526, 5, "btn_qx1", 0, 0, 4, "" },
        { 1526, 5, nullptr, 389, 165, 4, "" },
        { 1526, 6, "btn_app", 0, 0, 7, "6.1" },
        { 1526, 6, nullptr, 446, 92, 1, "" },
        // 1527: the dialogs' buttons and close boxes, each back where it belongs
        { 1527, 2, nullptr, 488, 140, 1, "" },
        { 1527, 3, "btn_top", 0, 0, 2, "" },
        { 1527, 4, "btn_cancel", 0, 0, 3, "" },
        { 1527, 5, nullptr, 468, 122, 3, "" },
        { 1527, 6, "btn_ok1", 0, 0, 5, "" },
        { 1527, 6, nullptr, 471, 231, 5, "" },
        { 1527, 8, "btn_qx", 0, 0, 6, "" },
        { 1527, 9, nullptr, 696, 152, 6, "" },
        { 1527, 10, "btn_open", 0, 0, 11, "10.1" },
        { 1527, 11, "btn_browse", 0, 0, 7, "" },
        { 1527, 11, nullptr, 427, 231, 5, "" },
        { 1527, 11, "btn_ok1", 0, 0, 12, "11.1" },
        { 1527, 12, "btn_ggtb", 0, 0, 6, "" },
        { 1527, 12, nullptr, 466, 141, 3, "" },
        { 1527, 13, "btn_zdyzm", 0, 0, 4, "" },
        { 1527, 13, "btn_cancel", 0, 0, 1, "" },
        { 1527, 13, "btn_ok", 0, 0, 14, "13.1" },
        // 1528
        { 1528, 2, nullptr, 470, 302, 3, "2.1" },
        { 1528, 2, nullptr, 469, 302, 2, "" },
        { 1528, 3, nullptr, 360, 408, 4, "3.1" },
        { 1528, 3, nullptr, 360, 409, 3, "" },
    });
}

} // namespace
