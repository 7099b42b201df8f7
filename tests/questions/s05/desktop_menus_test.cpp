// The pop-up menus of the desktop questions, entry by entry as the questions show them (sub-menu 0 of
// each resource): "command text" per entry, "-" a separator, "*" a stored tick, "text[...]" a submenu.
// Then the changes some questions make to an entry before the menu shows, and the boxes that open them.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

// Walks one menu by position and calls itself for each submenu, so nesting of any depth comes out
// as brackets within brackets. A null or invalid handle has an item count of -1, so the loop never
// runs and the result is "": a resource without a sub-menu 0 then fails the comparison instead of
// crashing.
std::string Entries(HMENU menu)
{
    std::string text;
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
        if (pos)
            text += "|";
        // Read by position because command ids need not be unique: menu 187 uses 32891 and 32892
        // twice each, and a look by command would find the same entry both times.
        const UINT state = ::GetMenuState(menu, UINT(pos), MF_BYPOSITION);
        CString caption;
        ::GetMenuString(menu, UINT(pos), caption, MF_BYPOSITION);
        // This must come before the separator test. The 排列图标 submenu of menu 149 has 8 entries,
        // and 8 in the high byte is 0x0800, the very value of MF_SEPARATOR, so it would otherwise
        // be written as "-".
        if (HMENU sub = ::GetSubMenu(menu, pos)) // a submenu's state holds its count in the high byte
            text += std::string(caption) + "[" + Entries(sub) + "]";
        else if (state & MF_SEPARATOR)
            text += "-";
        else
            text += std::to_string(::GetMenuItemID(menu, pos)) + " " + std::string(caption);
        // The tick flag sits in the low byte, clear of a submenu's count, so this one test serves
        // entries of every kind.
        if (state & MF_CHECKED)
            text += "*";
    }
    return text;
}

