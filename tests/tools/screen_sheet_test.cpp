#include "tools/mkcourse/screen_labels.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/step_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>

namespace {

using mkcourse::ScreenItem;
using mkcourse::ScreenKind;
using mkcourse::ScreenPlan;
using mkcourse::ScreenSheets;
using mkcourse::StepLabels;

std::string Texts(const std::vector<const ScreenItem*>& items)
{
    std::string texts;
    for (const ScreenItem* item : items)
        texts += (texts.empty() ? "" : ",") + item->text;
    return texts;
}

// The plan of a plain Paint window, 800 x 570 at the corner, with item drawn in it.
ScreenPlan PaintWindowWith(ScreenItem item)
{
    ScreenPlan plan;
    plan.items = { { .kind = ScreenKind::Window, .place = mkcourse::ScreenRect { 0, 0, 800, 570 }, .text = "画图" },
        std::move(item) };
    return plan;
}

TEST(ScreenSheet, GivesEachQuestionAndStepItsOwnLinesThenTheSharedOnesInSheetOrder)
{
    ScreenSheets sheets;
    std::string error;
    ASSERT_TRUE(sheets.Read("\xEF\xBB\xBF# 任务栏\r\n"
                            "1006-1008\t2-3\tdialog\t4,116,400,450\t属性|?\r\n"
                            "*\t*\tclock\t-\t9:05\n"
                            "1006,1010\t2,4\tcheck\t33,423\t*显示时钟(K)\n"
                            "\n"
                            "1007\t*\ttext\t1,2,3,4\ta\tb\n"
                            "1006\t3\thint\t1\t单击“确定”\n"
                            "1009\t3-4,6\ttext\t1,1\tm\n",
        "s.txt", &error))
        << error;
    struct Case {
        int id;
        int step;
        const char* texts;
    } cases[] = {
        { 1006, 2, "属性|?,*显示时钟(K),9:05" },
        { 1006, 3, "属性|?,单击“确定”,9:05" },
        { 1006, 4, "*显示时钟(K),9:05" },
        { 1007, 1, "a\tb,9:05" }, // a text keeps its tabs
        { 1007, 3, "属性|?,a\tb,9:05" },
        { 1010, 3, "9:05" },
        { 1009, 2, "9:05" },
        { 1009, 4, "m,9:05" }, // a list's part may be a range
        { 1009, 5, "9:05" },
        { 1009, 6, "m,9:05" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(sheets.ItemsOf(c.id, c.step)), c.texts) << c.id << "/" << c.step;
    const ScreenItem& check = *sheets.ItemsOf(1006, 2)[1];
    EXPECT_EQ(check.kind, ScreenKind::Check);
    EXPECT_TRUE(check.Marked());
    EXPECT_EQ(check.Plain(), "显示时钟(K)");
    EXPECT_EQ(check.place->x, 33);
    EXPECT_EQ(check.place->width, 0);
    EXPECT_EQ(check.where, "s.txt:4");
    // A lone star is the text itself, a star before a text marks it.
    for (const auto& [text, marked, plain] : { std::tuple { "*", false, "*" }, std::tuple { "**", true, "*" },
             std::tuple { "*a", true, "a" }, std::tuple { "", false, "" } }) {
        ScreenItem item;
        item.text = text;
        EXPECT_EQ(item.Marked(), marked) << text;
        EXPECT_EQ(item.Plain(), plain) << text;
    }
    EXPECT_EQ(sheets.ItemsOf(1006, 3)[1]->method, 1);
    EXPECT_TRUE(sheets.Covers(1008));
    EXPECT_FALSE(sheets.Covers(1011));
}

// The steps a question's lines name by number, its own or shared with other ids: a watched question's steps.
TEST(ScreenSheet, TheLastStepNamedForAQuestionIsTheHighestItsLinesNameByNumber)
{
    ScreenSheets sheets;
    std::string error;
    ASSERT_TRUE(sheets.Read("1006-1008\t2-3\tdialog\t4,116,400,450\t属性\n"
                            "*\t9\tclock\t-\t9:05\n"
                            "1006,1010\t2,4\tcheck\t33,423\t显示时钟(K)\n"
                            "1007\t*\ttext\t1,2\ta\n"
                            "1009\t3-4,6\ttext\t1,1\tm\n",
        "s.txt", &error))
        << error;
    // A step range, a list of steps, a list whose part is a range; "*" names no step, nor do the lines every
    // question shares; a question without lines has none.
    for (const auto& [id, last] : { std::pair { 1006, 4 }, std::pair { 1007, 3 }, std::pair { 1008, 3 },
             std::pair { 1009, 6 }, std::pair { 1010, 4 }, std::pair { 1011, 0 } })
        EXPECT_EQ(sheets.LastStepNamed(id), last) << id;
}

TEST(ScreenSheet, NamesTheSheetAndLineOfTheFirstFault)
{
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        { "1006\t2\tcheck\t33,423", "a line is: id, steps, kind, place and text, separated by tabs" },
        { "1000\t2\tcheck\t33,423\tx", "the ids are not question ids" },
        { "1008-1006\t2\tcheck\t33,423\tx", "the ids are not question ids" },
        { "1006\t0\tcheck\t33,423\tx", "the steps are not written" },
        { "1006\t3-2\tcheck\t33,423\tx", "the steps are not written" },
        { "1006\t2,5-4\tcheck\t33,423\tx", "the steps are not written" },
        { "1006\t2\tcheckbox\t33,423\tx", "unknown kind \"checkbox\"" },
        { "1006\t2\tcheck\t33\tx", "the place is not written" },
        { "1006\t2\tcheck\t1,2,3\tx", "the place is not written" },
        { "1006\t2\tcheck\t1,2,-3,4\tx", "the place is not written" },
        { "1006\t2\thint\t-\tx", "a hint's place is the number of its method" },
        { "1006\t2\thint\t1\t", "a hint needs its text" },
        { "1429\t6\tscrollbar\t463,238\t5/5", "a scroll bar is placed" },
        { "1429\t6\tscrollbar\t463,238,17,93\t6/5", "a scroll bar is placed" },
        { "1429\t6\tscrollbar\t463,238,17,93\tend", "a scroll bar is placed" },
    };
    for (const Case& c : cases) {
        ScreenSheets sheets;
        std::string error;
        EXPECT_FALSE(sheets.Read(std::string("# first\n") + c.line + "\n", "bad.txt", &error)) << c.line;
        EXPECT_EQ(error.find("bad.txt:2: " + std::string(c.error)), 0u) << error;
    }
}

// An icon, a file or a task button may say after a '~' what its picture shows, a check box or radio button that it
// is greyed; its name ends there. A small icon cell shows the icon alone, as a grid of icons to choose from does.
TEST(ScreenItem, AnIconsPictureFollowsItsNameAndASmallCellHasNoName)
{
    struct Case {
        ScreenKind kind;
        const char* text;
        const char* plain;
        const char* picture;
    } cases[] = {
        { ScreenKind::Icon, "*CuteFTP~.exe", "CuteFTP", ".exe" },
        { ScreenKind::Icon, "~地球", "", "地球" },
        { ScreenKind::File, "网络助手~Internet", "网络助手", "Internet" },
        { ScreenKind::Task, "我的文档", "我的文档", "我的文档" },
        { ScreenKind::Text, "约 ~5 分钟", "约 ~5 分钟", "约 ~5 分钟" }, // a text keeps its '~'
        { ScreenKind::Radio, "*根据浏览器设置(B)~不可用", "根据浏览器设置(B)", "不可用" },
        { ScreenKind::Check, "使用快速用户切换(F)~不可用", "使用快速用户切换(F)", "不可用" },
        { ScreenKind::Check, "不可用(N)", "不可用(N)", "不可用(N)" },
        { ScreenKind::Text, "状态~不可用", "状态~不可用", "状态~不可用" },
    };
    for (const Case& c : cases) {
        const ScreenItem item { .kind = c.kind, .text = c.text };
        EXPECT_EQ(item.Plain(), c.plain) << c.text;
        EXPECT_EQ(item.Picture(), c.picture) << c.text;
        EXPECT_EQ(item.Greyed(), std::string(c.picture) == "不可用") << c.text;
    }
    // Cells: a desktop icon's, a control panel's wide short one, and the grids' of a change-icon dialog.
    const struct {
        int width, height;
        bool named;
    } cells[] = { { 70, 64, true }, { 120, 46, true }, { 40, 40, false }, { 34, 34, false } };
    for (const auto& c : cells) {
        const ScreenItem icon { .kind = ScreenKind::Icon,
            .place = mkcourse::ScreenRect { 100, 100, c.width, c.height },
            .text = "外观和主题" };
        EXPECT_EQ(mkcourse::TextAreaOf(icon).width > 0, c.named) << c.width << " x " << c.height;
    }
}

// A folder window's menu bar is drawn title for title where the shared folder menu bar a question puts at
// (5,31) from its corner draws them, 58 pixels apart with the text 8 in: the live bar covers it exactly.
TEST(StepScreen, AFolderWindowsMenuTitlesStandWhereTheLiveMenuBarDrawsThem)
{
    ScreenPlan plan;
    plan.items
        = { { .kind = ScreenKind::Folder, .place = mkcourse::ScreenRect { 32, 18, 714, 500 }, .text = "我的文档" } };
    HBITMAP screen = mkcourse::DrawStepScreen(plan);
    ASSERT_TRUE(screen);
    // Dark pixels of a column of the bar, where a title's text stands or not.
    auto ink = [&screen](int x) {
        int dark = 0;
        for (int y = 49; y < 69; ++y)
            dark += GetRValue(screen->GetPixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    for (int title = 0; title < 6; ++title) {
        const int left = 37 + 58 * title;
        int inText = 0;
        for (int x = left + 8; x < left + 20; ++x)
            inText += ink(x);
        EXPECT_GT(inText, 10) << "title " << title;
        EXPECT_EQ(ink(left + 3), 0) << "title " << title; // the bar's own padding before the text
    }
}

// A drawn menu bar whose titles are an application's shows the pictures the application's live bar shows,
// where it shows them, so that the bar does not change between the steps that show the live bar and those
// that do not: Notepad's titles one width apart, the player's blue ones a pixel apart, a title marked
// selected in its pressed look. A bar of other titles keeps its text.
TEST(StepScreen, AnApplicationsMenuBarIsDrawnAsItsLiveBarDrawsIt)
{
    struct Case {
        const char* sheet;
        const char* titles;
        int pitch;
        size_t selected; // the title marked '*', or none
    };
    for (const Case& c :
        { Case { "menu_notepad.dll/notepad.menus.txt", "文件(F)|编辑(E)|格式(O)|查看(V)|帮助(H)", 54, 9 },
            Case { "menu_mpmain.dll/mediaplayer.menus.txt", "文件(F)|*查看(V)|播放(P)|工具(T)|帮助(H)", 55, 1 } }) {
        const std::string path = std::string(STUDIO_COURSE_DIR) + "/db/share/" + c.sheet;
        std::ifstream in(path, std::ios::binary);
        const std::string sheet { std::istreambuf_iterator<char>(in), {} };
        std::optional<mkcourse::MenuBarPictures> bar = mkcourse::MenuBarPicturesOf(sheet, c.sheet);
        ASSERT_TRUE(bar) << path;
        EXPECT_EQ(bar->pitch, c.pitch) << c.sheet;
        ScreenPlan plan;
        plan.items = {
            { .kind = ScreenKind::Window, .place = mkcourse::ScreenRect { 40, 50, 600, 400 }, .text = "窗口" },
            { .kind = ScreenKind::MenuBar, .place = mkcourse::ScreenRect { 50, 90, 0, 0 }, .text = c.titles },
            { .kind = ScreenKind::MenuBar, .place = mkcourse::ScreenRect { 50, 300, 0, 0 }, .text = "游戏(G)|帮助(H)" }
        };
        plan.menuBars = std::make_shared<std::vector<mkcourse::MenuBarPictures>>(1, *bar);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        ASSERT_EQ(bar->resting.size(), 5u);
        for (size_t n = 0; n < bar->resting.size(); ++n) {
            const HBITMAP& picture = n == c.selected ? bar->pressed[n] : bar->resting[n];
            int differing = 0;
            for (int y = 0; y < picture->Height(); ++y)
                for (int x = 0; x < picture->Width(); ++x)
                    differing += screen->GetPixel(50 + int(n) * c.pitch + x, 90 + y) != picture->GetPixel(x, y);
            EXPECT_EQ(differing, 0) << c.sheet << ", title " << n;
        }
        EXPECT_EQ(screen->GetPixel(50 + 5 * c.pitch - 1, 95), bar->fill) << c.sheet << ": the bar between titles";
        EXPECT_EQ(mkcourse::DescribePlan(plan).find("游戏(G)|帮助(H)\tas"), std::string::npos);
        EXPECT_NE(mkcourse::DescribePlan(plan).find(std::string(c.titles) + "\tas " + c.sheet), std::string::npos);
    }
}

// Past its last title an application's bar runs on to its window's right border, over the window's white and
// the foot of its title bar where the bar stands up into it (Paint's, at 1,26 of a window at 0,0); a bar
// standing in no window ends at its last title.
TEST(StepScreen, AnApplicationsMenuBarSpansTheWindowItStandsIn)
{
    const std::string path = std::string(STUDIO_COURSE_DIR) + "/db/share/menu_painter.dll/painter.menus.txt";
    std::ifstream in(path, std::ios::binary);
    const std::string sheet { std::istreambuf_iterator<char>(in), {} };
    std::optional<mkcourse::MenuBarPictures> bar = mkcourse::MenuBarPicturesOf(sheet, "painter.menus.txt");
    ASSERT_TRUE(bar) << path;
    const char* const titles = "文件(F)|编辑(E)|查看(V)|图像(I)|颜色(C)|帮助(H)";
    const int barEnd = 6 * bar->pitch;
    struct Case {
        const char* what;
        std::optional<mkcourse::ScreenRect> window;
        mkcourse::ScreenRect at;
        int x, y; // a pixel past the last title
        bool barFace;
    };
    for (const Case& c :
        {
            Case {
                "under the title bar's foot", mkcourse::ScreenRect { 0, 0, 800, 570 }, { 1, 26, 0, 0 }, 600, 27, true },
            Case { "at the window's last inner column", mkcourse::ScreenRect { 0, 0, 800, 570 }, { 1, 26, 0, 0 }, 796,
                40, true },
            Case { "on the window's border", mkcourse::ScreenRect { 0, 0, 800, 570 }, { 1, 26, 0, 0 }, 798, 40, false },
            Case { "in a smaller window", mkcourse::ScreenRect { 40, 50, 500, 300 }, { 44, 80, 0, 0 }, 500, 85, true },
            Case { "on the desktop", std::nullopt, { 40, 300, 0, 0 }, 40 + barEnd + 20, 305, false },
        }) {
        ScreenPlan plan;
        if (c.window)
            plan.items.push_back({ .kind = ScreenKind::Window, .place = *c.window, .text = "未命名 - 画图" });
        plan.items.push_back({ .kind = ScreenKind::MenuBar, .place = c.at, .text = titles });
        plan.menuBars = std::make_shared<std::vector<mkcourse::MenuBarPictures>>(1, *bar);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->GetPixel(c.x, c.y) == bar->fill, c.barFace) << c.what;
    }
}

// What names a row's box on a screen: the most specific line on it, the frames' buttons, and the
// screen's own parts.
TEST(StepLabels, NameABoxByTheMostSpecificThingOnIt)
{
    ScreenPlan plan;
    plan.items = {
        { .kind = ScreenKind::Dialog, .place = mkcourse::ScreenRect { 4, 116, 400, 450 }, .text = "属性|?" },
        { .kind = ScreenKind::Check, .place = mkcourse::ScreenRect { 33, 423, 0, 0 }, .text = "*显示时钟(K)" },
        { .kind = ScreenKind::Tabs,
            .place = mkcourse::ScreenRect { 11, 146, 386, 380 },
            .text = "任务栏~50|*「开始」菜单~86|桌面~40" },
        { .kind = ScreenKind::Menu,
            .place = mkcourse::ScreenRect { 500, 100, 0, 0 },
            .text = "打开(&O)|-|属性(&R)..." },
        { .kind = ScreenKind::Name, .place = mkcourse::ScreenRect { 36, 426, 0, 0 }, .text = "时钟选项" },
        { .kind = ScreenKind::Icon, .place = mkcourse::ScreenRect { 600, 300, 0, 0 }, .text = "CuteFTP~.exe" },
        { .kind = ScreenKind::TaskBox,
            .place = mkcourse::ScreenRect { 500, 400, 0, 0 },
            .text = "其它位置|我的电脑|*网上邻居" },
    };
    const StepLabels labels(plan);
    struct Case {
        mkcourse::ScreenRect box;
        const char* name;
    } cases[] = {
        { { 33, 423, 12, 12 }, "时钟选项" }, // a name line inside the box wins
        { { 50, 423, 40, 12 }, "显示时钟" }, // the label of the check box holds the box's middle
        { { 61, 146, 40, 20 }, "「开始」菜单" }, // the second tab, at the first one's width of 50
        { { 20, 146, 20, 20 }, "任务栏" },
        { { 150, 147, 30, 15 }, "桌面" }, // a tab in the dialog, named like the desktop outside it
        { { 510, 135, 40, 10 }, "属性" }, // the menu's third row, after the separator
        { { 378, 121, 21, 21 }, "关闭" }, { { 355, 121, 19, 20 }, "?" },
        { { 355, 121, 75, 23 }, "?" }, // a hot-spot at the "?" button's corner, reaching over the close button
        { { 610, 310, 40, 40 }, "CuteFTP" },
        { { 510, 432, 60, 10 }, "我的电脑" }, // a task-pane box's links, below its 24-pixel title
        { { 510, 449, 60, 10 }, "网上邻居" }, { { 510, 405, 60, 10 }, "桌面" }, // its title names nothing
        { { 20, 20, 40, 40 }, "我的文档" }, // the desktop's first icon
        { { 0, 570, 100, 30 }, "开始" }, { { 300, 575, 100, 20 }, "任务栏" }, { { 720, 575, 60, 20 }, "时钟" },
        { { 600, 40, 100, 100 }, "桌面" }, // outside every frame
        { { 200, 300, 20, 20 }, "" }, // the dialog's face: nothing named there
    };
    for (const Case& c : cases) {
        const mkcourse::Spot* spot = labels.Naming(c.box);
        EXPECT_EQ(spot ? spot->name : "", c.name) << c.box.x << "," << c.box.y;
    }
}

// A name line that names a box by a label the screen draws elsewhere, while another label is drawn on the
// box, sends the learner to the wrong place: the builder reports it, with what is drawn there.
TEST(StepLabels, FindANameLineThatNamesWhatIsDrawnElsewhere)
{
    ScreenPlan plan;
    plan.items = {
        { .kind = ScreenKind::Dialog, .place = mkcourse::ScreenRect { 8, 29, 405, 425 }, .text = "本地连接 属性" },
        { .kind = ScreenKind::List,
            .place = mkcourse::ScreenRect { 60, 218, 300, 60 },
            .text = "客户端|文件和打印机共享|Internet 协议 (TCP/IP)" },
        { .kind = ScreenKind::Name,
            .place = mkcourse::ScreenRect { 67, 221, 157, 17 },
            .text = "Internet 协议 (TCP/IP)" },
        { .kind = ScreenKind::Button, .place = mkcourse::ScreenRect { 100, 300, 16, 16 }, .text = "▼" },
        { .kind = ScreenKind::Name, .place = mkcourse::ScreenRect { 104, 304, 0, 0 }, .text = "颜色" },
        { .kind = ScreenKind::Text, .place = mkcourse::ScreenRect { 40, 300, 0, 0 }, .text = "颜色" },
        { .kind = ScreenKind::Group, .place = mkcourse::ScreenRect { 20, 340, 300, 80 }, .text = "连接方式" },
        { .kind = ScreenKind::Name, .place = mkcourse::ScreenRect { 40, 370, 0, 0 }, .text = "拨号" },
        { .kind = ScreenKind::Text, .place = mkcourse::ScreenRect { 250, 440, 0, 0 }, .text = "拨号" },
        { .kind = ScreenKind::Edit, .place = mkcourse::ScreenRect { 120, 370, 100, 20 }, .text = "名称|新建文件夹" },
        { .kind = ScreenKind::Name, .place = mkcourse::ScreenRect { 125, 375, 0, 0 }, .text = "新文件夹的名称" },
    };
    const StepLabels labels(plan);
    struct Case {
        mkcourse::ScreenRect box;
        const char* drawn; // "" where the screen shows what names the box
    } cases[] = {
        { { 67, 221, 157, 17 }, "客户端" }, // the list's first row, named as its third
        { { 67, 254, 157, 17 }, "" }, // the third row itself
        { { 100, 300, 16, 16 }, "" }, // a symbol, its words beside it
        { { 38, 365, 60, 20 }, "" }, // inside a group box: its caption frames what lies in it
        { { 120, 370, 100, 20 }, "" }, // a name drawn nowhere else: it names the field more closely
    };
    for (const Case& c : cases) {
        const mkcourse::Spot* drawn = labels.Misnamed(c.box);
        EXPECT_EQ(drawn ? drawn->name : "", c.drawn) << c.box.x << "," << c.box.y;
    }
}

// An icon's picture follows from its name whatever its case and dots: a floppy drive's "3.5" makes no file
// of it, and a picture's extension in capitals is a picture's.
// What the learner has drawn stays on the screens that follow: a shape in its box, outlined, filled once
// the learner fills it; the colours of a colour box as swatches. It names nothing: a name line says where.
TEST(StepScreen, DrawsAFigureOutlinedAndFilledAsItsLineSays)
{
    struct Case {
        const char* text;
        COLORREF centre;
        COLORREF edge; // the middle of its left side
        COLORREF corner; // inside the box, outside an ellipse
    } cases[] = {
        { "椭圆|#000000", RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255) },
        { "椭圆|#000000|#ff0000", RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255) },
        { "矩形|#000000|#0000ff", RGB(0, 0, 255), RGB(0, 0, 0), RGB(0, 0, 255) },
        { "矩形|#808080|#00ff00", RGB(0, 255, 0), RGB(128, 128, 128), RGB(0, 255, 0) },
        // a line across the place, falling to its bottom-right corner or rising to its top-right one
        { "直线|#ff0000|3", RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0) },
        { "直线/|#ff0000|3", RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255) },
    };
    for (const Case& c : cases) {
        const ScreenPlan plan = PaintWindowWith(
            { .kind = ScreenKind::Figure, .place = mkcourse::ScreenRect { 100, 160, 100, 100 }, .text = c.text });
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        auto near = [&](int x, int y, COLORREF want) { // an ellipse's outline is smoothed
            const COLORREF got = screen->GetPixel(x, y);
            return std::abs(int(GetRValue(got)) - int(GetRValue(want))) < 64
                && std::abs(int(GetGValue(got)) - int(GetGValue(want))) < 64
                && std::abs(int(GetBValue(got)) - int(GetBValue(want))) < 64;
        };
        EXPECT_TRUE(near(150, 210, c.centre)) << c.text;
        EXPECT_TRUE(near(100, 210, c.edge)) << c.text;
        EXPECT_TRUE(near(105, 165, c.corner)) << c.text;
        EXPECT_EQ(StepLabels(plan).Naming({ 140, 200, 20, 20 }), nullptr) << c.text;
    }
}

