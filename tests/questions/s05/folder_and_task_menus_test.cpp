// The pop-up menus of the folder-window, shortcut, Run and Task Manager questions, as the program carries
// them: each menu's caption, then its entries in order ("-" a separator, "[text" ... "]" a submenu,
// " checked" a stored check mark), texts byte for byte.

#include "platform/wnd/menus/cmenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Depth-first walk in menu order that appends to the one vector passed down through the recursion,
// so nested entries land between their submenu's "[" and "]". Menu 203, for instance, comes out as
// "[DUMMY", its two commands, then "]". An invalid handle adds nothing, as its item count is -1.
void Flatten(HMENU menu, std::vector<std::string>& out)
{
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
        // Asked by position because command ids repeat within a menu: 187 has 32891 and 32892
        // twice each, and a lookup by command could not tell the two entries apart. Separators
        // have no distinct id to ask by either.
        const UINT state = ::GetMenuState(menu, UINT(pos), MF_BYPOSITION);
        CString text;
        ::GetMenuString(menu, UINT(pos), text, MF_BYPOSITION);
        // A submenu has no command id of its own, so only its title is written, with no number in
        // front.
        if (state & MF_POPUP) {
            out.push_back("[" + std::string(text));
            // The recursion finishes the submenu before the closing bracket is pushed; an empty
            // submenu would therefore give its title directly followed by "]".
            Flatten(::GetSubMenu(menu, pos), out);
            out.push_back("]");
            continue;
        }
        // The item count sits in the high byte of a submenu's state, so eight entries, as under
        // 排列图标 in menu 149, give 0x0800, the same bit as MF_SEPARATOR. Tested the other way round,
        // that submenu would be recorded as "-" and its entries lost.
        if (state & MF_SEPARATOR) { // a submenu's state holds its count above, so it is asked first
            out.push_back("-");
            continue;
        }
        // Decimal id, one space, then the text with its ampersands and spacing untouched, as in
        // "32810 缩略图(&H)".
        std::string entry = std::to_string(::GetMenuItemID(menu, pos)) + " " + std::string(text);
        // The check mark is the only item state written out; a greyed entry reads the same as an
        // enabled one.
        if (state & MF_CHECKED)
            entry += " checked";
        out.push_back(entry);
    }
}

// Returns the flattened menu, or an empty list when it does not load or does not have exactly one
// top-level item. Every row of kMenus has entries, so an empty list always shows up as a mismatch.
std::vector<std::string> Entries(UINT id)
{
    std::vector<std::string> entries;
    CMenu menu;
    if (!menu.LoadMenu(id) || menu.GetMenuItemCount() != 1)
        return entries;
    Flatten(menu, entries);
    return entries;
}

struct MenuCase {
    UINT id;
    // Starts with the caption of the single top-level popup and ends with the "]" that closes it.
    std::vector<std::string> entries;
};

