#include "tools/mkcourse/hint_quotes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(HintWords, ATextNamesATargetByAQuoteAKeyOrTheWholeScreenAndVagueWordsAreFound)
{
    struct Case {
        const char* text;
        bool names;
        const char* vague;
    } cases[] = {
        { "取消选中“显示时钟”，然后单击“确定”", true, "" },
        { "按<b>Ctrl+C</b>键", true, "" },
        { "按<b>Ctrl+</b>键", false, "" },
        { "按<b></b>键", false, "" },
        { "单击屏幕任意位置", true, "" },
        { "单击", false, "" },
        { "取消选中“”", false, "" },
        { "打开任务栏属性，取消选中提示的选项，然后确定。", false, "提示的" },
        { "在“高级”选项卡中选择一项设置并确定。", true, "一项设置" },
        { "单击红框中的位置", false, "红框" },
        { "按两次向下键选中“带命令行提示的安全模式”，然后按回车键。", true, "" },
        { "选中“带命令行提示的安全模式”后单击提示的按钮", true, "提示的" },
        { "选中“未闭合的提示的", false, "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mkcourse::NamesATarget(c.text), c.names) << c.text;
        EXPECT_EQ(mkcourse::VagueWordIn(c.text), c.vague) << c.text;
    }
    EXPECT_EQ(mkcourse::EntryName("属性(&R)..."), "属性");
    EXPECT_EQ(mkcourse::EntryName("显示时钟(K)"), "显示时钟");
    EXPECT_EQ(mkcourse::EntryName("电子邮件(E):"), "电子邮件");
    EXPECT_EQ(mkcourse::EntryName("大图标 (&G)"), "大图标");
    EXPECT_EQ(mkcourse::EntryName("说明.txt"), "说明.txt");
    // the shortcut a menu writes after its entry, past a tab or a run of blanks, is no part of its name
    EXPECT_EQ(mkcourse::EntryName("关闭(&C)        ALT+F4"), "关闭");
    EXPECT_EQ(mkcourse::EntryName("撤销删除(&U)\tCtrl+Z"), "撤销删除");
    EXPECT_EQ(mkcourse::EntryName("    中文 (简体) - 全拼"), "中文 (简体) - 全拼"); // indented, not a shortcut
    EXPECT_EQ(mkcourse::EntryName("Windows XP 专业版"), "Windows XP 专业版");
    // an access key written last, after an entry that has brackets of its own
    EXPECT_EQ(mkcourse::EntryName("新建任务(运行...)(N)"), "新建任务(运行...)");
    EXPECT_EQ(mkcourse::EntryName("通过单击打开项目(指向时选定)(S)"), "通过单击打开项目(指向时选定)");
    EXPECT_EQ(mkcourse::EntryName("自定义...(C)"), "自定义");
    EXPECT_EQ(mkcourse::EntryName("下一步(N) >"), "下一步");
    EXPECT_EQ(mkcourse::EntryName("< 上一步(B)"), "上一步");
    EXPECT_EQ(mkcourse::EntryName("添加(A) ->"), "添加");
    EXPECT_EQ(mkcourse::EntryName("<- 删除(R)"), "删除");
    EXPECT_EQ(mkcourse::EntryName("3.5 软盘 (A:)"), "3.5 软盘 (A:)");
    EXPECT_EQ(mkcourse::EntryName("本地磁盘 (C:)"), "本地磁盘 (C:)");
}

TEST(HintQuotes, AreTheTextsBetweenItsQuoteMarksInOrderUpToOneLeftOpen)
{
    struct Case {
        const char* text;
        std::vector<std::string> quotes;
    } cases[] = {
        { "取消选中“显示时钟”，然后单击“确定”", { "显示时钟", "确定" } },
        { "按<b>Ctrl+C</b>键", {} },
        { "取消选中“”", { "" } },
        { "单击“确定”，然后单击“取消", { "确定" } }, // a quote left open is none
        { "在“‘我的电脑’上显示”中单击", { "‘我的电脑’上显示" } }, // a quote inside a quote is written single
        { "“", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(mkcourse::QuotesOf(c.text), c.quotes) << c.text;
    EXPECT_EQ(mkcourse::Quoted("确定"), "“确定”");
    EXPECT_EQ(mkcourse::Quoted(""), "");
}

TEST(HintQuotes, FindTheQuoteThatNamesALabelAsAHintWritesIt)
{
    struct Case {
        const char* text;
        const char* name;
        std::optional<size_t> quote;
    } cases[] = {
        { "单击“开始”，指向“所有程序”，单击“记事本”", "记事本", 2 },
        { "在快捷菜单中选择“属性(&R)...”", "属性", 0 }, // the quote as the menu writes its entry
        { "单击“确定”，然后单击“确定”", "确定", 0 }, // the first of two
        { "单击“确定按钮”", "确定", std::nullopt }, // a quote that says more names another thing
        { "单击确定", "确定", std::nullopt }, // a word outside the quotes names nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(mkcourse::QuoteNaming(c.text, c.name), c.quote) << c.text;
    // A typed text is quoted as the learner types it.
    EXPECT_TRUE(mkcourse::Quotes("在“文件名”中输入“，。”", "，。"));
    EXPECT_FALSE(mkcourse::Quotes("在“文件名”中输入“，。”", ",."));
    EXPECT_FALSE(mkcourse::Quotes("在“文件名”中输入“，。”", "文件"));
}

TEST(HintQuotes, NameABlankPartOfTheTaskbarOrTheDesktopOnlyByTheirFirstQuote)
{
    struct Case {
        const char* hint;
        bool blank;
    } cases[] = {
        { "右击“任务栏”，在快捷菜单中选择“属性”", true }, { "右击“任务栏”", true }, { "右击“桌面空白处”", true },
        { "右击“任务栏”的空白处", true }, { "双击“桌面的任意位置”", true }, { "右击“桌面”,选择“属性”", true },
        { "右击“任务栏”上的快速启动工具栏", false }, // a thing on it
        { "单击“任务栏”快速启动栏中的“显示桌面”按钮", false }, { "将鼠标指向“任务栏”的上边缘", false }, // its edge
        { "右击“任务栏和「开始」菜单”", false }, { "右击“我的电脑”，然后单击“桌面”", false }, // a place quoted later
        { "右击任务栏空白处", false }, // quotes nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(mkcourse::NamesABlankPlace(c.hint), c.blank) << c.hint;
}

} // namespace
