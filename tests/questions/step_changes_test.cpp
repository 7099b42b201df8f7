// The course's screens from step to step: what a step shows of the step it is reached from stays where it was, at
// its size and with its words, unless the learner's action there changes it; and no screen draws a control past its
// frame or letters too small to read.

#include "engine/question_factory.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/step_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using mkcourse::ScreenPlan;
using mkcourse::ScreenRect;
using mkcourse::StepWay;

// A screen of sheet lines ("dialog\t10,20,300,200\t属性", a line each), as a step of question 1001 shows them.
ScreenPlan PlanOf(const std::string& lines)
{
    // Read takes whole sheet rows, so each line gets the question and step columns it lacks:
    // "button\t230,315\t确定" becomes "1001\t1\tbutton\t230,315\t确定". Empty input adds no row, and
    // the plan then stands for a screen with nothing on it.
    std::string sheet;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        // The last line needs no newline of its own: end is set to the length, start then goes one
        // past it, and the loop ends. Text that does end in a newline adds no empty row either, as
        // start is then the length itself.
        if (end == std::string::npos)
            end = lines.size();
        sheet += "1001\t1\t" + lines.substr(start, end - start) + "\n";
        start = end + 1;
    }
    mkcourse::ScreenSheets sheets;
    std::string error;
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function has
    // to return a plan. A malformed case is therefore reported with the reader's message, and the
    // test goes on with the items that were read.
    EXPECT_TRUE(sheets.Read(sheet, "case", &error)) << error;
    ScreenPlan plan;
    // The items are copied into the plan, as the pointers come from sheets, which is local to this
    // function.
    for (const mkcourse::ScreenItem* item : sheets.ItemsOf(1001, 1))
        plan.items.push_back(*item);
    return plan;
}

// A click at a point of the screen before.
StepWay ClickAt(int x, int y, bool closes = false)
{
    // The click is a rectangle of one pixel: ClickAt(130, 175) gives { 130, 175, 1, 1 }. The
    // source step is 1 and byRow is set, which the comparison needs to look at the way at all;
    // closes says that the action shuts a dialog. The hot-spots of the step arrived at stay empty,
    // so the case that needs them writes its StepWay out.
    return { .from = 1, .byRow = true, .closes = closes, .at = ScreenRect { x, y, 1, 1 } };
}

// No faults give "", so comparing the result with "" both checks that there are none and prints
// each one when there are some.
std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// The screen before in many cases. Places are counted from the screen's corner, not the dialog's,
// so a case that moves the dialog has to move each part by the same amount: the drag from
// (100,100) to (50,60) takes OK from (230,315) to (180,275). The buttons give no size, and the
// faults name them with 75 by 23. The last line has no newline, so text joined after it must bring
// one.
const char* const kDialog = "dialog\t100,100,300,250\t属性\n"
                            "tabs\t110,140,280,160\t*常规|高级\n"
                            "check\t120,170\t显示时钟(K)\n"
                            "text\t120,200\t说明文字\n"
                            "button\t230,315\t确定\n"
                            "button\t315,315\t取消";

// For the two cases where 确定 turns into 关闭: the new word is accepted when 取消 and 应用(A) go with it,
// and is a fault when they stay. Both cases add a dialog on top, whose closing is the learner's
// action.
const char* const kOptions = "dialog\t100,100,300,250\t文件夹选项\nbutton\t153,300\t确定\nbutton\t234,300\t取消\n"
                             "button\t315,300\t应用(A)";
// Two buttons side by side, so that the click alone decides the case: (150,375) falls on 结束任务(E),
// and the other window may go; (230,375) falls on 切换至(S), and its going is a fault.
const char* const kTasks = "window\t8,7,390,415\t任务管理器\nbutton\t143,368\t结束任务(E)\nbutton\t224,368\t切换至(S)";
// Ends after the tab, with the label left open: the case adds the letters typed so far and the
// newline before the keyboard.
const char* const kTyping = "window\t0,0,500,300\t记事本\ntext\t48,96\t";
// The key covers 414 to 436 across and 440 to 464 down, so a click at (420,450) presses "s". The
// text "a" may then become "as", but not "ad".
const char* const kKeyboard = "window\t390,400,350,119\t软键盘\nbutton\t414,440,22,24\ts";

