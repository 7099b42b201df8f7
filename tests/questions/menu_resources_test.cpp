// The pop-up menu resources the questions open: the menus of the later sections entry by entry as the program
// carries them (texts byte for byte), and every menu a built question names is a resource that holds the
// commands the question waits for, so that a class naming a menu the program lacks is caught before a learner
// right-clicks into nothing.

#include "engine/question_factory.h"
#include "engine/question_rules.h"
#include "platform/wnd/menus/menu_resource.h"
#include "tests/questions/s05/menu_entries.h"
#include "tools/mkcourse/question_source.h"
#include "tools/mkcourse/workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using menutest::MenuCase;

// Checks the pop-up menu resources by three routes: a stored table is compared with the menus as
// read, the rules of each registered question are walked step by step through a workbench, and
// source text is searched for PopupMenu calls. The last two gather their faults as text and
// compare it with an empty string, so one failing run names them all. The table is flat: an entry
// starting with "[" opens a menu or a submenu, "]" closes it, "-" separates, and a command is its
// number, its text and, where it has one, a state such as "checked" or "disabled".
const MenuCase kMenus[] {
    { 184,
        { "[BD", "32911 停用(&B)", "32912 状态(&U)", "32913 修复(&P)", "-", "32914 桥接(&G)", "-",
            "32915 创建快捷方式(&S)", "32916 册除(&D)", "32917 重命名(&M)", "-", "32918 属性(&R)", "]" } },
    { 186,
        { "[222", "32794 打开(&O)", "-", "32921 打印首选项(&E)....", "-", "32772 暂停打印(&G)", "-",
            "32924 共享(&H)....", "32926 脱机使用打印机(&U)", "-", "32928 创建快捷方式(&S)", "32930 删除(&D)",
            "32932 重命名(&M)", "-", "32876 属性(&R)", "]" } },
    { 205,
        { "[SUMMY", "33010 打开(O)", "33011 打印(P)", "-", "33001 创建快捷方式(S)", "32930 删除(D)", "32932 重命名(M)",
            "-", "33015 属性(R)", "]" } },
    { 206,
        { "[SUMMY", "[工具栏(T)", "33017 地址(A)", "33018 链接(L)", "33019 语言栏 checked", "33020 桌面(D)",
            "33021 快速启动(Q) checked", "33022 新建工具栏(N)...", "]", "-", "33032 调整日期/时间(&A)",
            "33024 自定义通知(&C)...", "-", "33033 层叠窗口(&S)", "33034 横向平铺窗口(&H)", "32784 纵向平铺窗口(&E)",
            "33028 显示桌面(&S)", "-", "33029 任务栏管理(&X)", "-", "33030 锁定任务栏(&L) checked", "33031 属性(&R)",
            "]" } },
    { 207,
        { "[SUMMY", "[查看(&V)", "33037 大图标(&G)", "33038 列表(&P)", "33041 相似性列出字体(&S)", "33040 相信信息(&D)",
            "]", "32822 粘贴(&P)", "]" } },
    { 208,
        { "[SUMMY", "32794 打开(&O)", "-", "33053 设为默认打印机(&F)", "33043 打印首选项(&E)...", "-",
            "33051 暂停打印(&G)", "-", "32924 共享(&H)...", "33046 脱离使用打印机(&U)", "-", "33047 创建快捷方式(&S)",
            "32930 删除(&D)", "33049 重命名(&M)", "-", "32788 属性(&R)", "]" } },
    { 209,
        { "[", "32794 打开(&O)", "33061 查找(&I)", "-", "33062 新建文件夹(&N)", "32932 重命名(&M)", "32930 删除(&D)",
            "-", "33063 添加到 Outlook 栏(&K)", "-", "32876 属性(&R)", "]" } },
    { 211,
        { "[22", "33062 新建 (&N)", "-", "32808 复制 (&O)", "33092 粘贴 (&P)", "-", "[操作 (&I)", "33158 发送邮件 (&M)",
            "33563 将邮件发送到 (&T)", "33564 拨号 (&D) . . .", "33565 Internet  电话 (&I)", "]", "-",
            "32876 属性 (&R)", "32930 删除 (&D)", "-", "33061 查找用户 (&F) . . .", "]" } },
    { 215, { "[SUMMY", "33124 标准型(&T)", "33125 科学型(&S)", "-", "33123 数字分组(&I)", "]" } },
    { 221,
        { "[SUMMY", "[工具栏(&T)", "33212 标准按钮 checked", "33213 地址栏(&A) checked", "33214 链接(&L)", "-",
            "33215 锁定工具栏(&B) checked", "33216 文本标签(&T)", "]", "33203 状态栏(&B)", "[浏览器栏(&E)",
            "33217 搜索(&S)      Ctrl+E", "33218 收藏夹(&F)    Ctrl+I", "33219 历史记录(&H)  Ctrl+H checked",
            "33220 信息检索(&R)", "33221 文件夹(&O)", "-", "33222 每日提示(&T)", "33223 讨论(&D)", "]",
            "33205 大图标(&G)", "33206 列表(&L)", "33207 按相似性列出字体(&S)", "33208 详细信息(&D)",
            "33232 隐藏变体(如粗体、斜体等)(&H)", "[转到(&O)", "33224 后退(&B)      Alt+<—",
            "33225 前进(&F)      Alt+—>", "33234 向上一级(&U)", "-", "33227 主页(&H)      Alt+Home", "-",
            "33228 我的电脑", "33229 本地磁盘 (C:)", "33230 WINDOWS", "33231 Fonts checked", "]", "33211 刷新(&R)",
            "]" } },
    { 228,
        { "[Q", "32836 设置密码(&S)...", "-", "[所有任务(&K)", "33346 设置密码(&S)...", "]", "-", "33347 删除(&D)",
            "32932 重命名(&M)", "-", "33345 属性(&R)", "-", "57670 帮助(&H)", "]" } },
    { 233,
        { "[SUMMY", "32794 打开(&O)", "32921 打印(&P)", "33432 安装新字体(I)...", "-", "33434 创建快捷方式(&S)",
            "32900 删除(&D)", "32932 重命名(&M)", "32788 属性(&R)", "-", "32792 关闭(&B)", "]" } },
    { 234,
        { "[", "32833 还原(&R)", "33083 移动(&M)", "33420 大小(&S)", "33421 最小化(&N)", "33316 最大化(&X)", "-",
            "32792 关闭(&C)", "[编辑(&E)", "33450 标记(&K)", "32808 复制(&Y)    Enter", "32822 粘贴(&P)",
            "33451 全选(&S)", "33452 滚动(&L)", "33061 查找(&F)...", "]", "33453 默认值(&D)", "32788 属性(&P)", "]" } },
    { 235,
        { "[", "32807 剪切(&T)", "32808 复制(&C)", "32822 粘贴(&P)", "-", "33463 字体(&F)...", "33464 项目符号样式(&B)",
            "33466 段落(&A)...", "-", "33467 对象属性(&R)", "33468 对象(&O)", "]" } },
    { 253,
        { "[ftp", "32794 打开(&O)", "33542 浏览(&E)", "33543 复制到文件夹(&F). . .", "32807 剪切(&T)", "32808 复制(&C)",
            "33092 粘贴(&P)", "32900 删除(&D)", "32932 重命名(&M)", "32876 属性(&R)", "]" } },
    { 266,
        { "[", "32794 打开(&O)", "33621 资源管理器(&X)", "33622 搜索(&E)...", "-", "33623 共享和安全(&H)...", "-",
            "33631 格式化(&A)...", "-", "33625 创建快捷方式(&S)", "33626 删除(&D) disabled", "33627 重命名(&M)",
            "32788 属性(&R)", "-", "33630 关闭(&C)", "]" } },
    { 269,
        { "[", "33651 选定(&L)", "-", "32794 打开(&O)", "33675 新建(&N)", "33676 打印(&P)", "33672 打印方式(&H)...",
            "-", "[发送到(&N)", "33666 我的文档", "33667 桌面快捷方式", "33668 邮件接收着", "]", "-", "32788 属性(&R)",
            "32807 剪切(&T)", "32808 复制(&C)", "-", "33673 创建快捷方式(&S)", "32900 删除(&D)", "33674 重命名(&M)",
            "-", "]" } },
    { 273, { "[SUMMY", "32788 属性(&R)", "-", "57670 帮助(&H)", "]" } },
    { 274,
        { "[SUMMY", "33688 打开主页(&H)", "33689 在没有加载项的情况下启动", "-", "33434 创建快捷方式(&S)",
            "32900 删除(&D)", "32932 重命名(M)", "-", "32788 属性(R)", "]" } },
    { 276,
        { "[SUMMY", "33724 播放(&P)", "33705 &用记事本打开", "33706 排队(&Q)", "33723 添加到播放列表(&L)...",
            "33708 复制到 CD 或设备(&Y)", "[打开方式(&H)", "33717 Windows Media Player", "33718 选择程序(&C)...", "]",
            "-", "[发送到(&N)", "33719 我的文档", "33720 桌面快捷方式", "33721 邮件接收者", "]", "-", "33711 剪切(&T)",
            "33712 复制(&C)", "-", "33713 创建快捷方式(&S)", "33714 删除(&D)", "33715 重命名(&M)", "-",
            "33716 属性(&R)", "]" } },
    { 278,
        { "[MAKER", "33152 编辑片头 (&E) . . .", "-", "33750 剪切 (&T)        Ctrl+X", "33751 复制 (&C)        Ctrl+C",
            "33752 粘贴 (&P)        Ctrl+V", "33753 删除 (&D)           Del", "-", "33754 播放情节提要        Ctrl+X",
            "33755 全选 (&A)        Ctrl+A", "-", "33756 视频效果 (&V)  . . .", "33757 淡入 (&I)      ",
            "33758 淡出 (&O)  ", "]" } },
    { 279,
        { "[", "33759 关闭 (&C)", "33760 搜索 (&E) . . . ", "33761 管理 (&G)", "33762 资源管理器 (&X)", "-",
            "33763 映射网络驱动器 (&N) . . .", "33764 断开网络驱动器 (&I) . . .", "-", "33766 属性 (&R)", "]" } },
    { 280, { "[", "32794 打开 (&O)", "33769 资源管理器 (&X)", "]" } },
    { 281,
        { "[PT", "33770 连接 (&O)", "-", "33771 设为默认打印机 (&T)", "33779 打印首选项 (&F) . . .", "-",
            "33773 暂停打印 (&A)", "33774 取消所有文档 (&L)", "-", "33775 共享 (&H) . . .", "33776 脱机使用打印机 (&U)",
            "-", "33777 属性 (&R)", "-", "33778 关闭 (&C)", "]" } },
    { 282,
        { "[CTRLTAI", "33780 新建 (&N)                                  Ctrl+N",
            "33781 打开 (&O)                                  Ctrl+O",
            "33782 保存 (&S)                                   Ctrl+S",
            "33783 另存为  (&A) . . .                          Ctrl+A", "-",
            "33063 添加/删除管理单元  (&M) . . .         Ctrl+M",
            "33785 选项 (&P) . . .                                 ", "-", "33786 &1 C:\\WINDOWS\\. . .\\compmgmt.msc",
            "-", "33787 退出 (&X)                                  ", "]" } },
    { 283,
        { "[HT", "32807 剪切 (&T)", "32808 复制 (&C)", "33092 粘贴 (&P)", "33791 清除选定内容 (&L)", "33792 全选 (&A)",
            "-", "33793 复制到 (&O) . . .", "33794 粘贴来源 (&F)  . . .", "-", "33795 翻转/旋转 (&R) . . .",
            "33796 拉伸/扭曲 (&S) . . .", "33797 反色 (&I)", "]" } },
    { 284,
        { "[", "33062 新用户 (&N) . . .", "-", "33799 从这里创建窗口 (&W)", "-", "33800 刷新 (&F)",
            "33801 导出列表 (&L) . . .", "-", "33802 帮助 (&H)", "]" } },
    { 285,
        { "[GJ", "33803 待机 (&B)", "33804 休眠 (&H)", "33805 关闭 (&U)", "33806 重新启动 (&R)", "33807 注销  (&L)",
            "33809 切换用户 (&S)   WinKey+L", "]" } },
    { 286,
        { "[", "33810 还原 (&R)", "33811 移动 (&M)", "33812 大小 (&S)", "33813 最小化 (&N)", "33814 最大化 (&X)", "-",
            "33815 关闭 (&C)", "[编辑 (&E)", "33819 标记 (&K)", "33820 复制 (&Y)     Enter", "33821 粘贴 (&P)",
            "33822 全选 (&S)", "33823 滚动 (&L)", "33824 查找 (&F) . . .", "]", "33817 默认值 (&D)", "32876 属性 (&P)",
            "]" } },
    { 287,
        { "[JTB", "33825 打开 (&O) . . .", "33514 另存为 (&A) . . .", "-", "33827 共享 (&S)", "33828 停止共享 (&T)",
            "-", "33829 连接 (&C) . . .", "33830 断开 (&D)", "-", "33831 退出 (&X)", "]" } },
    { 288,
        { "[JP", "33840 增强型键盘 (&E)", "33834 标准键盘 (&S)", "-", "33835 常用布局 (&R) checked",
            "33841 块状布局 (&B)", "-", "33837 101 键 (&1) checked", "33838 102 键 (&2)", "33839 106 键 (&6)", "]" } },
    { 292,
        { "[SUMMY", "32794 打开(&O)", "33963 运行方式(&A)...", "33964 附到「开始」菜单(&I)", "-", "[发送到(&N)",
            "33966 压缩(zipped)文件夹", "32804 桌面快捷方式", "33968 邮件接收者", "33969 我的文档",
            "33970 3.5 软盘 (A:)", "]", "-", "33971 剪切(&T)", "33972 复制(&C)", "-", "33973 创建快捷方式(&S)",
            "33975 删除(&D)", "32932 重命名(&M)", "-", "33976 属性(&R)", "]" } },
    { 293,
        { "[SUMMY", "[新建(&N)", "33902 新建联系人(&C)...", "33986 新建组(&G)...", "33981 新建文件夹(&F)...", "]", "-",
            "33982 粘贴(&P)", "-", "33983 属性(&R)", "33984 删除(&D)", "-", "33985 查找用户(&F)", "]" } },
    { 294, { "[SUMMY", "33990 新建联系人(&C)...", "33991 新建组(&G)...", "33992 新建文件夹(&F)...", "]" } },
    { 295,
        { "[", "33908 播放 (&P)", "33909 录制 (&R)", "33910 排队 (&Q)", "33911 添加到播放列表 (&L) . . .",
            "33912 复制到 CD 或设备 (&Y)", "[打开方式 (&H)", "33921 Windows Media Player", "-",
            "33922 选择程序 (&C) . . .", "]", "-", "[发送到 (&N)", "33923 压缩(zipped)文件夹", "33924 桌面快捷方式",
            "33925 邮件接收者", "33926 我的文档", "33927 3.5 软盘  (A:)", "]", "-", "33915 剪切 (&T)",
            "33916 复制 (&C)", "-", "33917 创建快捷方式 (&S)", "32900 删除 (&D)", "33919 重命名 (&M)", "-",
            "33920 属性 (&R)", "]" } },
    { 296,
        { "[", "33724 播放(&P)", "33933 排队(&Q)", "33934 添加到播放列表(&L)...", "33935 复制到 CD 或设备(&Y)",
            "33936 打开方式(&H)...", "-", "[发送到", "33938 压缩(zipped)文件夹", "33939 桌面快捷方式",
            "33940 邮件接收者", "33941 我的文档", "33942 3.5 软盘 (A:)", "]", "-", "33943 剪切(&T)", "33944 复制(&C)",
            "-", "33945 创建快捷方式(&S)", "33946 删除(&D)", "33947 重命名(&M)", "-", "32788 属性(&R)", "]" } },
    { 297,
        { "[", "33876 帮助和支持(&H)", "-", "[发送到(&N)", "33951 压缩(zipped)文件夹", "33952 桌面快捷方式",
            "33953 邮件接收者", "33954 我的文档", "33955 3.5 软盘 (A:)", "]", "-", "33956 剪切(&T)", "33957 复制(&C)",
            "-", "33958 创建快捷方式(&S)", "33959 删除(&D)", "33960 重命名(&M)", "-", "32788 属性(&R)", "]" } },
    { 301,
        { "[SUMMY", "33997 从本机运行", "33998 从本机运行全部程序", "-", "33995 在首次使用时安装", "-", "33999 不安装",
            "]" } },
    { 302,
        { "[SUMMY", "34000 打开(&O)", "34001 编辑(&E)", "34002 新建(&N)", "34003 打印(&P)", "[打开方式(&H)",
            "34017 Microsoft Office Word", "34016 写字板", "34019 记事本", "-", "34020 选择程序(&C)...", "]", "-",
            "[发送到(&N)", "34022 压缩(zipped)文件夹", "34023 我的文档", "34024 桌面快捷方式", "34025 邮件接收者",
            "34026 3.5软盘(A:)", "]", "-", "34006 剪切(&T)", "34007 复制(&C)", "-", "34008 创建快捷方式(&S)",
            "34009 删除(&D)", "34010 重命名(&M)", "-", "34011 属性(&R)", "]" } },
    { 303,
        { "[IDR_CHUANGKOU", "34000 横向平铺(&H)", "34006 纵向平铺(&V)", "34002 最小化(&M)", "34003 最大化(&X)",
            "34004 层叠(&C)", "34005 前置(&B)", "]" } },
    { 304,
        { "[IDR_EDITLYJ", "34007 撤销(&U)            Ctrl+Z", "-", "34008 剪切(&T)            Ctrl+X",
            "34009 复制(&C)            Ctrl+C", "34010 粘贴(&P)            Ctrl+V", "34011 特殊粘贴(&S)...",
            "34012 清除(&A)            Del", "34013 全选(&L)            Ctrl+A", "-",
            "34014 查找(&F)...         Ctrl+F", "34015 查找下一个(&N)      F3", "34016 替换(&E)...         Ctrl+H", "-",
            "34017 链接(&K)...", "34018 对象属性(&R)        Alt+Enter", "[录音机文档 对象", "33724 播放(&P)",
            "34021 编辑(&E)", "34022 打开(&O)", "]", "]" } },
    { 305,
        { "[IDR_LYJ", "34023 剪切(&T)", "34024 复制(&C) ", "34025 粘贴(&P) ", "-", "34026 字体(&F)...",
            "34027 项目符号样式(&B)", "34028 段落(&A)...", "-", "34029 对象属性(&R) ", "[录音机文档 对象",
            "33724 播放(&P)", "34032 编辑(&E)", "34033 打开(&O)", "]", "]" } },
    { 306,
        { "[", "[查看(&V)", "33179 缩略图(&H)", "33180 平铺(&S)", "33601 图标(&N)", "33182 列表(&L)", "-",
            "33183 详细信息(&D)", "33603 幻灯片(&P)", "]", "-", "[排列图标(&I)", "33184 名称(&N)", "33185 大小(&S)",
            "33187 类型(&T)", "33187 修改时间(&M)", "-", "33188 按组排列(&G)", "33189 自动排列(&A) checked",
            "33190 对齐到网络(&L)", "33602 可用空间(&F)", "]", "33172 刷新(&E)", "-", "33173 自定义文件夹(&F)...", "-",
            "32822 粘贴(&P)", "32774 粘贴快捷方式(&S)", "33176 撤销删除(&U)        Ctrl+Z", "-", "[新建(&W)",
            "33191 文件夹(&F)", "33199 快捷方式(&S)", "-", "33193 公文包", "33194 Microsoft Word 文档",
            "33195 Microsoft Powerpoint 演示文稿", "34034 WinRAR 压缩文件", "33235 文本文档",
            "33198 Microsoft Excel 工作表", "]", "-", "33178 属性(&R)", "]" } },
    { 307,
        { "[", "32794 打开(&O)", "32801 运行方式(&A)", "32802 附件到[开始]菜单(&I)", "-", "[发送到(&N)",
            "32803 我的文档", "32804 桌面快捷方式", "32805 邮件接收者", "32806 3.5寸软盘(A:)",
            "34036 压缩（zipped）文件夹", "]", "-", "32807 剪切(&T)", "32808 复制(&C)", "32809 重命名(&M)", "-",
            "32788 属性(&R)", "]" } },
    { 308,
        { "[", "34010 展开(&A)", "-", "34011 资源管理器(&X)", "32794 打开(&O)", "32795 搜索(&E)", "-",
            "34012 共享和安全(&H)...", "-", "33631 格式化(&A)...", "-", "32808 复制(&C)", "-", "32932 重命名(&M)", "-",
            "32788 属性(&R)", "]" } },
    { 309,
        { "[SUMMY", "[新建(&N)", "34014 新建联系人(&C)...", "34020 新建组(&G)...", "34021 新建文件夹(&F)", "]", "-",
            "32808 复制(&O)", "32822 粘贴(&P)", "-", "[操作(&I)", "34022 发送邮件(&M)", "34024 将邮件发送到(&T)",
            "34025 拨号(&D)...", "34026 Internet 电话(&I)", "]", "-", "34020 属性(&R)", "34021 删除(&D)", "-",
            "34022 查找用户(&F)...", "]" } },
    { 311,
        { "[SUMMY", "34027 新建(&N)                    Ctrl+N", "34028 打开(&O)...                 Ctrl+O",
            "34029 保存(&S)                    Ctrl+S", "34030 另存为(&A)...", "-",
            "33063 添加/删除管理单元(&M)...    Ctrl+M", "34032 选项(&P)...", "-", "34033 退出(&X)", "]" } },
};