// Compares the stored resources only, with no question open. A changed id, caption, order,
// separator or tick in a menu makes its row fail.
TEST(DesktopMenus, EachMenuHoldsTheEntriesItsQuestionsShow)
{
    struct Case {
        UINT id;
        const char* entries;
    };
    const Case cases[] = {
        { 137,
            "工具栏[32776 地址(A)|32777 链接(L)|32778 桌面(D)|32779 快速启动(Q)|32780 语言栏(Q)*|-|32781 "
            "新建工具栏(N)...]|-|32782 层叠窗口(S)|32783 横向平铺窗口(H)|32784 纵向平铺窗口(E)|32785 显示桌面(S)|-|"
            "32786 任务管理器(K)|-|32787 锁定任务栏(L)*|32788 属性(R)" },
        { 140, "32782 层叠(S)|32789 横向平铺(H)|32790 纵向平铺(T)|32791 最小化组(&M)|-|32792 关闭组(C)" },
        { 145,
            "32794 打开(&O)|32796 资源管理器(&X)|32795 搜索(&E)|32788 属性|-|32797 打开所有用户(&P)|58112 "
            "浏览所有用户(&X)" },
        { 148,
            "32794 打开(&O)|32801 运行方式(&A)|32802 附件到[开始]菜单(&I)|-|发送到(&N)[32803 我的文档|32804 "
            "桌面快捷方式|32805 邮件接收者|32806 3.5寸软盘(A:)]|-|32807 剪切(&T)|32808 复制(&C)|32809 重命名(&M)|-|"
            "32788 属性(&R)" },
        { 149,
            "查看(&V)[32810 缩略图(&H)|32811 平铺(&S)|32812 图标(&N)|59410 列表(&L)|32813 详细信息(&D)]|排列图标(&I)["
            "32814 名称(&N)|32815 大小(&S)|32816 类型(&T)|32817 修改时间(&M)|-|32818 按组排列(&G)|32819 "
            "自动排列(&A)|32820 对齐到网格(&L)]|32821 刷新(&E)|-|32822 粘贴(&P)|32823 粘贴快捷方式(&S)|32824 "
            "撤销复制(&U)|-|新建(&N)[32825 文件夹(&F)|32826 快捷方式(&S)|-|32827 公文包|33931 Bitmap 图像|32828 "
            "Microsoft Word 文档|32829 Microsoft PowerPoint 演示文稿|32830 文本文档|33929 WinRAR ZIP 压缩文件|32831 "
            "Microsoft Excel 工作表]|-|32788 属性(&R)" },
        { 152, "32833 还原语言栏(&R)|32834 任务栏中的其它图标(&A)|32835 调整语言选项带位置(&A)|32836 设置(&E)" },
        { 153,
            "32837 中文(中国)|32838 微软拼音输入法2003|32839 中文(简体) - 全拼|32841 中文简体-郑码|32840 "
            "智能ABC输入法5.0版" },
        { 154,
            "排列图标(&I)[32814 名称(&N)|32815 大小(&S)|32816 类型(&T)|32817 修改时间(&M)|-|32818 按组排列(&G)|32819 "
            "自动排列(&A)|32820 对齐到网格(&L)|-|32842 显示桌面图标(&D)|32843 在桌面上锁定Web项目(&I)|32844 "
            "运行桌面清理向导(&R)]|32821 刷新(&E)|-|32822 粘贴(&P)|32774 粘贴快捷方式(&S)|-|新建(&N)[32825 "
            "文件夹(&F)|32826 快捷方式(&S)|-|32827 公文包|32828 Microsoft Word 文档|32829 Microsoft PowerPoint "
            "演示文稿|32830 文本文档|32831 Microsoft Excel 工作表]|-|32788 属性(&R)" },
        { 155, "32846 这是什么(&W)?" },
        { 187,
            "32794 打开(O)|32795 资源管理器(X)|32884 设备(Q)|32885 搜索(E)...|32892 管理(G)|32887 服务(V)|32888 "
            "控制(C)|-|34037 映射网络驱动器(A)...|32891 断开网络驱动器(I)...|-|32891 创建快捷菜单(S)|32892 "
            "删除(D)|32893 "
            "重命名(M)|-|32894 属性(R)" },
        { 219,
            "32794 打开(&O)|33160 Dos 在这里|33161 搜索(&E)...|用 Cutftp 上传[33169 连接向导|-]|-|33165 "
            "共享和安全(&H)...|-|33164 格式化(&A)...|-|32808 复制(&C)|-|33166 创建快捷方式(&S)|33167 "
            "重命名(&M)|-|32788 "
            "属性(&R)" },
        { 240,
            "32794 打开(&O)|33496 资源管理器(&X)|33497 搜索(&E)...|-|33499 共享和安全(&H)|-|33500 "
            "格式化(&A)...|-|33502 "
            "复制(&C)|-|33503 创建快捷方式(&S)|33504 重命名(&M)|-|32876 属性(&R)" },
        { 277,
            "查看 (&V)[33747 大图标 (&G)|33727 小图标 (&M)]|33728 打开文件夹 (&O)|33748 显示文字 (&X)|33746 显示标题 "
            "(&W)|33731 关闭工具栏 (&C)*|-|工具栏 (&S)[33740 地址 (A)|33741 链接 (L)|33744 语言栏 (Q)|33742 桌面 "
            "(D)|33743 快速启动 (Q)*|-|33745 新建工具栏(N)...]|-|33733 层叠窗口 (S)|33734 横向平铺窗口 (H)|33735 "
            "纵向平铺窗口 (E)|33736 显示桌面 (S)|-|33737 任务管理器 (K)|-|33738 锁定任务栏 (L)|33739 属性 (R)" },
    };
    for (const Case& c : cases) {
        HMENU menu = ::LoadMenu(nullptr, c.id);
        // A menu that does not load ends the whole test here, while a wrong entry below fails only
        // its own row and lets the others run.
        ASSERT_TRUE(menu) << c.id;
        // The sub-menu belongs to the loaded menu and is destroyed with it, so its text is taken
        // first.
        EXPECT_EQ(Entries(::GetSubMenu(menu, 0)), c.entries) << c.id;
        ::DestroyMenu(menu);
    }
}