// Each case is a pair of screens and the way between them, run through StepChangeFaults. Many come
// in twos that differ in one detail, such as where the click lands or whether a dialog closes, one
// accepted and one a fault: a rule loosened or tightened by mistake breaks one of the two.
TEST(StepChanges, FlagWhatMovesChangesSizeOrWordsOrGoesWithoutTheWayOnActingOnIt)
{
    struct Case {
        const char* what;
        // Sheet lines for PlanOf; "" is a bare screen, as after a dialog or window that was alone
        // has closed.
        std::string before;
        std::string after;
        StepWay way;
        const char* fault; // a part of the one fault; "" for none
        // The hot-spots of the step before; those of the step after travel in way.hotSpots. Just
        // one case fills both: OK goes from 230 to 229 along with its hot-spot, which is no fault,
        // while the case without hot-spots that moves it from 315 to 313 down is one.
        std::vector<ScreenRect> hotSpotsBefore {};
    } cases[] = {
        { "a dialog moved when a message opens over it", kDialog,
            "dialog\t100,106,300,250\t属性\ntabs\t110,146,280,160\t*常规|高级\ncheck\t120,176\t显示时钟(K)\n"
            "text\t120,206\t说明文字\nbutton\t230,321\t确定\nbutton\t315,321\t取消\n"
            "dialog\t150,150,200,100\t警告",
            ClickAt(130, 175), "the dialog \"属性\" moved from (100,100,300,250) to (100,106,300,250)" },
        { "a window resized", "window\t0,0,400,300\t记事本", "window\t0,0,400,340\t记事本", ClickAt(200, 200),
            "the window \"记事本\" resized" },
        { "a label gone behind a dialog that closes",
            "window\t0,0,500,400\t记事本\ntext\t20,60\t说明文字\nbutton\t20,90\t删除(R)\n" + std::string(kDialog),
            "window\t0,0,500,400\t记事本\nbutton\t20,90\t删除(R)", ClickAt(260, 325, true),
            "the text \"说明文字\" in \"记事本\" at (20,60,48,14) vanished" },
        { "a button renamed behind a dialog that closes",
            "window\t0,0,500,400\t记事本\ntext\t20,60\t说明文字\nbutton\t20,90\t删除(R)\n" + std::string(kDialog),
            "window\t0,0,500,400\t记事本\ntext\t20,60\t说明文字\nbutton\t20,90\t删除(R)…", ClickAt(260, 325, true),
            "the button \"删除(R)\" in \"记事本\" at (20,90,75,23) renamed \"删除(R)…\"" },
        { "a file deleted by the message's Yes",
            "folder\t0,0,600,450\t我的文档\nicon\t200,100\t报告.doc\n"
            "dialog\t200,200,300,120\t确认文件删除\nbutton\t300,280\t是(Y)",
            "folder\t0,0,600,450\t我的文档", ClickAt(310, 290, true), "" },
        { "a wizard's next page", "dialog\t100,100,300,250\t向导\ntext\t120,140\t第一页\nbutton\t315,315\t下一步",
            "dialog\t100,100,300,250\t向导\ntext\t120,160\t第二页\nbutton\t315,315\t下一步", ClickAt(320, 320), "" },
        { "a wizard's button moved on its next page",
            "dialog\t100,100,300,250\t向导\ntext\t120,140\t第一页\nbutton\t315,315\t下一步",
            "dialog\t100,100,300,250\t向导\ntext\t120,160\t第二页\nbutton\t315,311\t下一步", ClickAt(320, 320),
            "the button \"下一步\" in \"向导\" moved from (315,315,75,23) to (315,311,75,23)" },
        { "buttons moved on a tab change", kDialog,
            "dialog\t100,100,300,250\t属性\ntabs\t110,140,280,160\t常规|*高级\nbutton\t230,313\t确定\n"
            "button\t315,315\t取消",
            ClickAt(160, 150), "the button \"确定\" in \"属性\" moved from (230,315,75,23) to (230,313,75,23)" },
        { "a window gone when its dialog opens", "window\t0,0,500,400\t记事本", "dialog\t100,100,300,200\t字体",
            ClickAt(200, 200), "the window \"记事本\" at (0,0,500,400) vanished" },
        { "a dialog closed by its OK", "window\t0,0,500,400\t记事本\n" + std::string(kDialog),
            "window\t0,0,500,400\t记事本", ClickAt(260, 325, true), "" },
        { "a dialog closed by Enter", kDialog, "", StepWay { .from = 1, .byRow = true, .closes = true }, "" },
        { "a tab's page turned", kDialog,
            "dialog\t100,100,300,250\t属性\ntabs\t110,140,280,160\t常规|*高级\ncheck\t120,180\t隐藏(H)\n"
            "button\t230,315\t确定\nbutton\t315,315\t取消",
            ClickAt(160, 150), "" },
        { "a button that shows its new state in its words", "button\t176,546,22,22\t，。", "button\t176,546,22,22\t.,",
            ClickAt(180, 550), "" },
        { "a button where the class's hot-spots put it on each step", kDialog,
            "dialog\t100,100,300,250\t属性\ntabs\t110,140,280,160\t*常规|高级\ncheck\t120,170\t*显示时钟(K)\n"
            "text\t120,200\t说明文字\nbutton\t229,315\t确定\nbutton\t315,315\t取消",
            StepWay {
                .from = 1, .byRow = true, .at = ScreenRect { 125, 175, 1, 1 }, .hotSpots = { { 229, 315, 75, 23 } } },
            "", { { 230, 315, 75, 23 } } },
        { "a box ticked", kDialog,
            "dialog\t100,100,300,250\t属性\ntabs\t110,140,280,160\t*常规|高级\ncheck\t120,170\t*显示时钟(K)\n"
            "text\t120,200\t说明文字\nbutton\t230,315\t确定\nbutton\t315,315\t取消",
            ClickAt(125, 175), "" },
        { "a dialog dragged by its title bar", kDialog,
            "dialog\t50,60,300,250\t属性\ntabs\t60,100,280,160\t*常规|高级\ncheck\t70,130\t显示时钟(K)\n"
            "text\t70,160\t说明文字\nbutton\t180,275\t确定\nbutton\t265,275\t取消",
            ClickAt(200, 110), "" },
        { "a folder led elsewhere", "folder\t0,0,600,450\t我的文档\nicon\t200,100\t图片",
            "folder\t0,0,600,450\t图片\nicon\t200,100\ta.bmp", ClickAt(230, 130), "" },
        { "a folder closed by its menu's 关闭", "folder\t120,60,520,380\t我的文档\nicon\t200,100\t图片", "",
            ClickAt(150, 100), "" },
        { "a window closed where its dialog opens over it",
            "window\t0,0,500,400\t记事本\nfolder\t520,60,270,380\t我的文档",
            "window\t0,0,500,400\t记事本\ndialog\t450,100,300,200\t字体", ClickAt(600, 200),
            "the folder \"我的文档\" at (520,60,270,380) vanished" },
        { "a window closed by Alt+F4", "window\t140,120,450,300\t无标题 - 记事本", "",
            StepWay { .from = 1, .byRow = true }, "" },
        { "a window gone when a key opens a dialog over it", "window\t140,120,450,300\t无标题 - 记事本",
            "dialog\t200,200,300,120\t记事本", StepWay { .from = 1, .byRow = true },
            "the window \"无标题 - 记事本\" at (140,120,450,300) vanished" },
        { "a window gone that the click is not in", "window\t0,0,300,400\t记事本\nfolder\t320,60,470,380\t我的文档",
            "window\t0,0,300,400\t记事本", ClickAt(100, 200), "the folder \"我的文档\" at (320,60,470,380) vanished" },
        { "a folder maximised", "folder\t130,60,560,420\t我的文档\nicon\t200,100\t图片",
            "folder\t0,0,800,570\t我的文档\nicon\t70,40\t图片", ClickAt(400, 300), "" },
        { "a folder restored", "folder\t0,0,800,570\t我的文档\nicon\t70,40\t图片",
            "folder\t130,60,560,420\t我的文档\nicon\t200,100\t图片", ClickAt(400, 300), "" },
        { "a folder grown short of the whole screen", "folder\t130,60,560,420\t我的文档",
            "folder\t0,0,800,500\t我的文档", ClickAt(400, 300),
            "the folder \"我的文档\" moved from (130,60,560,420) to (0,0,800,500)" },
        { "a folder maximised that the click is not in",
            "folder\t130,60,560,420\t我的文档\nwindow\t600,450,190,100\t记事本",
            "folder\t0,0,800,570\t我的文档\nwindow\t600,450,190,100\t记事本", ClickAt(650, 500),
            "the folder \"我的文档\" moved from (130,60,560,420) to (0,0,800,570)" },
        { "a status line set by the dialog closed over it",
            "window\t0,0,800,568\t安全中心\ntext\t255,120\t自动更新      启用\n"
            "dialog\t30,58,433,440\t自动更新\nbutton\t218,460\t确定",
            "window\t0,0,800,568\t安全中心\ntext\t255,120\t自动更新      关闭", ClickAt(250, 470, true), "" },
        { "a status line renamed behind the dialog closed over it",
            "window\t0,0,800,568\t安全中心\ntext\t255,120\t自动更新      启用\n"
            "dialog\t30,58,433,440\t自动更新\nbutton\t218,460\t确定",
            "window\t0,0,800,568\t安全中心\ntext\t255,120\t自动升级      关闭", ClickAt(250, 470, true),
            "renamed \"自动升级      关闭\"" },
        { "a status line changed with no dialog closed over it",
            "window\t0,0,800,568\t安全中心\ntext\t255,120\t自动更新      启用",
            "window\t0,0,800,568\t安全中心\ntext\t255,120\t自动更新      关闭", StepWay { .from = 1, .byRow = true },
            "renamed \"自动更新      关闭\"" },
        { "OK become Close when a dialog closed over its own made a change",
            std::string(kOptions) + "\ndialog\t150,150,200,100\t新建扩展名\nbutton\t200,200\t确定",
            "dialog\t100,100,300,250\t文件夹选项\nbutton\t153,300\t关闭", ClickAt(210, 210, true), "" },
        { "OK become Close with Cancel still there",
            std::string(kOptions) + "\ndialog\t150,150,200,100\t新建扩展名\nbutton\t200,200\t确定",
            "dialog\t100,100,300,250\t文件夹选项\nbutton\t153,300\t关闭\nbutton\t234,300\t取消\n"
            "button\t315,300\t应用(A)",
            ClickAt(210, 210, true), "the button \"确定\" in \"文件夹选项\" at (153,300,75,23) renamed \"关闭\"" },
        { "a letter typed by an on-screen key", std::string(kTyping) + "a\n" + kKeyboard,
            std::string(kTyping) + "as\n" + kKeyboard, ClickAt(420, 450), "" },
        { "other letters than the key's", std::string(kTyping) + "a\n" + kKeyboard,
            std::string(kTyping) + "ad\n" + kKeyboard, ClickAt(420, 450),
            "the text \"a\" in \"记事本\" at (48,96,6,14) vanished" },
        { "a window whose task the task list ends", std::string("window\t140,120,450,300\t无标题 - 记事本\n") + kTasks,
            kTasks, ClickAt(150, 375), "" },
        { "a window gone when the task list switches to it",
            std::string("window\t140,120,450,300\t无标题 - 记事本\n") + kTasks, kTasks, ClickAt(230, 375),
            "the window \"无标题 - 记事本\" at (140,120,450,300) vanished" },
        { "a step the demonstration brings", "window\t0,0,400,300\t记事本", "window\t20,20,400,300\t记事本",
            StepWay { .from = 1, .byRow = false }, "" },
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults
            = mkcourse::StepChangeFaults(PlanOf(c.before), PlanOf(c.after), c.way, c.hotSpotsBefore);
        // Made a string first, since comparing two const char pointers would compare their
        // addresses and not their text.
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(Joined(faults), "") << c.what;
            continue;
        }
        // Exactly one fault, so a change is not told again for its consequences: in the first case
        // the dialog and its five parts all move 6 pixels down, and just the dialog is named.
        // ASSERT also keeps front() from being called on an empty list; it ends the test, so the
        // cases after a failing one are not run.
        ASSERT_EQ(faults.size(), 1u) << c.what << ":\n" << Joined(faults);
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.what << ": " << faults.front();
    }
}

