// The widgets of the second accessory series as their dialogs draw them, across the family: the fields'
// styles (a field without ES_AUTOHSCROLL takes no more text than it shows, and still takes its answer), the
// hot-spots' styles, blinking and tooltips, the drag pictures shown whole, the drawn figures' cross at the
// window's corner rather than at the figure's end, and a menu at a fixed point one pixel below it.

#include "tests/questions/s14/accessories_two_fixture.h"

#include "questions/s14/accessories_two.h"

#include <cstring>
#include <memory>

namespace {

class AccessoryWidgets : public acctwo::AccessoriesTwoTest {
protected:
    // The child window of the current step whose rectangle is rc, in the step window's client pixels.
    CWnd* ChildAt(RECT rc) const
    {
        CFrame* frame = CurrentFrame();
        for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            RECT at {};
            ::GetWindowRect(child, &at);
            frame->ScreenToClient(&at);
            if (at.left == rc.left && at.top == rc.top && at.right == rc.right && at.bottom == rc.bottom)
                return CWnd::FromHandle(child);
        }
        return nullptr;
    }
    // The hot-spot of the current step showing the pictures stem with its corner at (x, y).
    CButtonST* HotSpotAtCorner(const char* stem, int x, int y) const
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.button && row.rule.hotSpot.stem && row.rule.hotSpot.x == x
                && row.rule.hotSpot.y == y && std::strcmp(row.rule.hotSpot.stem, stem) == 0)
                return static_cast<CButtonST*>(row.button);
        return nullptr;
    }
    // The drag rows of the current step.
    std::vector<Rule> DragRows() const
    {
        std::vector<Rule> rows;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.rule.drag)
                rows.push_back(row.rule);
        return rows;
    }
    // The top-left corner of the first item of the pop-up menu that act opens; the menu is then dismissed.
    // (-1, -1) when no menu opens.
    POINT MenuCorner(const std::function<void()>& act)
    {
        auto corner = std::make_shared<POINT>(POINT { -1, -1 });
        host.WhenIdle([this, corner, generation = ++m_looks] {
            HMENU menu = OpenPopupMenu();
            if (!menu || generation != m_looks)
                return;
            RECT first {};
            ::GetMenuItemRect(nullptr, menu, 0, &first);
            *corner = { first.left, first.top };
            host.PressKey(VK_ESCAPE);
        });
        act();
        ++m_looks;
        return *corner;
    }

private:
    int m_looks { 0 };
};