// A greyed check box or radio button (an option that waits on another) is drawn with its box and its label grey, and
// named by its label as any other.
TEST(StepScreen, DrawsAGreyedOptionWithItsBoxAndLabelGrey)
{
    for (const ScreenKind kind : { ScreenKind::Check, ScreenKind::Radio })
        for (const bool greyed : { false, true }) {
            const std::string label = "仅当指向图标标题时加下划线(P)";
            const ScreenPlan plan = PaintWindowWith({ .kind = kind,
                .place = mkcourse::ScreenRect { 100, 160, 0, 0 },
                .text = "*" + label + (greyed ? "~不可用" : "") });
            const HBITMAP screen = mkcourse::DrawStepScreen(plan);
            ASSERT_TRUE(screen);
            // The darkest pixel of the label, and of the box's mark (the tick or the dot).
            auto darkest = [&](int left, int top, int right, int bottom) {
                int dark = 255 * 3;
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x) {
                        const COLORREF pixel = screen->GetPixel(x, y);
                        dark = std::min(dark, int(GetRValue(pixel)) + GetGValue(pixel) + GetBValue(pixel));
                    }
                return dark;
            };
            const int text = darkest(118, 158, 280, 175);
            const int mark = darkest(103, 163, 110, 170);
            EXPECT_EQ(text > 300, greyed) << int(kind) << " label " << text;
            EXPECT_EQ(mark > 300, greyed) << int(kind) << " mark " << mark;
            const StepLabels labels(plan);
            const mkcourse::Spot* named = labels.Naming({ 100, 160, 13, 13 });
            ASSERT_NE(named, nullptr);
            EXPECT_EQ(named->name, "仅当指向图标标题时加下划线"); // as the hints quote it
        }
}