// The things are written by hand instead of through PlanOf, so the bounds are tested apart from
// how a plan is drawn. The first button ends at 330 + 75 = 405 and 330 + 23 = 353, past the
// frame's 400 and 350; the second ends at 390 and 338, inside it. Letters of 6 pixels are a fault
// and letters of 12 are not. The last thing has no frame, so there is nothing for it to reach
// past.
TEST(StepChanges, FlagAControlPastItsFrameAndLettersTooSmallToRead)
{
    struct Case {
        const char* what;
        std::vector<mkcourse::ComparedThing> things;
        const char* fault; // "" for none
    } cases[] = {
        { "buttons cut by the dialog's frame",
            { { .kind = mkcourse::ScreenKind::Button,
                .owner = "属性",
                .rect = { 330, 330, 75, 23 },
                .label = "取消",
                .letters = 12,
                .frame = ScreenRect { 100, 100, 300, 250 } } },
            "the button \"取消\" in \"属性\" at (330,330,75,23) reaches past its frame at (100,100,300,250)" },
        { "a button inside its dialog",
            { { .kind = mkcourse::ScreenKind::Button,
                .owner = "属性",
                .rect = { 315, 315, 75, 23 },
                .label = "取消",
                .letters = 12,
                .frame = ScreenRect { 100, 100, 300, 250 } } },
            "" },
        { "an editor's text six pixels high",
            { { .kind = mkcourse::ScreenKind::Page,
                .owner = "记事本",
                .rect = { 4, 50, 400, 9 },
                .label = "",
                .letters = 6,
                .frame = ScreenRect { 0, 0, 500, 400 } } },
            "the page in \"记事本\" at (4,50,400,9) has letters 6 pixels high" },
        { "the screens' own font",
            { { .kind = mkcourse::ScreenKind::Text,
                .owner = "",
                .rect = { 4, 50, 100, 14 },
                .label = "说明",
                .letters = 12 } },
            "" },
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = mkcourse::ScreenFaults(c.things);
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(Joined(faults), "") << c.what;
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.what << ":\n" << Joined(faults);
        // The whole sentence is compared here, not a part of it, so a change to the wording of
        // these faults has to be made in the table too.
        EXPECT_EQ(faults.front(), c.fault) << c.what;
    }
}

