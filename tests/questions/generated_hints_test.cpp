// What the course builder tells the learner of a question: each hint line names the action and what it
// acts on with the names its screen sheet gives, what nothing names is reported, and the demonstration
// moves at a pace a learner can follow.

#include "engine/help_dlg.h"
#include "engine/step_file.h"
#include "platform/gfx/bitmap.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/step_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <span>
#include <sstream>

namespace {

// The hint line of a method of a step ("" when there is none), without its colour.
std::string HintOf(const mkcourse::GeneratedQuestion& generated, int step, int method)
{
    if (step < 1 || size_t(step) > generated.source.steps.size())
        return "";
    const std::vector<std::string>& lines = generated.source.steps[size_t(step) - 1].lines;
    if (method < 1 || size_t(method) > lines.size())
        return "";
    const std::string& line = lines[size_t(method) - 1];
    return line.substr(line.find("),") + 2);
}

// Where a step's hint box stands on its screen: at the place its step file gives, at the size the trainer gives
// its lines; nothing when the place cannot be read.
std::optional<RECT> HintBoxOf(const mkcourse::StepSource& step)
{
    std::vector<CString> texts;
    for (const std::string& line : step.lines)
        texts.push_back(ParseHintLine(line).value_or(HintLineSpec {}).text);
    const SIZE size = HintWindowSize(texts);
    int x = 0;
    int y = 0;
    if (std::sscanf(step.box.c_str(), "%d,%d", &x, &y) != 2)
        return std::nullopt;
    return RECT { x, y, x + size.cx, y + size.cy };
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(GeneratedHints, NameTheActionAndWhatItActsOnWithTheNamesOfTheScreen)
{
    struct Case {
        int id;
        int step;
        int method;
        const char* hint;
    } cases[] = {
        // a shell menu's path, named by its menu sheet
        { 1001, 1, 1, "单击“开始”，单击“关闭计算机”" },
        { 1036, 1, 1, "单击“开始”，指向“所有程序”，指向“附件”，单击“记事本”" },
        // a hot-spot drawn as an icon by the sheet
        { 1001, 2, 1, "单击“重新启动”图标" },
        // a right click on the taskbar, the pop-up menu's command and its submenu
        { 1006, 1, 1, "右击“任务栏”，在快捷菜单中选择“属性”" },
        { 1016, 1, 1, "右击“任务栏”，在快捷菜单中指向“工具栏”，选择“链接”" },
        { 1047, 1, 1, "右击“桌面”，在快捷菜单中指向“排列图标”，选择“修改时间”" },
        // a right click anywhere on the desktop, icons and all
        { 1041, 1, 1, "右击“桌面”，在快捷菜单中指向“排列图标”，选择“显示桌面图标”" },
        // check boxes, radio buttons, a spin field and a drop-down list, then the button
        { 1006, 2, 1, "取消选中“显示时钟”" },
        { 1010, 2, 1, "选中“自动隐藏任务栏”" },
        { 1024, 6, 1, "选中“突出显示新安装的程序”，然后单击“确定”按钮" },
        { 1027, 1, 1, "选择“不显示此项目”" },
        { 1022, 3, 1, "将“「开始」菜单上的程序数目”调整到8，然后单击“确定”按钮" },
        { 1038, 2, 1, "在“默认输入语言”中选择“中文(中国)-微软拼音输入法2003”，然后单击“确定”按钮" },
        // typed text, exactly, then the key or the button
        { 1017, 2, 1, "在“地址”中输入“http://www.example.com”，然后按<b>Enter</b>键" },
        { 1017, 2, 2, "在“地址”中输入“http://www.example.com”，然后单击“转到”按钮" },
        // a field whose caption stands above it, named by a name line on the field
        { 1405, 4, 1, "在“键入您想用来描述这类文件的描述”中输入“画图文件”，然后单击“确定”按钮" },
        { 1486, 8, 1, "在“输入对象名称来选择”中输入“USER”，然后单击“确定”按钮" },
        // icons, tabs, keys, a frame's buttons and a named place
        { 1033, 2, 1, "右击“CuteFTP”图标，在快捷菜单中选择“复制”" },
        { 1033, 2, 2, "按<b>Ctrl+C</b>键" },
        // a key the demonstration's script has no name for
        { 1320, 5, 2, "按<b>Ctrl+PageDown</b>键" },
        { 1033, 4, 2, "双击“程序”图标" },
        { 1033, 5, 1, "右击“文件夹窗口的空白处”，在快捷菜单中选择“粘贴”" },
        { 1024, 3, 1, "单击“「开始」菜单”选项卡" },
        { 1045, 2, 1, "单击“?”按钮" },
        { 1043, 3, 1, "单击“工具”，单击“文件夹选项”" },
        // a dialog's tab named like the desktop behind it
        { 1048, 4, 1, "单击“桌面”选项卡" },
        // boxes already as the row wants them are left unnamed: only the one to change
        { 1048, 6, 1, "取消选中“网上邻居”，然后单击“确定”按钮" },
        { 1130, 4, 1, "选中“我的电脑”，然后单击“确定”按钮" },
        // a taskbar button, a rename box on the desktop, an icon to choose in a grid
        { 1057, 3, 1, "右击“我的文档”任务栏按钮，在快捷菜单中选择“最大化”" },
        { 1052, 3, 2, "在“图标名称”中输入“网络助手”，然后按<b>Enter</b>键" },
        { 1054, 3, 1, "单击“地球”图标" },
        // a window's title-bar icon, its window menu without the entry's shortcut, a caption button
        { 1076, 1, 1, "双击“标题栏上的图标”" },
        { 1076, 1, 3, "右击“我的文档”任务栏按钮，在快捷菜单中选择“关闭”" },
        { 1085, 1, 1, "单击“最大化”" },
        // two gates read by one button, a list's item chosen alone, a gated key, a typed location
        { 1498, 8, 1, "选择“在「所有程序」菜单和「开始」菜单上显示”，选中“收藏夹菜单”，然后单击“确定”按钮" },
        { 1420, 3, 1, "在“屏幕保护程序”中选择“字幕”" },
        { 1591, 5, 2, "选择“中(小于 1 MB)”，然后按<b>Enter</b>键" },
        { 1493, 2, 2, "在“请键入项目的位置”中输入“d:\\mygame\\winmine.exe”" },
        // a link of a folder window's task pane
        { 1089, 1, 1, "单击“我的电脑”" },
        // a list's scroll bar, by its thumb to the end the arrows stop one short of
        { 1461, 2, 1, "将“文件类型列表的滚动条”的滚动块拖到最底部" },
        // a folder window's own toolbar buttons, a label without its access key, a dialog over a folder tree
        { 1145, 1, 3, "单击“查看”按钮，在弹出的菜单中选择“缩略图”" },
        { 1211, 1, 1, "单击“文件夹”按钮" },
        { 1216, 2, 1, "单击“通过单击打开项目(指向时选定)”" },
        { 1245, 3, 1, "单击“在网络上共享这个文件夹”" },
        // a rename box on the desktop, named by the name it holds, typed text and a click anywhere
        { 1156, 2, 1, "在“新建文件夹”中输入“测试”，然后单击屏幕任意位置" },
    };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(c.id);
        ASSERT_EQ(generated.error, "") << c.id;
        EXPECT_EQ(HintOf(generated, c.step, c.method), c.hint) << c.id << " step " << c.step << " method " << c.method;
    }
}

// A hint box stands on the screen above the taskbar at the size the trainer gives it: lines too long for the
// widest box wrap, and the box grows by their rows. (Questions whose long hints stand low on the screen.)
TEST(GeneratedHints, BoxesStandAboveTheTaskbarAtTheSizeTheyAreShown)
{
    int wrapped = 0;
    for (int id : { 1041, 1076, 1085, 1094, 1099, 1115, 1139, 1551 }) {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(id, nullptr, mkcourse::Pictures::Described);
        for (size_t n = 0; n < generated.source.steps.size(); ++n) {
            const mkcourse::StepSource& step = generated.source.steps[n];
            if (step.lines.empty())
                continue;
            const std::optional<RECT> box = HintBoxOf(step);
            ASSERT_TRUE(box) << id << " step " << n + 1 << ": " << step.box;
            wrapped += box->bottom - box->top > 17 * LONG(step.lines.size()) + 25;
            EXPECT_GE(box->top, 0) << id << " step " << n + 1;
            EXPECT_LE(box->bottom, mkcourse::kTaskbarTop) << id << " step " << n + 1;
            EXPECT_LE(box->right, mkcourse::kScreenWidth) << id << " step " << n + 1;
        }
    }
    EXPECT_GT(wrapped, 0); // the course has hints that wrap, which the sizes above must count
}

// The hint box keeps off the pop-up panel a right press opens, whose item the learner is to click: where
// every corner covers something a row acts on, it stands where it covers least (1599: the clip's panel,
// 190 x 277, opens at the press in the middle of the clip; the Clip menu's title is the first way on).
TEST(GeneratedHints, BoxesKeepOffThePanelARightPressOpens)
{
    struct Case {
        int step;
        RECT panel; // shown by a right press in the middle of the clip
    } cases[] = { { 9, { 264, 286, 454, 563 } }, { 13, { 263, 288, 453, 565 } } };
    const RECT clipTitle { 242, 28, 299, 47 };
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(1599, nullptr, mkcourse::Pictures::Described);
    ASSERT_EQ(generated.error, "");
    for (const Case& c : cases) {
        ASSERT_LE(size_t(c.step), generated.source.steps.size());
        const mkcourse::StepSource& step = generated.source.steps[size_t(c.step) - 1];
        const std::optional<RECT> box = HintBoxOf(step);
        ASSERT_TRUE(box) << step.box;
        EXPECT_FALSE(Overlap(*box, c.panel)) << "step " << c.step << ": " << step.box;
        EXPECT_FALSE(Overlap(*box, clipTitle)) << "step " << c.step << ": " << step.box;
    }
}

// The hint box keeps off the panels a step's Start menu path opens, its foot as well as its entries: 1120 runs
// 运行 from the Start menu, whose main panel (0,95 to 380,570) a box in the low left corner would cover.
TEST(GeneratedHints, BoxesKeepOffTheStartMenuAPathOpens)
{
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(1120, nullptr, mkcourse::Pictures::Described);
    ASSERT_EQ(generated.error, "");
    ASSERT_GE(generated.source.steps.size(), 1u);
    const mkcourse::StepSource& step = generated.source.steps.front();
    const std::optional<RECT> box = HintBoxOf(step);
    ASSERT_TRUE(box) << step.box;
    const RECT startMenu { 0, 95, 380, 570 };
    EXPECT_FALSE(Overlap(*box, startMenu))
        << step.box << " " << box->right - box->left << " x " << box->bottom - box->top;
}

// Where no corner covers what a row acts on, the hint box keeps off what a Paint window shows the learner to
// work with: its tool box, its colour box and the canvas (the low left corner stands on the colours). Paint's
// client area stands at 3,46,794,521 in these classes; the canvas is shown four times its size on 1320's step 6.
TEST(GeneratedHints, BoxesKeepOffAPaintWindowsToolsColoursAndCanvas)
{
    const RECT tools { 3, 46, 59, 499 };
    const RECT colours { 3, 499, 253, 547 };
    struct Case {
        int id;
        int step;
        RECT canvas;
    } cases[] = {
        { 1320, 1, { 63, 49, 383, 289 } }, // the File menu or Ctrl+O
        { 1320, 5, { 63, 49, 383, 289 } }, // View's zoom or Ctrl+PageDown, the landscape opened
        { 1320, 6, { 63, 49, 791, 496 } }, // the grid, the landscape shown large
        { 1462, 1, { 63, 49, 383, 289 } },
    };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(c.id, nullptr, mkcourse::Pictures::Described);
        ASSERT_EQ(generated.error, "") << c.id;
        ASSERT_LE(size_t(c.step), generated.source.steps.size()) << c.id;
        const mkcourse::StepSource& step = generated.source.steps[size_t(c.step) - 1];
        const std::optional<RECT> box = HintBoxOf(step);
        ASSERT_TRUE(box) << c.id << " step " << c.step << ": " << step.box;
        for (const RECT& part : { tools, colours, c.canvas })
            EXPECT_FALSE(Overlap(*box, part)) << c.id << " step " << c.step << ": " << step.box << " over " << part.left
                                              << "," << part.top << "," << part.right << "," << part.bottom;
    }
}