// Walks the table and compares whole entry lists, so an added, dropped or moved entry fails just
// as a changed text does. Menu 273, for example, has to come back as exactly five strings: the
// opening, command 32788, a separator, command 57670 and the closing.
TEST(QuestionMenus, EachMenuHoldsItsEntriesAsStored)
{
    // A mismatch does not end the loop, because EXPECT_EQ lets the test go on. The menu's number
    // in the message tells which row of the table failed.
    for (const MenuCase& menu : kMenus)
        EXPECT_EQ(menutest::Entries(menu.id), menu.entries) << "menu " << menu.id;
}

// Searches depth first and stops at the first hit. For command 33346 of menu 228 the scan passes
// 32836 and the separator, enters the popup after them and finds the command inside. An empty list
// holds nothing and gives false, so an empty popup simply lets the scan go on to the next item.
bool Holds(const std::vector<wnd::MenuTemplateItem>& items, UINT command)
{
    // A popup is judged only by what is inside it, and its own id is never compared. Any other
    // item has to be a command as well as carry the number, so a separator cannot match whatever
    // its id field holds.
    return std::any_of(items.begin(), items.end(), [command](const wnd::MenuTemplateItem& item) {
        return item.kind == wnd::MenuTemplateItem::Kind::Popup
            ? Holds(item.items, command)
            : item.kind == wnd::MenuTemplateItem::Kind::Command && item.id == command;
    });
}