// An icon reaches as far as its picture and its name, not its cell: the cell's foot past the frame is no fault,
// the name past it is.
TEST(StepChanges, AnIconReachesAsFarAsItsPictureAndName)
{
    // The folder ends at 40 + 500 = 540. The icon's cell is 64 high and ends at 482 + 64 = 546,
    // yet no fault is expected, as the picture and the name end sooner.
    const ScreenPlan inside = PlanOf("folder\t100,40,640,500\t我的文档\nicon\t596,482\t测试");
    EXPECT_EQ(Joined(mkcourse::ScreenFaults(mkcourse::ThingsDrawn(inside))), "");
    // 18 pixels lower the name itself passes 540.
    const ScreenPlan past = PlanOf("folder\t100,40,640,500\t我的文档\nicon\t596,500\t测试");
    const std::vector<std::string> faults = mkcourse::ScreenFaults(mkcourse::ThingsDrawn(past));
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    // The fault still gives the whole cell, 70 by 64, as the icon's place, though the cell is not
    // what was measured against the frame.
    EXPECT_NE(
        faults.front().find("the icon \"测试\" in \"我的文档\" at (596,500,70,64) reaches past"), std::string::npos)
        << faults.front();
}

// A Quick Launch icon stands on the taskbar, over a maximised folder's foot, not in the folder; an icon in the
// folder's foot above the taskbar is in it.
TEST(StepChanges, AnIconOnTheTaskbarStandsInNoFrame)
{
    // The folder's foot is at -4 + 580 = 576. The icon starts at 575 and ends at 595, so taken as
    // a part of the folder it would be reported.
    const ScreenPlan taskbar = PlanOf("folder\t-4,-4,808,580\t工具\nicon\t105,575,22,20\tInternet Explorer");
    EXPECT_EQ(Joined(mkcourse::ScreenFaults(mkcourse::ThingsDrawn(taskbar))), "");
    // The same icon 15 pixels higher ends at 580, 4 past the foot, and now counts as the folder's
    // own. The two plans together pin down where the folder's icons end and the taskbar's begin.
    const ScreenPlan foot = PlanOf("folder\t-4,-4,808,580\t工具\nicon\t105,560,22,20\tInternet Explorer");
    const std::vector<std::string> faults = mkcourse::ScreenFaults(mkcourse::ThingsDrawn(foot));
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults.front().find("reaches past its frame at (-4,-4,808,580)"), std::string::npos) << faults.front();
}