// The hint box leaves the hint's frame clear, where a corner can, whatever else the rows act on: 1138's right press
// takes the whole folder window, and the box used to hide the 查看 title the frame marks; it keeps off the pop-up
// menu a row opens, whose entry the learner reads there (1020: the desktop's menu at the press); and off where the
// pointer stands as the step opens, where the box would stand aside unseen (1457: the Run dialog's 确定 just clicked).
TEST(GeneratedHints, BoxesLeaveTheFrameAndTheMenuARowOpensClear)
{
    struct Case {
        int id;
        int step;
        RECT clear; // besides the frame: the pop-up menu the first way opens, or where the pointer arrives; or none
    } cases[] = { { 1138, 1, {} }, { 1134, 2, {} }, { 1020, 1, { 433, 478, 535, 582 } },
        { 1457, 3, { 103, 535, 178, 558 } } };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(c.id, nullptr, mkcourse::Pictures::Described);
        ASSERT_EQ(generated.error, "") << c.id;
        ASSERT_LE(size_t(c.step), generated.source.steps.size()) << c.id;
        const mkcourse::StepSource& step = generated.source.steps[size_t(c.step) - 1];
        const std::optional<RECT> box = HintBoxOf(step);
        ASSERT_TRUE(box) << c.id << " step " << c.step << ": " << step.box;
        RECT frame {};
        ASSERT_EQ(std::sscanf(step.focus.c_str(), "<(255,0,0),4,%d,%d,%d,%d>", &frame.left, &frame.top, &frame.right,
                      &frame.bottom),
            4)
            << c.id << " step " << c.step << ": " << step.focus;
        EXPECT_FALSE(Overlap(*box, frame)) << c.id << " step " << c.step << ": " << step.box << " over " << step.focus;
        EXPECT_FALSE(Overlap(*box, c.clear)) << c.id << " step " << c.step << ": " << step.box;
    }
}

