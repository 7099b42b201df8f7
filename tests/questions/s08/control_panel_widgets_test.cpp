// The widgets of the Control Panel questions as their tables make them: the window style of each kind of
// control (hot-spots drawn unclipped where their dialog asks for it, text, password and plain fields, the
// lists, the slider and the scroll bar), the hidden captions of option buttons and check boxes, and which
// hot-spots flash with the step's hint.

#include "tests/questions/s08/control_panel_fixture.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace controlpanel;

constexpr DWORD kClipped = 0x54000000; // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS
constexpr DWORD kUnclipped = 0x50000000;

TEST_F(ControlPanelTest, HotSpotsAreDrawnAndMarkedAsTheirTablesSay)
{
    struct Case {
        int id;
        int step;
        const char* stem;
        DWORD style; // the window-style bits (the high word)
        bool marked;
    };
    const Case cases[] = {
        { 1454, 2, "btn_set", kUnclipped, true },
        { 1454, 2, "btn_ok", kUnclipped, false },
        { 1454, 3, "btn_ok", kUnclipped, true },
        { 1454, 3, "btn_qx", kUnclipped, false },
        { 1454, 4, "btn_ok", kUnclipped, true },
        { 1454, 4, "btn_set", kUnclipped, false }, // reopens the dialog, unmarked here
        { 1460, 3, "btn_xiumian", kUnclipped, true },
        { 1460, 3, "btn_ok", kUnclipped, false },
        { 1460, 4, "btn_ok", kUnclipped, true },
        { 1460, 4, "btn_qx", kUnclipped, false },
        { 1259, 6, "btn_ok", kClipped, true },
        { 1259, 6, "btn_app", kClipped, false },
        { 1261, 5, "btn_application", kClipped, false },
        { 1261, 5, "btn_ok", kClipped, true },
        { 1286, 4, "btn_next", kClipped, false }, // no way of its own on this page
        { 1286, 8, "btn_next", kClipped, true },
        { 1286, 8, "btn_up", kClipped, false },
        { 1290, 4, "btn_ok", kClipped, true },
        { 1290, 4, "btn_app", kClipped, false },
        { 1298, 6, "btn_next", kClipped, false },
        { 1298, 10, "btn_finish", kClipped, true },
        { 1431, 2, "btn_print", kClipped, true },
        { 1423, 3, "btn_up", kClipped, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " " + c.stem);
        OpenAt(c.id, c.step);
        CButtonST* button = nullptr;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == c.step && row.button && row.rule.hotSpot.stem
                && std::strcmp(row.rule.hotSpot.stem, c.stem) == 0)
                button = static_cast<CButtonST*>(row.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->GetStyle() & 0xFFFF0000, c.style);
        const std::vector<CButtonST*>& marked = CurrentFrame()->m_blinkCtrls;
        EXPECT_EQ(std::find(marked.begin(), marked.end(), button) != marked.end(), c.marked);
        Close();
    }
}

TEST_F(ControlPanelTest, ControlsTakeTheStylesAndCaptionsTheirTablesGive)
{
    struct Case {
        int id;
        int step;
        size_t control; // the n-th control the step's rows read, 0 first
        DWORD style;
        const char* caption; // nullptr: a field or a list, whose text is not looked at
    };
    const Case cases[] = {
        { 1454, 3, 0, 0x50000009, "" }, // the two options carry no caption
        { 1454, 3, 1, 0x50000009, "" }, { 1460, 4, 0, 0x50000003, "" }, // the box is too small for one
        { 1473, 9, 0, 0x50000003, "单选按钮" }, // check boxes captioned as option buttons
        { 1473, 9, 3, 0x50000003, "单选按钮" }, { 1418, 4, 0, 0x50000003, "复选框" },
        { 1276, 6, 2, 0x50000009, "单选按钮" },
        { 1305, 4, 0, 0x50010020, nullptr }, // the password fields, the hint's too
        { 1305, 4, 2, 0x50010020, nullptr }, { 1306, 4, 0, 0x50010020, nullptr }, { 1301, 3, 0, 0x50010080, nullptr },
        { 1312, 4, 0, 0x50010080, nullptr }, { 1477, 2, 0, 0x50010000, nullptr }, { 1478, 2, 0, 0x50010000, nullptr },
        { 1478, 4, 0, 0x50010000, nullptr }, { 1386, 4, 0, 0x50010080, nullptr }, { 1256, 3, 0, 0x50210002, nullptr },
        { 1266, 3, 0, 0x50000000, nullptr }, // the resolution slider
        { 1283, 5, 0, 0x50000003, nullptr }, // the folder list's scroll bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.id) + " step " + std::to_string(c.step) + " control " + std::to_string(c.control));
        OpenAt(c.id, c.step);
        CWnd* control = ReadControl(c.control);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->GetStyle(), c.style);
        if (c.caption) {
            CString caption;
            control->GetWindowText(caption);
            EXPECT_EQ(caption.str(), c.caption);
        }
        Close();
    }
}

} // namespace
