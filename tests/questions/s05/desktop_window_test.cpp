// What the desktop and window questions do beyond the way on that the bank runner plays: the menus as
// they show them, the texts they take, their ways back, the keys they refuse, the Start menu and menu
// bar closed by a press beside them, the double-click mode and the drags.

#include "tests/questions/s05/desktop_questions.h"
#include "tests/questions/s05/menu_entries.h"

#include "shell/menu_folder_main.h"

#include <functional>

namespace {

using desktoptest::DesktopQuestionTest;
using menutest::MenuCase;

// No question is opened here: each menu is looked up by its id and laid out as a flat list, in
// which "[" with a title opens a popup, "]" closes it and "-" is a separator. A nested popup sits
// inside its parent, as 发送到 does in 213 and 225. The texts must match to the character: 213 has
// "3.5软盘(A:)" where 225 has "3.5 软盘 (A:)", so tidying the spacing here breaks the match.
TEST(DesktopWindowMenus, EachMenuHoldsItsEntriesAsStored)
{
    const MenuCase menus[] {
        { 175,
            { "[DUMMY", "32940 创建快捷方式(S) disabled", "32930 删除(D) disabled", "32932 重命名(M) disabled",
                "32788 属性(R) disabled", "-", "32792 关闭(C)", "]" } },
        { 183,
            { "[AA", "32902 打开(&O)", "32901 资源管理器(&X)", "32900 搜索计算机(&C)", "-", "32899 映射网络驱动器(&N)",
                "32898 断开网络驱动器(&I)", "-", "32897 创建快捷方式(&S)", "32896 册除(&D)", "32895 重命名(&M)", "-",
                "32894 属性(&R)", "]" } },
        { 193,
            { "[DUMMY", "32794 打开主页(H)", "-", "32875 创建快捷方式(S)", "32879 删除(D)", "32932 重命名(M)", "-",
                "32876 属性(R)", "]" } },
        { 213,
            { "[SUMMY", "33100 打开(&O)", "33101 运行方式(&A)...", "33102 &用记事本打开", "[用CutFTP 上传",
                "33114 连接向导", "-", "]", "33078 附到[开始]菜单(&I)", "-", "[发送到(&N)", "33115 压缩(zipped)文件夹",
                "33116 我的文档", "33117 桌面快捷方式", "33118 邮件接收者", "33119 3.5软盘(A:)", "]", "-",
                "33106 剪切(&T)", "33107 复制(&C)", "-", "33108 创建快捷方式(&S)", "33109 删除(&D)", "33110 重命名(&M)",
                "-", "33111 按名称排列(&B)", "33112 属性(&R)", "]" } },
        { 225,
            { "[SUMMY", "32794 打开(&O)", "33292 运行方式(&A)...", "33293 用记事本打开", "33309 附到[开始]菜单(I)",
                "[用 CuteFTP 上传", "33302 连接向导", "-", "]", "-", "[发送到(&N)", "33303 压缩(zipped)文件夹",
                "33304 我的文档", "33305 桌面快捷方式", "33306 邮件接收者", "33307 3.5 软盘 (A:)", "]", "-",
                "33296 剪切(&T)", "33297 复制(&C)", "-", "33298 创建快捷方式(&S)", "33299 删除(&D)", "33300 重命名(&M)",
                "-", "33301 属性(R)", "]" } },
        { 226,
            { "[SUMMY", "32997 还原(&R)", "33083 移动(&M)", "33503 大小(&S)", "33421 最小化(&N)", "33316 最大化(&X)",
                "32792 关闭(&C)      ALT+F4", "]" } },
        { 243,
            { "[DUMMY", "32794 打开(&O)", "-", "33501 从[开始]菜单脱离(&I)", "-", "32808 复制(&C)", "-",
                "32900 从列表中删除(&F)", "32932 重命名(&M)", "-", "32788 属性(&R)", "]" } },
    };
    // EXPECT rather than ASSERT, so that one menu that differs doesn't hide the result of those
    // after it.
    for (const MenuCase& menu : menus)
        EXPECT_EQ(menutest::Entries(menu.id), menu.entries) << "menu " << menu.id;
}

// MenuItemRule and ClickMenuItem read the rules of the open question at its current step, so
// Start() has to succeed before they are called, and their answer changes as soon as the step
// does.
class DesktopWindowTest : public DesktopQuestionTest {
protected:
    // The menu a right press at (x, y) shows: its entries that are greyed, ticked or the default, in
    // order ("32822 grayed", "32902 default"); the menu is then dismissed.
    std::vector<std::string> MenuMarks(int x, int y)
    {
        std::vector<std::string> marks;
        // The reading has to be queued before the right click: the list is returned straight after
        // RightClick, so the callback must run while that call still has the menu open. This is
        // also why it may hold marks by reference.
        host.WhenIdle([this, &marks] {
            HMENU menu = OpenPopupMenu();
            // Without a menu the list stays empty, so a case that expects marks fails on the
            // comparison and no Escape reaches the question.
            if (!menu)
                return;
            std::vector<std::string> entries;
            menutest::Flatten(menu, entries);
            // The command is cut out as the first five characters and the state as everything from
            // the last blank, so "32940 创建快捷方式(S) grayed" becomes "32940 grayed". This relies on
            // five-digit commands and on the state being the last word of the entry.
            for (const std::string& entry : entries)
                if (entry.find(" grayed") != std::string::npos || entry.find(" checked") != std::string::npos)
                    marks.push_back(entry.substr(0, 5) + entry.substr(entry.rfind(' ')));
            // FALSE asks for the command rather than the position, and UINT(-1) is the answer when
            // there is no default. With no flags a disabled default isn't reported. The default
            // comes after the greyed and ticked entries in the list, wherever it stands in the
            // menu.
            if (UINT command = ::GetMenuDefaultItem(menu, FALSE, 0); command != UINT(-1))
                marks.push_back(std::to_string(command) + " default");
            // Escape closes the menu without choosing a command, which lets RightClick return and
            // leaves the step for the caller to check.
            host.PressKey(VK_ESCAPE);
        });
        RightClick(x, y);
        return marks;
    }

