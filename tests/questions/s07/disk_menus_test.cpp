// The pop-up menus of the Recycle Bin, picture, folder-tree and removable-disk questions, entry by entry
// (sub-menu 0 of each resource: "command text" per entry, "-" a separator, "text[...]" a submenu), and the
// Open With questions, which count only the command of their own entry in the nested submenu.

#include "tests/questions/s07/disk_dialogs_fixture.h"

namespace {

using namespace diskdialogs;

// Writes one menu level as a single string, with "|" before each entry but the first, and calls
// itself for each submenu, whose entries land in brackets after its caption.
std::string Entries(HMENU menu)
{
    std::string text;
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
        if (pos)
            text += "|";
        CString caption;
        ::GetMenuString(menu, UINT(pos), caption, MF_BYPOSITION);
        // The submenu test has to come first. For a submenu GetMenuState returns the entry count
        // in the high byte, so one with 8 entries gives 0x800, the very bit of MF_SEPARATOR, and
        // would be written as "-".
        if (HMENU sub = ::GetSubMenu(menu, pos))
            text += std::string(caption) + "[" + Entries(sub) + "]";
        else if (::GetMenuState(menu, UINT(pos), MF_BYPOSITION) & MF_SEPARATOR)
            text += "-";
        else
            text += std::to_string(::GetMenuItemID(menu, pos)) + " " + std::string(caption);
    }
    return text;
}

TEST(DiskMenus, EachMenuHoldsTheEntriesItsQuestionsShow)
{
    struct Case {
        UINT id;
        const char* entries;
    };
    // Captions are compared with their "&" marks, so "打开(O)" and "打开(&O)" are different entries,
    // and a changed order or command number fails as well.
    const Case cases[] = {
        { 196, "32794 打开(O)|33003 资源管理器(X)|33004 清空回收站(B)|-|33005 创建快捷方式(S)|-|32788 属性(R)" },
        { 204, "32997 还原(E)|-|32807 剪切(T)|-|32900 删除(D)|-|32788 属性(R)" },
        { 217,
            "33152 编辑(&E)|33127 预览(&V)|33128 打印(&P)|33129 &用记事本打开|33130 预览(&V)|-|用CutFTP 上传[33145 "
            "连接向导|-]|打开方式(&H)[33153 Windows 图片和传真查看器|33141 画图|33142 Internet Explorer|33143 "
            "Microsoft Office Picture Manager|-|33151 选择程序(&C)...]|-|发送到(&N)[33146 压缩(zipped)文件夹|33147 "
            "我的文档|33148 桌面快捷方式|33149 邮件接收者|33150 3.5 软盘 (A:)]|-|33134 剪切(&T)|33135 复制(&C)|-|33136 "
            "创建快捷方式(&S)|32930 删除(&D)|33138 重命名(&M)|-|33139 属性(&R)" },
        { 222,
            "33253 展开(&A)|33062 新建文件夹(&W)|-|33237 资源管理器(&X)|32794 打开(&O)|33252 搜索(&E)...|32950 Dos "
            "在这里|33251 用Cute FTP上传|-|32924 共享和安全(&H)...|-|33158 发送到(&N)|-|32807 剪切(&T)|32808 "
            "复制(&C)|-|32930 删除(&D)|32932 重命名(&M)|-|32876 属性(&R)" },
        { 223,
            "33269 展开(&A)|-|33255 资源管理器(&X)|33256 打开(&O)|33257 Dos 在这里|33258 搜索(&E)...|33259 "
            "自动播放(&P)|33260 用 CutFTP 上传|-|32924 共享和安全(&H)...|-|33262 格式化(&A)...|33263 "
            "弹出(&J)|-|33264 剪切(&T)|33265 复制(&C)|33266 粘贴(&P)|-|33267 重命名(&M)|-|33268 属性(&R)" },
    };
    for (const Case& c : cases) {
        HMENU menu = ::LoadMenu(nullptr, c.id);
        ASSERT_NE(menu, nullptr) << c.id;
        // The resource holds a single popup and the entries sit one level below it, hence sub-menu
        // 0 in the next check. Destroying the loaded menu afterwards frees its submenus too.
        EXPECT_EQ(::GetMenuItemCount(menu), 1) << c.id;
        EXPECT_EQ(Entries(::GetSubMenu(menu, 0)), c.entries) << c.id;
        ::DestroyMenu(menu);
    }
}

TEST_F(DiskDialogsTest, OpenWithCountsOnlyItsOwnProgramEntry)
{
    struct Case {
        int id;
        POINT at;
        UINT right;
        std::vector<UINT> wrong;
    };
    // The first and last rows mirror each other: 33151 is right for 1226 and wrong for 1227, while
    // 33153 is the reverse.
    const Case cases[] = {
        { 1226, { 360, 385 }, 33151, { 33153, 33141, 33152 } },
        { 1228, { 340, 320 }, 33151, { 33153, 33141, 33143 } },
        { 1227, { 360, 385 }, 33153, { 33151, 33142, 33152 } },
    };
    for (const Case& c : cases) {
        OpenAt(c.id);
        EXPECT_EQ(MenuItemState(c.at.x, c.at.y, 33152), int(MF_DEFAULT)) << c.id; // 编辑(&E)
        for (UINT command : c.wrong) {
            // The answer is set before the right click, since that click is what brings up the
            // menu that takes it. A wrong command leaves step 1 in place, so the same open
            // question serves the next one.
            ChooseCommand(command);
            RightClick(c.at.x, c.at.y);
            EXPECT_EQ(Step(), 1) << c.id << " " << command;
        }
        ChooseCommand(c.right);
        RightClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), 2) << c.id;
        // A single "1.1" also shows that the wrong commands tried before it recorded nothing.
        EXPECT_EQ(MethodsDone(), "1.1") << c.id;
        Close();
    }
}

TEST_F(DiskDialogsTest, TheOpenWithDialogsPlacesCountOnlyInTurn)
{
    OpenAt(1228, 2);
    // This point does nothing on step 2, yet the same click moves on from step 3 once 299, 229 has
    // been pressed.
    Click(240, 380); // the second place first
    EXPECT_EQ(Step(), 2);
    Click(299, 229);
    ASSERT_EQ(Step(), 3);
    Click(240, 380);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "2.1 3.1");
}

} // namespace