TEST_F(AccessoryWidgets, FieldsTakeTheStylesTheirDialogsGive)
{
    constexpr DWORD kPlain = 0x50010000; // WS_CHILD | WS_VISIBLE | WS_TABSTOP
    constexpr DWORD kScrolling = 0x50010080; // and ES_AUTOHSCROLL
    struct Case {
        int id;
        int step;
        RECT rc;
        DWORD style;
    };
    const Case cases[] = {
        { 1516, 8, { 185, 200, 222, 213 }, kPlain },
        { 1516, 8, { 89, 307, 345, 320 }, kPlain },
        { 1516, 12, { 201, 406, 425, 421 }, kPlain },
        { 1571, 10, { 181, 398, 438, 412 }, kPlain },
        { 1571, 15, { 293, 505, 518, 521 }, kPlain },
        { 1568, 10, { 182, 382, 231, 397 }, kPlain },
        { 1568, 11, { 182, 400, 231, 415 }, kPlain },
        { 1565, 15, { 153, 298, 566, 323 }, kPlain },
        { 1567, 5, { 54, 169, 352, 186 }, kPlain },
        { 1569, 3, { 360, 182, 614, 198 }, kPlain },
        { 1566, 3, { 27, 224, 173, 240 }, kPlain },
        { 1566, 6, { 226, 181, 363, 194 }, kPlain },
        { 1564, 11, { 299, 272, 343, 286 }, kPlain },
        { 1564, 11, { 411, 272, 456, 286 }, kPlain },
        { 1564, 16, { 320, 434, 546, 451 }, kPlain },
        { 1570, 8, { 299, 272, 343, 286 }, kPlain },
        { 1570, 19, { 320, 434, 545, 450 }, kPlain },
        { 1517, 10, { 74, 441, 138, 454 }, kPlain },
        { 1517, 12, { 143, 424, 205, 436 }, kPlain },
        { 1517, 17, { 320, 434, 545, 450 }, kPlain },
        { 1518, 4, { 20, 104, 41, 115 }, kPlain },
        { 1518, 12, { 77, 114, 89, 129 }, kPlain },
        { 1572, 12, { 118, 431, 333, 446 }, kPlain },
        { 1582, 14, { 221, 144, 498, 161 }, kPlain },
        { 1598, 11, { 50, 135, 193, 153 }, kPlain },
        { 1598, 13, { 320, 434, 545, 450 }, kPlain },
        { 1629, 18, { 201, 405, 426, 421 }, kPlain },
        { 1630, 4, { 175, 293, 218, 306 }, kPlain },
        { 1630, 4, { 175, 224, 218, 238 }, kPlain },
        { 1631, 11, { 154, 370, 436, 418 }, kPlain },
        { 1631, 13, { 320, 435, 545, 451 }, kPlain },
        { 1632, 2, { 74, 482, 319, 497 }, kPlain },
        { 1599, 16, { 49, 135, 436, 149 }, kPlain },
        // The fields whose dialogs scroll their text.
        { 1555, 3, { 299, 272, 342, 285 }, kScrolling },
        { 1555, 11, { 201, 405, 426, 422 }, kScrolling },
        { 1554, 4, { 212, 339, 397, 356 }, kScrolling },
        { 1556, 5, { 363, 308, 449, 324 }, kScrolling },
        { 1558, 2, { 97, 316, 225, 331 }, kScrolling },
        { 1560, 12, { 320, 427, 546, 444 }, kScrolling },
        { 1582, 5, { 221, 189, 416, 205 }, kScrolling },
        // The equation's one-letter boxes are narrower than the letters they take: they keep scrolling.
        { 1518, 6, { 52, 103, 59, 113 }, kScrolling },
        { 1518, 8, { 47, 133, 65, 143 }, kScrolling },
        { 1518, 15, { 86, 122, 92, 134 }, kScrolling },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        CWnd* field = ChildAt(c.rc);
        ASSERT_TRUE(field) << "no field at " << c.rc.left << "," << c.rc.top;
        EXPECT_EQ(field->GetStyle(), c.style);
        Close();
    }
}