// Compared as bytes, so repeated ids, uneven blanks and a separator just before a "]" are part of
// the expectation: in 220 both 类型 and 修改时间 carry 33187. Tidying a text here breaks its match.
const MenuCase kMenus[] {
    { 137,
        { "[DUMMY", "[工具栏", "32776 地址(A)", "32777 链接(L)", "32778 桌面(D)", "32779 快速启动(Q)",
            "32780 语言栏(Q) checked", "-", "32781 新建工具栏(N)...", "]", "-", "32782 层叠窗口(S)",
            "32783 横向平铺窗口(H)", "32784 纵向平铺窗口(E)", "32785 显示桌面(S)", "-", "32786 任务管理器(K)", "-",
            "32787 锁定任务栏(L) checked", "32788 属性(R)", "]" } },
    { 149,
        { "[DUMMY", "[查看(&V)", "32810 缩略图(&H)", "32811 平铺(&S)", "32812 图标(&N)", "59410 列表(&L)",
            "32813 详细信息(&D)", "]", "[排列图标(&I)", "32814 名称(&N)", "32815 大小(&S)", "32816 类型(&T)",
            "32817 修改时间(&M)", "-", "32818 按组排列(&G)", "32819 自动排列(&A)", "32820 对齐到网格(&L)", "]",
            "32821 刷新(&E)", "-", "32822 粘贴(&P)", "32823 粘贴快捷方式(&S)", "32824 撤销复制(&U)", "-", "[新建(&N)",
            "32825 文件夹(&F)", "32826 快捷方式(&S)", "-", "32827 公文包", "33931 Bitmap 图像",
            "32828 Microsoft Word 文档", "32829 Microsoft PowerPoint 演示文稿", "32830 文本文档",
            "33929 WinRAR ZIP 压缩文件", "32831 Microsoft Excel 工作表", "]", "-", "32788 属性(&R)", "]" } },
    { 154,
        { "[DUMMY", "[排列图标(&I)", "32814 名称(&N)", "32815 大小(&S)", "32816 类型(&T)", "32817 修改时间(&M)", "-",
            "32818 按组排列(&G)", "32819 自动排列(&A)", "32820 对齐到网格(&L)", "-", "32842 显示桌面图标(&D)",
            "32843 在桌面上锁定Web项目(&I)", "32844 运行桌面清理向导(&R)", "]", "32821 刷新(&E)", "-", "32822 粘贴(&P)",
            "32774 粘贴快捷方式(&S)", "-", "[新建(&N)", "32825 文件夹(&F)", "32826 快捷方式(&S)", "-", "32827 公文包",
            "32828 Microsoft Word 文档", "32829 Microsoft PowerPoint 演示文稿", "32830 文本文档",
            "32831 Microsoft Excel 工作表", "]", "-", "32788 属性(&R)", "]" } },
    { 187,
        { "[DUMMY", "32794 打开(O)", "32795 资源管理器(X)", "32884 设备(Q)", "32885 搜索(E)...", "32892 管理(G)",
            "32887 服务(V)", "32888 控制(C)", "-", "34037 映射网络驱动器(A)...", "32891 断开网络驱动器(I)...", "-",
            "32891 创建快捷菜单(S)", "32892 删除(D)", "32893 重命名(M)", "-", "32894 属性(R)", "]" } },
    { 191,
        { "[SUMMY", "32916 缩略图(S)", "32917 平铺(H)", "32918 图标(N)", "32921 列表(L)", "32920 详细信息(D)", "]" } },
    { 192,
        { "[UMMY", "32922 标准按钮(S)", "32923 地址栏(A)", "32924 链接(L)", "32941 锁定工具栏(B)", "32928 自定义...(C)",
            "]" } },
    { 195,
        { "[12", "32794 打开(&O)", "32949 资源管理器(&X)", "32950 Dos  在这里", "32795 搜索(&E)...", "[用Cute FTP 上传",
            "32777 连接向导", "-", "]", "-", "32924 共享和安全(&H)...", "-", "[发送到(&N)", "32953 压缩(zipped)文件夹",
            "32954 我的文档", "32955 桌面快捷方式", "32957 邮件接收者", "32958 3.5 软盘(A:)", "33158 可移动磁盘 (G:)",
            "]", "-", "32807 剪切(&T)", "32808 复制(&C)", "-", "32952 创建快捷方式(&S)", "32930 删除(&D)",
            "32932 重命名(&M)", "-", "32876 属性(&R)", "]" } },
    { 201,
        { "[SYMMY", "32833 还原(&R)", "33083 移动(&M)", "33420 大小(&S)", "33421 最小化(&N)", "33422 最大化(&X)", "-",
            "32792 关闭(&C)        ALT+F4", "]" } },
    { 203, { "[DUMMY", "33001 新建任务(运行...)(N)", "32914 推出任务栏管理器(X)", "]" } },
    { 218,
        { "[SUMMY", "32794 打开(&O)", "33152 编辑(&E)", "33127 新建(&N)", "33128 打印(&P)", "33129 &用记事本打开",
            "[用CutFTP 上传", "33145 连接向导", "-", "]", "[打开方式(&H)", "33153 Windows 图片和传真查看器",
            "33141 画图", "33142 Internet Explorer", "33143 Microsoft Office Picture Manager", "-",
            "33151 选择程序(&C)...", "]", "-", "[发送到(&N)", "33146 压缩(zipped)文件夹", "33147 我的文档",
            "33148 桌面快捷方式", "33149 邮件接收者", "32958 3.5 软盘 (A:)", "]", "-", "33134 剪切(&T)",
            "33135 复制(&C)", "-", "33136 创建快捷方式(&S)", "32900 删除(&D)", "33138 重命名(&M)", "]" } },
    { 219,
        { "[SUMMY", "32794 打开(&O)", "33160 Dos 在这里", "33161 搜索(&E)...", "[用 Cutftp 上传", "33169 连接向导", "-",
            "]", "-", "33164 共享和安全(&H)...", "-", "33164 格式化(&A)...", "-", "32808 复制(&C)", "-",
            "33166 创建快捷方式(&S)", "33167 重命名(&M)", "-", "32788 属性(&R)", "]" } },
    { 220,
        { "[DUMMY", "[查看(&V)", "33179 缩略图(&H)", "33180 平铺(&S)", "33601 图标(&N)", "33182 列表(&L)", "-",
            "33183 详细信息(&D)", "33603 幻灯片(&P)", "]", "-", "[排列图标(&I)", "33184 名称(&N)", "33185 大小(&S)",
            "33187 类型(&T)", "33187 修改时间(&M)", "-", "33188 按组排列(&G)", "33189 自动排列(&A) checked",
            "33190 对齐到网络(&L)", "33602 可用空间(&F)", "]", "33172 刷新(&E)", "-", "33173 自定义文件夹(&F)...", "-",
            "32822 粘贴(&P)", "32774 粘贴快捷方式(&S)", "33176 撤销删除(&U)        Ctrl+Z", "-", "[新建(&W)",
            "33191 文件夹(&F)", "33199 快捷方式(&S)", "-", "33193 公文包", "33194 Microsoft Word 文档",
            "33195 Microsoft Powerpoint 演示文稿", "33196 Real-DRAW Projiect", "33235 文本文档",
            "33198 Microsoft Excel 工作表", "]", "-", "33178 属性(&R)", "]" } },
    { 261,
        { "[XP_WDWD", "33600 打开 (&O)", "33593 资源管理器 (&X)", "33594 搜索 (&E) . . .", "-", "33595 复制 (&C)", "-",
            "33596 创建快捷方式 (&S)", "33597 删除 (&D)", "33598 重命名 (&M)", "-", "33599 属性 (&R)", "]" } },
};

TEST(FolderAndTaskMenusTest, EachMenuHoldsItsEntriesAsStored)
{
    // EXPECT lets the loop go on after a mismatch, so one run reports each menu that differs,
    // labelled by its id.
    for (const MenuCase& menu : kMenus)
        EXPECT_EQ(Entries(menu.id), menu.entries) << "menu " << menu.id;
}

} // namespace