// A page's least row keeps its letters readable: the builder never draws them under the bound.
TEST(StepChanges, AnEditorsPageCrowdedIntoALowPlaceKeepsReadableLetters)
{
    // Four parts in a page 20 pixels high would get 5 each if shared evenly, less than the 6 that
    // the table above already reports as too small. The plan goes through ThingsDrawn, so the
    // letter height checked is the one worked out for drawing.
    const ScreenPlan plan = PlanOf("window\t0,0,500,400\t记事本\npage\t4,50,400,20\t一|二|三|四。");
    EXPECT_EQ(Joined(mkcourse::ScreenFaults(mkcourse::ThingsDrawn(plan))), "");
}

// Changes that are right though the way on does not make them, each with its reason: question, step, a part of the
// fault, why.
struct Allowed {
    int id;
    // The step arrived at, counted from 1, not the one the learner leaves.
    int step;
    // Looked for anywhere in the fault, so one row can cover several: "计算器\"" with its closing
    // quote fits a fault of the window of that title and the faults of the controls in it.
    const char* fault;
    // For the reader of the table; the test neither checks nor prints it.
    const char* reason;
};
const char* const kArranged = "the taskbar's menu arranges the open windows: each moves and takes its new size";
const char* const kScientific
    = "the View menu's 科学型 makes the calculator the scientific one: the window widens and lays out its keys anew";
