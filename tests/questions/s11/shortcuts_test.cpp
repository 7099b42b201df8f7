// The shortcut questions: the shortcut key's text as OK and Apply read it, the key that starts the
// shortcut, the Create Shortcut wizards' typed locations and names, their context menus' boxes and the
// way back from each dialog.

#include "tests/questions/s11/series_fixture.h"

namespace {

using namespace secondseries;

TEST_F(SecondSeriesTest, TheShortcutKeyIsReadLowerCasedByOkAndApplyInItsThreeSpellingsOnly)
{
    struct Case {
        const char* typed; // replaces the box's text
        const char* button;
        bool taken;
    };
    const Case cases[] = {
        { "Ctrl + Alt + O", "btn_ok", true },
        { "CTRL + ALT + O", "btn_app", true },
        { "ctrl+alt+o", "btn_ok", true },
        { "Ctrl + Alt +O", "btn_app", true },
        { "ctrl + alt+o", "btn_ok", false },
        { "ctrl+alt+ o", "btn_ok", false },
        { "ctrl + alt + o ", "btn_app", false },
        { "Ctrl + Alt +", "btn_ok", false },
        { "Ctrl + Alt + P", "btn_ok", false },
    };
    for (const Case& c : cases) {
        OpenAt(1394, 4);
        Retype(ControlOfStep(), c.typed);
        Press(c.button);
        EXPECT_EQ(Step(), c.taken ? 6 : 4) << c.typed;
        EXPECT_EQ(MethodsDone(), c.taken ? "4.1" : "") << c.typed;
        Close();
    }
}

TEST_F(SecondSeriesTest, OnlyCtrlAltOStartsTheShortcutAndOnlyOnceTheDialogIsClosed)
{
    struct Case {
        int step;
        unsigned mods;
        UINT key;
        int stepAfter;
    };
    const Case cases[] = {
        { 6, kCtrl | kAlt, 'O', 7 },
        { 6, kCtrl, 'O', 6 },
        { 6, kAlt, 'O', 6 },
        { 6, kCtrl | kAlt, 'P', 6 },
        { 1, kCtrl | kAlt, 'O', 1 },
        { 2, kCtrl | kAlt, 'O', 2 },
    };
    for (const Case& c : cases) {
        OpenAt(1394, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " " << c.mods << " " << c.key;
        Close();
    }
}

const ActionCase kActions[] = {
    // The shortcut's menu opens over the icon only, and only 属性 leads on.
    { 1394, 2, Do::RightMenu, { 16, 486 }, nullptr, 32788, 3, "2.1" },
    { 1394, 2, Do::RightMenu, { 62, 540 }, nullptr, 32788, 3, "2.1" },
    { 1394, 2, Do::RightMenu, { 15, 500 }, nullptr, 32788, 2, "" },
    { 1394, 2, Do::RightMenu, { 40, 541 }, nullptr, 32788, 2, "" },
    { 1394, 2, Do::RightMenu, { 40, 500 }, nullptr, 32794 /* 打开(&O) */, 2, "" },
    // Properties before the key box: OK, Cancel and the close box go back to the desktop.
    { 1394, 3, Do::HotSpot, {}, "btn_ok", 0, 2, "" },
    { 1394, 3, Do::Press, { 406, 118 }, nullptr, 0, 2, "" },
    { 1394, 3, Do::Press, { 146, 336 }, nullptr, 0, 4, "3.1" },
    { 1394, 3, Do::Press, { 145, 336 }, nullptr, 0, 3, "" },
    { 1394, 4, Do::HotSpot, {}, "btn_qx", 0, 2, "" },
    { 1394, 5, Do::Press, { 386, 98 }, nullptr, 0, 2, "" },
    // The wizards' context menus: the folder's (with 新建 > 快捷方式 of menu 220) and the desktop's.
    { 1492, 1, Do::RightMenu, { 211, 126 }, nullptr, 33199, 2, "1.2" },
    { 1493, 1, Do::RightMenu, { 795, 566 }, nullptr, 33199, 2, "1.2" },
    { 1492, 1, Do::RightMenu, { 210, 300 }, nullptr, 33199, 1, "" },
    { 1493, 1, Do::RightMenu, { 400, 300 }, nullptr, 33191 /* 文件夹(&F) */, 1, "" },
    { 1494, 1, Do::RightMenu, { 69, 1 }, nullptr, 32826, 2, "1.1" },
    { 1494, 1, Do::RightMenu, { 68, 300 }, nullptr, 32826, 1, "" },
    { 1561, 1, Do::RightMenu, { 66, 10 }, nullptr, 32826, 2, "1.1" },
    { 1561, 1, Do::RightMenu, { 10, 386 }, nullptr, 32826, 2, "1.1" },
    { 1561, 1, Do::RightMenu, { 65, 385 }, nullptr, 32826, 1, "" },
    { 1561, 1, Do::RightMenu, { 1, 0 }, nullptr, 32826, 1, "" },
    // The Browse dialog: each step takes its own entry; another step's entry does nothing.
    { 1492, 3, Do::Press, { 264, 246 }, nullptr, 0, 4, "3.1" },
    { 1492, 3, Do::Press, { 335, 366 }, nullptr, 0, 3, "" },
    { 1492, 6, Do::Press, { 406, 386 }, nullptr, 0, 7, "6.1" },
    { 1494, 5, Do::Press, { 318, 365 }, nullptr, 0, 6, "5.1" },
    { 1494, 5, Do::Press, { 263, 247 }, nullptr, 0, 5, "" },
    { 1561, 6, Do::Press, { 423, 300 }, nullptr, 0, 7, "6.1" },
    // Its way back to the first page: Cancel, close box, and an OK before the program is reached.
    { 1492, 3, Do::HotSpot, {}, "btn_qx1", 0, 2, "" },
    { 1493, 4, Do::Press, { 556, 151 }, nullptr, 0, 2, "" },
    { 1492, 5, Do::HotSpot, {}, "btn_ok1", 0, 2, "" },
    { 1561, 6, Do::HotSpot, {}, "btn_ok1", 0, 2, "" },
    { 1494, 6, Do::HotSpot, {}, "btn_ok1", 0, 7, "6.1" },
    { 1561, 7, Do::HotSpot, {}, "btn_ok1", 0, 8, "7.1" },
    // The wizard's Cancel and close box leave it; Back goes to the filled first page.
    { 1493, 2, Do::Press, { 487, 92 }, nullptr, 0, 1, "" },
    { 1493, 2, Do::Press, { 486, 92 }, nullptr, 0, 2, "" },
    { 1494, 7, Do::HotSpot, {}, "btn_qx", 0, 1, "" },
    { 1494, 8, Do::HotSpot, {}, "btn_up", 0, 7, "" },
    { 1561, 9, Do::Press, { 463, 55 }, nullptr, 0, 1, "" },
    { 1492, 9, Do::HotSpot, {}, "btn_finish", 0, 10, "9.1" },
    { 1561, 10, Do::Press, { 798, 568 }, nullptr, 0, 11, "10.1" },
};

TEST_F(SecondSeriesTest, TheShortcutStepsTakeTheirBoxesMenusAndButtonsOnOrBackAsTheirDialogsDo) { PlayAll(kActions); }

TEST_F(SecondSeriesTest, TheTypedLocationFillsTheFirstPageAtTheKeystrokeThatCompletesItInAnyLatinCase)
{
    struct Case {
        int id;
        const char* typed;
        int filled; // the step of the filled first page; 2 when the text is refused
    };
    const Case cases[] = {
        { 1492, "C:\\EXAM\\WINWORD.EXE", 8 },
        { 1492, "c:\\exam\\winword.exe", 8 },
        { 1492, " C:\\EXAM\\WINWORD.EXE", 2 },
        { 1492, "C:\\EXAM\\WINWORD.EX", 2 },
        { 1493, "D:\\MyGame\\WinMine.EXE", 8 },
        { 1494, "d:\\notepad.exe", 7 },
        { 1494, "d:/notepad.exe", 2 },
        { 1561, "E:\\考试\\QND_XP.exe", 8 },
        { 1561, "e:\\考 试\\qnd_xp.exe", 2 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, 2);
        Retype(ControlOfStep(), c.typed);
        EXPECT_EQ(Step(), c.filled) << c.id << " " << c.typed;
        EXPECT_EQ(MethodsDone(), c.filled == 2 ? "" : "2.2") << c.id << " " << c.typed;
        Close();
    }
}

TEST_F(SecondSeriesTest, FinishTakesOnlyTheExactNameAndTheLocationIsNotLookedAtAfterItMatched)
{
    struct Case {
        int id;
        int step;
        const char* typed;
        bool taken;
    };
    const Case cases[] = {
        { 1493, 9, "扫雷", true },
        { 1493, 9, "扫雷 ", false },
        { 1493, 9, "winmine", false },
        { 1494, 8, "记事本", true },
        { 1494, 8, " 记事本", false },
        { 1561, 9, "职称计算机考试", true },
        { 1561, 9, "qnd_xp.exe", false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Retype(ControlOfStep(), c.typed);
        Press("btn_finish");
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " " << c.typed;
        Close();
    }
    // A keystroke after the match goes to an edit no longer shown and moves nothing.
    OpenAt(1492, 2);
    CWnd* location = ControlOfStep();
    Retype(location, "C:\\EXAM\\WINWORD.EXE");
    ASSERT_EQ(Step(), 8);
    Type("X");
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "2.2");
}

TEST_F(SecondSeriesTest, APressOnTheFolderClosesTheOpenMenuBarAndTheMenuBarsShortcutIsMethodOne)
{
    OpenAt(1492);
    CMenu_FolderMain* bar = CurrentStepMenu<CMenu_FolderMain>();
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleFile);
    ASSERT_TRUE(Shown(bar->m_pItemFile01));
    Click(500, 400);
    EXPECT_FALSE(Shown(bar->m_pItemFile01));
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(Step(), 1);
    ClickOn(bar->m_pTitleFile);
    ClickOn(bar->m_pItemFile01);
    ClickOn(bar->m_pItemFile01_02);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
    EXPECT_FALSE(bar->m_bOpen);
}

} // namespace
