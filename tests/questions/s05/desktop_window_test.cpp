// What the desktop and window questions do beyond the way on that the bank runner plays: the menus as
// they show them, the texts they take, their ways back, the keys they refuse, the Start menu and menu
// bar closed by a press beside them, the double-click mode and the drags.

#include "tests/questions/s05/desktop_questions.h"
#include "tests/questions/s05/menu_entries.h"

#include <functional>

namespace {

using desktoptest::DesktopQuestionTest;
using menutest::MenuCase;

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
    for (const MenuCase& menu : menus)
        EXPECT_EQ(menutest::Entries(menu.id), menu.entries) << "menu " << menu.id;
}

class DesktopWindowTest : public DesktopQuestionTest {
protected:
    // The menu a right press at (x, y) shows: its entries that are greyed, ticked or the default, in
    // order ("32822 grayed", "32902 default"); the menu is then dismissed.
    std::vector<std::string> MenuMarks(int x, int y)
    {
        std::vector<std::string> marks;
        host.WhenIdle([this, &marks] {
            HMENU menu = OpenPopupMenu();
            if (!menu)
                return;
            std::vector<std::string> entries;
            menutest::Flatten(menu, entries);
            for (const std::string& entry : entries)
                if (entry.find(" grayed") != std::string::npos || entry.find(" checked") != std::string::npos)
                    marks.push_back(entry.substr(0, 5) + entry.substr(entry.rfind(' ')));
            if (UINT command = ::GetMenuDefaultItem(menu, FALSE, 0); command != UINT(-1))
                marks.push_back(std::to_string(command) + " default");
            host.PressKey(VK_ESCAPE);
        });
        RightClick(x, y);
        return marks;
    }

    // The control of the first row of the current step that waits for the action (a shell menu's item).
    CWnd* RowControl(On on)
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.rule.on == on && row.rule.control)
                return row.rule.control;
        return nullptr;
    }
};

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
        const int step = Step();
        EXPECT_EQ(MenuMarks(c.at.x, c.at.y), c.marks) << c.id;
        EXPECT_EQ(Step(), step) << c.id << ": a dismissed menu leaves the step";
        Close();
    }
}

} // namespace