// What is wrong with a menu that a question waits on: it is no resource, or it lacks a command the question
// accepts or an item the question greys, ticks or makes the default before showing it.
std::vector<std::string> MenuFaults(const MenuChoice& menu)
{
    const std::string named = "menu " + std::to_string(menu.resource);
    // The lookup gives an optional, and an empty one means that the program has no menu of this
    // number.
    const std::optional<wnd::MenuTemplate> resource = wnd::FindMenuResource(menu.resource);
    // Returning here gives one fault for a missing menu instead of one for each of its commands,
    // and keeps the loops below from reading an empty optional.
    if (!resource)
        return { named + " is no resource" };
    // An empty list is the good result. The caller loops over it and so records nothing.
    std::vector<std::string> faults;
    for (UINT command : menu.commands)
        if (!Holds(resource->items, command))
            faults.push_back(named + " has no command " + std::to_string(command));
    // The changed items need a pass of their own, since nothing here ties them to the accepted
    // commands: an item may be changed before the menu is shown without being one the question
    // waits for.
    for (const MenuEdit& edit : menu.edits)
        if (!Holds(resource->items, edit.command))
            faults.push_back(named + " has no item " + std::to_string(edit.command) + " to change");
    return faults;
}

// A question of a hundred steps on one plain screen, enough for the rows of every class.
mkcourse::QuestionSource HundredPlainSteps()
{
    mkcourse::QuestionSource source;
    // All hundred steps name the same picture, which is stored once under that name on the next
    // line. The two names have to stay equal if either is changed.
    source.steps.assign(100, { .background = "screen.jpg" });
    source.images.push_back({ "screen.jpg", mkcourse::ScreenPicture(800, 600, 0x3A6EA5) });
    return source;
}

