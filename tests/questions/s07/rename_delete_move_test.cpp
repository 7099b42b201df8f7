// The rename, delete and move questions beyond their ways on: the new name in any letter case but
// nothing around it, by a press beside the box or by Enter; the keys each step takes; the confirmation's
// and the move dialog's ways back, after which the step works again; a press beside an open drop-down
// closing it.

#include "tests/questions/s07/file_question_fixture.h"

#include "shell/menu_folder_main.h"

namespace {

using filetest::FileQuestionTest;

TEST_F(FileQuestionTest, TheNewNameCountsInAnyCaseByAPressBesideOrByEnterAndNothingElse)
{
    struct Case {
        int id;
        int step;
        RECT box;
        const char* typed; // nullptr: the name left as it was
        bool enter;
        const char* done; // "" when refused
    };
    const RECT ziti { 320, 368, 346, 381 }, test { 619, 519, 647, 531 };
    const Case cases[] = {
        { 1183, 6, ziti, "ZiTi", false, "6.1" },
        { 1183, 6, ziti, "ZiTi", true, "6.2" },
        { 1183, 6, ziti, " ziti", false, "" },
        { 1183, 6, ziti, "ziti.txt", true, "" },
        { 1183, 6, ziti, nullptr, false, "" }, // still "字体"
        { 1184, 3, test, "TEST", false, "3.1" },
        { 1184, 3, test, "test", true, "3.2" },
        { 1184, 3, test, "test ", true, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.typed)
            Retype(c.box, c.typed);
        if (c.enter)
            Key(VK_RETURN);
        else
            Click(600, 100);
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " " << (c.typed ? c.typed : "-") << " enter " << c.enter;
        EXPECT_EQ(Step(), *c.done ? c.step + 1 : c.step) << c.id;
        Close();
    }
}

TEST_F(FileQuestionTest, EachKeyCountsOnlyOnItsStepAndWithItsModifier)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        const char* done;
    };
    const Case cases[] = {
        { 1183, 1, 0, VK_F4, "" },
        { 1183, 1, kAlt, VK_F4, "1.5" },
        { 1183, 5, 0, VK_F2, "5.3" },
        { 1183, 6, 0, VK_F2, "" },
        { 1184, 2, 0, VK_F2, "2.2" },
        { 1185, 3, 0, VK_DELETE, "3.3" },
        { 1185, 2, 0, VK_DELETE, "" },
        { 1187, 2, 0, VK_DELETE, "2.4" },
        { 1192, 2, 0, 'X', "" },
        { 1192, 2, kCtrl, 'V', "" },
        { 1192, 2, kCtrl, 'X', "2.4" },
        { 1192, 6, kCtrl, 'X', "" },
        { 1192, 6, kCtrl, 'V', "6.3" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step << " key " << c.key;
        Close();
    }
}

TEST_F(FileQuestionTest, F2OnTheSelectedFolderShowsTheNameBoxOnce)
{
    OpenAt(1183, 5);
    Key(VK_F2);
    EXPECT_EQ(Step(), 6);
    Key(VK_F2);
    EXPECT_EQ(Step(), 6);
    ChooseCommand(33421); // 最小化(&N) of the window menu does nothing on step 1
    question->GotoStep(1);
    RightClick(300, 70);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "5.3");
}

TEST_F(FileQuestionTest, TheDeletionsNoAndCloseBoxGoBackAndTheWaysWorkAgain)
{
    for (POINT back : { POINT { 518 + 20, 322 + 10 }, POINT { 600, 230 } }) {
        OpenAt(1185, 3);
        ChooseCommand(32930); // 删除(&D)
        RightClick(330, 200);
        ASSERT_EQ(Step(), 4);
        Click(back.x, back.y);
        EXPECT_EQ(Step(), 3);
        EXPECT_EQ(MethodsDone(), "3.2");
        Key(VK_DELETE);
        EXPECT_EQ(Step(), 4);
        ClickHotSpot(431, 322);
        EXPECT_EQ(Step(), 5);
        EXPECT_EQ(MethodsDone(), "3.2 3.3 4.1");
        Close();
    }
}

TEST_F(FileQuestionTest, TheMoveDialogGoesBackOnCloseCancelOrAnEarlyMove)
{
    for (POINT back : { POINT { 390 + 20, 409 + 10 }, POINT { 471 + 20, 409 + 10 }, POINT { 550, 140 } }) {
        for (int at : { 3, 4 }) {
            OpenAt(1191, 2);
            ClickHotSpot(513, 112); // the toolbar's Move To
            if (at == 4)
                Click(340, 340);
            ASSERT_EQ(Step(), at);
            Click(back.x, back.y);
            const bool moved = at == 4 && back.x == 410;
            EXPECT_EQ(Step(), moved ? 5 : 2) << back.x << " step " << at;
            EXPECT_EQ(MethodsDone(), moved ? "2.2 3.1 4.1" : at == 4 ? "2.2 3.1" : "2.2");
            Close();
        }
    }
}

TEST_F(FileQuestionTest, APressBesideTheDeletionsOpenFileMenuClosesIt)
{
    OpenAt(1187, 2);
    CMenu_FolderMain* bar = g_pfnGetMenu_FolderMain();
    ASSERT_NE(bar, nullptr);
    ClickHotSpot(93, 89); // the File title
    ASSERT_TRUE(bar->m_bOpen);
    Click(400, 150);
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(Step(), 2);
    Click(150, 483); // the task link still counts
    EXPECT_EQ(MethodsDone(), "2.2");
}

} // namespace
