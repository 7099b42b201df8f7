// The Internet Explorer and Media Player questions of the second series (CTM1565, 1567, 1515, 1569) beyond
// playing to their end: the colour picker's grid going back to the choice and its chosen colour staying,
// the page's search button reading the typed words, the site added with its case and no slash, the icon's
// context menu in its box; the player's bounds, double-clicks, buttons and shortcuts, the playlist's name.

#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::TypedCase;
using cptwo::ClickCase;
using cptwo::KeyCase;
using cptwo::MenuCase;

// Every press is tried on a given step. A blank last column goes with a press that stays or goes
// back, and "3.1" records step 3 done by its first way.
TEST_F(AccessoriesTwoTest, ColourPickerGridsGoBackOnAnotherColourOnly)
{
    // Columns are question, step, point, double-click flag, step expected afterwards and method
    // credited. In step 5 a press on (40, 150) stays at 5, while (100, 250) and (30, 121) fall
    // back to 4, because another colour undoes the choice. In step 12, x 229 goes back to 11
    // although 217 and 230 on the same row stay.
    const ClickCase cases[] = {
        { 1565, 3, { 381, 110 }, false, 4, "3.1" },
        { 1565, 3, { 391, 56 }, false, 2, "" }, // the Colors dialog's close box
        { 1565, 4, { 31, 142 }, false, 5, "4.1" },
        { 1565, 4, { 54, 150 }, false, 4, "" },
        { 1565, 4, { 227, 85 }, false, 3, "" },
        { 1565, 5, { 40, 150 }, false, 5, "" }, // the colour chosen
        { 1565, 5, { 100, 250 }, false, 4, "" },
        { 1565, 5, { 30, 121 }, false, 4, "" },
        { 1565, 5, { 229, 150 }, false, 5, "" }, // beside the grid
        { 1565, 8, { 90, 210 }, false, 8, "" },
        { 1565, 8, { 40, 150 }, false, 7, "" }, // the colour of step 4
        { 1565, 9, { 269, 152 }, false, 10, "9.1" },
        { 1565, 9, { 285, 152 }, false, 9, "" },
        { 1565, 12, { 217, 190 }, false, 12, "" },
        { 1565, 12, { 229, 190 }, false, 11, "" }, // the chosen cell is a pixel narrower than its choice
        { 1565, 12, { 230, 190 }, false, 12, "" },
        { 1565, 13, { 391, 56 }, false, 2, "" },
        { 1565, 14, { 427, 27 }, false, 1, "" },
        { 1565, 16, { 246, 237 }, false, 17, "16.1" },
        { 1565, 17, { 583, 16 }, false, 18, "17.1" },
    };
    PlayClicks(cases);
    // The same button answers differently by step: btn_ok1 goes back from 4 to 3 before the colour
    // is chosen, but leads from 5 to 6 afterwards. The two zeros are the point, which is not
    // needed where a button is named.
    Play({
        { 1565, 4, "btn_ok1", 0, 0, 3, "" },
        { 1565, 5, "btn_ok1", 0, 0, 6, "5.1" },
        { 1565, 5, "btn_qx1", 0, 0, 3, "" },
        { 1565, 8, "btn_qx1", 0, 0, 6, "" },
        { 1565, 10, "btn_ok2", 0, 0, 2, "" },
        { 1565, 13, "btn_ok2", 0, 0, 14, "13.1" },
        { 1565, 14, "btn_qx", 0, 0, 1, "" },
    });
}

// The search is read by a press on the page and the site by a named button, so the first half runs
// its own loop and the second uses the typed table.
TEST_F(AccessoriesTwoTest, TypedSearchesAndSitesCountExactlyAsWritten)
{
    // 1565 step 15: the page's button reads the field.
    struct Case {
        const char* typed;
        POINT at;
        int reached;
    };
    // The button's right edge lies between x 671, which counts, and x 672, which does not. A blank
    // after the right words is enough to stay at 15.
    const Case searches[] = {
        { "职称计算机考试", { 600, 310 }, 16 },
        { "职称计算机考试", { 671, 326 }, 16 },
        { "职称计算机考试", { 672, 310 }, 15 },
        { "职称计算机考试 ", { 600, 310 }, 15 },
        { "", { 600, 310 }, 15 },
    };
    for (const Case& c : searches) {
        // Opening afresh for each case keeps the text of one search out of the next.
        OpenAt(1565, 15);
        // The words must be in the field before the press, since that is when they are read.
        Retype(ReadControl(0), c.typed);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.reached) << "\"" << c.typed << "\" at " << c.at.x;
        // The credit follows from the step: only reaching 16 earns "15.1".
        EXPECT_EQ(MethodsDone(), c.reached == 16 ? "15.1" : "") << c.typed;
        Close();
    }
    // A wrong address leaves the learner on step 5 to try again, whereas btn_close goes back to 4
    // even with the right address typed.
    const TypedCase sites[] = {
        { 1567, 5, { "https://www.example.com" }, "btn_add", 6, "5.1" },
        { 1567, 5, { "HTTPS://WWW.EXAMPLE.COM" }, "btn_add", 5, "" },
        { 1567, 5, { "https://www.example.com/" }, "btn_add", 5, "" },
        { 1567, 5, { "www.example.com" }, "btn_add", 5, "" },
        { 1567, 5, { "https://www.example.com" }, "btn_close", 4, "" },
    };
    PlayTyped(sites);
}