// The rows question id builds on the steps the course builder walks: each step from the first shown in turn,
// up to the first step at or after the furthest one a row leads to that builds no rows. One workbench serves
// every question, as in the course builder: the shared packs are read once.
std::vector<StepRule> RowsOf(
    mkcourse::Workbench& bench, const mkcourse::QuestionSource& source, int id, std::string& fault)
{
    // The question is used only until the workbench is closed below. What the caller gets is a
    // copy of its rows, not a reference into it.
    CFrameMgr* question = bench.Open(id, nullptr, source);
    // A question that does not open gives an empty list, so the caller's loop over rows runs zero
    // times. The text left in fault is then the only sign that anything went wrong, which is why
    // the caller looks at it after the loop.
    if (!question) {
        fault = "question " + std::to_string(id) + " does not open: " + bench.Error();
        return {};
    }
    // Declared outside the loop because it is the result. Each pass replaces it with the record as
    // it stands at that step and does not add to it, so what is returned is the last record read.
    // That record can carry rows of other steps too, which is why the tests below compare row.step
    // with n.
    std::vector<StepRule> rows;
    // The walk ends before the last step: with a step count of 100, n runs from 1 to 99. The
    // furthest step a row leads to is kept in reach, which starts at the first step.
    for (int n = 1, reach = 1; n < question->StepCount(); ++n) {
        // The step is shown before the record is read, because the check below asks whether the
        // record now has rows carrying this step's number.
        question->GotoStep(n);
        const std::vector<StepRule>* record = RuleRecord(question);
        // A question without a record counts as one without rows. Otherwise the record is copied,
        // so the rows outlive the question.
        rows = record ? *record : std::vector<StepRule> {};
        const bool built = std::any_of(rows.begin(), rows.end(), [n](const StepRule& row) { return row.step == n; });
        // A step without rows ends the walk only when no earlier row leads past it. Say step 1
        // leads on to step 3, so reach is 3: step 2 builds nothing, but 2 is less than 3 and the
        // walk goes on. If step 3 then leads to 4 and step 4 builds nothing, 4 has caught up with
        // reach and the walk stops. A question that builds nothing on step 1 stops at once.
        if (!built && n >= reach)
            break;
        // Only this step's own rows that lead on can move the goal, and taking the maximum keeps a
        // shorter lead from pulling back what a longer one has set.
        for (const StepRule& row : rows)
            if (row.step == n && LeadsOn(row.rule.lead, n))
                reach = std::max(reach, StepAfter(row.rule.lead, n));
    }
    // The same workbench opens the next question, so this one is closed first. The rows are
    // already a copy and stay valid.
    bench.Close();
    return rows;
}

