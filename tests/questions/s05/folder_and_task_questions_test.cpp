// What the questions 1092 to 1131 do beyond playing to their end: typed texts and their case rules, keys
// that count only on their step and with their modifiers, the ways back out of dialogs, what the dialogs
// keep when the learner comes back, how their pop-up menus are prepared, the Start-menu items that close
// the menu without counting, and the scroll bars' thresholds.

#include "platform/wnd/menus/menu_api.h"
#include "questions/kit/menu_bar_rows.h"
#include "shell/tb_xp_smenu.h"
#include "tests/questions/s05/sample_screens.h"
#include "tests/shell/shell_harness.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

using s05test::kWays;
using s05test::SampleScreens;

class FolderTaskQuestionTest : public shelltest::ShellTest {
protected:
    // Opens question id and shows step (the way there is played by the bank test).
    void OpenAt(int id, int step = 1)
    {
        Install(id, SampleScreens(kWays.at(id)));
        ASSERT_TRUE(Open(id));
        if (step > 1)
            question->GotoStep(step);
    }

    // The rows of the step shown.
    std::vector<StepRule> RowsHere() const
    {
        std::vector<StepRule> rows;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step())
                rows.push_back(row);
        return rows;
    }

    // The hot-spot of the step shown that shows the pictures stem.
    CWnd* HotSpotNamed(const char* stem) const
    {
        for (const StepRule& row : RowsHere())
            if (row.button && row.rule.hotSpot.stem && std::strcmp(row.rule.hotSpot.stem, stem) == 0)
                return row.button;
        return nullptr;
    }

    // The control a row of the step shown reads: an edit's text, a scroll bar's position.
    CWnd* ReadControl() const
    {
        for (const StepRule& row : RowsHere())
            for (const Gate& gate : row.rule.when)
                if (gate.control)
                    return gate.control;
        return nullptr;
    }

    void ClickHotSpot(const char* stem)
    {
        CWnd* button = HotSpotNamed(stem);
        ASSERT_TRUE(button) << stem;
        ClickOn(button);
    }

    // Replaces the text of an edit as a learner does: click into it, delete what is there, type.
    void Retype(CWnd* edit, const std::string& text)
    {
        ASSERT_TRUE(edit);
        ClickOn(edit);
        Key(VK_END);
        for (int i = ::GetWindowTextLength(edit->m_hWnd); i > 0; --i)
            Key(VK_BACK);
        Type(text);
    }

    std::string Text(CWnd* edit) const
    {
        CString text;
        edit->GetWindowText(text);
        return std::string(text);
    }
};

// What ends a typed-text step: Enter, a left press at a point, or a click on a hot-spot.
struct Ending {
    enum Kind { Enter, PressAt, Click, None } kind;
    POINT at {};
    const char* stem { nullptr };
};