// The hint's red frame marks what the learner clicks first on the step's first way on, on the screen as the
// step shows it: a menu bar's title while its entry lies hidden in the closed menu, the Start button of a
// Start menu path (a frame around a hidden entry would stand on the empty desktop), the box a row asks to tick
// before its button, a drag's start; and it holds the label the screen draws for it, with a margin that keeps
// the frame's pen off the letters.
TEST(GeneratedHints, FrameWhatTheLearnerClicksFirst)
{
    struct Case {
        int id;
        int step;
        RECT frame;
    } cases[] = {
        { 1311, 1, { 0, 570, 100, 600 } }, // the Start button, not WordPad's item in the closed Accessories menu
        { 1321, 1, { 0, 570, 100, 600 } }, // the same way to Notepad
        { 1311, 2, { 190, 59, 244, 77 } }, // WordPad's 插入 menu, not its item 日期和时间 below it
        // a right click on the taskbar or its blank part: a blank part of the class's box, off its buttons and
        // icons (1588: its 我的文档 button; 1389: its quick-launch icons), nearest the box's middle or a name line's
        // point (1590)
        { 1006, 1, { 376, 572, 416, 598 } },
        { 1588, 4, { 360, 571, 400, 599 } },
        { 1389, 1, { 389, 570, 429, 598 } },
        { 1590, 1, { 379, 569, 419, 599 } },
        { 1438, 4, { 1, 27, 57, 47 } }, // 文件 of the folder window's bar, not its closed menu's 属性
        { 1408, 2, { 1, 27, 57, 47 } },
        { 1438, 5, { 67, 219, 224, 240 } }, // a list's row: the row, from its text's start with the frame's margin
        // a box to tick or clear before OK: the box with its label, not OK
        { 1419, 3, { 123, 234, 231, 253 } },
        { 1200, 3, { 611, 435, 671, 454 } },
        { 1429, 3, { 80, 159, 247, 178 } }, // a radio button's 11-pixel box widened to its label
        { 1305, 3, { 271, 180, 323, 198 } }, // a press on a text: the text, not the wider row the class takes
        { 1053, 2, { 15, 8, 71, 62 } }, // a drag: the icon it starts on with its name, not where it goes
        { 1283, 7, { 225, 95, 283, 115 } }, // 查看 on a folder window's drawn bar, not the toolbar button below
        // a task-pane link under a box a few pixels taller: the link's text and its row, off the link below
        { 1600, 1, { 20, 268, 101, 289 } },
        { 1600, 2, { 20, 173, 123, 194 } },
    };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(c.id, nullptr, mkcourse::Pictures::Described);
        ASSERT_EQ(generated.error, "") << c.id;
        ASSERT_LE(size_t(c.step), generated.source.steps.size()) << c.id;
        const std::string& focus = generated.source.steps[size_t(c.step) - 1].focus;
        RECT frame {};
        ASSERT_EQ(std::sscanf(
                      focus.c_str(), "<(255,0,0),4,%d,%d,%d,%d>", &frame.left, &frame.top, &frame.right, &frame.bottom),
            4)
            << c.id << " step " << c.step << ": " << focus;
        EXPECT_EQ(frame, c.frame) << c.id << " step " << c.step << ": " << focus;
    }
}