// A scroll bar drawn where the live one stood, after the learner scrolled: its arrows at both ends and its box
// where its line puts it in its range, at the top or at the end. It names nothing itself.
TEST(StepScreen, DrawsAScrollBarWithItsBoxWhereItsLineSays)
{
    struct Case {
        const char* text;
        bool boxAtTop;
    } cases[] = { { "0/5", true }, { "5/5", false }, { "3/3", false } };
    for (const Case& c : cases) {
        ScreenSheets sheets;
        std::string error;
        ASSERT_TRUE(
            sheets.Read(std::string("1429\t6\tdialog\t20,30,505,395\t添加硬件向导\n1429\t6\tscrollbar\t463,238,17,93\t")
                    + c.text + "\n",
                "wizard.txt", &error))
            << error;
        ScreenPlan plan;
        for (const ScreenItem* item : sheets.ItemsOf(1429, 6))
            plan.items.push_back(*item);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        const COLORREF track = screen->GetPixel(471, 284); // the middle, which the box never reaches
        auto drawn = [&](int y) { return screen->GetPixel(471, y) != track; };
        EXPECT_TRUE(drawn(246)) << c.text << ": the up arrow";
        EXPECT_TRUE(drawn(322)) << c.text << ": the down arrow";
        EXPECT_EQ(drawn(263), c.boxAtTop) << c.text << ": just below the up arrow";
        EXPECT_EQ(drawn(305), !c.boxAtTop) << c.text << ": just above the down arrow";
        EXPECT_NE(screen->GetPixel(471, 284), RGB(236, 233, 216)) << c.text << ": the dialog's face, no bar";
        const mkcourse::Spot* named = StepLabels(plan).Naming({ 463, 280, 17, 10 });
        EXPECT_TRUE(named == nullptr || named->name != c.text) << c.text;
    }
}

// A document's text in an editor's page: a line a row, the rows sharing the page's height; the part the
// learner selected white on the selection's blue, the part struck through with a line across its middle,
// a centred line in the middle of the page. The text names nothing: a name line says where to act.
TEST(StepScreen, DrawsADocumentsPageWithWhatTheLearnerSelectedCentredAndStruckThrough)
{
    ScreenSheets sheets;
    std::string error;
    ASSERT_TRUE(sheets.Read("1556\t7\tpage\t16,65,770,94\t学校关于[{放假安排}]通知|^全体师生\n", "t.txt", &error))
        << error;
    ASSERT_EQ(sheets.ItemsOf(1556, 7).size(), 1u);
    const ScreenItem page = *sheets.ItemsOf(1556, 7).front();
    EXPECT_EQ(page.kind, ScreenKind::Page);

    struct Drawn {
        int selectedFrom { -1 }, selectedTo { -1 }; // the selection's blue along the first row's middle band
        int inkFrom { -1 }, inkTo { -1 }; // the second row's letters
        int struck { 0 }; // columns of the selection white along the first row's middle
    };
    auto planOf = [](const std::string& text) {
        ScreenPlan plan;
        plan.items = { { .kind = ScreenKind::Window,
                           .place = mkcourse::ScreenRect { -3, -3, 806, 573 },
                           .text = "通知.txt - 写字板" },
            { .kind = ScreenKind::Page, .place = mkcourse::ScreenRect { 16, 65, 770, 94 }, .text = text } };
        return plan;
    };
    auto draw = [&planOf](const std::string& text) {
        const HBITMAP screen = mkcourse::DrawStepScreen(planOf(text));
        Drawn drawn;
        if (!screen)
            return drawn;
        for (int x = 0; x < 800; ++x) {
            if (screen->GetPixel(x, 70) == RGB(49, 106, 197)) {
                drawn.selectedFrom = drawn.selectedFrom < 0 ? x : drawn.selectedFrom;
                drawn.selectedTo = x;
            }
            for (int y = 112; y < 159; ++y)
                if (GetRValue(screen->GetPixel(x, y)) < 128) {
                    drawn.inkFrom = drawn.inkFrom < 0 ? x : drawn.inkFrom;
                    drawn.inkTo = x;
                }
        }
        for (int x = std::max(drawn.selectedFrom, 0); x <= drawn.selectedTo; ++x)
            drawn.struck += screen->GetPixel(x, 65 + 47 / 2) == RGB(255, 255, 255) ? 1 : 0;
        return drawn;
    };
    const Drawn struck = draw(page.text);
    // The selection follows the four letters before it and holds four of its own; the struck line runs
    // across it whole.
    EXPECT_GT(struck.selectedFrom, 16 + 3 * 31);
    EXPECT_GT(struck.selectedTo - struck.selectedFrom, 3 * 31);
    EXPECT_GE(struck.struck, struck.selectedTo - struck.selectedFrom);
    // Without the braces the selection stays, with no line across it.
    const Drawn selected = draw("学校关于[放假安排]通知|全体师生：");
    EXPECT_EQ(selected.selectedFrom, struck.selectedFrom);
    EXPECT_LT(selected.struck, (selected.selectedTo - selected.selectedFrom) / 2);
    // A centred line stands in the middle of the page; a plain one at its left.
    EXPECT_NEAR((struck.inkFrom + struck.inkTo) / 2, 16 + 770 / 2, 4);
    EXPECT_NEAR(selected.inkFrom, 16, 3);

    EXPECT_EQ(StepLabels(planOf(page.text)).Naming({ 20, 70, 100, 30 }), nullptr);
}