// Each row opens a question directly on its step and reads one entry through MenuItemState, which
// dismisses the menu with Escape, so no command is chosen.
TEST_F(DesktopStepsTest, AQuestionTicksGreysOrDefaultsAnEntryBeforeItsMenuShows)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command;
        // 0 means that the menu opened and holds the command with none of the three flags; the
        // match is exact, so an extra flag fails too.
        int state; // -1: no menu opens there
        bool leftClick { false };
    };
    // Neighbouring points pin the edges of the area that opens a menu: for question 1029, (150,
    // 598) opens it, while one pixel further right or down does not. Entry 33746 is stored
    // unticked in menu 277, yet is ticked on step 2 of question 1016 and not on step 3, so its
    // tick depends on the step.
    const Case cases[] = {
        { 1015, 2, { 400, 570 }, 32787, 0 }, // stored ticked, shown without its tick
        { 1016, 2, { 700, 580 }, 33746, int(MF_CHECKED) },
        { 1016, 3, { 700, 580 }, 33746, 0 },
        { 1041, 1, { 30, 300 }, 32842, 0 },
        { 1042, 1, { 65, 0 }, 32842, int(MF_CHECKED) },
        { 1042, 1, { 64, 300 }, 32842, -1 }, // the icon column
        { 1047, 1, { 531, 154 }, 32822, int(MF_GRAYED) },
        { 1047, 1, { 670, 479 }, 32774, int(MF_GRAYED) },
        { 1047, 1, { 600, 300 }, 32817, 0 },
        { 1047, 1, { 671, 300 }, 32817, -1 },
        { 1044, 4, { 600, 320 }, 32794, int(MF_DEFAULT) },
        { 1039, 1, { 700, 580 }, 32839, 0, true }, // a left click opens the indicator's menu
        { 1039, 1, { 700, 580 }, 32839, -1 },
        { 1038, 1, { 625, 573 }, 32836, 0 },
        { 1038, 1, { 730, 598 }, 32836, 0 },
        { 1038, 1, { 624, 590 }, 32836, -1 },
        { 1038, 1, { 700, 572 }, 32836, -1 },
        { 1029, 1, { 150, 598 }, 32788, 0 },
        { 1029, 1, { 151, 598 }, 32788, -1 },
        { 1029, 1, { 150, 599 }, 32788, -1 },
    };
    for (const Case& c : cases) {
        OpenQuestion(c.id, 5, c.step);
        EXPECT_EQ(MenuItemState(c.at.x, c.at.y, c.command, c.leftClick), c.state)
            << c.id << " at " << c.at.x << "," << c.at.y;
        // Opening and dismissing a menu must leave the question on the step where it was.
        EXPECT_EQ(Step(), c.step) << c.id;
        Close();
    }
}

// Plays one right click and one menu command per row, and checks both the step reached and the
// methods recorded.
TEST_F(DesktopStepsTest, OnlyTheExpectedCommandOfAContextMenuMovesOn)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command;
        // One more than step when the command is accepted, and equal to step when it is refused.
        int after;
        // The step's number followed by ".1" when accepted, "" when refused. Earlier steps are
        // absent because a later step is shown directly, not played up to.
        const char* done;
    };
    // Several questions have an accepted and a refused command at the same point, which shows that
    // the command decides. At (716, 341) question 1044 moves from 4 to 5 on 32876 but stays on
    // 32794, although that is its menu's default entry.
    const Case cases[] = {
        { 1012, 1, { 427, 572 }, 32782, 2, "1.1" },
        { 1012, 1, { 567, 598 }, 32783, 1, "" },
        { 1013, 1, { 425, 570 }, 32783, 2, "1.1" },
        { 1014, 1, { 566, 598 }, 32784, 2, "1.1" },
        { 1014, 1, { 566, 598 }, 32782, 1, "" },
        { 1020, 1, { 351, 570 }, 32792, 2, "1.1" },
        { 1020, 1, { 351, 570 }, 32791, 1, "" },
        { 1015, 1, { 729, 598 }, 33728, 1, "" },
        { 1015, 2, { 315, 554 }, 32787, 3, "2.1" },
        { 1016, 3, { 730, 595 }, 33748, 4, "3.1" },
        { 1043, 2, { 12, 83 }, 32794, 3, "2.1" },
        { 1043, 2, { 12, 83 }, 32892, 2, "" }, // 管理(G) and 删除(D) share 32892
        { 1044, 4, { 716, 341 }, 32876, 5, "4.1" },
        { 1044, 4, { 716, 341 }, 32794, 4, "" },
        { 1047, 1, { 600, 300 }, 32814, 1, "" },
        { 1033, 3, { 0, 571 }, 32797, 4, "3.1" },
        { 1033, 3, { 0, 571 }, 32794, 3, "" },
        { 1046, 2, { 153, 472 }, 32846, 3, "2.1" },
    };
    for (const Case& c : cases) {
        // Six steps leave one beyond step 5, the furthest that a row reaches, so no row ends on
        // the last screen.
        OpenQuestion(c.id, 6, c.step);
        // The choice is set up before the click, because the click is what opens the menu that has
        // to receive it.
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " " << c.command;
        // Checked besides the step, so that moving on without a recorded method, or recording one
        // without moving on, also fails.
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " " << c.command;
        Close();
    }
}

} // namespace