// A hot-spot's pictures are cut from its screen at the size of what the sheet draws there: a tab, a wide
// push button or a frame's close button starting at its corner; else at the push button's 75 x 23.
TEST(GeneratedPictures, TakeTheSizeOfWhatTheSheetDrawsAtTheHotSpot)
{
    struct Case {
        int id;
        const char* picture;
        int width;
        int height;
    } cases[] = {
        { 1048, "btn_desk_out.jpg", 49, 20 }, // the tab, from its top edge one pixel above the hot-spot
        { 1048, "btn_zdyzm_in.jpg", 100, 23 }, // "自定义桌面(D)..."
        { 1048, "btn_ok_out.jpg", 75, 23 },
        { 1061, "btn_start_in.jpg", 99, 30 }, // the Start button, named by a line at its corner
        { 1076, "btn_shut_out.jpg", 21, 21 }, // the folder window's close button
        { 1085, "btn_extend_in.jpg", 21, 21 }, // its maximise button, named by a line at its corner
        { 1283, "btn_view_in.jpg", 58, 20 }, // the folder window's 查看 title its live menu opens under
    };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(c.id);
        auto image = std::find_if(generated.source.images.begin(), generated.source.images.end(),
            [&c](const mkcourse::NamedFile& file) { return file.name == c.picture; });
        ASSERT_NE(image, generated.source.images.end()) << c.id << " " << c.picture;
        std::shared_ptr<Bitmap> picture = Bitmap::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(image->bytes.data()), image->bytes.size()));
        ASSERT_TRUE(picture) << c.picture;
        EXPECT_EQ(picture->Width(), c.width) << c.id << " " << c.picture;
        EXPECT_EQ(picture->Height(), c.height) << c.id << " " << c.picture;
    }
}