const char* const kClassMovesDialog = "the class's own close box and buttons stand further right on this step: the "
                                      "dialog is drawn where its rows put it";
// A row's index here is its index in the used flags. Each row must still excuse at least one
// fault, or the shard its question falls in fails and asks for its removal.
const std::vector<Allowed> kAllowed = {
    { 1012, 2, "the window", kArranged },
    { 1013, 2, "the window", kArranged },
    { 1014, 2, "the window", kArranged },
    { 1328, 3, "计算器\"", kScientific },
    { 1329, 3, "计算器\"", kScientific },
    { 1330, 3, "计算器\"", kScientific },
    { 1634, 3, "计算器\"", kScientific },
    { 1049, 5, "显示 属性\"",
        "the class's own OK, Cancel and Apply stand 1 to 2 pixels off those of step 3 when Display Properties comes "
        "back: the dialog is drawn around where its rows put them" },
    { 1231, 3, "the dialog \"回收站 属性\" moved", kClassMovesDialog },
    { 1232, 3, "the dialog \"回收站 属性\" moved", kClassMovesDialog },
    { 1233, 3, "the dialog \"回收站 属性\" moved", kClassMovesDialog },
};

// The classes whose screens still change from step to step what their ways on do not: their faults are written to
// the shard's report (build/*/step-changes-<shard>.txt), not failed, until their sheets are mended. A class mended
// leaves the list (the test fails on a listed class without faults).
const std::vector<int> kNotYetMended = { 1005, 1015, 1040, 1053, 1054, 1056, 1057, 1060, 1084, 1087, 1090, 1092, 1105,
    1106, 1108, 1111, 1113, 1114, 1123, 1130, 1151, 1155, 1156, 1157, 1158, 1183, 1184, 1185, 1187, 1188, 1189, 1190,
    1191, 1205, 1246, 1248, 1249, 1252, 1260, 1263, 1269, 1272, 1273, 1275, 1276, 1303, 1310, 1315, 1323, 1326, 1333,
    1350, 1355, 1372, 1382, 1383, 1384, 1386, 1389, 1391, 1392, 1397, 1399, 1400, 1403, 1409, 1411, 1412, 1420, 1422,
    1423, 1424, 1425, 1431, 1438, 1441, 1443, 1444, 1446, 1447, 1449, 1454, 1456, 1461, 1467, 1470, 1472, 1473, 1475,
    1477, 1482, 1483, 1486, 1488, 1497, 1499, 1500, 1513, 1515, 1517, 1518, 1521, 1522, 1523, 1525, 1527, 1533, 1545,
    1548, 1550, 1552, 1553, 1565, 1572, 1575, 1576, 1585, 1586, 1588, 1590, 1592, 1596, 1602, 1603, 1607, 1612, 1615,
    1618, 1623, 1624, 1631, 1632, 1638, 1642, 1643 };