// The lines of a page share the height its place gives (so that a small editor font's lines stand where the
// class takes its clicks and drags), 19 pixels each where it gives none, never so few that the letters
// cannot be read: the last line's selection fills that line's row.
TEST(StepScreen, APagesLinesShareTheHeightItsPlaceGives)
{
    struct Case {
        int height;
        int lines;
        int row;
    } cases[] = {
        { 270, 15, 18 }, // the diary of 1584: 18 pixels a line
        { 94, 2, 47 }, // two lines in a large font
        { 0, 3, 19 }, // no height: 19 a line
        { 60, 10, 12 }, // too many lines for the height: the least row that can be read
    };
    for (const Case& c : cases) {
        std::string text;
        for (int i = 1; i < c.lines; ++i)
            text += "|";
        text += "[测试]";
        ScreenPlan plan;
        plan.items = { { .kind = ScreenKind::Window,
                           .place = mkcourse::ScreenRect { 91, 120, 600, 400 },
                           .text = "日记.txt - 记事本" },
            { .kind = ScreenKind::Page, .place = mkcourse::ScreenRect { 95, 166, 590, c.height }, .text = text } };
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        int first = -1, last = -1; // the selection's blue down the page's left edge
        for (int y = 150; y < 520; ++y)
            if (screen->GetPixel(96, y) == RGB(49, 106, 197)) {
                first = first < 0 ? y : first;
                last = y;
            }
        EXPECT_EQ(first, 166 + (c.lines - 1) * c.row) << c.lines << " lines in " << c.height;
        EXPECT_EQ(last - first + 1, c.row) << c.lines << " lines in " << c.height;
    }
}

// A wide, low icon cell (a Control Panel category) writes its name at the icon's right; a cell lower than a
// large icon (a Quick Launch button on the taskbar) holds a small icon within it.
TEST(StepScreen, AWideIconCellWritesItsNameAtTheRightAndALowOneHoldsASmallIcon)
{
    auto draw = [](std::vector<ScreenItem> items) {
        ScreenPlan plan;
        plan.items
            = { { .kind = ScreenKind::Folder, .place = mkcourse::ScreenRect { 0, 0, 800, 570 }, .text = "控制面板" } };
        plan.items.insert(plan.items.end(), items.begin(), items.end());
        return mkcourse::DrawStepScreen(plan);
    };
    const ScreenItem category {
        .kind = ScreenKind::Icon, .place = mkcourse::ScreenRect { 471, 252, 107, 38 }, .text = "用户帐户"
    };
    const ScreenItem button {
        .kind = ScreenKind::Icon, .place = mkcourse::ScreenRect { 151, 571, 25, 27 }, .text = "显示桌面"
    };
    const HBITMAP bare = draw({});
    const HBITMAP drawn = draw({ category, button });
    ASSERT_TRUE(bare && drawn);
    const mkcourse::ScreenRect name = mkcourse::TextAreaOf(category);
    EXPECT_GE(name.x, 471 + 32); // beside the icon, not below it
    int ink = 0;
    for (int y = name.y; y < name.y + name.height; ++y)
        for (int x = name.x; x < name.x + name.width; ++x)
            ink += GetRValue(drawn->GetPixel(x, y)) < 128;
    EXPECT_GT(ink, 20) << "the category's name";
    int changedOutside = 0, changedInside = 0;
    for (int y = 560; y < 600; ++y)
        for (int x = 140; x < 190; ++x) {
            const bool inside = x >= 151 && x < 176 && y >= 571 && y < 598;
            (inside ? changedInside : changedOutside) += bare->GetPixel(x, y) != drawn->GetPixel(x, y);
        }
    EXPECT_GT(changedInside, 20) << "the button's icon";
    EXPECT_EQ(changedOutside, 0) << "the button's icon spills out of its cell";
}

TEST(StepScreen, DrawsAnIconAsWhatItsNameNames)
{
    struct Case {
        const char* name;
        const char* drawnLike;
        bool same;
    } cases[] = {
        { "3.5 软盘 (A:)", "本地磁盘 (C:)", true }, { "DVD 驱动器 (E:)", "本地磁盘 (C:)", true },
        { "DSK1_VOL4 (G:)", "本地磁盘 (C:)", true }, // a drive by its letter alone
        { "北大园.JPG", "日出.jpg", true }, { "3.5 软盘 (A:)", "说明.5", false }, { "北大园.JPG", "说明.txt", false },
        { "新建 文本文档.txt", "说明.txt", true }, // a text file, though 文档 is in its name
        { "Administrator 的文档", "我的文档", true }, // folders
        { "ding.wav", "~扬声器", true }, { "声音和音频设备", "~扬声器", true }, // a loudspeaker: a sound,
        { "~声音、语音和音频设备", "~扬声器", true }, // a sound device,
        { "ding.wav", "说明.txt", false }, { "声音和音频设备", "我的文档", false }, // no page nor folder
        { "打印机2", "练习", false }, { "~打印机和其它硬件", "打印机2", true }, // a printer, no folder
        { "计算器", "练习", false }, { "计算器", "我的电脑", false }, // a calculator, no folder nor computer
        { "计算器.exe", "计算器", true }, // its program file too
        { "星星", "练习", false }, { "我的音乐~星星", "星星", true }, // a star, no folder
    };
    for (const Case& c : cases) {
        ScreenPlan plan;
        plan.items = { { .kind = ScreenKind::Desktop, .text = "" },
            { .kind = ScreenKind::Icon, .place = mkcourse::ScreenRect { 100, 100, 0, 0 }, .text = c.name },
            { .kind = ScreenKind::Icon, .place = mkcourse::ScreenRect { 300, 100, 0, 0 }, .text = c.drawnLike } };
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        int differing = 0; // the two 32 x 32 pictures at the top of their cells
        for (int y = 102; y < 134; ++y)
            for (int x = 0; x < 32; ++x)
                differing += screen->GetPixel(119 + x, y) != screen->GetPixel(319 + x, y);
        EXPECT_EQ(differing == 0, c.same) << c.name << " and " << c.drawnLike << ": " << differing << " pixels differ";
    }
}

// A file line whose picture is "~" alone is a row without an icon (a tree's event that has no sound): the
// icon's square stays as the ground, its name stands where a row with an icon has it, selected or not.
TEST(StepScreen, AFileRowWithoutAPictureDrawsItsNameAloneWhereTheIconsRowHasIt)
{
    struct Case {
        const char* text;
        bool icon;
        bool selected;
    } cases[] = {
        { "关闭程序~", false, false }, // no picture: the name alone,
        { "*关闭程序~", false, true }, // selected,
        { "关闭程序~扬声器", true, false }, // a picture: its icon,
        { "*关闭程序~扬声器", true, true }, // both,
        { "关闭程序", true, false }, // a name alone names its picture too: a folder
    };
    for (const Case& c : cases) {
        const ScreenItem row {
            .kind = ScreenKind::File, .place = mkcourse::ScreenRect { 69, 311, 0, 0 }, .text = c.text
        };
        ScreenPlan plan;
        plan.items
            = { { .kind = ScreenKind::Dialog, .place = mkcourse::ScreenRect { 5, 29, 384, 460 }, .text = "属性" },
                  { .kind = ScreenKind::List, .place = mkcourse::ScreenRect { 40, 258, 320, 120 }, .text = "" }, row };
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        int iconInk = 0; // the 16 x 16 square at the row's corner, against the list's white
        for (int y = 311; y < 327; ++y)
            for (int x = 69; x < 85; ++x)
                iconInk += screen->GetPixel(x, y) != RGB(255, 255, 255);
        EXPECT_EQ(iconInk > 20, c.icon) << c.text << ": " << iconInk << " pixels in the icon's square";
        const mkcourse::ScreenRect name = mkcourse::TextAreaOf(row);
        EXPECT_EQ(name.x, 89) << c.text;
        int ink = 0, blue = 0;
        for (int y = name.y; y < name.y + name.height; ++y)
            for (int x = name.x; x < name.x + name.width; ++x) {
                const COLORREF pixel = screen->GetPixel(x, y);
                blue += GetBValue(pixel) > 150 && GetRValue(pixel) < 100;
                ink += c.selected ? GetRValue(pixel) > 200 : GetRValue(pixel) < 128;
            }
        EXPECT_GT(ink, 20) << c.text << ": its name";
        EXPECT_EQ(blue > name.width * name.height / 2, c.selected) << c.text << ": the selection behind its name";
    }
}

// A window's title-bar icon shows its program's document or the program itself, not a folder: two windows
// of the same kind of program draw the same icon, a folder window its folder.
TEST(StepScreen, DrawsAWindowsTitleIconAsItsProgramShowsIt)
{
    struct Case {
        const char* title;
        const char* drawnLike;
        bool same;
    } cases[] = {
        { "未命名 - 画图", "北大园.JPG - Windows 图片和传真查看器", true },
        { "未命名 - 画图", "练习", false },
        { "系统还原", "Windows 任务管理器", true },
        { "磁盘碎片整理程序", "练习", false },
        { "备份工具 - [无标题]", "帮助和支持中心", true },
        { "活动窗口", "系统还原", true },
        { "无标题 - 记事本", "文档 - 写字板", true },
        { "我的文档", "练习", false }, // 我的文档 has its page in the folder
        { "计算器", "练习", false },
        { "计算器", "计算器.exe", true }, // the calculator's own picture
        { "Windows Media Player", "练习", false },
        { "命令提示符", "系统还原", true }, // programs, no folders
        { "组策略", "Windows 任务管理器", true },
    };
    for (const Case& c : cases) {
        ScreenPlan plan;
        plan.items = {
            { .kind = ScreenKind::Window, .place = mkcourse::ScreenRect { 20, 20, 300, 200 }, .text = c.title },
            { .kind = ScreenKind::Window, .place = mkcourse::ScreenRect { 400, 20, 300, 200 }, .text = c.drawnLike }
        };
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        int differing = 0; // the two 16 x 16 icons at the start of their title bars
        for (int y = 27; y < 43; ++y)
            for (int x = 26; x < 42; ++x)
                differing += screen->GetPixel(x, y) != screen->GetPixel(380 + x, y);
        EXPECT_EQ(differing == 0, c.same) << c.title << " and " << c.drawnLike << ": " << differing << " pixels differ";
    }
}