// While a child dialog is open its parent stays drawn behind it, though the screen sheet draws only the child
// on that step: the parent's title bar shows beside the child, and a frame the sheet draws again alone (a
// dialog moved, behind a message) keeps what it held.
TEST(GeneratedPictures, AParentDialogStaysDrawnBehindTheDialogItOpens)
{
    struct Case {
        int id;
        int step;
        int x, y; // on the parent, outside the child
        bool titleBar; // the parent's blue title bar there, else a white field it holds
    } cases[] = {
        { 1400, 3, 300, 40, true }, // 系统属性 behind 计算机名称更改
        { 1400, 4, 300, 217, false }, // 计算机名称更改 behind its message shows its name field where it was
        { 1424, 8, 240, 240, false }, // the setup drawn again alone behind its message keeps its feature list
        { 1400, 5, 300, 40, true }, // and 系统属性 behind both
        { 1268, 5, 300, 80, true }, // 显示 属性 behind 高级外观
        { 1297, 6, 300, 40, true }, // 声音和音频设备 属性 behind 将方案存为
        { 1355, 5, 300, 40, true }, // Windows 防火墙 behind 编辑程序 behind 更改范围
        { 1355, 5, 300, 100, true }, { 1586, 9, 300, 85, true }, // 编辑文件类型 behind 更改图标
        { 1636, 14, 400, 100, true }, // the backup wizard behind 另存为
        { 1636, 14, 660, 75, true }, // the drive's properties behind the wizard
    };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(c.id);
        ASSERT_EQ(generated.error, "") << c.id;
        const std::string name = std::to_string(c.step) + ".jpg";
        auto image = std::find_if(generated.source.images.begin(), generated.source.images.end(),
            [&name](const mkcourse::NamedFile& file) { return file.name == name; });
        ASSERT_NE(image, generated.source.images.end()) << c.id << " " << name;
        std::shared_ptr<Bitmap> screen = Bitmap::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(image->bytes.data()), image->bytes.size()));
        ASSERT_TRUE(screen) << c.id << " " << name;
        const COLORREF pixel = screen->GetPixel(c.x, c.y);
        if (c.titleBar)
            EXPECT_TRUE(GetRValue(pixel) < 60 && GetBValue(pixel) > 200)
                << c.id << "/" << c.step << " at " << c.x << "," << c.y << ": " << std::hex << pixel;
        else
            EXPECT_EQ(pixel, RGB(255, 255, 255)) << c.id << "/" << c.step << " at " << c.x << "," << c.y;
        // What is kept from the step before names nothing: the step's hints are those of its own lines.
        EXPECT_TRUE(generated.untold.empty()) << c.id << ": " << generated.untold.front();
    }
}

