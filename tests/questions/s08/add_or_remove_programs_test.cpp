// The Add or Remove Programs questions beyond playing to their end: the setup program's path typed in any
// letter case, the licence choice read on its page and the page after, the boxes read at Next and
// Update, the feature menu at its fixed place, and the ways back.

#include "tests/questions/s08/control_panel_fixture.h"

#include <cstdlib>

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, TheSetupPathSkipsTheBrowserInAnyLetterCaseButNotWithABlank)
{
    struct Case {
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { "w:\\tg\\ler_roshhbr.fyl", 10 }, Case { "W:\\TG\\LER_ROSHHBR.FYL", 10 },
             Case { " w:\\tg\\ler_roshhbr.fyl", 5 }, Case { "w:\\tg\\ler_roshhbr", 5 } }) {
        SCOPED_TRACE(c.typed);
        OpenAt(1422, 5);
        Retype(ReadControl(), c.typed);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 10 ? "5.2" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheLicenceChoiceIsReadOnItsPageAndThePageAfter)
{
    struct Case {
        int step;
        bool accepted; // 我接受 chosen on the licence page first
        int reached;
    };
    for (const Case& c :
        { Case { 12, true, 13 }, Case { 12, false, 3 }, Case { 13, true, 14 }, Case { 13, false, 3 } }) {
        SCOPED_TRACE(std::to_string(c.step) + (c.accepted ? " accepted" : ""));
        OpenAt(1422, 12);
        if (c.accepted)
            Click(196, 386);
        if (c.step == 13)
            question->GotoStep(13);
        Press("btn_next1");
        EXPECT_EQ(Step(), c.reached);
        Close();
    }
    OpenAt(1422, 13); // shown without the licence page ever built: Next goes back, nothing breaks
    Press("btn_next1");
    EXPECT_EQ(Step(), 3);
}

TEST_F(ControlPanelTest, TheSetupsBoxesAndOptionsAreReadAtNextAndUpdate)
{
    struct Case {
        int id;
        int step;
        std::vector<POINT> clicks;
        const char* confirm;
        int reached;
    };
    const Case cases[] = {
        { 1422, 14, { { 200, 260 } }, "btn_next1", 15 },
        { 1422, 14, {}, "btn_next1", 14 }, // the box clear: nothing
        { 1424, 3, {}, "btn_next1", 4 },
        { 1424, 3, { { 245, 280 } }, "btn_next1", 2 }, // 修复
        { 1424, 3, { { 245, 347 } }, "btn_next1", 2 }, // 删除
        { 1424, 4, { { 190, 357 } }, "btn_genxin", 5 },
        { 1424, 4, {}, "btn_genxin", 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == c.step + 1 ? std::to_string(c.step) + ".1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheFeatureMenuOpensAtOnePlaceAndOnlyRunFromThisComputerLeadsOn)
{
    for (POINT click : { POINT { 294, 260 }, POINT { 329, 280 } }) {
        SCOPED_TRACE(std::to_string(click.x) + "," + std::to_string(click.y));
        OpenAt(1424, 6);
        RECT first {};
        EXPECT_TRUE(LookAtMenuOf([&] { Click(click.x, click.y); }, [&] { first = FirstEntry(); }));
        const POINT corner = OnScreen(296, 280);
        EXPECT_LE(std::abs(first.left - corner.x), 4);
        EXPECT_LE(std::abs(first.top - corner.y), 4);
        EXPECT_EQ(Step(), 6);
        Close();
    }
    struct Case {
        UINT command;
        int reached;
    };
    for (const Case& c : { Case { 33997, 7 }, Case { 33998, 6 }, Case { 33999, 6 }, Case { 0, 6 } }) {
        SCOPED_TRACE(c.command);
        OpenAt(1424, 6);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        Click(300, 270);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 7 ? "6.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, AddOrRemoveProgramsWaysBackGoWhereTheirTablesSay)
{
    Play({
        { 1422, 4, nullptr, 461, 111, 3, "" }, { 1422, 5, "btn_up", 0, 0, 4, "" },
        { 1422, 6, "btn_open", 0, 0, 5, "" }, // Open before the program is chosen
        { 1422, 8, nullptr, 579, 141, 5, "" }, { 1422, 10, "btn_up", 0, 0, 4, "" },
        { 1422, 13, "btn_up1", 0, 0, 12, "" }, { 1422, 15, "btn_qx2", 0, 0, 3, "" },
        { 1422, 15, nullptr, 645, 128, 3, "" }, { 1424, 2, "btn_delete", 0, 0, 1, "" },
        { 1424, 4, "btn_up", 0, 0, 3, "" }, { 1424, 5, "btn_genxin", 0, 0, 2, "" }, // laid over Cancel
        { 1424, 6, "btn_up", 0, 0, 4, "" }, { 1424, 8, nullptr, 652, 85, 2, "" },
        { 1424, 9, nullptr, 597, 203, 10, "" }, // on without a way done
    });
}

} // namespace