// A selected desktop icon shows its selection on the desktop's blue: its name on the selection in the dotted
// focus frame; the icon beside it, not selected, has neither.
TEST(StepScreen, DrawsTheSelectedDesktopIconSelected)
{
    for (const bool marked : { false, true }) {
        ScreenPlan plan;
        plan.items = { { .kind = ScreenKind::Desktop, .text = marked ? "我的文档|*我的电脑" : "我的文档|我的电脑" } };
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        const std::vector<ScreenItem> icons = mkcourse::DesktopIconsOf(plan);
        ASSERT_EQ(icons.size(), 2u);
        auto focusDots = [&](const ScreenItem& icon) {
            const mkcourse::ScreenRect name = mkcourse::TextAreaOf(icon);
            int dots = 0;
            for (int y = name.y; y < name.y + name.height; ++y)
                for (int x = name.x; x < name.x + name.width; ++x)
                    dots += screen->GetPixel(x, y) == RGB(206, 149, 58);
            return dots;
        };
        EXPECT_EQ(focusDots(icons[0]), 0) << "我的文档 is not selected";
        if (marked)
            EXPECT_GT(focusDots(icons[1]), 20) << "我的电脑 is selected";
        else
            EXPECT_EQ(focusDots(icons[1]), 0) << "nothing is selected";
    }
}

// The display settings' monitor shows on its screen what the page previews: the desktop with its background
// (Bliss's hills under the sky, or the plain blue) and the taskbar, or a screen saver's black. It names nothing.
TEST(StepScreen, DrawsTheMonitorWithThePreviewItsLineGives)
{
    struct Case {
        const char* text;
        COLORREF sky, hill, taskbar; // at the screen's top, near its foot, on its bottom row
    } cases[] = {
        { "Bliss", RGB(92, 143, 216), RGB(90, 160, 44), RGB(36, 94, 219) },
        { "(无)", RGB(58, 110, 165), RGB(58, 110, 165), RGB(36, 94, 219) },
        { "Windows XP", RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0) },
    };
    for (const Case& c : cases) {
        ScreenSheets sheets;
        std::string error;
        ASSERT_TRUE(sheets.Read(
            std::string("1050\t3\tdialog\t24,26,404,455\t显示 属性|?\n1050\t3\tmonitor\t139,92\t") + c.text + "\n",
            "display.txt", &error))
            << error;
        ScreenPlan plan;
        for (const ScreenItem* item : sheets.ItemsOf(1050, 3))
            plan.items.push_back(*item);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->GetPixel(159, 104), c.sky) << c.text;
        EXPECT_EQ(screen->GetPixel(159, 180), c.hill) << c.text;
        EXPECT_EQ(screen->GetPixel(159, 191), c.taskbar) << c.text;
        EXPECT_EQ(screen->GetPixel(142, 150), RGB(224, 223, 227)) << c.text << ": the bezel";
        EXPECT_EQ(screen->GetPixel(200, 217), RGB(212, 208, 200)) << c.text << ": the foot";
        EXPECT_EQ(StepLabels(plan).Naming({ 200, 130, 20, 20 }), nullptr) << c.text;
    }
}

// A slider drawn where no live one stands: its thumb where its line puts it in its range, as the live trackbar
// of that size places it, and a tick mark below the channel at each position, or at its ends and every so many
// positions its line gives.
TEST(StepScreen, DrawsASliderWithItsThumbWhereItsLineSays)
{
    struct Case {
        const char* text;
        int thumbCentre; // 8 in from the slider's ends, a quarter of the rest a position of 0 to 4
        std::vector<int> ticks;
    } cases[] = {
        { "0/4", 161, { 161, 205, 249, 293, 337 } }, { "4/4", 337, { 161, 205, 249, 293, 337 } },
        { "1/2", 249, { 161, 249, 337 } },
        { "0/100/100", 161, { 161, 337 } }, // a live slider without automatic ticks: its ends alone
        { "100/100/50", 337, { 161, 249, 337 } },
        { "2/4/3", 249, { 161, 293, 337 } }, // the end's tick where the steps fall short of it
    };
    for (const Case& c : cases) {
        ScreenSheets sheets;
        std::string error;
        ASSERT_TRUE(
            sheets.Read(std::string("1109\t3\tdialog\t23,29,404,425\t键盘 属性|?\n1109\t3\tslider\t153,136,193,27\t")
                    + c.text + "\n",
                "keyboard.txt", &error))
            << error;
        ScreenPlan plan;
        for (const ScreenItem* item : sheets.ItemsOf(1109, 3))
            plan.items.push_back(*item);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        const COLORREF face = RGB(236, 233, 216);
        for (int x = 156; x < 343; ++x) // above the channel: the thumb (11 wide) alone
            EXPECT_EQ(screen->GetPixel(x, 141) != face, std::abs(x - c.thumbCentre) <= 5) << c.text << " at " << x;
        for (int x = 156; x < 343; ++x) // below the thumb: the ticks alone
            EXPECT_EQ(screen->GetPixel(x, 162) != face, std::find(c.ticks.begin(), c.ticks.end(), x) != c.ticks.end())
                << c.text << " at " << x;
    }
    ScreenSheets sheets;
    std::string error;
    EXPECT_FALSE(sheets.Read("1109\t3\tslider\t153,136\t2/3\n", "keyboard.txt", &error)) << "a slider needs its size";
    EXPECT_FALSE(sheets.Read("1109\t3\tslider\t153,136,193,27\t4/3\n", "keyboard.txt", &error))
        << "a position past the range's end";
    EXPECT_FALSE(sheets.Read("1109\t3\tslider\t153,136,193,27\t2/3/0\n", "keyboard.txt", &error))
        << "ticks no positions apart";
    EXPECT_FALSE(sheets.Read("1429\t6\tscrollbar\t463,238,17,93\t2/5/5\n", "keyboard.txt", &error))
        << "a scroll bar has no ticks";
}

// A paint program's window: the tools with the pencil chosen, the colour box at the foot, and the canvas with
// the picture the learner opened, four times its size where the learner chose 大尺寸, with the grid once it is
// shown. It names nothing: name and button lines say which tool or colour to act on.
TEST(StepScreen, DrawsAPaintWindowWithItsToolsColoursAndPicture)
{
    const COLORREF white = RGB(255, 255, 255), grey = RGB(128, 128, 128), sky = RGB(120, 180, 240);
    struct Case {
        const char* text;
        COLORREF nearCorner, farRight, onAGridLine; // (100,60) and (700,60) on the work area, (67,60)
    } cases[] = {
        { "", white, grey, white }, // a blank canvas, smaller than the work area
        { "风景.bmp", sky, grey, sky }, // the picture at its size
        { "风景.bmp|大尺寸", sky, sky, sky }, // four times its size: it fills the work area
        { "风景.bmp|大尺寸|网格", sky, sky, grey }, // with the grid: a line every 4 pixels
    };
    for (const Case& c : cases) {
        const ScreenPlan plan = PaintWindowWith(
            { .kind = ScreenKind::Paint, .place = mkcourse::ScreenRect { 3, 46, 794, 521 }, .text = c.text });
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->GetPixel(100, 60), c.nearCorner) << c.text;
        EXPECT_EQ(screen->GetPixel(700, 60), c.farRight) << c.text;
        EXPECT_EQ(screen->GetPixel(67, 60), c.onAGridLine) << c.text;
        EXPECT_EQ(screen->GetPixel(69, 528), RGB(255, 0, 0)) << c.text << ": the red swatch";
        EXPECT_EQ(screen->GetPixel(12, 510), RGB(0, 0, 0)) << c.text << ": the current colour";
        EXPECT_EQ(screen->GetPixel(5, 128), RGB(245, 244, 240)) << c.text << ": the pencil, chosen";
        EXPECT_EQ(screen->GetPixel(30, 128), RGB(236, 233, 216)) << c.text << ": the brush beside it";
        EXPECT_EQ(StepLabels(plan).Naming({ 140, 200, 20, 20 }), nullptr) << c.text;
    }
}

// The canvas shows the picture its line names: the screen Print Screen copied (the desktop with its icons, at
// the screen's size, as far as the work area reaches), the flower of 花.bmp, else the landscape.
TEST(StepScreen, APaintCanvasShowsThePictureItsLineNames)
{
    const HBITMAP desktop = mkcourse::DrawStepScreen(ScreenPlan {});
    ASSERT_TRUE(desktop);
    const int canvasX = 63, canvasY = 49; // the canvas's corner in a paint line at 3,46
    struct Case {
        const char* text;
        int x, y; // from the canvas's corner
        std::optional<COLORREF> colour; // none: the desktop's at the same place
    } cases[] = {
        { "屏幕", 37, 11, std::nullopt },
        { "屏幕", 30, 40, std::nullopt }, // on 我的文档's icon
        { "屏幕", 637, 420, std::nullopt }, // far past a sample picture's size: the copy fills the work area
        { "花.bmp", 160, 55, RGB(220, 40, 60) }, // a petal
        { "花.bmp", 160, 85, RGB(250, 210, 40) }, // its heart
        { "花.bmp", 10, 10, RGB(250, 245, 225) }, // the ground
        { "风景.bmp", 10, 10, RGB(120, 180, 240) }, // the sky
        // turned as the image menu leaves it: a quarter turn puts the sky at the right of a canvas 240 wide
        { "风景.bmp|旋转90°", 230, 10, RGB(120, 180, 240) },
        { "风景.bmp|旋转90°", 10, 10, RGB(70, 150, 60) },
        { "风景.bmp|旋转90°", 250, 10, RGB(128, 128, 128) }, // past the turned canvas: the work area
        { "风景.bmp|垂直翻转", 10, 230, RGB(120, 180, 240) },
        { "风景.bmp|垂直翻转", 10, 10, RGB(70, 150, 60) },
    };
    for (const Case& c : cases) {
        const ScreenPlan plan = PaintWindowWith(
            { .kind = ScreenKind::Paint, .place = mkcourse::ScreenRect { 3, 46, 794, 521 }, .text = c.text });
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->GetPixel(canvasX + c.x, canvasY + c.y), c.colour.value_or(desktop->GetPixel(c.x, c.y)))
            << c.text << " at " << c.x << "," << c.y;
    }
}