// Takes every registered question through RowsOf and hands each row that has a menu to MenuFaults,
// putting the question and the step in front of each fault.
TEST(QuestionMenus, EveryMenuABuiltQuestionWaitsOnIsAResourceHoldingItsCommands)
{
    // A set drops repeats: two rows of one step that wait on the same faulty menu give the same
    // text and are listed once. The order is that of the text, not of the numbers, so question 10
    // comes before question 9.
    std::set<std::string> faults;
    // Counts rows that wait on a menu, not different menus, so a menu used by two rows counts
    // twice.
    int menus = 0;
    mkcourse::Workbench bench(std::string(STUDIO_COURSE_DIR) + "/db/share");
    const mkcourse::QuestionSource source = HundredPlainSteps();
    for (int id : RegisteredQuestionIds()) {
        // Made anew for each question, so that one question's failure to open is not reported
        // again for the next.
        std::string fault;
        for (const StepRule& row : RowsOf(bench, source, id, fault)) {
            // Rows without a menu are passed over before the menu is dereferenced below.
            if (!row.rule.menu)
                continue;
            ++menus;
            for (const std::string& wrong : MenuFaults(*row.rule.menu))
                faults.insert("question " + std::to_string(id) + ", step " + std::to_string(row.step) + ": " + wrong);
        }
        if (!fault.empty())
            faults.insert(fault);
    }
    // The faults are joined into one text so that a failing comparison prints the whole list at
    // once.
    std::ostringstream text;
    for (const std::string& fault : faults)
        text << fault << "\n";
    EXPECT_EQ(text.str(), "");
    // The rows are read at all: the classes built so far wait on menus in dozens of steps.
    EXPECT_GT(menus, 0);
}