TEST_F(AccessoryWidgets, AFieldWithoutScrollingTakesItsAnswerButNoMoreThanItShows)
{
    struct Case {
        int id;
        int step;
        RECT rc;
        const char* answer;
    };
    // Each answer as its question reads it, typed into its field: the whole of it fits.
    const Case answers[] = {
        { 1516, 8, { 89, 278, 345, 291 }, "名言警句" },
        { 1516, 12, { 201, 406, 425, 421 }, "名言积累.doc" },
        { 1571, 10, { 181, 427, 438, 441 }, "2012年2月1日" },
        { 1571, 15, { 293, 505, 518, 521 }, "新名言积累.html" },
        { 1568, 11, { 182, 400, 231, 415 }, "60" },
        { 1565, 15, { 153, 298, 566, 323 }, "职称计算机考试" },
        { 1567, 5, { 54, 169, 352, 186 }, "https://www.example.com" },
        { 1569, 3, { 360, 182, 614, 198 }, "我喜欢" },
        { 1566, 3, { 27, 224, 173, 240 }, "m*m?.exe" },
        { 1566, 6, { 226, 181, 363, 194 }, "视频制作和编辑工具.exe" },
        { 1564, 11, { 299, 272, 343, 286 }, "500" },
        { 1564, 16, { 320, 434, 546, 451 }, "美丽的风景" },
        { 1570, 8, { 299, 272, 343, 286 }, "300" },
        { 1570, 19, { 320, 434, 545, 450 }, "两只小猫" },
        { 1517, 10, { 74, 441, 138, 454 }, "平均分" },
        { 1517, 11, { 75, 458, 137, 470 }, "总分" },
        { 1517, 12, { 143, 424, 205, 436 }, "语文" },
        { 1517, 17, { 320, 434, 545, 450 }, "考试统计表.doc" },
        { 1518, 4, { 20, 104, 41, 115 }, "A=" },
        { 1518, 12, { 77, 114, 89, 129 }, "A" },
        { 1572, 12, { 118, 431, 333, 446 }, "四川欢迎您.wav" },
        { 1582, 14, { 221, 144, 498, 161 }, "图像处理" },
        { 1598, 11, { 50, 135, 193, 153 }, "大自然的声音" },
        { 1598, 13, { 320, 434, 545, 450 }, "大自然的声音.doc" },
        { 1629, 18, { 201, 405, 426, 421 }, "绘图工具的使用.bmp" },
        { 1630, 4, { 175, 293, 218, 306 }, "30" },
        { 1631, 11, { 154, 370, 436, 418 }, "Welcome To Beijing!" },
        { 1631, 13, { 320, 435, 545, 451 }, "欢欢欢迎您" },
        { 1632, 2, { 74, 482, 319, 497 }, "clipbrd.exe" },
    };
    for (const Case& c : answers) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        CWnd* field = ChildAt(c.rc);
        ASSERT_TRUE(field);
        Retype(field, c.answer);
        CString text;
        field->GetWindowText(text);
        EXPECT_EQ(std::string(text), c.answer);
        Close();
    }

    // A longer text stops where the field ends; a field that scrolls takes it all.
    struct Long {
        int id;
        int step;
        RECT rc;
        bool whole;
    };
    const std::string longText = "12345678901234567890";
    for (const Long& c :
        { Long { 1630, 4, { 175, 293, 218, 306 }, false }, Long { 1569, 3, { 360, 182, 614, 198 }, true },
            Long { 1555, 3, { 299, 272, 342, 285 }, true }, Long { 1518, 6, { 52, 103, 59, 113 }, true } }) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        CWnd* field = ChildAt(c.rc);
        ASSERT_TRUE(field);
        const std::string typed = c.whole ? longText : longText + longText;
        Retype(field, typed);
        CString text;
        field->GetWindowText(text);
        if (c.whole)
            EXPECT_EQ(std::string(text), typed);
        else {
            EXPECT_FALSE(std::string(text).empty());
            EXPECT_LT(std::string(text).size(), typed.size());
            EXPECT_EQ(typed.compare(0, std::string(text).size(), std::string(text)), 0);
        }
        Close();
    }
}