// A picture shown alone, without the paint program: repeated over its place (a wallpaper), or once at the
// place's corner on grey (the picture viewed on the whole screen).
TEST(StepScreen, APaintPictureAloneIsTiledOrShownAtItsCorner)
{
    struct Case {
        const char* text;
        int x, y;
        COLORREF colour;
    } cases[] = {
        { "风景.bmp|平铺", 10, 10, RGB(120, 180, 240) },
        { "风景.bmp|平铺", 330, 10, RGB(120, 180, 240) },
        { "风景.bmp|平铺", 10, 250, RGB(120, 180, 240) }, // the sky of the tiles right of and under the first
        { "风景.bmp|全屏", 10, 10, RGB(120, 180, 240) },
        { "风景.bmp|全屏", 400, 300, RGB(128, 128, 128) },
    };
    for (const Case& c : cases) {
        ScreenPlan plan;
        plan.items
            = { { .kind = ScreenKind::Paint, .place = mkcourse::ScreenRect { 0, 0, 800, 570 }, .text = c.text } };
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->GetPixel(c.x, c.y), c.colour) << c.text << " at " << c.x << "," << c.y;
    }
}

// A frame drawn over a window hides its names: a box under the dialog is named by the dialog, not by the
// window's icon beneath it; an open menu stays on top of every frame.
TEST(StepLabels, NameNothingAFrameDrawnLaterCovers)
{
    ScreenPlan plan;
    plan.items = {
        { .kind = ScreenKind::Folder, .place = mkcourse::ScreenRect { 50, 50, 600, 450 }, .text = "我的电脑" },
        { .kind = ScreenKind::File, .place = mkcourse::ScreenRect { 260, 300, 0, 0 }, .text = "DVD 驱动器 (E:)" },
        { .kind = ScreenKind::File, .place = mkcourse::ScreenRect { 500, 300, 0, 0 }, .text = "本地磁盘 (C:)" },
        { .kind = ScreenKind::Menu, .place = mkcourse::ScreenRect { 280, 200, 0, 0 }, .text = "打开(&O)|属性(&R)" },
        { .kind = ScreenKind::Dialog, .place = mkcourse::ScreenRect { 200, 150, 250, 250 }, .text = "属性" },
        { .kind = ScreenKind::Check, .place = mkcourse::ScreenRect { 230, 320, 0, 0 }, .text = "只读(R)" },
    };
    const StepLabels labels(plan);
    struct Case {
        mkcourse::ScreenRect box;
        const char* name;
    } cases[] = {
        { { 265, 302, 30, 10 }, "" }, // the dialog's face over the file: nothing named there
        { { 230, 320, 60, 12 }, "只读" }, // the dialog's own check box
        { { 505, 302, 40, 10 }, "本地磁盘 (C:)" }, // a file the dialog leaves in sight
        { { 290, 205, 40, 10 }, "打开" }, // the menu is drawn over the dialog
    };
    for (const Case& c : cases) {
        const mkcourse::Spot* spot = labels.Naming(c.box);
        EXPECT_EQ(spot ? spot->name : "", c.name) << c.box.x << "," << c.box.y;
    }
}

// Each label keeps inside the window or dialog it stands in: a field's caption goes above the field where
// the dialog leaves no room at its left, a box given a size wraps its label, and what reaches out is found.
TEST(StepScreen, LabelsKeepInsideTheirFrameAndWhatReachesOutIsFound)
{
    using mkcourse::ScreenRect;
    ScreenPlan plan;
    plan.items = {
        { .kind = ScreenKind::Window, .place = ScreenRect { 0, 0, 800, 568 }, .text = "通讯簿 - 主标识" },
        { .kind = ScreenKind::Text, .place = ScreenRect { 10, 100, 0, 0 }, .text = "共享联系人" }, // behind the dialog
        { .kind = ScreenKind::Dialog, .place = ScreenRect { 60, 12, 460, 450 }, .text = "属性|?" },
        { .kind = ScreenKind::Edit, .place = ScreenRect { 95, 156, 94, 18 }, .text = "姓(L):|" },
        { .kind = ScreenKind::Edit, .place = ScreenRect { 248, 156, 94, 18 }, .text = "名(F):|" },
        { .kind = ScreenKind::Edit, .place = ScreenRect { 146, 217, 239, 17 }, .text = "电子邮件地址(M):|" },
        { .kind = ScreenKind::Radio,
            .place = ScreenRect { 300, 300, 200, 30 },
            .text = "在任务栏中显示其他语言栏图标(A)" },
        { .kind = ScreenKind::Check,
            .place = ScreenRect { 400, 340, 0, 0 },
            .text = "语言栏非活动时，以透明状态显示(T)" },
        { .kind = ScreenKind::Text,
            .place = ScreenRect { 400, 380, 0, 0 },
            .text = "位置: C:\\Documents and Settings" },
    };
    mkcourse::PlaceInFrames(plan);
    struct Case {
        size_t item;
        ScreenRect label; // x, y of where its text stands; 0 for either where it does not matter
        bool outside;
    } cases[] = {
        { 1, { 10, 100 }, false }, // in the window the dialog covers
        { 3, { 95, 139 }, false }, // no room at the field's left within the dialog: above the field
        { 4, { 0, 158 }, false }, // room: at its left
        { 5, { 146, 200 }, false },
        { 6, { 318, 299 }, false }, // wrapped within its place
        { 7, { 418, 339 }, true }, // one line past the dialog's right edge
        { 8, { 400, 380 }, true },
    };
    const std::vector<std::string> faults = mkcourse::LabelsOutsideFrames(plan);
    for (const Case& c : cases) {
        const ScreenItem& item = plan.items[c.item];
        const ScreenRect label = mkcourse::TextAreaOf(item);
        if (c.label.x) {
            EXPECT_EQ(label.x, c.label.x) << item.text;
        }
        EXPECT_EQ(label.y, c.label.y) << item.text;
        const bool found = std::any_of(faults.begin(), faults.end(),
            [&](const std::string& fault) { return fault.find(item.Plain()) != std::string::npos; });
        EXPECT_EQ(found, c.outside) << item.text;
    }
    EXPECT_EQ(faults.size(), 2u);
    EXPECT_NE(faults.front().find("at (60,12)"), std::string::npos) << faults.front();
}

// A push button (an edit field, a combo box) belongs to the frame it is drawn on, the last one before it that it
// touches: one reaching past that frame's edge (an OK beyond a dialog's bottom, a close box drawn beside a window) is
// found, wherever its corner lies; one inside its frame, or on no frame at all, is not.
TEST(StepScreen, ControlsReachingOutOfTheFrameTheyAreDrawnOnAreFound)
{
    using mkcourse::ScreenRect;
    const ScreenItem window { .kind = ScreenKind::Window, .place = ScreenRect { 0, 0, 800, 568 }, .text = "画图" };
    const ScreenItem dialog { .kind = ScreenKind::Dialog, .place = ScreenRect { 272, 187, 260, 200 }, .text = "段落" };
    struct Case {
        ScreenRect place;
        bool outside;
    } cases[] = {
        { { 450, 232, 0, 0 }, false }, // 75 x 23, inside
        { { 468, 232, 60, 23 }, false }, // narrowed to keep inside
        { { 272, 364, 260, 23 }, false }, // as wide and low as the frame
        { { 468, 232, 0, 0 }, true }, // 75 wide: past the right edge
        { { 300, 370, 0, 0 }, true }, // past the bottom edge
        { { 250, 300, 0, 0 }, true }, // its corner on the window behind, its body on the dialog
        { { 100, 500, 0, 0 }, false }, // on the window the dialog does not cover
        { { 532, 187, 0, 0 }, false }, // beside the dialog, on the window
    };
    for (const Case& c : cases) {
        ScreenPlan plan;
        plan.items
            = { window, dialog, { .kind = ScreenKind::Button, .place = c.place, .text = "*确定", .where = "s:5" } };
        const std::vector<std::string> faults = mkcourse::ControlsOutsideFrames(plan);
        EXPECT_EQ(faults.size(), c.outside ? 1u : 0u) << c.place.x << "," << c.place.y;
        if (c.outside && !faults.empty()) {
            EXPECT_NE(faults.front().find("\"确定\""), std::string::npos) << faults.front();
            EXPECT_NE(faults.front().find("(272,187,260,200)"), std::string::npos) << faults.front();
            EXPECT_NE(faults.front().find("(s:5)"), std::string::npos) << faults.front();
        }
    }
    // The window's own frame: a button past the screen's window edge, and one on the bare desktop.
    ScreenPlan plan;
    plan.items = { { .kind = ScreenKind::Window, .place = ScreenRect { 0, 1, 599, 566 }, .text = "搜索" },
        { .kind = ScreenKind::Button, .place = ScreenRect { 575, 293, 97, 34 }, .text = "搜索" },
        { .kind = ScreenKind::Button, .place = ScreenRect { 650, 400, 0, 0 }, .text = "关闭" } };
    const std::vector<std::string> faults = mkcourse::ControlsOutsideFrames(plan);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("(575,293,97,34) reaches out of its frame at (0,1,599,566)"), std::string::npos)
        << faults.front();
    // Fields the same: a name box standing left of its wizard is found, a combo box inside its dialog is not.
    ScreenPlan fields;
    fields.items = { window, dialog,
        { .kind = ScreenKind::Edit, .place = ScreenRect { 230, 262, 120, 18 }, .text = "名称(T):|KS" },
        { .kind = ScreenKind::Combo, .place = ScreenRect { 300, 300, 150, 21 }, .text = "|三维文字" } };
    const std::vector<std::string> fieldFaults = mkcourse::ControlsOutsideFrames(fields);
    ASSERT_EQ(fieldFaults.size(), 1u);
    EXPECT_NE(fieldFaults.front().find("the edit"), std::string::npos) << fieldFaults.front();
    EXPECT_NE(
        fieldFaults.front().find("(230,262,120,18) reaches out of its frame at (272,187,260,200)"), std::string::npos)
        << fieldFaults.front();
}

