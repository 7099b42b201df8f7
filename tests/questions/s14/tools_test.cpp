// The WordPad font, clipboard viewer, Magnifier and Calculator questions (CTM1627, 1632, 1633, 1634) beyond
// playing to their end: the open colour list closed by a press off its entry, the save's three ways, the
// program's name read by OK exactly and by Enter with its case folded, the Magnifier's settings read by a
// box's click, the hover, and the Calculator's View menu at its title only.

#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::TypedCase;
using cptwo::ClickCase;
using cptwo::KeyCase;

TEST_F(AccessoriesTwoTest, FontStepsCloseTheDialogOrTheOpenListOffTheirArea)
{
    const ClickCase clicks[] = {
        { 1627, 9, { 250, 415 }, false, 10, "9.1" },
        { 1627, 9, { 600, 130 }, false, 8, "" }, // the close box closes the list, not the dialog
        { 1627, 9, { 250, 423 }, false, 8, "" },
        { 1627, 4, { 603, 137 }, false, 3, "" },
        { 1627, 4, { 198, 208 }, false, 5, "4.1" },
        { 1627, 7, { 211, 343 }, false, 8, "7.1" },
        { 1627, 1, { 264, 585 }, false, 2, "1.1" },
        { 1627, 2, { 265, 585 }, false, 2, "" },
        { 1632, 4, { 350, 350 }, false, 5, "4.1" },
        { 1632, 4, { 450, 350 }, false, 3, "" },
        { 1632, 2, { 334, 406 }, false, 1, "" },
        { 1634, 3, { 356, 200 }, false, 4, "3.1" },
        { 1634, 4, { 195, 270 }, false, 4, "" },
    };
    PlayClicks(clicks);
    Play({
        { 1627, 6, "btn_ok", 0, 0, 3, "" },
        { 1627, 9, "btn_ok", 0, 0, 3, "" },
        { 1627, 10, "btn_ok", 0, 0, 11, "10.1" },
        { 1627, 11, "btn_keep", 0, 0, 12, "11.2" },
    });
    const KeyCase keys[] = {
        { 1627, 11, kCtrl, 'S', 12, "11.3" },
        { 1627, 10, kCtrl, 'S', 10, "" },
    };
    PlayKeys(keys);
}

TEST_F(AccessoriesTwoTest, TheProgramsNameIsReadExactlyByOkAndFoldedByEnter)
{
    const TypedCase cases[] = {
        { 1632, 2, { "clipbrd.exe" }, "btn_ok", 3, "2.1" },
        { 1632, 2, { "Clipbrd.exe" }, "btn_ok", 1, "" },
        { 1632, 2, {}, "btn_ok", 1, "" },
    };
    PlayTyped(cases);
    struct Case {
        const char* typed;
        int reached;
    };
    for (const Case& c :
        { Case { "Clipbrd.exe", 3 }, Case { "CLIPBRD.EXE", 3 }, Case { nullptr, 2 }, Case { "clipbrd", 2 } }) {
        OpenAt(1632, 2);
        if (c.typed)
            Retype(ReadControl(0), c.typed);
        Key(VK_RETURN);
        EXPECT_EQ(Step(), c.reached) << (c.typed ? c.typed : "cmd");
        EXPECT_EQ(MethodsDone(), c.reached == 3 ? "2.2" : "");
        Close();
    }
}

TEST_F(AccessoriesTwoTest, TheMagnifiersSettingsAreReadByTheBoxClickedLast)
{
    // The level first, then both boxes: the second tick completes the set.
    OpenAt(1633, 2);
    CWnd* level = ReadControl(0);
    CWnd* second = ReadControl(1);
    CWnd* first = ReadControl(2);
    Choose(level, 2);
    ClickOn(first);
    ASSERT_EQ(Step(), 2);
    ClickOn(second);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
    Close();

    // Both boxes first: the level alone does not count, the next click unticks a box, the one after counts.
    OpenAt(1633, 2);
    level = ReadControl(0);
    second = ReadControl(1);
    first = ReadControl(2);
    ClickOn(first);
    ClickOn(second);
    Choose(level, 2);
    EXPECT_EQ(Step(), 2);
    ClickOn(first);
    EXPECT_EQ(Step(), 2);
    ClickOn(first);
    EXPECT_EQ(Step(), 3);
    Close();

    // Another level does not count.
    OpenAt(1633, 2);
    Choose(ReadControl(0), 3);
    ClickOn(ReadControl(2));
    ClickOn(ReadControl(1));
    EXPECT_EQ(Step(), 2);
    Close();

    OpenAt(1633, 3);
    MoveTo(300, 300);
    ASSERT_EQ(Step(), 3);
    MoveTo(150, 414);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();
}

TEST_F(AccessoriesTwoTest, TheCalculatorsViewMenuOpensFromItsTitleOnly)
{
    struct Case {
        POINT at;
        UINT command;
        int reached;
    };
    for (const Case& c : { Case { { 100, 65 }, 33125, 3 }, Case { { 100, 65 }, 33124, 2 }, Case { { 100, 65 }, 0, 2 },
             Case { { 126, 65 }, 33125, 2 } }) {
        OpenAt(1634, 2);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        Click(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached) << c.command << " at " << c.at.x;
        EXPECT_EQ(MethodsDone(), c.reached == 3 ? "2.1" : "");
        Close();
    }
}

} // namespace