TEST_F(AccessoryWidgets, HotSpotsTakeTheirStylesBlinkingAndTooltips)
{
    constexpr DWORD kClipped = 0x54000000;
    constexpr DWORD kUnclipped = 0x50000000;
    struct Case {
        int id;
        int step;
        const char* stem;
        POINT at;
        DWORD style;
        bool blinks;
        const char* tip; // nullptr: no tooltip at all
    };
    const Case cases[] = {
        // The player's hot-spots are drawn without WS_CLIPSIBLINGS.
        { 1515, 2, "btn_open", { 493, 418 }, kUnclipped, false, nullptr },
        { 1515, 5, "btn_qx", { 493, 445 }, kUnclipped, false, nullptr },
        { 1515, 6, "btn_open", { 493, 418 }, kUnclipped, true, nullptr },
        { 1515, 7, "btn_stop", { 107, 500 }, kUnclipped, true, "暂停" },
        { 1515, 9, "btn_play", { 107, 500 }, kUnclipped, true, "播放" },
        { 1569, 12, "btn_ok", { 458, 452 }, kClipped, true, nullptr },
        // The Save As dialog of the sound's document: no WS_CLIPSIBLINGS, empty tooltips.
        { 1598, 13, "btn_save", { 598, 433 }, kUnclipped, true, "" },
        { 1598, 13, "btn_qx", { 598, 460 }, kUnclipped, false, "" },
        { 1627, 4, "btn_ok", { 533, 176 }, kUnclipped, false, "保存" },
        { 1627, 9, "btn_qx", { 533, 200 }, kUnclipped, false, "保存" },
        { 1627, 10, "btn_ok", { 533, 176 }, kUnclipped, true, "保存" },
        { 1627, 11, "btn_keep", { 53, 52 }, kUnclipped, true, nullptr },
        { 1629, 1, "btn_zhixian", { 5, 179 }, kUnclipped, true, "直线" },
        { 1629, 12, "btn_yjjx", { 28, 227 }, kUnclipped, true, "圆角矩形" },
        { 1629, 17, "btn_keep", { 479, 404 }, kClipped, false, nullptr },
        { 1629, 18, "btn_keep", { 479, 404 }, kClipped, true, nullptr },
        { 1628, 6, "btn_ok", { 265, 115 }, kUnclipped, true, nullptr },
        { 1628, 6, "btn_qx", { 265, 141 }, kUnclipped, false, nullptr },
        { 1631, 3, "btn_open", { 478, 404 }, kUnclipped, false, nullptr },
        { 1631, 4, "btn_qx", { 479, 431 }, kUnclipped, false, nullptr },
        { 1631, 5, "btn_open", { 479, 404 }, kUnclipped, true, nullptr },
        { 1631, 6, "btn_wenzi", { 29, 152 }, kUnclipped, true, "文字" },
        { 1631, 13, "btn_keep", { 598, 433 }, kClipped, true, nullptr },
        { 1630, 4, "btn_ok", { 322, 160 }, kClipped, true, nullptr },
        { 1632, 2, "btn_ok", { 103, 535 }, kClipped, true, nullptr },
        // Internet Explorer's colours: every hot-spot with an empty tooltip.
        { 1565, 2, "btn_color", { 37, 389 }, kClipped, true, "" },
        { 1565, 2, "btn_qx", { 279, 435 }, kClipped, false, "" },
        { 1565, 4, "btn_ok1", { 31, 349 }, kClipped, false, "" },
        { 1565, 5, "btn_ok1", { 31, 349 }, kClipped, true, "" },
        { 1565, 13, "btn_ok2", { 238, 226 }, kClipped, true, "" },
        { 1565, 14, "btn_ok", { 198, 435 }, kClipped, true, "" },
        // The icon's properties: empty tooltips on the tabs' steps and on Cancel and Apply at the end.
        { 1567, 2, "btn_ys", { 129, 66 }, kClipped, true, "" },
        { 1567, 3, "btn_ok", { 208, 452 }, kClipped, false, "" },
        { 1567, 4, "btn_set", { 318, 374 }, kClipped, true, "" },
        { 1567, 5, "btn_add", { 365, 168 }, kClipped, true, nullptr },
        { 1567, 7, "btn_ok", { 208, 452 }, kClipped, true, nullptr },
        { 1567, 7, "btn_qx", { 289, 452 }, kClipped, false, "" },
        { 1567, 7, "btn_app", { 370, 452 }, kClipped, false, "" },
        // Paint's Open dialog in the pictures combined: empty tooltips.
        { 1570, 3, "btn_open", { 479, 404 }, kClipped, false, "" },
        { 1570, 5, "btn_qx1", { 479, 431 }, kClipped, false, "" },
        { 1570, 6, "btn_open", { 479, 404 }, kClipped, true, "" },
        { 1570, 19, "btn_keep", { 598, 433 }, kClipped, true, nullptr },
        // Movie Maker's Import dialog: no tooltips.
        { 1553, 3, "btn_daoru", { 479, 384 }, kClipped, false, nullptr },
        { 1553, 7, "btn_daoru", { 479, 384 }, kClipped, true, nullptr },
        { 1553, 7, "btn_qx", { 479, 411 }, kClipped, false, nullptr },
        // Open With's OK blinks on its first page as well, where it still goes back.
        { 1558, 4, "btn_ok", { 425, 377 }, kClipped, true, nullptr },
        { 1558, 5, "btn_ok", { 416, 487 }, kClipped, true, nullptr },
        { 1558, 5, "btn_qx", { 497, 487 }, kClipped, false, nullptr },
        { 1558, 6, "btn_ok", { 416, 487 }, kClipped, true, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " " + c.stem);
        OpenAt(c.id, c.step);
        CButtonST* button = HotSpotAtCorner(c.stem, c.at.x, c.at.y);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->GetStyle() & 0xFFFF0000, c.style);
        const auto& blinking = CurrentFrame()->m_blinkCtrls;
        EXPECT_EQ(std::find(blinking.begin(), blinking.end(), button) != blinking.end(), c.blinks);
        const bool hasTip = button->m_toolTip.m_hWnd && button->m_toolTip.GetToolCount() > 0;
        EXPECT_EQ(hasTip, c.tip != nullptr);
        if (hasTip && c.tip) {
            CString tip;
            button->m_toolTip.GetText(tip, button, 1);
            EXPECT_EQ(std::string(tip), c.tip);
        }
        Close();
    }
}