TEST_F(FolderTaskQuestionTest, TypedTextsCountOnlyAsTheirQuestionFoldsThem)
{
    const Ending enter { Ending::Enter };
    const Ending typed { Ending::None }; // the text is tested at every change
    struct Case {
        int id;
        int step;
        const char* text;
        Ending ending;
        int stepAfter;
        const char* methods;
    } cases[] {
        { 1092, 4, "考试", enter, 5, "4.2" },
        { 1092, 4, "考试", { Ending::PressAt, { 700, 500 } }, 5, "4.1" },
        { 1092, 4, "考试 ", enter, 3, "" }, // a trailing blank
        { 1092, 4, "新建文件夹", { Ending::PressAt, { 700, 500 } }, 3, "" }, // left as proposed
        { 1093, 4, "考试", { Ending::Click, {}, "btn_ok" }, 4, "" },
        { 1093, 4, "我的考试", { Ending::Click, {}, "btn_app" }, 5, "4.1" },
        { 1111, 3, "c:\\windows\\notepad.exe", typed, 4, "3.1" }, // upper-cased before the test
        { 1111, 3, "C:/WINDOWS/NOTEPAD.EXE", typed, 3, "" },
        { 1111, 3, "D:\\WINDOWS\\NOTEPAD.EXE", typed, 3, "" },
        { 1112, 2, "C:\\Program Files\\360\\360Safe.exe", typed, 3, "2.1" },
        { 1111, 5, "NOTEPAD.EXE", { Ending::Click, {}, "btn_finish" }, 5, "" },
        { 1115, 5, "cut ftp", { Ending::Click, {}, "btn_finish" }, 5, "" }, // names are never folded
        { 1115, 5, "CUT FTP", { Ending::Click, {}, "btn_finish" }, 5, "" },
        { 1115, 5, "Cut FTP", { Ending::Click, {}, "btn_finish" }, 6, "5.1" },
        { 1120, 2, "C:\\WINDOWS\\NOTEPAD.EXE", { Ending::Click, {}, "btn_ok" }, 3, "2.1" },
        { 1120, 2, "notepad.exe", { Ending::Click, {}, "btn_ok" }, 2, "" },
        { 1120, 2, "c:\\windows\\notepad.exe ", { Ending::Click, {}, "btn_ok" }, 2, "" },
        { 1120, 2, "", { Ending::Click, {}, "btn_ok" }, 2, "" },
        { 1121, 2, "D:", { Ending::Click, {}, "btn_ok" }, 3, "2.1" },
        { 1121, 2, "d:\\", { Ending::Click, {}, "btn_ok" }, 3, "2.1" },
        { 1121, 2, "d:\\\\", { Ending::Click, {}, "btn_ok" }, 2, "" },
        { 1127, 3, "D:\\", { Ending::Click, {}, "btn_ok" }, 4, "3.1" },
        { 1128, 3, "C:\\WINDOWS\\notepad.exe", { Ending::Click, {}, "btn_ok" }, 4, "3.1" },
        { 1128, 3, "c:/windows/notepad.exe", { Ending::Click, {}, "btn_ok" }, 3, "" },
        { 1129, 3, "c:\\windows\\system32\\cmd.exe", { Ending::Click, {}, "btn_ok" }, 4, "3.1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        OpenAt(c.id, c.step);
        Retype(ReadControl(), c.text);
        switch (c.ending.kind) {
        case Ending::Enter:
            Key(VK_RETURN);
            break;
        case Ending::PressAt:
            Click(c.ending.at.x, c.ending.at.y);
            break;
        case Ending::Click:
            ClickHotSpot(c.ending.stem);
            break;
        case Ending::None:
            break;
        }
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, KeysCountOnlyOnTheirStepWithTheirModifiers)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        int stepAfter;
        const char* methods;
    } cases[] {
        { 1092, 1, 0, VK_RETURN, 1, "" },
        { 1092, 2, 0, VK_RETURN, 3, "2.3" },
        { 1092, 3, 0, VK_RETURN, 3, "" },
        { 1095, 1, 0, VK_F4, 1, "" },
        { 1095, 1, kAlt, VK_F4, 2, "1.3" },
        { 1098, 1, 0, 'Z', 1, "" },
        { 1098, 1, kCtrl, 'Z', 2, "1.3" },
        { 1099, 2, 0, VK_DELETE, 2, "" },
        { 1099, 4, 0, VK_RETURN, 4, "" },
        { 1099, 4, 0, VK_DELETE, 5, "4.4" },
        { 1100, 1, 0, 'I', 1, "" },
        { 1100, 1, kCtrl, 'I', 2, "1.2" },
        { 1104, 2, 0, VK_RETURN, 3, "2.3" },
        { 1111, 1, 0, VK_RETURN, 2, "1.3" },
        { 1111, 2, 0, VK_RETURN, 2, "" },
        { 1124, 1, 0, VK_ESCAPE, 1, "" },
        { 1124, 1, kAlt, VK_F4, 1, "" },
        { 1124, 1, kAlt, VK_ESCAPE, 2, "1.1" },
        { 1124, 2, kAlt, VK_ESCAPE, 2, "" }, // the finishing step
        { 1126, 1, kCtrl, VK_DELETE, 1, "" },
        { 1126, 1, kAlt, VK_DELETE, 1, "" },
        { 1126, 1, kCtrl | kAlt, VK_DELETE, 2, "1.1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " key " + std::to_string(c.key));
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

// Enter opens the icon only while the key state reports it down: the key callback reached with Enter up
// (as a caller other than the keyboard may reach it) does nothing there. 1092 tests no key state.
TEST_F(FolderTaskQuestionTest, EnterOpensTheIconOnlyWhileTheKeyStateReportsItDown)
{
    struct Case {
        int id;
        int step; // the step that opens the icon
        bool keyStateTested;
    } cases[] {
        { 1092, 2, false },
        { 1096, 2, true },
        { 1099, 2, true },
        { 1101, 2, true },
        { 1102, 2, true },
        { 1103, 2, true },
        { 1104, 2, true },
        { 1105, 2, true },
        { 1106, 2, true },
        { 1111, 1, true },
        { 1115, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string opened = std::to_string(c.step) + ".3";
        OpenAt(c.id, c.step);
        CallKeyCallback(VK_RETURN);
        EXPECT_EQ(Step(), c.keyStateTested ? c.step : c.step + 1);
        EXPECT_EQ(MethodsDone(), c.keyStateTested ? "" : opened);
        Close();
        OpenAt(c.id, c.step);
        Key(VK_RETURN);
        EXPECT_EQ(Step(), c.step + 1);
        EXPECT_EQ(MethodsDone(), opened);
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, CancelCloseAndBackLeaveTheDialogWithoutAMethod)
{
    struct Case {
        int id;
        int step;
        Ending ending;
        int stepAfter;
    } cases[] {
        { 1093, 3, { Ending::PressAt, { 395, 73 } }, 2 }, // close box
        { 1093, 4, { Ending::Click, {}, "btn_qx" }, 2 },
        { 1093, 4, { Ending::PressAt, { 200, 296 } }, 3 }, // the share box again
        { 1099, 5, { Ending::Click, {}, "btn_no" }, 4 }, { 1099, 5, { Ending::PressAt, { 582, 225 } }, 4 },
        { 1102, 4, { Ending::Click, {}, "btn_close" }, 3 }, { 1102, 5, { Ending::PressAt, { 651, 166 } }, 3 },
        { 1102, 6, { Ending::PressAt, { 640, 176 } }, 7 }, // the close box of the last dialog step ends it
        { 1104, 4, { Ending::Click, {}, "btn_close" }, 3 }, { 1104, 5, { Ending::PressAt, { 630, 202 } }, 3 },
        { 1104, 6, { Ending::PressAt, { 640, 190 } }, 7 }, { 1106, 5, { Ending::Click, {}, "btn_close" }, 4 },
        { 1106, 7, { Ending::PressAt, { 631, 167 } }, 4 }, { 1106, 8, { Ending::PressAt, { 652, 187 } }, 9 },
        { 1107, 2, { Ending::PressAt, { 640, 177 } }, 1 }, { 1107, 3, { Ending::PressAt, { 640, 177 } }, 4 },
        { 1108, 2, { Ending::Click, {}, "btn_ok" }, 1 },
        { 1108, 3, { Ending::Click, {}, "btn_ok" }, 1 }, // the wait time left at 10
        { 1108, 3, { Ending::Click, {}, "btn_top" }, 2 }, { 1108, 3, { Ending::PressAt, { 425, 83 } }, 1 },
        { 1109, 3, { Ending::Click, {}, "btn_ok" }, 3 }, // the slider left at 7
        { 1110, 3, { Ending::Click, {}, "btn_app" }, 2 }, { 1110, 3, { Ending::Click, {}, "btn_cancel" }, 2 },
        { 1115, 3, { Ending::Click, {}, "btn_qx" }, 2 }, { 1115, 4, { Ending::PressAt, { 463, 34 } }, 2 },
        { 1115, 5, { Ending::Click, {}, "btn_up" }, 4 }, { 1127, 3, { Ending::Click, {}, "btn_qx" }, 2 },
        { 1127, 3, { Ending::PressAt, { 335, 86 } }, 2 }, { 1130, 2, { Ending::Click, {}, "btn_cancel" }, 1 },
        { 1130, 3, { Ending::Click, {}, "btn_top" }, 2 },
        { 1130, 4, { Ending::Click, {}, "btn_ok" }, 4 }, // the third box still clear
        { 1130, 4, { Ending::Click, {}, "btn_cancel" }, 3 }, { 1130, 5, { Ending::Click, {}, "btn_cancel" }, 1 },
        { 1131, 4, { Ending::Click, {}, "btn_ok" }, 4 }, // the box still ticked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        if (c.ending.kind == Ending::Click)
            ClickHotSpot(c.ending.stem);
        else
            Click(c.ending.at.x, c.ending.at.y);
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, ADialogOpenedAgainShowsWhatTheLearnerLeftInIt)
{
    // Customize Desktop: the cleared box ticked, Cancel, the dialog again: the box is still ticked.
    OpenAt(1130, 4);
    const std::vector<StepRule> rows = RowsHere();
    std::vector<CWnd*> boxes;
    for (const Gate& gate : rows.front().rule.when) // OK reads the four boxes
        boxes.push_back(gate.control);
    ASSERT_EQ(boxes.size(), 4u);
    ClickOn(boxes[2]);
    ClickOn(boxes[0]); // cleared now
    ClickHotSpot("btn_ok");
    EXPECT_EQ(Step(), 4);
    ClickHotSpot("btn_cancel");
    ClickHotSpot("btn_zidyi");
    ASSERT_EQ(Step(), 4);
    ClickOn(boxes[0]);
    ClickHotSpot("btn_ok");
    EXPECT_EQ(Step(), 5);
    Close();

    // New Task: Cancel, then the dialog again shows the text typed.
    OpenAt(1127, 3);
    CWnd* command = ReadControl();
    Retype(command, "e:");
    ClickHotSpot("btn_qx");
    ASSERT_EQ(Step(), 2);
    question->GotoStep(3);
    EXPECT_EQ(Text(command), "e:");
    Close();

    // The wizard: the target typed, Cancel, back on the page the path still matches but counts only when
    // it changes again.
    OpenAt(1115, 3);
    CWnd* target = ReadControl();
    Retype(target, "c:\\program files\\cut ftp zh\\cutftp.ex");
    ClickHotSpot("btn_qx");
    question->GotoStep(3);
    EXPECT_EQ(Step(), 3);
    ClickOn(target);
    Key(VK_END);
    Type("e");
    EXPECT_EQ(Step(), 4);
    Close();
}

TEST_F(FolderTaskQuestionTest, ScrollBarsLeadOnAtTheirPosition)
{
    struct Case {
        int id;
        int step;
        const char* clicks; // "a" the lower arrow (a line), "p" below the thumb (a page)
        int stepAfter;
    } cases[] {
        { 1106, 5, "aaaa", 5 }, // position 4
        { 1106, 5, "aaaaa", 6 }, // position 5: past the fourth line
        { 1106, 5, "p", 6 }, { 1114, 8, "aaaaaa", 8 }, { 1114, 8, "aaaaaaa", 9 }, { 1114, 8, "p", 8 }, // a page: 6
        { 1114, 8, "pa", 9 }, { 1114, 8, "aap", 8 }, // 2, then 8: the position 7 passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.clicks);
        OpenAt(c.id, c.step);
        RECT rc = InStep(ReadControl());
        for (const char* click = c.clicks; *click && Step() == c.step; ++click)
            Click((rc.left + rc.right) / 2, *click == 'a' ? rc.bottom - 5 : rc.bottom - 30);
        EXPECT_EQ(Step(), c.stepAfter);
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, OtherCommandsOfAContextMenuDoNothing)
{
    struct Case {
        int id;
        int step;
        POINT at; // the right press
        UINT command;
    } cases[] {
        { 1101, 3, { 300, 120 }, 32928 }, // 自定义...(C): not this question's way
        { 1107, 1, { 300, 100 }, 32941 }, // 锁定工具栏(B)
        { 1108, 1, { 400, 300 }, 32822 }, // 粘贴(&P), greyed
        { 1111, 1, { 40, 510 }, 33164 }, // 格式化(&A)...
        { 1111, 1, { 40, 510 }, 33165 }, // 共享和安全(&H)...
        { 1125, 1, { 400, 580 }, 32782 }, // 层叠窗口(S), greyed
        { 1096, 3, { 400, 300 }, 32815 }, // 大小(&S) beside 类型(&T)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " command " + std::to_string(c.command));
        OpenAt(c.id, c.step);
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, TheWaitTimeCountsAtFiveMinutesSpunOrTyped)
{
    struct Case {
        int downArrows; // on the spin control, from 10
        const char* typed; // over the wait time instead, when not null
        int stepAfter;
    } cases[] {
        { 5, nullptr, 4 }, { 4, nullptr, 1 }, { 0, "5", 4 }, { 0, "5分", 1 }, // no number: the spin reports an error
        { 0, "61", 1 }, // out of its range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : std::to_string(c.downArrows) + " down");
        OpenAt(1108, 3);
        RECT spin = InStep(ReadControl());
        for (int i = 0; i < c.downArrows; ++i)
            Click((spin.left + spin.right) / 2, spin.bottom - 3);
        if (c.typed)
            Retype(CWnd::FromHandle(::WindowFromPoint(At(155, 354))), c.typed);
        ClickHotSpot("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter);
        Close();
    }
}

// Runs look on the next pop-up menu that opens, then dismisses it. Disarm before the action is done
// when no menu opened, so that the look does not act on a later one.
class MenuLook {
public:
    MenuLook(HeadlessHost& host, std::function<void()> look)
    {
        host.WhenIdle([&host, armed = m_armed, look = std::move(look)] {
            if (!*armed || !OpenPopupMenu())
                return;
            look();
            host.PressKey(VK_ESCAPE);
        });
    }
    ~MenuLook() { *m_armed = false; }

private:
    std::shared_ptr<bool> m_armed { std::make_shared<bool>(true) };
};

// The states of the commands of the pop-up menu open now, "command:state" each (c checked, g greyed, d
// default, - none).
std::string StatesOf(std::initializer_list<UINT> commands)
{
    HMENU menu = OpenPopupMenu();
    if (!menu)
        return "no menu";
    std::string states;
    for (UINT command : commands) {
        const UINT state = ::GetMenuState(menu, command, MF_BYCOMMAND);
        states += (states.empty() ? "" : " ") + std::to_string(command) + ":";
        states += state == UINT(-1) ? "?" : (state & MF_CHECKED) ? "c" : (state & MF_GRAYED) ? "g" : "-";
    }
    return states;
}

TEST_F(FolderTaskQuestionTest, PopUpMenusShowTheStatesOfTheirScreens)
{
    struct Case {
        int id;
        int step;
        Ending opener; // a right press at the point, or a click on the hot-spot
        std::initializer_list<UINT> commands;
        const char* states;
    } cases[] {
        { 1097, 1, { Ending::Click, {}, "btn_look" }, { 32918, 32916 }, "32918:c 32916:-" },
        { 1107, 1, { Ending::PressAt, { 300, 100 } }, { 32941, 32928 }, "32941:c 32928:-" },
        { 1108, 1, { Ending::PressAt, { 400, 300 } }, { 32822, 32774, 32788 }, "32822:g 32774:g 32788:-" },
        { 1115, 2, { Ending::PressAt, { 400, 300 } }, { 32822, 32823, 32826 }, "32822:g 32823:- 32826:-" },
        { 1125, 1, { Ending::PressAt, { 400, 580 } }, { 32782, 32783, 32784, 32786 },
            "32782:g 32783:g 32784:g 32786:-" },
        { 1114, 1, { Ending::PressAt, { 400, 300 } }, { 32822, 32774, 33199 }, "32822:g 32774:g 33199:-" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OpenAt(c.id, c.step);
        std::string states = "no menu";
        {
            MenuLook look(host, [&] { states = StatesOf(c.commands); });
            if (c.opener.kind == Ending::Click)
                ClickHotSpot(c.opener.stem);
            else
                RightClick(c.opener.at.x, c.opener.at.y);
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(Step(), c.step); // dismissed: nothing happens
        Close();
    }
}

// Where the first entry of the menu open now lies against the pointer: "above" or "below".
std::string MenuSideOfPointer()
{
    HMENU menu = OpenPopupMenu();
    GUITHREADINFO info;
    ::GetGUIThreadInfo(0, &info);
    RECT item {};
    POINT pointer {};
    ::GetCursorPos(&pointer);
    if (!menu || !::GetMenuItemRect(info.hwndMenuOwner, menu, 0, &item))
        return "no menu";
    return item.top < pointer.y ? "above" : "below";
}

// Some questions track the taskbar's menu upwards, others downwards from the pointer; either way it stays on the
// simulated screen, above the taskbar, however much room the real screen has below it.
TEST_F(FolderTaskQuestionTest, TheTaskbarMenuOpensAboveTheTaskbarHoweverEachQuestionTracksIt)
{
    host.SetScreenSize({ 1024, 1400 });
    for (auto [id, side] : { std::pair { 1125, "above" }, { 1127, "above" }, { 1128, "above" }, { 1129, "above" } }) {
        SCOPED_TRACE(id);
        OpenAt(id, 1);
        std::string seen;
        {
            MenuLook look(host, [&] { seen = MenuSideOfPointer(); });
            RightClick(400, 580);
        }
        EXPECT_EQ(seen, side);
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, TheFixedPointMenusOpenAtTheSamePlaceWhereverTheButtonIsPressed)
{
    for (int id : { 1097, 1127 }) {
        SCOPED_TRACE(id);
        OpenAt(id, id == 1127 ? 2 : 1);
        CWnd* button = HotSpotNamed(id == 1127 ? "btn_file" : "btn_look");
        ASSERT_TRUE(button);
        RECT rc = InStep(button);
        std::vector<RECT> places;
        // Two corners of the box in which the button opens its menu, on the button: a press beside it
        // reaches the step window, not the button.
        const POINT corners[] { { rc.left + 1, rc.top + 2 },
            { std::min(id == 1127 ? 61 : 354, int(rc.right) - 1), rc.bottom - 1 } };
        for (POINT at : corners) {
            MenuLook look(host, [&] {
                GUITHREADINFO info;
                ::GetGUIThreadInfo(0, &info);
                RECT item {};
                ::GetMenuItemRect(info.hwndMenuOwner, OpenPopupMenu(), 0, &item);
                places.push_back(item);
            });
            Click(at.x, at.y);
        }
        ASSERT_EQ(places.size(), 2u);
        EXPECT_EQ(places[0].left, places[1].left);
        EXPECT_EQ(places[0].top, places[1].top);
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, TheTaskManagersFileTitleOpensItsMenuOnlyInsideItsInnerBox)
{
    OpenAt(1127, 2);
    RECT rc = InStep(HotSpotNamed("btn_file"));
    ASSERT_EQ(rc.left, 15);
    ASSERT_EQ(rc.top, 39);
    for (POINT at : { POINT { 15, 45 }, POINT { 30, 39 }, POINT { 30, 40 } }) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        bool opened = false;
        {
            MenuLook look(host, [&] { opened = true; });
            Click(at.x, at.y);
        }
        EXPECT_FALSE(opened);
    }
    ChooseCommand(33001);
    Click(16, 41);
    EXPECT_EQ(Step(), 3);
}

TEST_F(FolderTaskQuestionTest, OtherStartMenuEntriesOnlyCloseTheMenu)
{
    struct Case {
        int id;
        std::vector<int> way; // entries clicked after the Start button
        int stepAfter;
    } cases[] {
        { 1117, { 0 }, 2 }, // the program pinned on the main panel
        { 1117, { 6, 31 }, 2 },
        { 1117, { 1 }, 1 },
        { 1116, { 6, 32 }, 1 },
        { 1118, { 6, 29, 52 }, 1 },
        { 1118, { 6, 29, 51 }, 2 },
        { 1120, { 17 }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OpenAt(c.id);
        CTbXPSMenu* menu = g_pfnGetTbXPSMenu ? g_pfnGetTbXPSMenu() : nullptr;
        ASSERT_TRUE(menu);
        ClickOn(menu->m_pStartButton);
        for (int entry : c.way)
            ClickOn(menu->m_items[entry]);
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.stepAfter == 2 ? "1.1" : "");
        EXPECT_FALSE(Shown(menu->m_panels[0]));
        Close();
    }
}

TEST_F(FolderTaskQuestionTest, TheNotepadBarWorksOnlyOnItsStep)
{
    OpenAt(1095);
    ASSERT_TRUE(g_pfnGetMenu_Notepad);
    CMenu_Notepad* bar = g_pfnGetMenu_Notepad();
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleFile);
    EXPECT_TRUE(Shown(bar->m_pPanelFile));
    Click(400, 300); // a press beside it closes it
    EXPECT_FALSE(Shown(bar->m_pPanelFile));
    question->GotoStep(2);
    EXPECT_EQ(g_pfnGetMenu_Notepad(), nullptr);
}

} // namespace