bool Listed(int id) { return std::find(kNotYetMended.begin(), kNotYetMended.end(), id) != kNotYetMended.end(); }

// One file for each shard, so shards run at the same time in separate processes do not write over
// each other's report.
std::string ReportPath(int shard)
{
    return std::string(STUDIO_PROGRAM_FOLDER) + "/../step-changes-" + std::to_string(shard) + ".txt";
}

// Question and step must be equal, and the row's text a part of the fault. The search stops at the
// first row that fits and marks just that one, so a second row covering the same faults would stay
// unmarked and be reported as no longer needed. The used flags must be as many as kAllowed's rows.
bool IsAllowed(int id, int step, const std::string& fault, std::vector<bool>& used)
{
    for (size_t i = 0; i < kAllowed.size(); ++i)
        if (kAllowed[i].id == id && kAllowed[i].step == step && fault.find(kAllowed[i].fault) != std::string::npos) {
            used[i] = true;
            return true;
        }
    return false;
}

// What question id's screens change or draw wrongly that is not allowed, a fault a line; with the tally.
struct Tally {
    // Steps held against the step they are reached from. A step whose way has no source counts
    // neither here nor in withoutRow.
    int compared { 0 };
    int withoutRow { 0 };
    // Counts faults excused, not rows of kAllowed: a row that excuses five faults adds five.
    int allowed { 0 };
};