// The menus a source text opens by hand (PopupMenu, PopupMenuWith), each with the line it is opened at: the
// call's first argument read as a number or as one of constants, the "constexpr UINT kName = number;" lines of
// the sources. A call whose argument is neither (a helper's parameter) leaves the menu to the helper's callers.
std::multimap<int, UINT> HandOpenedMenus(const std::string& text, const std::map<std::string, UINT>& constants)
{
    // The word boundary in front keeps OpenPopupMenu from matching, since the letter before
    // "Popup" is part of the same word. The group takes the first word after the bracket; in a
    // declaration such as PopupMenu(UINT resource) that is the type name, which is neither a
    // number nor a known constant and so gives nothing.
    static const std::regex kCall(R"(\bPopupMenu(?:With)?\s*\(\s*(\w+))");
    // A multimap keyed by line keeps both calls when two stand on one line, and gives them back in
    // line order.
    std::multimap<int, UINT> menus;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator(); ++it) {
        const std::string argument = (*it)[1];
        // The line is one more than the number of line breaks before the match. In a text whose
        // first line defines a constant and whose second makes the call, one break comes before
        // it, which gives 2.
        const int line = 1 + int(std::count(text.begin(), text.begin() + it->position(), '\n'));
        // The pattern takes at least one character, so the argument is never empty here and the
        // conversion always has a digit to read. Anything with another character in it goes to the
        // lookup by name.
        if (std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }))
            menus.emplace(line, UINT(std::stoul(argument)));
        else if (auto constant = constants.find(argument); constant != constants.end())
            menus.emplace(line, constant->second);
    }
    return menus;
}