    // The shell menu item (a row's control) of the current step that waits for the action on: nullptr
    // when there is none.
    const Rule* MenuItemRule(On on)
    {
        // The first row that fits wins. Rows without a control are passed over, so a hot-spot that
        // waits for the same action isn't mistaken for a menu item. The result points into the
        // question's own record: use it before Close().
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.rule.on == on && row.rule.control)
                return &row.rule;
        return nullptr;
    }
    POINT Middle(const CWnd* wnd)
    {
        // GetWindowRect answers in screen coordinates, while the presses are given in those of the
        // frame, hence the conversion. The halves are whole numbers: a window from 20 to 81 across
        // gives 50.
        RECT rc {};
        wnd->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        return { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }
    // Brings the step's menu item into sight as a learner does (a click on the Start button or the bar's
    // title, a rest on the entries that open its panels) and acts on it: a click, or a right click.
    void ClickMenuItem(On on)
    {
        const Rule* rule = MenuItemRule(on);
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run and fail in their turn.
        ASSERT_TRUE(rule);
        // The entries in through run from the outside in: the first is pressed to open the menu,
        // and those after it are rested on. Each middle is measured in its own round, after the
        // earlier panels have been opened.
        for (size_t i = 0; i < rule->through.size(); ++i) {
            POINT at = Middle(rule->through[i]);
            if (i == 0) {
                Click(at.x, at.y);
            } else {
                MoveTo(at.x, at.y);
                // The short wait gives the hover time to open the next panel before the pointer
                // goes on to it.
                Wait(10);
            }
        }
        POINT item = Middle(rule->control);
        // Any action other than On::Click is played as a right click; the tests here pass
        // On::HotSpotRightButton for that.
        if (on == On::Click)
            Click(item.x, item.y);
        else
            RightClick(item.x, item.y);
    }
};

// Each case brings the question to its step with reach, then compares the marks of the menu shown
// at one point. The same question can show different menus: 1048 greys two entries on the bare
// desktop, but has the default 32902 once the press at (30, 180) has been made.
TEST_F(DesktopWindowTest, ContextMenusShowTheirItemsGreyedTickedOrDefaultAsTheStepWants)
{
    struct Case {
        int id;
        std::function<void()> reach;
        POINT at;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        { 1048, [] {}, { 400, 300 }, { "32822 grayed", "32774 grayed" } },
        { 1048, [this] { Click(30, 180); }, { 36, 180 }, { "32902 default" } },
        { 1054, [] {}, { 40, 440 }, { "32794 default" } },
        { 1058, [] {}, { 400, 585 },
            { "32780 checked", "32782 grayed", "32783 grayed", "32784 grayed", "32787 checked" } },
        { 1060, [] {}, { 400, 585 }, { "32777 checked", "32780 checked", "32787 checked" } },
        { 1060,
            [this] {
                // The answer is set before the right click that shows the menu. Choosing 32777,
                // ticked in the case above, takes its tick away, so the next menu shows 32780 and
                // 32787 ticked and no longer 32777.
                ChooseCommand(32777);
                RightClick(400, 585);
            },
            { 400, 585 }, { "32780 checked", "32787 checked" } },
        { 1074, [this] { Click(30, 100); }, { 30, 100 }, { "32794 default" } },
        { 1076, [] {}, { 300, 30 }, { "32833 grayed" } },
        { 1082, [] {}, { 115, 20 }, { "32940 grayed", "32930 grayed", "32932 grayed", "32788 grayed" } },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.reach();
        // Taken after reach, which may itself have led on, so that the comparison below covers the
        // menu alone.
        const int step = Step();
        EXPECT_EQ(MenuMarks(c.at.x, c.at.y), c.marks) << c.id;
        EXPECT_EQ(Step(), step) << c.id << ": a dismissed menu leaves the step";
        Close();
    }
}

// A text has to be right as a whole: 1068 takes the four marks in plain or in full-width form but
// not a mixture, and 1069 takes "qazwsx" or "QAZWSX" but not "Qazwsx". The refused texts leave the
// step where reach put it.
TEST_F(DesktopWindowTest, TypedTextsMoveOnOnlyWhenWholeAndOfTheRightCase)
{
    struct Case {
        int id;
        std::function<void()> reach;
        const char* typed;
        bool onward;
    };
    auto notepad = [this] { ClickMenuItem(On::Click); };
    auto step1068 = [this, notepad] {
        Click(90, 550);
        notepad();
    };
    // Selects the icon, opens its name for editing with F2 and empties the box from the end. The
    // 17 Backspaces have to cover the whole old name, or its rest would stand before the typed
    // text; more than needed do no harm in an empty box.
    auto step1052 = [this] {
        Click(30, 350);
        Key(VK_F2);
        Click(40, 373);
        KeyWith(VK_CONTROL, VK_END);
        for (int i = 0; i < 17; ++i)
            Key(VK_BACK);
    };
    const Case cases[] = {
        { 1068, step1068, ",.;:", true },
        { 1068, step1068, "，。；：", true },
        { 1068, step1068, "，.;:", false }, // the marks mixed
        { 1068, step1068, ".,;:", false }, // another order
        { 1068, step1068, " ,.;:", false }, // a blank besides
        { 1069, notepad, "qazwsx", true },
        { 1069, notepad, "QAZWSX", true },
        { 1069, notepad, "Qazwsx", false },
        { 1070,
            [this, notepad] {
                notepad();
                Click(120, 555);
            },
            "01234", false },
        { 1052, step1052, "网络助手 ", false },
        { 1052, step1052, "网络助", false },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.reach();
        // Reaching the text box takes steps of its own, so the expected step is counted from here:
        // one more for a text that is taken, the same for one that is refused.
        const int step = Step();
        Type(c.typed);
        if (c.id == 1052)
            Click(400, 300); // a press beside the box tests the name
        // Questions 1068 to 1070 are judged on the typing alone, with no key or press to confirm;
        // 1052 had its press just above.
        EXPECT_EQ(Step(), c.onward ? step + 1 : step) << c.id << " " << c.typed;
        Close();
    }
    // Deleting the fifth character again makes the text right, and the step moves on.
    ASSERT_TRUE(Start(1070));
    notepad();
    Click(120, 555);
    Type("01234");
    // Home puts the caret before the 0 and Delete removes it, so "01234" becomes "1234". That
    // moves step 3 on to 4 without any confirmation and records 3.1.
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "1.1 2.1 3.1");
}