// A label or a control keeps on the tab page it stands on and below its dialog's title bar: a field's caption
// with no room at its left on the page goes above the field, and a label under the title bar, or one reaching
// past the page's edge onto the dialog's face, is found, as is a button. What stands below the page
// (the dialog's OK) or on a dialog drawn over the page belongs to no page.
TEST(StepScreen, LabelsAndControlsUnderTheTitleBarOrOffTheirTabPageAreFound)
{
    using mkcourse::ScreenRect;
    ScreenPlan plan;
    plan.items = {
        { .kind = ScreenKind::Dialog, .place = ScreenRect { 0, 29, 428, 465 }, .text = "显示 属性|?" },
        { .kind = ScreenKind::Tabs, .place = ScreenRect { 40, 66, 380, 375 }, .text = "*主题~42|桌面~47" },
        { .kind = ScreenKind::Combo, .place = ScreenRect { 56, 160, 220, 21 }, .text = "主题(T):|Windows XP" },
        { .kind = ScreenKind::Combo, .place = ScreenRect { 200, 200, 150, 21 }, .text = "位置(P):|拉伸" },
        { .kind = ScreenKind::Text, .place = ScreenRect { 380, 120, 0, 0 }, .text = "示例文字" },
        { .kind = ScreenKind::Text, .place = ScreenRect { 56, 40, 0, 0 }, .text = "可用效果(V):" },
        { .kind = ScreenKind::Check, .place = ScreenRect { 315, 300, 0, 0 }, .text = "显示窗口内容(W)" },
        { .kind = ScreenKind::Button, .place = ScreenRect { 350, 400, 0, 0 }, .text = "高级(V)" },
        { .kind = ScreenKind::Button, .place = ScreenRect { 340, 460, 0, 0 }, .text = "确定" },
        { .kind = ScreenKind::Dialog, .place = ScreenRect { 100, 250, 300, 150 }, .text = "浏览文件夹" },
        { .kind = ScreenKind::Text, .place = ScreenRect { 116, 296, 0, 0 }, .text = "请选择一个网络位置:" },
        { .kind = ScreenKind::List, .place = ScreenRect { 116, 275, 250, 100 }, .text = "" },
    };
    mkcourse::PlaceInFrames(plan);
    struct Case {
        size_t item;
        const char* fault; // how the fault's text ends, "" for none
    } cases[] = {
        { 2, "" }, // no room at its left on the page: its caption stands above it, on the page
        { 3, "" }, // room at its left on the page
        { 4, "stands outside its tab page at (40,86,380,355)" }, // past the page's right edge, on the dialog
        { 5, "stands under the title bar of its frame at (0,29)" },
        { 6, "stands outside its tab page at (40,86,380,355)" }, // its label past the page's right edge
        { 7, "stands outside its tab page at (40,86,380,355)" }, // a button past the page's right edge
        { 8, "" }, // below the page: the dialog's own
        { 10, "" }, // on the dialog drawn over the page
        { 11, "stands under the title bar of its frame at (100,250)" },
    };
    EXPECT_EQ(mkcourse::TextAreaOf(plan.items[2]).y, 143); // above the field
    std::vector<std::string> faults = mkcourse::LabelsOutsideFrames(plan);
    const std::vector<std::string> controls = mkcourse::ControlsOutsideFrames(plan);
    faults.insert(faults.end(), controls.begin(), controls.end());
    for (const Case& c : cases) {
        const ScreenItem& item = plan.items[c.item];
        const std::string quoted = "\"" + item.Plain() + "\"";
        auto found = std::find_if(faults.begin(), faults.end(),
            [&](const std::string& fault) { return fault.find(quoted) != std::string::npos; });
        if (*c.fault == 0) {
            EXPECT_EQ(found, faults.end()) << item.text << ": " << *found;
        } else {
            ASSERT_NE(found, faults.end()) << item.text;
            EXPECT_TRUE(found->ends_with(c.fault)) << *found;
        }
    }
    EXPECT_EQ(faults.size(), 5u);
}

// What a composed screen draws, item by item: its text, "@x,y" where it stands, "+" when it is kept from
// the step before.
std::string Drawn(const ScreenPlan& plan)
{
    std::string drawn;
    for (const ScreenItem& item : plan.items) {
        drawn += (drawn.empty() ? "" : " ") + item.text;
        if (item.place)
            drawn += "@" + std::to_string(item.place->x) + "," + std::to_string(item.place->y);
        drawn += item.carried ? "+" : "";
    }
    return drawn;
}

// A dialog stays drawn behind the dialog it opens, though the step's sheet draws only the new one; drawing
// the parent again closes what was opened over it; a window's new title opens nothing over the old one.
TEST(StepScreen, ADialogStaysDrawnBehindTheDialogItOpens)
{
    using mkcourse::ScreenRect;
    auto dialog = [](int x, int y, int w, int h, const char* title) {
        return ScreenItem { .kind = ScreenKind::Dialog, .place = ScreenRect { x, y, w, h }, .text = title };
    };
    auto item = [](ScreenKind kind, int x, int y, const char* text) {
        return ScreenItem { .kind = kind, .place = ScreenRect { x, y, 0, 0 }, .text = text };
    };
    const ScreenItem folder { .kind = ScreenKind::Folder, .place = ScreenRect { 0, 0, 800, 570 }, .text = "我的电脑" };
    const ScreenItem properties = dialog(10, 29, 430, 500, "系统属性|?");
    const ScreenItem change = dialog(90, 69, 416, 400, "计算机名称更改");
    const ScreenItem message = dialog(250, 250, 300, 130, "计算机名更改");
    const ScreenItem ok = item(ScreenKind::Button, 262, 497, "确定");
    const ScreenItem text = item(ScreenKind::Text, 40, 300, "要重命名此计算机，请单击更改。");
    const ScreenItem name = item(ScreenKind::Name, 30, 157, "查看计算机名称");
    const ScreenItem menu = item(ScreenKind::Menu, 30, 200, "打开|属性");
    const ScreenItem edit = item(ScreenKind::Edit, 108, 209, "|manager");
    struct Case {
        const char* what;
        std::vector<ScreenItem> before;
        std::vector<ScreenItem> step;
        const char* drawn;
        bool topClosed = false; // the way on pressed the top dialog's OK, Cancel or close box
    } cases[] = {
        { "a child dialog opens over its parent, which keeps what it shows but its names and open menu",
            { properties, text, name, ok, menu }, { change, edit },
            "系统属性|?@10,29+ 要重命名此计算机，请单击更改。@40,300+ 确定@262,497+ 计算机名称更改@90,69 "
            "|manager@108,209" },
        { "over the folder window the sheet draws on each step", { folder, properties, text }, { folder, change },
            "我的电脑@0,0 系统属性|?@10,29+ 要重命名此计算机，请单击更改。@40,300+ 计算机名称更改@90,69" },
        { "a message over the child: both stay behind it", { properties, ok, change, edit }, { message },
            "系统属性|?@10,29+ 确定@262,497+ 计算机名称更改@90,69+ |manager@108,209+ 计算机名更改@250,250" },
        { "the child's frame drawn again alone, elsewhere: what was in it moves with it", { properties, change, edit },
            { dialog(0, 98, 417, 380, "计算机名称更改"), message },
            "系统属性|?@10,29+ 计算机名称更改@0,98 |manager@18,238+ 计算机名更改@250,250" },
        { "the parent drawn again: the dialogs opened over it are closed", { properties, change, edit, message },
            { properties, ok }, "系统属性|?@10,29 确定@262,497" },
        { "the child drawn again: the message over it is closed, the parent stays", { properties, change, message },
            { change, edit }, "系统属性|?@10,29+ 计算机名称更改@90,69 |manager@108,209" },
        { "no dialog on the step: everything was closed", { folder, properties, change }, { folder }, "我的电脑@0,0" },
        { "a window retitled opens no dialog: nothing is kept", { folder, properties },
            { { .kind = ScreenKind::Folder, .place = folder.place, .text = "本地磁盘 (C:)" } }, "本地磁盘 (C:)@0,0" },
        { "the message answered: the dialog opened next stands alone", { message }, { properties, ok },
            "系统属性|?@10,29 确定@262,497", true },
        { "the child closed: its parent stays behind the message that follows", { properties, change, edit },
            { message }, "系统属性|?@10,29+ 计算机名更改@250,250", true },
        { "the child closed but drawn again behind the message: it stays", { properties, change, edit },
            { dialog(0, 98, 417, 380, "计算机名称更改"), message },
            "系统属性|?@10,29+ 计算机名称更改@0,98 |manager@18,238+ 计算机名更改@250,250", true },
    };
    for (const Case& c : cases) {
        ScreenPlan before;
        before.items = c.before;
        ScreenPlan step;
        step.items = c.step;
        step.hot = { step.items.size() - 1 };
        const mkcourse::ComposedPlan composed = mkcourse::OverDialogsLeftOpen(before, step, c.topClosed);
        EXPECT_EQ(Drawn(composed.plan), c.drawn) << c.what;
        // The step's own items keep their order and their marks: the hot one is still hot.
        ASSERT_EQ(composed.placed.size(), step.items.size()) << c.what;
        for (size_t i = 0; i < step.items.size(); ++i)
            EXPECT_EQ(composed.plan.items[composed.placed[i]].text, step.items[i].text) << c.what;
        EXPECT_EQ(composed.plan.hot, std::vector<size_t> { composed.placed.back() }) << c.what;
    }

    // Drawn: the parent's face and title bar show beside the child where the desktop showed before; what
    // is kept names nothing, the child's own lines name as they did.
    ScreenPlan before;
    before.items = { properties, text, ok };
    ScreenPlan step;
    step.items = { change, item(ScreenKind::Check, 110, 300, "只读(R)") };
    const ScreenPlan composed = mkcourse::OverDialogsLeftOpen(before, step, false).plan;
    const HBITMAP alone = mkcourse::DrawStepScreen(step);
    const HBITMAP over = mkcourse::DrawStepScreen(composed);
    ASSERT_TRUE(alone && over);
    EXPECT_EQ(alone->GetPixel(40, 450), RGB(58, 110, 165)); // the desktop
    EXPECT_EQ(over->GetPixel(40, 450), RGB(236, 233, 216)); // the parent's face
    EXPECT_NE(over->GetPixel(200, 40), alone->GetPixel(200, 40)); // the parent's title bar
    const StepLabels labels(composed);
    const mkcourse::Spot* onOk = labels.Naming({ 262, 497, 75, 23 });
    EXPECT_TRUE(!onOk || onOk->name != "确定");
    const mkcourse::Spot* onCheck = labels.Naming({ 110, 300, 13, 13 });
    EXPECT_EQ(onCheck ? onCheck->name : "", "只读");
    EXPECT_TRUE(mkcourse::ControlsOutsideFrames(composed).empty());
}