void ReadMenuConstants(const std::string& text, std::map<std::string, UINT>& constants)
{
    // Takes both ways of giving the value, with an equals sign or in braces. The type has to be
    // UINT and the name has to start with k, so an int constant such as kSteps is not taken for a
    // menu.
    static const std::regex kConstant(R"(\bconstexpr\s+UINT\s+(k\w+)\s*(?:=\s*|\{\s*)(\d+))");
    // The map is filled across many files, and a later definition of a name replaces an earlier
    // one. A menu constant's name therefore needs to mean the same number throughout the scanned
    // sources.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kConstant); it != std::sregex_iterator(); ++it)
        constants[(*it)[1]] = UINT(std::stoul((*it)[2]));
}

TEST(QuestionMenus, AMenuOpenedByHandIsReadFromItsCallAsANumberOrANamedConstant)
{
    struct Case {
        const char* text;
        std::multimap<int, UINT> menus;
    };
    // Each case pairs a text with the lines and menu numbers expected from it. An empty list means
    // that the calls in it, if there are any, name no menu that can be read.
    const Case cases[] {
        { "if (PopupMenu(137, pt) == 32788)", { { 1, 137 } } },
        { "constexpr UINT kDesktopMenu = 154;\nUINT c = PopupMenuWith( kDesktopMenu, pt, kMenuAbove, edits);",
            { { 2, 154 } } },
        { "constexpr UINT kFontsMenu { 207 };\n\nPopupMenu(kFontsMenu, pt);\nPopupMenu(311, pt);",
            { { 3, 207 }, { 4, 311 } } },
        // A helper's parameter, a constant of no menu and a look at the menu shown open nothing to check.
        { "UINT Ask(UINT resource) { return PopupMenu(resource, pt); }", {} },
        { "constexpr int kSteps = 5;\nPopupMenu(kSteps, pt);", {} },
        { "HMENU menu = OpenPopupMenu();", {} },
    };
    for (const Case& c : cases) {
        // Each case starts with no constants, so a name defined in one text cannot resolve a call
        // in another. The definitions are read before the calls, which look them up.
        std::map<std::string, UINT> constants;
        ReadMenuConstants(c.text, constants);
        EXPECT_EQ(HandOpenedMenus(c.text, constants), c.menus) << c.text;
    }
}