TEST_F(AccessoriesTwoTest, InternetPropertiesOpenFromTheIconsMenuAndTheBlockerBoxToggles)
{
    // Both the box and the command must match: (64, 350) fails with the right command, and (40,
    // 350) fails with another one or with 0.
    const MenuCase menus[] = {
        { 1567, 1, { 40, 350 }, 32876, 2, "1.1" },
        { 1567, 1, { 14, 387 }, 32876, 2, "1.1" },
        { 1567, 1, { 64, 350 }, 32876, 1, "" },
        { 1567, 1, { 40, 350 }, 32794, 1, "" }, // 打开主页(H)
        { 1567, 1, { 40, 350 }, 0, 1, "" },
    };
    PlayMenus(menus);
    // The point (150, 385) leads from 3 to 4 and, pressed again, from 4 to 3, which is the box
    // being toggled. A plain left click on the icon does nothing.
    const ClickCase clicks[] = {
        { 1567, 1, { 40, 350 }, false, 1, "" },
        { 1567, 3, { 150, 385 }, false, 4, "3.1" },
        { 1567, 4, { 150, 385 }, false, 3, "" },
        { 1567, 6, { 444, 73 }, false, 4, "" },
        { 1567, 7, { 437, 44 }, false, 1, "" },
    };
    PlayClicks(clicks);
    // On step 7 OK and Apply are equal and both earn "7.1". On step 4 OK loses the progress and
    // returns to 1; only btn_set leads on.
    Play({
        { 1567, 4, "btn_set", 0, 0, 5, "4.1" },
        { 1567, 4, "btn_ok", 0, 0, 1, "" },
        { 1567, 7, "btn_app", 0, 0, 8, "7.1" },
        { 1567, 7, "btn_ok", 0, 0, 8, "7.1" },
        { 1567, 7, "btn_qx", 0, 0, 1, "" },
    });
}

TEST_F(AccessoriesTwoTest, PlayerStepsTakeTheirBoundsDoubleClicksButtonsAndShortcuts)
{
    // The corners (25, 301) and (108, 355) count on step 2, and one pixel further out, x 24 or
    // 109, does not. Steps 3 and 4 of 1515 need the double-click flag: the same point pressed once
    // leaves step 3 as it is.
    const ClickCase clicks[] = {
        { 1515, 2, { 25, 301 }, false, 3, "2.1" },
        { 1515, 2, { 108, 355 }, false, 3, "2.1" },
        { 1515, 2, { 24, 301 }, false, 2, "" },
        { 1515, 2, { 109, 355 }, false, 2, "" },
        { 1515, 3, { 150, 188 }, true, 4, "3.1" },
        { 1515, 3, { 150, 188 }, false, 3, "" },
        { 1515, 4, { 150, 204 }, true, 5, "4.1" },
        { 1515, 4, { 186, 204 }, true, 4, "" },
        { 1515, 5, { 118, 161 }, false, 6, "5.1" },
        { 1515, 4, { 560, 76 }, false, 1, "" },
        { 1569, 1, { 115, 585 }, false, 2, "1.2" },
        { 1569, 1, { 127, 585 }, false, 1, "" },
        { 1569, 4, { 112, 274 }, false, 5, "4.1" },
        { 1569, 4, { 130, 293 }, false, 4, "" }, // the next step's entry
        { 1569, 11, { 176, 338 }, false, 12, "11.1" },
        { 1569, 7, { 614, 92 }, false, 2, "" },
    };
    PlayClicks(clicks);
    // Ctrl+P finishes both step 7 and step 9, but on step 8 between them it must do nothing. A
    // missing or different modifier key never counts.
    const KeyCase keys[] = {
        { 1515, 1, kCtrl, 'O', 2, "1.2" },
        { 1515, 1, 0, 'O', 1, "" },
        { 1515, 7, kCtrl, 'P', 8, "7.3" },
        { 1515, 8, kCtrl, 'P', 8, "" },
        { 1515, 9, kCtrl, 'P', 10, "9.3" },
        { 1515, 9, kShift, 'P', 9, "" },
        { 1569, 2, kCtrl, 'N', 3, "2.2" },
        { 1569, 3, kCtrl, 'N', 3, "" },
    };
    PlayKeys(keys);
    // btn_open on step 2 goes back to 1, while on step 6 it leads on to 7.
    Play({
        { 1515, 2, "btn_open", 0, 0, 1, "" },
        { 1515, 6, "btn_open", 0, 0, 7, "6.1" },
        { 1515, 6, "btn_qx", 0, 0, 1, "" },
        { 1515, 7, "btn_stop", 0, 0, 8, "7.2" },
        { 1515, 9, "btn_play", 0, 0, 10, "9.2" },
        { 1569, 4, "btn_ok", 0, 0, 2, "" },
        { 1569, 12, "btn_ok", 0, 0, 13, "12.1" },
        { 1569, 12, "btn_qx", 0, 0, 2, "" },
    });
}

// The name is compared only when the first entry is pressed, so typing and pressing are checked
// apart.
TEST_F(AccessoriesTwoTest, ThePlaylistsNameIsReadByTheFirstEntryExactly)
{
    struct Case {
        // Null means the field keeps the text it opened with.
        const char* typed;
        int reached;
    };
    // The last case begins with the right name and still stays at 3, so the whole text must match,
    // not just its start.
    for (const Case& c : { Case { "我喜欢", 4 }, Case { "我喜欢 ", 3 }, Case { nullptr, 3 }, Case { "我喜欢的", 3 } }) {
        OpenAt(1569, 3);
        if (c.typed)
            Retype(ReadControl(0), c.typed);
        // Checked before the press, so that a later change of step can only come from the entry.
        ASSERT_EQ(Step(), 3); // typing alone changes nothing
        Click(120, 265);
        EXPECT_EQ(Step(), c.reached) << (c.typed ? c.typed : "unchanged");
        EXPECT_EQ(MethodsDone(), c.reached == 4 ? "3.1" : "");
        Close();
    }
}

} // namespace
