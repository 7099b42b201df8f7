// The Media Player questions beyond their ways on: the Open dialog's file taken by a click the moment it
// is pressed (so a double-click's first press takes it too), its ways back to the menu step, Ctrl held for
// the second file (waived in a demonstration), the playlist's name exact, shortcuts only on their step,
// and the context menu's one command.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using namespace accessorytest;

TEST_F(AccessoryQuestionTest, TheOpenDialogTakesTheFileByAClickOrADoubleClickAndGoesBackOtherwise)
{
    const PressLeadCase cases[] = {
        { 1359, 3, { 111, 151 }, Press::Double, 4, "3.1" }, // the folder: only a double-click
        { 1359, 3, { 140, 160 }, Press::Left, 3, "" },
        { 1359, 4, { 111, 151 }, Press::Left, 5, "4.1" },
        // the first press of a double-click selects the file, the second is the next step's double-click
        { 1359, 4, { 200, 167 }, Press::Double, 6, "4.1 5.2" },
        { 1359, 4, { 110, 151 }, Press::Left, 4, "" },
        { 1359, 5, { 150, 160 }, Press::Double, 6, "5.2" },
        { 1363, 3, { 111, 152 }, Press::Left, 4, "3.1" },
        { 1363, 3, { 197, 167 }, Press::Double, 5, "3.1 4.2" },
        { 1363, 3, { 198, 167 }, Press::Left, 3, "" },
        { 1363, 4, { 110, 160 }, Press::Double, 5, "4.2" },
        { 1364, 3, { 117, 160 }, Press::Left, 4, "3.1" },
        { 1364, 3, { 184, 179 }, Press::Left, 3, "" },
    };
    // A press is taken the moment it comes: nothing waits for a second one.
    ExpectPressesLeadTo(cases);
    const BackCase backs[] = {
        { 1359, 3, { 483, 408 }, true, 2 }, // Open with nothing selected
        { 1359, 4, { 483, 435 }, true, 2 }, // Cancel
        { 1359, 5, { 560, 76 }, false, 2 }, // the close box
        { 1363, 4, { 483, 435 }, true, 2 },
        { 1364, 3, { 493, 418 }, true, 2 },
        { 1364, 4, { 550, 65 }, false, 2 },
    };
    ExpectBacks(backs);
}

TEST_F(AccessoryQuestionTest, TheSecondFileNeedsCtrlAndThePlaylistItsExactName)
{
    struct Case {
        unsigned mods;
        POINT at;
        bool taken;
    };
    for (const Case& c :
        { Case { kCtrl, { 675, 115 }, true }, Case { kCtrl, { 721, 167 }, true }, Case { 0, { 700, 140 }, false },
            Case { kShift, { 700, 140 }, false }, Case { kCtrl, { 674, 140 }, false } }) {
        OpenAt(1365, 2);
        ClickWithMods(c.mods, c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? 3 : 2) << "mods " << c.mods << " at " << c.at.x << "," << c.at.y;
        Close();
    }
    struct Named {
        const char* typed;
        int after;
        const char* methods;
    };
    for (const Named& c : { Named { "古典音乐", 3, "2.1" }, Named { "新建播放列表", 1, "" },
             Named { "古典音乐 ", 1, "" }, Named { "古典", 1, "" } }) {
        OpenAt(1366, 2);
        Retype({ 350, 172, 603, 188 }, c.typed);
        ClickHotSpot(448, 442);
        EXPECT_EQ(Step(), c.after) << "\"" << c.typed << "\"";
        EXPECT_EQ(MethodsDone(), c.methods) << "\"" << c.typed << "\"";
        Close();
    }
}

TEST_F(AccessoryQuestionTest, PlayerShortcutsCountOnlyOnTheirStep)
{
    const KeyCase cases[] = {
        { 1359, 2, kCtrl, 'O', 3, "2.2" },
        { 1359, 1, kCtrl, 'O', 1, "" },
        { 1359, 2, 0, 'O', 2, "" },
        { 1360, 1, kCtrl, 'P', 2, "1.3" },
        { 1360, 2, kCtrl, 'P', 2, "" },
        { 1361, 1, kCtrl, '2', 2, "1.2" },
        { 1361, 1, kAlt, '2', 1, "" },
        { 1364, 2, kCtrl, 'O', 3, "2.2" },
        { 1364, 1, kCtrl, 'O', 1, "" },
        { 1366, 1, kCtrl, 'N', 2, "1.2" },
    };
    ExpectKeys(cases);
}

TEST_F(AccessoryQuestionTest, TheFilesContextMenuTakesOnlyAddToPlaylistAndBoldsPlay)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command;
        int after;
    };
    const Case cases[] = {
        { 1365, 3, { 594, 116 }, 33723, 4 }, // 添加到播放列表(&L)...
        { 1365, 3, { 723, 168 }, 33723, 4 }, { 1365, 3, { 660, 140 }, 33723, 3 }, // between the files
        { 1365, 3, { 620, 140 }, 33724, 3 }, // 播放(&P)
        { 1366, 5, { 522, 117 }, 33723, 6 }, { 1366, 5, { 550, 140 }, 33712, 5 }, // 复制(&C)
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.after) << c.id << " at " << c.at.x << "," << c.at.y << " command " << c.command;
        Close();
    }
    OpenAt(1365, 3);
    EXPECT_EQ(MenuMark(620, 140, 33724), int(MF_DEFAULT));
}

TEST_F(AccessoryQuestionTest, ThePlayersDialogsGoBackToTheMenuWithoutAMethod)
{
    const BackCase backs[] = {
        { 1366, 2, { 532, 442 }, true, 1 }, // Cancel of the new playlist
        { 1366, 2, { 190, 574 }, false, 1 }, // a press on the list below
        { 1366, 2, { 348, 597 }, false, 1 },
        { 1367, 2, { 219, 462 }, true, 1 }, // OK before the page is shown
        { 1367, 3, { 219, 462 }, true, 1 }, // OK before the list is cleared
        { 1367, 3, { 300, 462 }, true, 1 },
        { 1367, 4, { 300, 462 }, true, 1 },
        { 1367, 2, { 519, 50 }, false, 1 }, // the close box
        { 1367, 4, { 539, 70 }, false, 1 },
    };
    ExpectBacks(backs);
    const PressCase presses[] = {
        { 1366, 2, { 189, 574 }, Press::Left, false },
        { 1366, 3, { 191, 574 }, Press::Left, true },
        { 1366, 3, { 191, 597 }, Press::Left, false },
        { 1367, 2, { 518, 50 }, Press::Left, false },
        { 1367, 4, { 540, 70 }, Press::Left, false },
    };
    ExpectPresses(presses);
}

} // namespace