// MethodsDone() lists what the learner did as step.method pairs. Both rounds share 1.1 for the
// selection and 2.2 for F2, and part at step 3: the press beside the box is 3.1 and Enter is 3.2.
TEST_F(DesktopWindowTest, TheRenamedIconTakesThePressBesideItAsOneWayAndEnterAsTheOther)
{
    for (bool enter : { false, true }) {
        ASSERT_TRUE(Start(1052));
        Click(30, 350);
        Key(VK_F2);
        Click(40, 373);
        KeyWith(VK_CONTROL, VK_END);
        // The same emptying of the old name as in the test of typed texts, so that the box holds
        // exactly the new name when it is confirmed.
        for (int i = 0; i < 17; ++i)
            Key(VK_BACK);
        Type("网络助手");
        if (enter)
            Key(VK_RETURN);
        else
            Click(400, 300);
        EXPECT_EQ(Step(), 4);
        EXPECT_EQ(MethodsDone(), enter ? "1.1 2.2 3.2" : "1.1 2.2 3.1");
        Close();
    }
}

// Each case plays a whole path from step 1, then checks both the step and the methods recorded on
// the way. Going back doesn't erase the record: in the first case the press gives 1.1 and Delete
// 2.2, and after No the question is at step 1 with both still listed. The answer that sends back
// adds no entry itself.
TEST_F(DesktopWindowTest, CancelNoCloseBoxesAndWrongChoicesLeadBackWithoutAMethod)
{
    struct Case {
        int id;
        std::function<void()> act;
        int step;
        const char* done;
    };
    // Choosing the command from the menu is way 1.2 and leads straight to step 4, passing over 2
    // and 3; the two clicks then give 4.1 and 5.1, so the cases that use this start their own acts
    // at step 6.
    auto toDesktopItems1048 = [this] {
        ChooseCommand(32788);
        RightClick(400, 300);
        Click(210, 105); // Desktop
        Click(175, 425); // Customize Desktop
    };
    // The same route in 1049, whose dialogs lie elsewhere on the screen, hence the other
    // coordinates. Here no step is passed over: 1.1, 2.1 and 3.1 lead to step 4.
    auto toDesktopItems1049 = [this] {
        ChooseCommand(32788);
        RightClick(400, 300);
        Click(90, 70);
        Click(55, 390);
    };
    const Case cases[] = {
        { 1048,
            [this] {
                Click(30, 180);
                Key(VK_DELETE);
                Click(410, 350);
            },
            1, "1.1 2.2" }, // No
        { 1048,
            [this, toDesktopItems1048] {
                // The press at (205, 205) changes box B, so the boxes aren't in the state that OK
                // takes: no 6.1 is recorded and the question returns to step 1.
                toDesktopItems1048();
                Click(205, 205);
                Click(390, 545);
            },
            1, "1.2 4.1 5.1" }, // B cleared as well: OK sends back
        { 1048,
            [this, toDesktopItems1048] {
                toDesktopItems1048();
                Click(369, 209);
                Click(205, 461);
                Click(390, 545);
            },
            7, "1.2 4.1 5.1 6.1" }, // A and E cleared: E is not looked at
        { 1048,
            [this, toDesktopItems1048] {
                // OK at step 6 gives 6.1 and leads to 7. Apply then leads to 8, with no 7.x in the
                // list.
                toDesktopItems1048();
                Click(369, 209);
                Click(390, 545);
                Click(470, 490);
            },
            8, "1.2 4.1 5.1 6.1" }, // Apply ends without a method
        { 1048,
            [this, toDesktopItems1048] {
                toDesktopItems1048();
                Click(530, 70);
            },
            1, "1.2 4.1 5.1" }, // close box
        { 1049,
            [this, toDesktopItems1049] {
                toDesktopItems1049();
                Click(270, 525);
            },
            4, "1.1 2.1 3.1" }, // OK, boxes unchanged
        { 1049,
            [this, toDesktopItems1049] {
                toDesktopItems1049();
                Click(410, 110);
            },
            3, "1.1 2.1 3.1" }, // Desktop Items' close box
        { 1054,
            [this] {
                // Four acts give 1.1 to 4.1 and bring the question to step 5, where Apply leads to
                // 6 without adding a pair.
                ChooseCommand(33301);
                RightClick(40, 440);
                Click(190, 430); // Change Icon
                Click(140, 355); // the icon
                Click(240, 508); // OK
                Click(335, 540); // Apply
            },
            6, "1.1 2.1 3.1 4.1" },
        { 1054,
            [this] {
                ChooseCommand(33301);
                RightClick(40, 440);
                Click(375, 105);
            },
            1, "1.1" }, // close box
        { 1088,
            [this] {
                // The double-click, the selection and Delete give 1.1, 2.1 and 3.3 and open the
                // question at step 4. No leads back one step, to 3, rather than to the start.
                DoubleClick(390, 360);
                Click(520, 300);
                Key(VK_DELETE);
                Click(525, 310); // No
            },
            3, "1.1 2.1 3.3" },
        { 1088,
            [this] {
                DoubleClick(390, 360);
                Click(520, 300);
                Key(VK_DELETE);
                Click(590, 210);
            },
            3, "1.1 2.1 3.3" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.act();
        EXPECT_EQ(Step(), c.step) << c.id << " " << c.done;
        EXPECT_EQ(MethodsDone(), c.done) << c.id;
        Close();
    }
}

// With the boxes unchanged, OK in 1049 stays at step 4, as the test above shows. Reaching step 5
// on the second OK, with no box touched in between, therefore proves that A was still clear after
// the way back.
TEST_F(DesktopWindowTest, BoxesKeepTheirStateWhenTheQuestionComesBackToTheirStep)
{
    ASSERT_TRUE(Start(1049));
    ChooseCommand(32788);
    RightClick(400, 300);
    Click(90, 70);
    Click(55, 390);
    Click(88, 191); // A cleared
    Click(270, 525); // OK
    // ASSERT, since the next presses are aimed at the screen of this step and would mean nothing
    // on another.
    ASSERT_EQ(Step(), 5);
    Click(55, 388); // Customize Desktop: back to the Desktop Items
    ASSERT_EQ(Step(), 4);
    Click(270, 525); // OK again: A is still clear
    EXPECT_EQ(Step(), 5);
}

// A key counts when its step waits for it and its modifier fits. Alt+F4 (VK_MENU is Alt) leads
// 1076, 1080 and 1081 on, while F4 alone, Ctrl+F4 and Alt+F5 leave them at step 1. Enter at step 2
// of 1073 leads on, but pressed before the selection it is lost and isn't made up for later.
TEST_F(DesktopWindowTest, KeysCountOnlyOnTheirStepAndWithTheirModifiers)
{
    struct Case {
        int id;
        std::function<void()> act;
        int step;
    };
    const Case cases[] = {
        { 1048, [this] { Key(VK_DELETE); }, 1 }, // Delete before the icon is selected
        { 1052, [this] { Key(VK_F2); }, 1 },
        { 1052,
            [this] {
                Click(30, 350);
                Key(VK_RETURN);
            },
            2 },
        { 1057, [this] { Key(VK_RETURN); }, 1 },
        { 1073,
            [this] {
                Key(VK_RETURN);
                Click(30, 100);
            },
            2 }, // Enter before the icon is selected counts nothing; the press selects
        { 1073,
            [this] {
                Click(30, 100);
                Key(VK_RETURN);
            },
            3 },
        { 1076,
            [this] {
                MoveTo(400, 300);
                Key(VK_F4);
            },
            1 },
        { 1076,
            [this] {
                MoveTo(400, 300);
                KeyWith(VK_MENU, VK_F4);
            },
            2 },
        { 1080,
            [this] {
                Click(400, 300);
                KeyWith(VK_CONTROL, VK_F4);
            },
            1 },
        { 1080,
            [this] {
                Click(400, 300);
                KeyWith(VK_MENU, VK_F4);
            },
            2 },
        { 1081,
            [this] {
                MoveTo(400, 300);
                Key(VK_F4);
            },
            1 },
        { 1081,
            [this] {
                MoveTo(400, 300);
                KeyWith(VK_MENU, VK_F5);
            },
            1 },
        { 1081,
            [this] {
                MoveTo(400, 300);
                KeyWith(VK_MENU, VK_F4);
            },
            2 },
        { 1088,
            [this] {
                // The double-click leads to step 2, where something still has to be selected, so
                // Delete is refused there.
                DoubleClick(390, 360);
                Key(VK_DELETE);
            },
            2 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.act();
        EXPECT_EQ(Step(), c.step) << c.id;
        Close();
    }
}

// Each case opens the Start menu twice over: first to close it with a press beside it, which must
// change neither step nor record, then to take the item, which must close the menu and lead on by
// one step.
TEST_F(DesktopWindowTest, AStartMenuClosesOnAPressBesideItAndBeforeItsItemLeadsOn)
{
    struct Case {
        int id;
        std::function<void()> reach;
        On on; // how the item is taken
        UINT command; // the command of the item's menu, for a right click
    };
    const Case cases[] = {
        { 1062, [] {}, On::HotSpotRightButton, 32900 },
        { 1063, [] {}, On::HotSpotRightButton, 33078 },
        { 1064, [] {}, On::HotSpotRightButton, 33501 },
        { 1068, [this] { Click(90, 550); }, On::Click, 0 },
        { 1069, [] {}, On::Click, 0 },
        { 1070, [] {}, On::Click, 0 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.reach();
        const int step = Step();
        const std::string done = MethodsDone();
        const Rule* rule = MenuItemRule(c.on);
        ASSERT_TRUE(rule) << c.id;
        CWnd* item = rule->control;
        // An item in a deeper panel isn't on show after the press on the Start button alone, so
        // the first check looks at the entry of the main panel that leads to it. With nothing but
        // the button in through, the item is on that panel itself.
        CWnd* mainEntry = rule->through.size() > 1 ? rule->through[1] : item; // on the menu's main panel
        // A press beside the open menu closes it and does nothing else.
        POINT start = Middle(rule->through[0]);
        Click(start.x, start.y);
        ASSERT_TRUE(::IsWindowVisible(mainEntry->m_hWnd)) << c.id;
        Click(600, 200);
        EXPECT_FALSE(::IsWindowVisible(mainEntry->m_hWnd)) << c.id;
        EXPECT_EQ(Step(), step) << c.id;
        EXPECT_EQ(MethodsDone(), done) << c.id;
        if (c.on == On::HotSpotRightButton) { // the item's menu dismissed: the menu stays, the step too
            // The answer to the item's menu is set before the click that opens it, and
            // DropMenuAnswers follows before ChooseCommand sets another, so the dismissal and the
            // choice stay apart.
            DismissMenu();
            ClickMenuItem(c.on);
            DropMenuAnswers();
            EXPECT_TRUE(::IsWindowVisible(item->m_hWnd)) << c.id;
            EXPECT_EQ(Step(), step) << c.id;
            ChooseCommand(c.command); // the Start menu is still open: the item again
            // The item is pressed directly rather than through ClickMenuItem, which would press
            // the Start button again while its menu is open.
            POINT at = Middle(item);
            RightClick(at.x, at.y);
        } else {
            // The press beside the menu has closed it, so the way to the item starts again from
            // the Start button.
            ClickMenuItem(c.on);
        }
        EXPECT_FALSE(::IsWindowVisible(item->m_hWnd)) << c.id << ": the menu closes as the item leads on";
        EXPECT_EQ(Step(), step + 1) << c.id;
        Close();
    }
}

// Two things are checked apart, since they can differ: whether the drop-down is visible and
// whether the bar is still in menu mode. In 1076 a left press ends both, a right press hides the
// drop-down but keeps menu mode, and in 1080 neither press changes either.
TEST_F(DesktopWindowTest, AMenuBarClosesOnAPressBesideItUnlessTheWindowOnlyTakesTheKeysThere)
{
    struct Case {
        int id;
        std::function<void()> reach;
        std::function<void()> press;
        bool dropDownShows;
        bool menuMode;
    };
    const auto left = [this] { Click(400, 300); };
    const auto right = [this] { RightClick(400, 300); };
    const auto dbl = [this] { DoubleClick(400, 300); };
    const auto none = [] {};
    const Case cases[] = {
        { 1071, none, left, false, false },
        { 1078, none, left, false, false },
        { 1079, none, left, false, false },
        { 1090, [this] { Click(190, 370); }, left, false, false },
        { 1088,
            [this] {
                DoubleClick(390, 360);
                Click(520, 300);
            },
            left, false, false },
        { 1076, none, left, false, false },
        { 1076, none, right, false, true }, // hides the drop-down, keeps menu mode
        { 1076, none, dbl, false, false }, // the double-click's first press already left menu mode
        { 1080, none, left, true, true },
        { 1080, none, right, true, true },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.reach();
        const int step = Step();
        const Rule* rule = MenuItemRule(On::Click);
        ASSERT_TRUE(rule) << c.id;
        POINT title = Middle(rule->through[0]);
        Click(title.x, title.y);
        ASSERT_TRUE(::IsWindowVisible(rule->control->m_hWnd)) << c.id;
        c.press();
        // The calls give a BOOL, where any value but zero means yes; comparing with FALSE turns it
        // into a bool that can be matched with the expected one.
        EXPECT_EQ(::IsWindowVisible(rule->control->m_hWnd) != FALSE, c.dropDownShows) << c.id;
        EXPECT_EQ(g_pfnGetMenu_FolderMain()->m_bOpen != FALSE, c.menuMode) << c.id;
        EXPECT_EQ(Step(), step) << c.id;
        Close();
    }
}

// The single click is checked on both sides of the double-click time: 400 after the press the step
// is still 4, and at 600 it is 5. The test thus needs that time to lie between the two, as the
// Windows default of 500 milliseconds does.
TEST_F(DesktopWindowTest, InDoubleClickModeOneClickWaitsForTheDoubleClickTimeAndADoubleClickGoesStraightOn)
{
    // An ASSERT in here leaves the lambda alone, so the lines after toTopic() still run when it
    // fails. The menu item, the Index tab and the typed text bring the question to step 4.
    auto toTopic = [this] {
        ASSERT_TRUE(Start(1071));
        ClickMenuItem(On::Click);
        Click(220, 62); // Index
        Type("打印机");
        ASSERT_EQ(Step(), 4);
    };
    toTopic();
    host.Click(At(100, 293));
    Wait(400);
    EXPECT_EQ(Step(), 4) << "still waiting for a second click";
    Wait(200);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "1.1 2.1 3.1 4.1");
    Close();
    toTopic();
    // The double-click counts as one way, 4.2, and passes over step 5; had its first press been
    // taken as a single click, 4.1 would be listed.
    DoubleClick(100, 293);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "1.1 2.1 3.1 4.2");
}

// Most borders are tested from both sides, a pixel apart: 1059 refuses a drop at x = 755 and takes
// one at 756, and 1053 takes 66 but refuses 67. The step is counted from after reach, so a drag
// that also selects the icon scores 2, or 1 when the drop misses.
TEST_F(DesktopWindowTest, ADragStartsOnlyInItsSourceAndLeadsOnOnlyWhenDroppedInItsTarget)
{
    struct Case {
        int id;
        std::function<void()> reach;
        POINT from;
        POINT to;
        int onward; // steps the drag leads on
    };
    const auto none = [] {};
    const auto select1053 = [this] { Click(40, 20); };
    const auto select1056 = [this] { Click(30, 260); };
    const Case cases[] = {
        { 1059, none, { 400, 585 }, { 755, 300 }, 0 },
        { 1059, none, { 400, 585 }, { 756, 300 }, 1 },
        { 1059, none, { 199, 585 }, { 770, 300 }, 0 }, // beside the part of the taskbar that drags
        { 1084, none, { 113, 30 }, { 500, 530 }, 0 },
        { 1084, none, { 114, 30 }, { 334, 530 }, 0 },
        { 1084, none, { 114, 30 }, { 335, 530 }, 1 },
        { 1087, none, { 400, 65 }, { 706, 200 }, 0 },
        { 1087, none, { 400, 65 }, { 707, 456 }, 1 },
        { 1053, select1053, { 40, 20 }, { 67, 310 }, 0 },
        { 1053, select1053, { 40, 20 }, { 66, 310 }, 1 },
        { 1056, select1056, { 30, 260 }, { 679, 458 }, 0 },
        { 1056, select1056, { 30, 260 }, { 679, 459 }, 1 },
        // Unselected, the press on the icon selects it and the same press drags it on.
        { 1053, none, { 40, 20 }, { 66, 310 }, 2 },
        { 1056, none, { 30, 260 }, { 679, 459 }, 2 },
        { 1056, none, { 30, 260 }, { 679, 458 }, 1 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.id));
        c.reach();
        const int step = Step();
        DragFromTo(c.from, c.to);
        EXPECT_EQ(Step(), step + c.onward) << c.id << " to " << c.to.x << "," << c.to.y;
        // A window that kept the mouse after the release would go on receiving the presses meant
        // for others.
        EXPECT_EQ(::GetCapture(), nullptr) << c.id << ": the release ends the drag";
        Close();
    }
    // After a drop beside the target a new drag from the source starts at once.
    ASSERT_TRUE(Start(1084));
    // The first drop misses the area by one pixel, as x = 335 is the first that counts at this
    // height. The second drag then gives the one 1.1 in the record.
    DragFromTo({ 300, 30 }, { 334, 530 });
    DragFromTo({ 300, 30 }, { 400, 530 });
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(DesktopWindowTest, OutsideADragTheCursorIsACrossOverTheTitleBarAndTheDropArea)
{
    ASSERT_TRUE(Start(1084));
    // The system's own cursors are shared, so loading one again gives the same handle, and the
    // handles can be compared directly.
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    struct Move {
        POINT at;
        HCURSOR cursor;
    };
    // The moves return to (400, 300) between the two areas, which shows that the cross gives way
    // to the arrow again. No button is pressed in any of them.
    const Move moves[] = { { { 400, 300 }, arrow }, { { 114, 19 }, cross }, { { 670, 44 }, cross },
        { { 400, 300 }, arrow }, { { 335, 505 }, cross }, { { 798, 530 }, arrow } };
    for (const Move& m : moves) {
        MoveTo(m.at.x, m.at.y);
        EXPECT_EQ(::GetCursor(), m.cursor) << m.at.x << "," << m.at.y;
    }
}

} // namespace