// The used flags and the tally are added to, not reset, so the caller can gather them over all the
// classes of its shard.
std::string FaultsOf(int id, std::vector<bool>& used, Tally& tally)
{
    const mkcourse::GeneratedQuestion q = mkcourse::GenerateQuestion(id, nullptr, mkcourse::Pictures::Described);
    if (!q.error.empty())
        return ""; // the bank fails on it
    std::string text;
    for (size_t s = 0; s < q.screens.size(); ++s) {
        // Screens and ways share an index that starts at 0, while steps and way.from start at 1:
        // index 2 is step 3, and a way from step 2 is compared with screens[1].
        const int step = int(s) + 1;
        // Each screen is first checked by itself, whether or not there is a step before it to
        // compare with.
        std::vector<std::string> faults = mkcourse::ScreenFaults(mkcourse::ThingsDrawn(q.screens[s]));
        const StepWay& way = q.ways[s];
        // The test for from comes first because 0 would wrap around in the index from - 1 below.
        // Ways not by a row are just counted, as no action of the learner's is known there to
        // explain a change.
        if (way.from > 0 && way.byRow) {
            ++tally.compared;
            // The hot-spots of the step before come from that step's own way; those of this step
            // are already in way.
            for (std::string& fault : mkcourse::StepChangeFaults(
                     q.screens[size_t(way.from) - 1], q.screens[s], way, q.ways[size_t(way.from) - 1].hotSpots))
                faults.push_back(fault + " (reached from step " + std::to_string(way.from) + ")");
        } else if (way.from > 0) {
            ++tally.withoutRow;
        }
        // Both kinds of fault pass through the same list, so a row of kAllowed can excuse a
        // control past its frame as well as a change. The note about the step before stands at the
        // end and does not disturb the search for a part.
        for (const std::string& fault : faults) {
            if (IsAllowed(id, step, fault, used))
                ++tally.allowed;
            else
                text += "question " + std::to_string(id) + ", step " + std::to_string(step) + ": " + fault + "\n";
        }
    }
    return text;
}

// Questions are dealt out by the remainder of their number: 1005 goes to shard 5. The instances,
// the report names and the check for unused rows follow from this number and the shard's own.
constexpr int kCourseShards = 8;

// The parameter is the shard, 0 to 7.
class CourseSteps : public ::testing::TestWithParam<int> { };

// Fails in three ways: a class not on kNotYetMended has a fault, a class on it has none, or a row
// of kAllowed excuses nothing. The last two keep both lists from outliving their need.
TEST_P(CourseSteps, EachStepKeepsWhatItsWayOnDoesNotChange)
{
    std::vector<bool> used(kAllowed.size(), false);
    Tally tally;
    int classes = 0;
    std::string flagged;
    std::string report;
    for (int id : RegisteredQuestionIds()) {
        if (id % kCourseShards != GetParam())
            continue;
        ++classes;
        const std::string faults = FaultsOf(id, used, tally);
        // The report takes the faults of all the shard's classes, the listed ones too; flagged
        // takes what fails the test.
        report += faults;
        if (!Listed(id))
            flagged += faults;
        else if (faults.empty())
            flagged
                += "question " + std::to_string(id) + ": its steps keep what they should: take it off kNotYetMended\n";
    }
    // Only this shard's rows, as those of the others were never tried here and would all look
    // unused. It runs after the loop, when each class has had its chance to mark them. A row whose
    // question is no longer registered ends up here too.
    for (size_t i = 0; i < kAllowed.size(); ++i)
        if (kAllowed[i].id % kCourseShards == GetParam() && !used[i])
            flagged += "question " + std::to_string(kAllowed[i].id) + ", step " + std::to_string(kAllowed[i].step)
                + ": the allowed change \"" + kAllowed[i].fault + "\" is no longer made: remove it\n";
    const std::string totals = "shard " + std::to_string(GetParam()) + ": " + std::to_string(classes) + " classes, "
        + std::to_string(tally.compared) + " steps compared, " + std::to_string(tally.withoutRow)
        + " reached without a row, " + std::to_string(tally.allowed) + " changes allowed\n";
    std::cout << totals;
    // Written before the expectation and on success too, so the faults of the listed classes can
    // be read after a passing run. The file is replaced each time and closed at the end of the
    // statement.
    std::ofstream(ReportPath(GetParam())) << report << totals;
    // One comparison for the whole shard, so a single failure shows every flagged line instead of
    // stopping at the first.
    EXPECT_EQ(flagged, "");
}

// Range leaves out its end, so it gives 0 to 7, one instance for each remainder, and each
// registered question is checked in exactly one of them.
INSTANTIATE_TEST_SUITE_P(Shards, CourseSteps, ::testing::Range(0, kCourseShards));

} // namespace