// Every window a step shows has its button on the taskbar, as the shell gives it one, where the screen sheet
// draws the step none: left to right in the order the windows are drawn, the one in front the active one. A
// window pictured in a dialog (显示 属性's sample) is no open window; a sheet's own task buttons stand alone.
TEST(GeneratedPictures, EveryOpenWindowHasItsTaskbarButton)
{
    struct Case {
        int id;
        int step;
        std::vector<std::string> buttons; // each task button's place and text, left to right
    } cases[] = {
        { 1478, 3, { "104,573 *无标题 - 记事本" } }, { 1460, 3, { "104,573 *性能和维护" } }, // behind Power Options
        { 1012, 1, { "104,573 我的文档", "256,573 *无标题 - 记事本" } },
        { 1050, 2, {} }, // 活动窗口, the sample in 显示 属性
        { 1456, 5, { "104,573 *软键盘" } }, // the window's own: the name line on 键 names what it draws
        { 1043, 3, { "104,573 *我的电脑" } }, // the sheet's own
        { 1458, 1, { "182,574 未命名 - 画图", "344,573 *我的电脑" } }, // the sheet's own, a window shown or not
    };
    for (const Case& c : cases) {
        const mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(c.id, nullptr, mkcourse::Pictures::Described);
        ASSERT_EQ(generated.error, "") << c.id;
        ASSERT_LE(size_t(c.step), generated.screens.size()) << c.id;
        std::vector<std::string> buttons;
        for (const mkcourse::ScreenItem& item : generated.screens[size_t(c.step) - 1].items)
            if (item.kind == mkcourse::ScreenKind::Task && item.place)
                buttons.push_back(
                    std::to_string(item.place->x) + "," + std::to_string(item.place->y) + " " + item.text);
        EXPECT_EQ(buttons, c.buttons) << c.id << "/" << c.step;
        EXPECT_TRUE(generated.untold.empty()) << c.id << ": " << generated.untold.front();
    }
}

