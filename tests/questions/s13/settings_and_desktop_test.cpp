// The regional, input and speech, desktop, screen saver, date and accessibility questions (CTM1530, 1532,
// 1536, 1539, 1577, 1578, 1580, 1619, 1621, 1639) beyond playing to their end: the lists, boxes and texts a
// confirm or a change reads, typed values taken as a whole, keys on their own step, and the ways back out
// of each dialog at their edges.

#include "tests/questions/s13/control_panel_two_fixture.h"

#include <functional>

namespace {

using cptwo::ControlPanelTwoTest;
using cptwo::KeyCase;
using cptwo::MenuCase;

TEST_F(ControlPanelTwoTest, AConfirmLeadsOnOnlyWithTheListsAndBoxesItReads)
{
    struct Case {
        const char* what;
        int id;
        int step;
        std::function<void()> set;
        const char* button; // nullptr: a press at at
        POINT at;
        int reached;
        const char* done;
    };
    auto choose = [this](std::vector<std::pair<size_t, int>> picks) {
        return [this, picks] {
            for (auto [control, item] : picks)
                Choose(ReadControl(control), item);
        };
    };
    auto tick = [this](std::vector<POINT> points) {
        return [this, points] {
            for (POINT at : points)
                Click(at.x, at.y);
        };
    };
    auto none = [] {};
    const POINT top { 125, 274 }, middle { 125, 291 }, bottom { 125, 309 };
    const Case cases[] = {
        { "lists as they start", 1577, 3, none, "btn_px", {}, 3, "" },
        { "both lists set", 1577, 3, choose({ { 0, 1 }, { 1, 0 } }), "btn_px", {}, 4, "3.1" },
        { "the leading zero only", 1577, 3, choose({ { 0, 1 } }), "btn_px", {}, 3, "" },
        { "the tab's hot-spot, lists as they start", 1577, 3, none, nullptr, { 356, 270 }, 3, "" },
        { "the tab's hot-spot, both lists set", 1577, 3, choose({ { 0, 1 }, { 1, 0 } }), nullptr, { 356, 270 }, 4,
            "3.1" },
        { "sorted by 发音", 1577, 4, none, "btn_ok", {}, 2, "" },
        { "sorted by 笔划", 1577, 4, choose({ { 0, 1 } }), "btn_app", {}, 5, "4.1" },
        { "the positive format only", 1619, 4, choose({ { 1, 1 } }), "btn_ok", {}, 2, "" },
        { "both formats", 1619, 4, choose({ { 1, 1 }, { 2, 4 } }), "btn_ok", {}, 5, "4.1" },
        { "the language bar's box clear", 1639, 3, none, "btn_ok1", {}, 2, "" },
        { "the language bar's box ticked", 1639, 3, tick({ { 134, 259 } }), "btn_ok1", {}, 4, "3.1" },
        { "all four boxes", 1536, 6, tick({ { 104, 184 }, { 104, 205 }, { 104, 227 }, { 104, 281 } }), "btn_ok", {}, 7,
            "6.1" },
        { "the first box only", 1536, 6, tick({ { 104, 184 } }), "btn_ok", {}, 5, "" },
        { "the screen saver's box clear", 1578, 9, none, "btn_ok1", {}, 9, "" },
        { "the screen saver's box ticked", 1578, 9, tick({ { 106, 219 } }), "btn_ok1", {}, 10, "9.1" },
        { "the middle and bottom boxes", 1530, 6, tick({ bottom, middle }), "btn_next", {}, 7, "6.1" },
        { "all three boxes", 1530, 6, tick({ top, middle, bottom }), "btn_next", {}, 6, "" },
        { "the bottom box only", 1530, 6, tick({ bottom }), "btn_next", {}, 6, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + ": " + c.what);
        OpenAt(c.id, c.step);
        c.set();
        if (c.button)
            Press(c.button);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // 班图语 far up the language list; Customize without it goes back to the first screen.
    OpenAt(1619, 2);
    Press("btn_zdy");
    EXPECT_EQ(Step(), 1);
    question->GotoStep(2);
    ChooseFromEnd(ReadControl(), 5);
    Press("btn_zdy");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
    Close();
}

TEST_F(ControlPanelTwoTest, TypedValuesCountAsAWholeAndWhenTheirReaderSaysSo)
{
    struct Case {
        int id;
        int step;
        std::vector<const char*> typed; // into the step's fields in turn; nullptr leaves one as it is
        const char* confirm; // nullptr: read as it is typed
        int reached;
        const char* done;
    };
    // The hour's field is too narrow for more than one digit: what does not fit is not taken.
    const Case cases[] = {
        { 1532, 9, { "1234" }, nullptr, 10, "9.1" },
        { 1532, 9, { "１２３４" }, nullptr, 10, "9.1" },
        { 1532, 9, { " 1234" }, nullptr, 9, "" },
        { 1532, 9, { "123" }, nullptr, 9, "" },
        { 1580, 11, { "125" }, nullptr, 12, "11.1" },
        { 1580, 11, { " 125" }, nullptr, 11, "" },
        { 1580, 11, { "0125" }, nullptr, 11, "" },
        { 1539, 6, { "8", nullptr, "08" }, "btn_ok", 7, "6.1" },
        { 1539, 6, { "8", "08", "08" }, "btn_app", 7, "6.1" },
        { 1539, 6, { " 8", nullptr, "08" }, "btn_ok", 6, "" },
        { 1539, 6, { "008", nullptr, "08" }, "btn_ok", 6, "" },
        { 1539, 6, { "8", "8", "08" }, "btn_ok", 6, "" },
        { 1539, 6, { "8", nullptr, nullptr }, "btn_ok", 6, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " " + (c.typed[0] ? c.typed[0] : ""));
        OpenAt(c.id, c.step);
        for (size_t i = 0; i < c.typed.size(); ++i)
            if (c.typed[i])
                Retype(ReadControl(i), c.typed[i]);
        if (c.confirm)
            Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }

    // The month counts once the year reads 2008, at the change that chooses 八月.
    OpenAt(1539, 3);
    CWnd* month = ReadControl(1);
    Choose(month, 7);
    EXPECT_EQ(Step(), 3);
    Click(252, 182); // the year's spin, down to 2009 and 2008
    Click(252, 182);
    Choose(month, 6);
    EXPECT_EQ(Step(), 3);
    Choose(month, 7);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();
}

TEST_F(ControlPanelTwoTest, SettingsStepsTakeTheirOwnActionAndGoBackAtTheirEdges)
{
    Play({
        // 1530: the close boxes of steps 2 and 9 end at y 83 and 84.
        { 1530, 2, nullptr, 430, 83, 1, "" },
        { 1530, 2, nullptr, 430, 84, 2, "" },
        { 1530, 9, nullptr, 430, 84, 1, "" },
        // 1580: a press outside the file's row goes back a step. The dialog's close box lies outside the row
        // too: the dialog closes and that step shows at once. The row's own pixels beyond the band lead on.
        { 1580, 5, nullptr, 200, 240, 6, "5.1" },
        { 1580, 5, nullptr, 148, 229, 6, "5.1" },
        { 1580, 5, nullptr, 300, 300, 4, "" },
        { 1580, 5, nullptr, 571, 74, 4, "" },
        { 1580, 5, nullptr, 561, 84, 4, "" },
        { 1580, 4, nullptr, 571, 74, 3, "" },
        { 1580, 10, nullptr, 300, 300, 9, "" },
        { 1580, 10, nullptr, 340, 520, 11, "10.1" },
        { 1580, 10, nullptr, 401, 510, 11, "10.1" },
        { 1580, 10, nullptr, 401, 34, 9, "" },
        { 1580, 10, nullptr, 422, 54, 9, "" },
        { 1580, 9, nullptr, 401, 34, 1, "" },
        { 1580, 16, nullptr, 780, 10, 17, "16.1" },
        { 1580, 16, nullptr, 160, 580, 17, "16.2" },
        // 1536: the entry below the chosen one sends back to choose again.
        { 1536, 3, nullptr, 83, 277, 4, "3.1" },
        { 1536, 4, nullptr, 83, 277, 3, "" },
        // 1539: the calendar off the chosen day goes back to it.
        { 1539, 5, nullptr, 214, 236, 6, "5.1" },
        { 1539, 6, nullptr, 227, 240, 6, "" },
        { 1539, 6, nullptr, 228, 240, 5, "" },
        // 1621: the voice's box moves on as it is ticked.
        { 1621, 4, nullptr, 62, 157, 5, "4.1" },
        { 1621, 5, "btn_app", 0, 0, 6, "5.1" },
    });

    const KeyCase keys[] = {
        // Enter counts on step 7 only
        { 1532, 6, 0, VK_RETURN, 6, "" },
        { 1532, 7, 0, VK_RETURN, 8, "7.1" },
        { 1532, 8, 0, VK_RETURN, 8, "" },
    };
    PlayKeys(keys);

    const MenuCase menus[] = {
        // the language bar's 设置(&E) inside its box; 还原语言栏(&R) does nothing
        { 1639, 1, { 628, 573 }, 32836, 2, "1.1" },
        { 1639, 1, { 673, 596 }, 32836, 2, "1.1" },
        { 1639, 1, { 627, 585 }, 32836, 1, "" },
        { 1639, 1, { 650, 597 }, 32836, 1, "" },
        { 1639, 1, { 650, 585 }, 32833, 1, "" },
    };
    PlayMenus(menus);
}

} // namespace