TEST_F(AccessoryWidgets, DragPicturesAreShownWholeWhereNoColourIsMadeTransparent)
{
    struct Case {
        int id;
        int step;
        COLORREF mask;
    };
    const Case cases[] = {
        { 1553, 8, kWholePicture }, { 1553, 19, kWholePicture }, { 1564, 13, kWholePicture },
        { 1570, 12, kWholePicture }, { 1572, 9, kWholePicture }, { 1585, 2, kWholePicture }, { 1585, 3, kWholePicture },
        { 1628, 7, kWholePicture }, { 1599, 9, RGB(255, 255, 255) }, // the clip's white is see-through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        const std::vector<Rule> drags = DragRows();
        ASSERT_EQ(drags.size(), 1u);
        EXPECT_EQ(drags[0].drag->mask, c.mask);
        Close();
    }
}

TEST_F(AccessoryWidgets, AFigureShowsTheCrossAtTheWindowsCornerNotAtItsEnd)
{
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    struct Case {
        int id;
        int step;
        unsigned mods;
        POINT start;
        POINT end;
    };
    const Case cases[] = {
        { 1555, 7, kShift, { 118, 131 }, { 224, 253 } },
        { 1555, 9, 0, { 284, 144 }, { 403, 255 } },
        { 1570, 9, 0, { 61, 51 }, { 199, 223 } },
        { 1628, 2, 0, { 61, 51 }, { 640, 250 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        MoveTo(c.start.x, c.start.y);
        HoldMods(c.mods);
        host.MouseDown();
        MoveTo(c.end.x, c.end.y);
        EXPECT_NE(::GetCursor(), cross) << "at the figure's end";
        MoveTo(10, 10);
        EXPECT_EQ(::GetCursor(), cross) << "at the window's corner";
        MoveTo(c.end.x, c.end.y);
        host.MouseUp();
        LetGoMods(c.mods);
        EXPECT_EQ(Step(), c.step + 1);
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".1");
        Close();
    }
}

TEST_F(AccessoryWidgets, TheSoundObjectsEditMenuHangsOnePixelBelowItsPoint)
{
    // The object's own menu opens one pixel below the pointer; the Edit title's menu one pixel below the
    // point (51, 48), wherever the title is pressed. Both menus have the same frame around their items.
    OpenAt(1598, 9);
    const POINT own = MenuCorner([this] { RightClick(30, 120); });
    ASSERT_NE(own.y, -1);
    const POINT pointer = At(30, 120 + 1);
    const POINT frame { own.x - pointer.x, own.y - pointer.y };
    for (POINT pressed : { POINT { 60, 30 }, POINT { 52, 25 }, POINT { 110, 45 } }) {
        const POINT title = MenuCorner([this, pressed] { Click(pressed.x, pressed.y); });
        const POINT fixed = At(51, 48 + 1);
        EXPECT_EQ(title.x - frame.x, fixed.x) << pressed.x << "," << pressed.y;
        EXPECT_EQ(title.y - frame.y, fixed.y) << pressed.x << "," << pressed.y;
    }
    EXPECT_EQ(Step(), 9);
    Close();
}

} // namespace