// A hot-spot on a folder window's toolbar button is cut from the screen at the button's size, so that the
// learner sees the button itself under the pointer; an image drag's picture is what it drags, cut from the
// screen where the drag starts at the drag's size.
TEST(GeneratedPictures, OfAToolbarButtonOrADragAreCutFromTheScreen)
{
    struct Case {
        int id;
        const char* picture;
        const char* screen;
        int x, y, width, height;
    } cases[] = {
        { 1211, "btn_file_out.jpg", "1.jpg", 355, 141, 68, 34 }, // the Folders button from its corner
        { 1053, "bk_drag.jpg", "2.jpg", 17, 4, 53, 54 }, // the selected icon with its name
        { 1056, "bk_drag.jpg", "2.jpg", 17, 249, 42, 52 },
        { 1448, "btn_xuanding_out.jpg", "1.jpg", 28, 51, 25,
            25 }, // the paint window's Select tool, named at its corner
    };
    for (const Case& c : cases) {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(c.id);
        ASSERT_EQ(generated.error, "") << c.id;
        std::shared_ptr<Bitmap> screen;
        std::shared_ptr<Bitmap> cut;
        for (const mkcourse::NamedFile& image : generated.source.images) {
            auto decoded = [&image] {
                return Bitmap::Decode(
                    std::span(reinterpret_cast<const std::uint8_t*>(image.bytes.data()), image.bytes.size()));
            };
            if (image.name == c.screen)
                screen = decoded();
            else if (image.name == c.picture)
                cut = decoded();
        }
        ASSERT_TRUE(screen && cut) << c.id << " " << c.picture;
        ASSERT_EQ(cut->Width(), c.width) << c.id << " " << c.picture;
        ASSERT_EQ(cut->Height(), c.height) << c.id << " " << c.picture;
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                differing += cut->GetPixel(x, y) != screen->GetPixel(c.x + x, c.y + y);
        EXPECT_LT(differing, c.width * c.height / 20) // JPEG screens differ a little
            << c.id << ": " << c.picture << " is not the screen's at " << c.x << "," << c.y;
    }
}

// The script's commands, each with the time it starts at.
struct Timed {
    int at;
    std::string line;
};
std::vector<Timed> Timeline(const std::string& script)
{
    std::vector<Timed> timeline;
    std::istringstream in(script);
    std::string line;
    int now = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        timeline.push_back({ now, line });
        if (line.rfind("Delay ", 0) == 0)
            now += std::stoi(line.substr(6));
    }
    return timeline;
}

TEST(GeneratedDemonstration, MovesAtALearnersPace)
{
    // A question of four actions takes from 8 to 15 seconds.
    for (int id : { 1021, 1022 }) {
        const std::vector<Timed> timeline = Timeline(mkcourse::GenerateQuestion(id).source.demoScript);
        ASSERT_FALSE(timeline.empty());
        EXPECT_GE(timeline.back().at, 8000) << id;
        EXPECT_LE(timeline.back().at, 15000) << id;
    }
    const std::vector<Timed> menu = Timeline(mkcourse::GenerateQuestion(1006).source.demoScript);
    // The pointer glides to the taskbar in small moves over half a second, then rests before the press.
    size_t press = 0;
    while (press < menu.size() && menu[press].line != "RightDown 1")
        ++press;
    ASSERT_LT(press, menu.size());
    int moves = 0;
    int firstMove = -1;
    for (size_t i = 0; i < press; ++i)
        if (menu[i].line.rfind("MoveTo ", 0) == 0) {
            ++moves;
            if (firstMove < 0)
                firstMove = menu[i].at;
        }
    EXPECT_GE(moves, 2);
    // The menu's chosen entry stays highlighted for a second before Enter takes it.
    size_t enter = press;
    while (enter < menu.size() && menu[enter].line.rfind("KeyDown \"Enter\"", 0) != 0)
        ++enter;
    ASSERT_LT(enter, menu.size());
    EXPECT_GE(menu[enter].at - menu[enter - 1].at, 1000) << menu[enter - 1].line;
    EXPECT_GE(menu[enter].at - menu[press].at, 1500);
    // Typed text comes a character at a time.
    std::vector<std::string> typed;
    for (const Timed& command : Timeline(mkcourse::GenerateQuestion(1017).source.demoScript))
        if (command.line.rfind("InputFocus ", 0) == 0)
            typed.push_back(command.line.substr(12, command.line.size() - 13));
    ASSERT_EQ(typed.size(), std::string("http://www.example.com").size()) << typed.back();
    EXPECT_EQ(typed.front(), "h");
    EXPECT_EQ(typed.back(), "http://www.example.com");
}