// A tab row may start further in than its page ("~144" first): the page spans the dialog, the tabs stand
// where the row puts them and are named there, and the gap before them shows the dialog's face.
TEST(StepScreen, ATabRowMayStartFurtherInThanItsPage)
{
    using mkcourse::ScreenRect;
    ScreenPlan plan;
    plan.items
        = { { .kind = ScreenKind::Dialog, .place = ScreenRect { 5, 29, 384, 460 }, .text = "声音和音频设备 属性" },
              { .kind = ScreenKind::Tabs, .place = ScreenRect { 13, 83, 369, 360 }, .text = "~144|音量~50|*声音~45" } };
    const StepLabels labels(plan);
    const mkcourse::Spot* tab = labels.Naming({ 207, 83, 45, 21 });
    EXPECT_EQ(tab ? tab->name : "", "声音");
    const mkcourse::Spot* gap = labels.Naming({ 60, 86, 20, 14 });
    EXPECT_TRUE(!gap || gap->kind != ScreenKind::Tabs) << gap->name;
    const HBITMAP screen = mkcourse::DrawStepScreen(plan);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetPixel(60, 90), RGB(236, 233, 216)); // the dialog's face beside the row
    EXPECT_EQ(screen->GetPixel(157, 90), RGB(145, 155, 156)); // the first tab's left edge
    EXPECT_EQ(screen->GetPixel(160, 90), RGB(244, 243, 238)); // and its face
    EXPECT_EQ(screen->GetPixel(30, 200), RGB(252, 252, 254)); // the page from the dialog's left
}

// A folder window's toolbar buttons stand where Windows XP puts them from its menu bar, so that a
// question's hot-spot on one lies on its picture, and the screen names each of them; a narrow window
// shows fewer.
TEST(StepLabels, NameAFolderWindowsToolbarButtonsWhereTheScreenDrawsThem)
{
    struct Case {
        int dx; // from the menu bar's left end, which stands 5 pixels in from the frame
        const char* name;
    } buttons[]
        = { { 0, "后退" }, { 72, "前进" }, { 120, "向上" }, { 171, "搜索" }, { 231, "文件夹" }, { 316, "查看" } };
    for (const mkcourse::ScreenRect frame :
        { mkcourse::ScreenRect { 0, 0, 800, 570 }, mkcourse::ScreenRect { 103, 37, 620, 480 } }) {
        ScreenPlan plan;
        plan.items = { { .kind = ScreenKind::Folder, .place = frame, .text = "我的电脑" } };
        const StepLabels labels(plan);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        const int top = frame.y + 53; // the toolbar's buttons, below the title bar and the menu bar
        for (const Case& c : buttons) {
            const int left = frame.x + 5 + c.dx;
            const mkcourse::Spot* spot = labels.Naming({ left + 4, top + 4, 20, 20 });
            EXPECT_EQ(spot ? spot->name : "", c.name) << frame.x << " " << c.dx;
            int ink = 0; // the button's picture: pixels off the toolbar's face
            for (int y = top + 4; y < top + 28; ++y)
                for (int x = left + 4; x < left + 28; ++x)
                    ink += screen->GetPixel(x, y) != RGB(236, 233, 216);
            EXPECT_GT(ink, 60) << c.name << " is not drawn at " << left << "," << top;
        }
    }
    ScreenPlan narrow;
    narrow.items
        = { { .kind = ScreenKind::Folder, .place = mkcourse::ScreenRect { 100, 100, 300, 300 }, .text = "C:\\" } };
    const StepLabels narrowLabels(narrow);
    const mkcourse::Spot* view = narrowLabels.Naming({ 100 + 5 + 316 + 4, 153 + 4, 20, 20 });
    EXPECT_TRUE(!view || view->name != "查看");
}

// A folder window's line changes its bars as a learner's choices left them: the buttons it lists stand one after
// the other (Windows XP's own where they keep their places), without labels or with small pictures a lower
// toolbar; a hidden toolbar or address bar lets the bars below move up. The screen names each button and the
// address bar, by its caption, where it draws them, and nothing it no longer shows.
TEST(StepLabels, AFolderWindowsLineChangesItsBarsAndNamesWhatTheyShow)
{
    struct Button {
        int dx; // from the menu bar's left end
        const char* name;
    };
    struct Case {
        const char* text;
        std::vector<Button> buttons;
        std::vector<const char*> gone; // named on Windows XP's own toolbar, not on this one
        int addressTop; // below the frame's top; 0: no address bar
        bool status;
    } cases[] = {
        { "我的电脑", { { 0, "后退" }, { 171, "搜索" }, { 316, "查看" } }, {}, 88, false },
        { "我的电脑|按钮=后退,前进,-,文件夹,-,查看,撤消,删除",
            { { 0, "后退" }, { 72, "前进" }, { 130, "文件夹" }, { 215, "查看" }, { 252, "撤消" }, { 306, "删除" } },
            { "向上", "搜索" }, 88, false },
        { "我的电脑|按钮=后退,前进,向上,-,搜索,文件夹,-,查看,撤消", { { 316, "查看" }, { 353, "撤消" } }, {}, 88,
            false },
        { "我的电脑|无文字标签|小图标", { { 0, "后退" }, { 36, "前进" }, { 72, "向上" } }, {}, 78, false },
        { "我的电脑|无标准按钮|状态栏=6 个对象", {}, { "后退", "查看" }, 52, true },
        { "我的电脑|无标准按钮|无地址栏", {}, { "后退", "查看", "地址" }, 0, false },
    };
    const mkcourse::ScreenRect frame { 50, 40, 680, 500 };
    for (const Case& c : cases) {
        ScreenPlan plan;
        plan.items = { { .kind = ScreenKind::Folder, .place = frame, .text = c.text } };
        const StepLabels labels(plan);
        const HBITMAP screen = mkcourse::DrawStepScreen(plan);
        ASSERT_TRUE(screen);
        auto ink = [&screen](int left, int top, int width, int height, COLORREF ground) {
            int count = 0;
            for (int y = top; y < top + height; ++y)
                for (int x = left; x < left + width; ++x)
                    count += screen->GetPixel(x, y) != ground;
            return count;
        };
        const int toolbarTop = frame.y + 53;
        for (const Button& b : c.buttons) {
            const int left = frame.x + 5 + b.dx;
            const mkcourse::Spot* spot = labels.Naming({ left + 2, toolbarTop + 2, 14, 14 });
            EXPECT_EQ(spot ? spot->name : "", b.name) << c.text << " at " << b.dx;
            EXPECT_GT(ink(left + 4, toolbarTop + 2, 16, 16, RGB(236, 233, 216)), 20)
                << c.text << ": " << b.name << " is not drawn";
        }
        std::vector<std::string> named;
        for (int x = frame.x + 5; x < frame.x + frame.width - 5; x += 4)
            for (int y = frame.y + 52; y < frame.y + 140; y += 4)
                if (const mkcourse::Spot* spot = labels.Naming({ x, y, 1, 1 }); spot && spot->ofFrame)
                    named.push_back(spot->name);
        for (const char* gone : c.gone)
            EXPECT_EQ(std::count(named.begin(), named.end(), gone), 0) << c.text << " still names " << gone;
        if (c.addressTop > 0) {
            const mkcourse::Spot* address = labels.Naming({ frame.x + 200, frame.y + c.addressTop + 6, 100, 10 });
            ASSERT_TRUE(address) << c.text;
            EXPECT_EQ(address->name, "地址") << c.text;
            EXPECT_EQ(address->label.y, frame.y + c.addressTop + 5) << c.text; // the caption "地址(D)" beside it
            EXPECT_LT(address->label.x + address->label.width, address->rect.x) << c.text;
            EXPECT_EQ(screen->GetPixel(frame.x + 300, frame.y + c.addressTop + 12), RGB(255, 255, 255)) << c.text;
        }
        // A status bar: the face across the window's foot with its text, the task pane stopping above it.
        const int foot = frame.y + frame.height - 3 - 22;
        EXPECT_EQ(screen->GetPixel(frame.x + 100, foot + 11) == RGB(236, 233, 216), c.status) << c.text;
        if (c.status) {
            EXPECT_GT(ink(frame.x + 9, foot + 4, 50, 14, RGB(236, 233, 216)), 20) << c.text;
        }
    }
}

} // namespace