std::vector<std::filesystem::path> SourcesUnder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
            files.push_back(entry.path());
    // A directory walk has no fixed order. Sorting makes the list of faults the same on each run,
    // and also settles which definition of a repeated constant is read last.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const std::filesystem::path& file)
{
    // Opened as binary so that the bytes arrive unchanged. A file that cannot be opened reads as
    // an empty text, which gives neither constants nor calls.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Works in two passes over the sources and checks only that each menu opened by hand exists. Which
// commands it holds is not looked at here, unlike for the menus that rules wait on.
TEST(QuestionMenus, EveryMenuAQuestionOpensByHandIsAResource)
{
    const std::filesystem::path root(STUDIO_SOURCE_DIR);
    std::map<std::string, UINT> constants;
    // All constants are gathered before any call is looked up, because a call may use a name from
    // a header or from a file sorted after its own. Both folders give constants, but only calls
    // under questions are checked.
    for (const char* folder : { "engine", "questions" })
        for (const auto& file : SourcesUnder(root / folder))
            ReadMenuConstants(ReadText(file), constants);
    std::string faults;
    // Each fault gives the path relative to the source root, then the line and the menu, so the
    // call can be found straight from the test's output.
    for (const auto& file : SourcesUnder(root / "questions"))
        for (const auto& [line, menu] : HandOpenedMenus(ReadText(file), constants))
            if (!wnd::FindMenuResource(menu))
                faults += std::filesystem::relative(file, root).string() + ":" + std::to_string(line) + ": menu "
                    + std::to_string(menu) + " is no resource\n";
    EXPECT_EQ(faults, "");
}

} // namespace