// The straight runs of moves the replay plays after the n-th left click of a step (1-based): each the run's
// first and last point, a run ending at any command other than a move or a wait.
std::vector<std::pair<POINT, POINT>> RunsAfterClick(const std::string& script, int step, int click)
{
    std::vector<std::pair<POINT, POINT>> runs;
    bool onStep = false;
    bool inRun = false;
    int clicks = 0;
    for (const Timed& command : Timeline(script)) {
        const std::string& line = command.line;
        if (line.rfind("Goto ", 0) == 0)
            onStep = std::stoi(line.substr(5)) == step;
        if (!onStep)
            continue;
        if (line == "LeftClick 1")
            ++clicks;
        if (clicks < click || line.rfind("Delay ", 0) == 0)
            continue;
        if (line.rfind("MoveTo ", 0) != 0) {
            inRun = false;
            continue;
        }
        const size_t comma = line.find(',');
        const POINT pt { std::stoi(line.substr(7, comma - 7)), std::stoi(line.substr(comma + 1)) };
        if (!inRun)
            runs.push_back({ pt, pt });
        runs.back().second = pt;
        inRun = true;
    }
    return runs;
}

TEST(GeneratedDemonstration, EntersASubmenuAlongTheRowThatOpenedIt)
{
    // A slant from the entry to an item of its submenu crosses the entries below it, whose hover closes the
    // submenu: the pointer goes sideways along the entry's row, then straight to the item.
    struct Case {
        int id;
        int step;
        int openerClick; // the left click on the last entry that opens a submenu
    };
    for (const Case& c : { Case { 1360, 2, 2 }, Case { 1363, 1, 3 }, Case { 1315, 1, 4 } }) {
        const auto runs = RunsAfterClick(mkcourse::GenerateQuestion(c.id).source.demoScript, c.step, c.openerClick);
        ASSERT_GE(runs.size(), 2u) << c.id;
        const auto& [sideFrom, sideTo] = runs[0];
        const auto& [downFrom, downTo] = runs[1];
        EXPECT_EQ(sideTo.y, sideFrom.y) << c.id << ": the first run is not along the entry's row";
        EXPECT_NE(sideTo.x, sideFrom.x) << c.id;
        EXPECT_EQ(downTo.x, downFrom.x) << c.id << ": the second run is not straight to the item";
        EXPECT_EQ(downFrom.x, sideTo.x) << c.id;
    }
}

// The commands of step's part of a demonstration script, from its Goto to the next one.
std::vector<std::string> StepCommands(const std::string& script, int step)
{
    std::vector<std::string> commands;
    bool in = false;
    for (const Timed& command : Timeline(script)) {
        if (command.line.rfind("Goto ", 0) == 0)
            in = command.line == "Goto " + std::to_string(step);
        else if (in && command.line.rfind("MoveTo ", 0) != 0 && command.line.rfind("Delay ", 0) != 0)
            commands.push_back(command.line);
    }
    return commands;
}

TEST(GeneratedDemonstration, DragsAScrollBarsThumbToTheEndItsArrowsDoNotReach)
{
    struct Case {
        int id;
        int step;
        std::vector<std::string> commands;
    } cases[] = {
        { 1461, 2, { "FocusMode 1", "BeginMouse ", "LeftDown 1", "LeftUp 1", "EndMouse " } }, // to 10 of 0-10
        { 1479, 2,
            { "FocusMode 1", "LeftClick 1", "LeftClick 1", "BeginMouse ", "LeftDown 1", "LeftUp 1", "EndMouse " } },
        { 1412, 3, { "FocusMode 1", "LeftClick 1", "LeftClick 1" } }, // to 2 of 0-5: two arrow clicks
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepCommands(mkcourse::GenerateQuestion(c.id).source.demoScript, c.step), c.commands) << c.id;
}

} // namespace
