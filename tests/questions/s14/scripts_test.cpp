// The questions CTM1581 to CTM1585, CTM1598, the recorder's CTM1572 and Movie Maker's CTM1553 and CTM1599 beyond
// playing to their end: presses that go back off their band, the save's three ways, the shortcut's target typed with
// its case folded or browsed for, the name read by Finish, keys on their own step only, the selection and picture drags
// between their bounds, a file's click read after the double-click time, the sound object's menus and a text taken as
// it is typed.

#include "questions/kit/step_menus.h"
#include "shell/pop_movie_maker.h"
#include "tests/questions/s14/accessories_two_fixture.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::DragCase;
using acctwo::TypedCase;
using cptwo::ClickCase;
using cptwo::KeyCase;
using cptwo::MenuCase;

// Going back does not always mean one step: closing a dialog can drop several, as from 9 to 5 or
// from 14 to 4 in 1582.
TEST_F(AccessoriesTwoTest, ScriptPressesLeadOnInTheirBandAndGoBackOffIt)
{
    // Step 7 of 1581 has three outcomes along y 175: x 500 takes the entry and leads to 8, 600
    // stays on 7, and 607 is off the list and goes back to 6. Step 1 of 1585 accepts two separate
    // places, (200, 585) and (600, 300), with the same credit, and refuses (400, 300).
    const ClickCase cases[] = {
        { 1581, 3, { 6, 535 }, false, 4, "3.1" },
        { 1581, 3, { 180, 552 }, false, 4, "3.1" },
        { 1581, 3, { 300, 300 }, false, 2, "" },
        { 1581, 7, { 500, 175 }, false, 8, "7.1" },
        { 1581, 7, { 600, 175 }, false, 7, "" }, // beside the entry, on the list
        { 1581, 7, { 607, 175 }, false, 6, "" },
        { 1581, 9, { 60, 60 }, false, 10, "9.2" },
        { 1582, 2, { 220, 136 }, true, 3, "2.1" },
        { 1582, 2, { 220, 136 }, false, 2, "" },
        { 1582, 6, { 266, 249 }, false, 7, "6.1" },
        { 1582, 9, { 546, 140 }, false, 5, "" },
        { 1582, 14, { 496, 102 }, false, 4, "" },
        { 1583, 1, { 20, 235 }, true, 2, "1.1" },
        { 1583, 5, { 300, 265 }, false, 6, "5.1" },
        { 1583, 5, { 607, 179 }, false, 4, "" },
        { 1585, 1, { 200, 585 }, false, 2, "1.1" },
        { 1585, 1, { 600, 300 }, false, 2, "1.1" },
        { 1585, 1, { 400, 300 }, false, 1, "" },
    };
    PlayClicks(cases);
    // btn_liulan is the second way through step 5 of 1582 and enters the browsing steps at 6. In
    // that dialog btn_ok1 goes back from 8 to 5 but leads on from 12 to 13, where the file has
    // been reached.
    Play({
        { 1582, 5, "btn_liulan", 0, 0, 6, "5.2" },
        { 1582, 5, "btn_qx", 0, 0, 4, "" },
        { 1582, 6, "btn_qx1", 0, 0, 5, "" },
        { 1582, 8, "btn_ok1", 0, 0, 5, "" },
        { 1582, 12, "btn_ok1", 0, 0, 13, "12.1" },
        { 1582, 14, "btn_up", 0, 0, 13, "" },
        { 1583, 5, "btn_ok", 0, 0, 4, "" },
        { 1583, 6, "btn_ok", 0, 0, 7, "6.1" },
        { 1584, 3, "btn_open", 0, 0, 2, "" },
        { 1584, 4, "btn_open", 0, 0, 5, "4.1" },
    });
}

// The target and the name follow different comparison rules in the same wizard, so they should not
// share one check.
TEST_F(AccessoriesTwoTest, TheShortcutsTargetFoldsItsCaseAndItsNameDoesNot)
{
    // A typed target jumps from 5 to 14, past the steps that browsing goes through. Letter case is
    // ignored, but a blank at the end still fails. For the name the text that is there at first
    // does not count, nor does the right one with a blank after it.
    const TypedCase cases[] = {
        { 1582, 5, { "c:\\program files\\adobe\\photoshop 6.0\\photoshop.exe" }, "btn_next", 14, "5.1" },
        { 1582, 5, { "C:\\Program Files\\Adobe\\Photoshop 6.0\\Photoshop.exe" }, "btn_next", 14, "5.1" },
        { 1582, 5, { "C:\\PROGRAM FILES\\ADOBE\\PHOTOSHOP 6.0\\PHOTOSHOP.EXE" }, "btn_next", 14, "5.1" },
        { 1582, 5, { "c:\\program files\\adobe\\photoshop 6.0\\photoshop.exe " }, "btn_next", 5, "" },
        { 1582, 5, {}, "btn_next", 5, "" },
        { 1582, 14, {}, "btn_finish", 14, "" }, // still "Photoshop.exe"
        { 1582, 14, { "图像处理" }, "btn_finish", 15, "14.1" },
        { 1582, 14, { "图像处理 " }, "btn_finish", 14, "" },
    };
    PlayTyped(cases);
    // Position and command are tested separately: (96, 585) fails with the right command 32797,
    // and (40, 585) fails with 58112. On step 4 the press must also land in the area that holds
    // (500, 400) and not (209, 400).
    const MenuCase menus[] = {
        { 1582, 1, { 40, 585 }, 32797, 2, "1.1" },
        { 1582, 1, { 40, 585 }, 58112, 1, "" }, // 浏览所有用户(&X)
        { 1582, 1, { 96, 585 }, 32797, 1, "" },
        { 1582, 4, { 500, 400 }, 32826, 5, "4.2" },
        { 1582, 4, { 500, 400 }, 32825, 4, "" }, // 文件夹(&F)
        { 1582, 4, { 209, 400 }, 32826, 4, "" },
    };
    PlayMenus(menus);
}

// Each shortcut is pressed on its own step and, for most of them, on a neighbour or without its
// modifier key.
TEST_F(AccessoriesTwoTest, ScriptKeysCountOnTheirOwnStepOnly)
{
    // Ctrl+C finishes step 2 of 1583 and must do nothing on steps 1 and 3. F5 counts on step 6 of
    // 1584 but not on step 2, where Ctrl+O is wanted.
    const KeyCase keys[] = {
        { 1581, 9, kCtrl, 'S', 10, "9.3" },
        { 1581, 8, kCtrl, 'S', 8, "" },
        { 1583, 2, kCtrl, 'C', 3, "2.1" },
        { 1583, 1, kCtrl, 'C', 1, "" },
        { 1583, 3, kCtrl, 'C', 3, "" },
        { 1583, 2, 0, 'C', 2, "" },
        { 1584, 2, kCtrl, 'O', 3, "2.2" },
        { 1584, 2, 0, VK_F5, 2, "" },
        { 1584, 6, 0, VK_F5, 7, "6.2" },
        { 1584, 6, kCtrl, 'C', 6, "" },
        { 1584, 8, kCtrl, 'C', 9, "8.2" },
        { 1584, 8, kCtrl, 'V', 8, "" },
        { 1584, 10, kCtrl, 'V', 11, "10.2" },
    };
    PlayKeys(keys);
}

TEST_F(AccessoriesTwoTest, ScriptDragsStartAndEndInTheirBounds)
{
    // A selection in 1584 has its end freed by Strict 1, so (10, 10) counts, though its start must
    // be at x 94 and not 93. The picture drags of 1585 keep both ends tested with Strict 1: on
    // step 2 a drop at x 700 counts and one at 634 does not, nor does a start at y 99.
    const DragCase cases[] = {
        { 1584, 7, 1, 0, { 94, 292 }, { 10, 10 }, true },
        { 1584, 7, 1, 0, { 93, 292 }, { 668, 368 }, false },
        { 1584, 7, 2, 0, { 300, 400 }, { 668, 368 }, true },
        { 1584, 7, 0, 0, { 144, 313 }, { 684, 377 }, true },
        { 1584, 7, 0, 0, { 97, 298 }, { 651, 368 }, false },
        { 1585, 2, 1, 0, { 500, 80 }, { 700, 300 }, true },
        { 1585, 2, 1, 0, { 500, 99 }, { 700, 300 }, false },
        { 1585, 2, 1, 0, { 500, 80 }, { 634, 300 }, false },
        { 1585, 3, 1, 0, { 280, 250 }, { 470, 340 }, true },
        { 1585, 3, 1, 0, { 280, 250 }, { 436, 340 }, false },
        { 1585, 3, 1, 0, { 238, 250 }, { 470, 340 }, false },
    };
    PlayDrags(cases);
}

// Step 8 can be finished by a press, a menu or a key, and each way must be credited under its own
// number: "8.2", "8.3" and "8.4".
TEST_F(AccessoriesTwoTest, TheSoundIsOpenedCopiedPastedAndPlayedEachWayOnItsStep)
{
    // The Open button at (720, 510) goes back from 3 to 2 but leads from 5 to 6 once the file is
    // chosen.
    const ClickCase clicks[] = {
        { 1598, 4, { 350, 320 }, false, 5, "4.1" },
        { 1598, 4, { 350, 320 }, true, 6, "4.2" }, // the double-click opens the file: step 5 is skipped
        { 1598, 5, { 350, 320 }, true, 6, "5.2" },
        { 1598, 5, { 720, 510 }, false, 6, "5.1" },
        { 1598, 3, { 720, 510 }, false, 2, "" }, // Open before the file is chosen
        { 1598, 5, { 720, 540 }, false, 2, "" },
        { 1598, 4, { 779, 162 }, false, 2, "" },
        { 1598, 7, { 182, 585 }, false, 8, "7.1" },
        { 1598, 8, { 220, 60 }, false, 9, "8.2" },
    };
    PlayClicks(clicks);
    // Copying belongs to step 6 and pasting to step 8; either key on the other's step changes
    // nothing.
    const KeyCase keys[] = {
        { 1598, 6, kCtrl, 'C', 7, "6.2" },
        { 1598, 6, kCtrl, 'V', 6, "" },
        { 1598, 8, kCtrl, 'V', 9, "8.4" },
        { 1598, 8, kCtrl, 'C', 8, "" },
    };
    PlayKeys(keys);
    // The right command still fails when the press is off the object: x 51 leaves step 9 as it is
    // where x 30 leads on to 10.
    const MenuCase menus[] = {
        { 1598, 8, { 400, 300 }, 33092, 9, "8.3" },
        { 1598, 8, { 400, 300 }, 32808, 8, "" }, // 复制(&C)
        { 1598, 9, { 30, 120 }, 33724, 10, "9.2" },
        { 1598, 9, { 30, 120 }, 34024, 9, "" }, // 复制(&C)
        { 1598, 9, { 51, 120 }, 33724, 9, "" },
    };
    PlayMenus(menus);
    // The Edit title's menu, at its fixed point.
    for (UINT command : { 33724u, 34009u }) {
        OpenAt(1598, 9);
        // Set before the press, because the answer has to be waiting when the menu opens.
        ChooseCommand(command);
        Click(80, 35);
        // Clears the prepared answer, so that it cannot reach a menu opened in the next round.
        DropMenuAnswers();
        EXPECT_EQ(Step(), command == 33724 ? 10 : 9) << command;
        // The same command earns "9.1" from the Edit title and "9.2" from the context menu, so the
        // credit depends on the menu it came from.
        EXPECT_EQ(MethodsDone(), command == 33724 ? "9.1" : "") << command;
        Close();
    }
}

TEST_F(AccessoriesTwoTest, TheSoundsCaptionCountsTheMomentItIsWholeAndTheNameBySave)
{
    OpenAt(1598, 11);
    // Gives the control the focus, so that the characters typed next go to it.
    ClickOn(ReadControl(0));
    Type("大自然的");
    ASSERT_EQ(Step(), 11);
    // Completes the caption: the step moves on with this text and no button is pressed.
    Type("声音");
    EXPECT_EQ(Step(), 12);
    EXPECT_EQ(MethodsDone(), "11.1");
    Close();
    OpenAt(1598, 11);
    Retype(ReadControl(0), " 大自然的声音"); // a blank before it: the whole text is never the caption
    EXPECT_EQ(Step(), 11);
    Close();

    // The file name, unlike the caption, waits for Save. It counts with or without ".doc", while
    // ".DOC" or an unchanged name goes back to 12.
    const TypedCase cases[] = {
        { 1598, 13, { "大自然的声音" }, "btn_save", 14, "13.1" },
        { 1598, 13, { "大自然的声音.doc" }, "btn_save", 14, "13.1" },
        { 1598, 13, {}, "btn_save", 12, "" },
        { 1598, 13, { "大自然的声音.DOC" }, "btn_save", 12, "" },
    };
    PlayTyped(cases);
}

// The recorder's name and format are each read by a press at a fixed point, so they have loops of
// their own instead of the typed table.
TEST_F(AccessoriesTwoTest, TheRecordersDialogsGoBackUntilTheirAnswerAndReadNameAndFormat)
{
    // The Open area differs between the dialogs: x 500 counts on step 4 but is just outside on
    // step 8, where 501 counts. Save at (400, 440) goes back from 12 to 11 and leads on from 14 to
    // 15.
    const ClickCase clicks[] = {
        { 1572, 3, { 540, 515 }, false, 2, "" }, // Open before the file
        { 1572, 4, { 500, 503 }, false, 5, "4.1" },
        { 1572, 8, { 500, 515 }, false, 8, "" }, // a pixel left of this step's Open
        { 1572, 8, { 501, 503 }, false, 9, "8.1" },
        { 1572, 7, { 569, 162 }, false, 6, "" },
        { 1572, 12, { 400, 440 }, false, 11, "" }, // Save before the format
        { 1572, 12, { 448, 221 }, false, 11, "" },
        { 1572, 14, { 400, 440 }, false, 15, "14.1" },
        { 1572, 15, { 280, 170 }, false, 16, "15.2" },
    };
    PlayClicks(clicks);
    struct Case {
        const char* typed;
        int reached;
    };
    // The name needs its ".wav" here: without it, or with the text left unchanged, the step stays
    // at 12.
    for (const Case& c : { Case { "四川欢迎您.wav", 13 }, Case { "四川欢迎您", 12 }, Case { nullptr, 12 } }) {
        OpenAt(1572, 12);
        if (c.typed)
            Retype(ReadControl(0), c.typed);
        Click(400, 500);
        EXPECT_EQ(Step(), c.reached) << (c.typed ? c.typed : "unchanged");
        Close();
    }
    for (int index : { 1, 2, 3 }) {
        OpenAt(1572, 13);
        Choose(ReadControl(0), index);
        // The chosen format is read by this press. Index 2 leads on, and its neighbours 1 and 3
        // stay.
        Click(180, 424);
        EXPECT_EQ(Step(), index == 2 ? 14 : 13) << index;
        Close();
    }
    // Both ends are limited even with Strict 1: a start at x 45 counts and 52 does not, a drop at
    // x 265 counts and 281 does not.
    const DragCase drags[] = {
        { 1572, 9, 1, 0, { 45, 270 }, { 265, 265 }, true },
        { 1572, 9, 1, 0, { 45, 270 }, { 281, 265 }, false },
        { 1572, 9, 1, 0, { 52, 270 }, { 265, 265 }, false },
    };
    PlayDrags(drags);
    const KeyCase keys[] = {
        { 1572, 5, kCtrl, 'C', 6, "5.2" },
        { 1572, 6, kCtrl, 'C', 6, "" },
        { 1572, 10, kCtrl, 'V', 11, "10.2" },
    };
    PlayKeys(keys);
}

TEST_F(AccessoriesTwoTest, MovieClipsGoOntoTheStoryboardByTheirWaysAndTheEffectsListByItsBar)
{
    // A drop on the clip's cell leads on with the drop's method (2 for the clips, 1 for the effects).
    struct Drop {
        int step;
        POINT from;
        POINT to;
        const char* done;
    };
    // The cell moves along with the clips: (80, 450) takes the drop on steps 8 and 15, but on step
    // 19 only (300, 450) does. A drop at y 394 is above the cell, and a start at y 169 misses the
    // effect.
    const Drop drops[] = {
        { 8, { 260, 170 }, { 80, 450 }, "8.2" },
        { 8, { 260, 170 }, { 80, 394 }, "" },
        { 15, { 260, 220 }, { 80, 450 }, "15.1" },
        { 15, { 260, 169 }, { 80, 450 }, "" },
        { 19, { 260, 220 }, { 300, 450 }, "19.1" },
        { 19, { 260, 220 }, { 80, 450 }, "" },
    };
    for (const Drop& d : drops) {
        OpenAt(1553, d.step);
        DragFromTo(d.from, d.to);
        // A credit that is not blank means the drop counts and the step goes up by one; a blank
        // one means it stays.
        EXPECT_EQ(Step(), *d.done ? d.step + 1 : d.step) << d.step << " to " << d.to.x << "," << d.to.y;
        EXPECT_EQ(MethodsDone(), d.done) << d.step;
        Close();
    }
    // Ctrl+D is the third way on both steps where it counts.
    const KeyCase keys[] = {
        { 1553, 8, kCtrl, 'D', 9, "8.3" },
        { 1553, 9, kCtrl, 'D', 9, "" },
        { 1553, 19, kCtrl, 'D', 20, "19.3" },
    };
    PlayKeys(keys);
    // Step 6 extends a selection, so the same press counts with Ctrl held and is ignored without
    // it.
    for (unsigned mods : { unsigned(kCtrl), 0u }) {
        OpenAt(1553, 6);
        ClickWithMods(mods, 150, 280);
        EXPECT_EQ(Step(), mods ? 7 : 6) << mods;
        Close();
    }
    // Step 13: the list's bar leads on at 4, arrow by arrow.
    OpenAt(1553, 13);
    auto* bar = static_cast<CScrollBar*>(ReadControl());
    // Stops here on a null control; the cast itself does not check the type.
    ASSERT_TRUE(bar);
    // Three arrows bring the list to 3, one short of the position that counts.
    for (int i = 0; i < 3; ++i)
        ClickBar(bar, cptwo::BarPart::ArrowDown);
    EXPECT_EQ(Step(), 13);
    ClickBar(bar, cptwo::BarPart::ArrowDown);
    EXPECT_EQ(Step(), 14);
    EXPECT_EQ(MethodsDone(), "13.1");
    Close();
}

TEST_F(AccessoriesTwoTest, TheMovieWizardReadsItsNameAndPlaceAndTheListsStopAtTheirPositions)
{
    struct Case {
        const char* name;
        int place;
        int reached;
    };
    // Name and place must both be right: the right name with place 1 stays at 16, and so does the
    // unchanged name with place 0.
    for (const Case& c : { Case { "大雄兔与蜻蜓", 0, 17 }, Case { "大雄兔与蜻蜓", 1, 16 }, Case { nullptr, 0, 16 } }) {
        OpenAt(1599, 16);
        if (c.name)
            Retype(ReadControl(0), c.name);
        // Always set, even for 0, so the case does not depend on the place the wizard opens with.
        Choose(ReadControl(1), c.place);
        Press("btn_next");
        EXPECT_EQ(Step(), c.reached) << (c.name ? c.name : "电影") << " " << c.place;
        Close();
    }
    // Cancelling on step 17 goes back three steps to 14, while btn_up goes back one.
    Play({
        { 1599, 16, "btn_up", 0, 0, 15, "" },
        { 1599, 17, "btn_qx1", 0, 0, 14, "" },
        { 1599, 2, "btn_open", 0, 0, 1, "" },
        { 1599, 4, "btn_open", 0, 0, 5, "4.1" },
    });
    // A single click selects the file and leads to 4; a double-click opens it at once and leads to
    // 5, with its own credit.
    const ClickCase clicks[] = {
        { 1599, 3, { 130, 150 }, false, 4, "3.1" },
        { 1599, 3, { 130, 150 }, true, 5, "3.2" },
        { 1599, 15, { 529, 22 }, false, 14, "" },
    };
    PlayClicks(clicks);
    // Step 11: from 20 the list counts at 25 exactly, arrow by arrow.
    OpenAt(1599, 11);
    // The list opens at 20, so four arrows give 24 and must not count, and the fifth gives 25.
    auto* bar = static_cast<CScrollBar*>(ReadControl());
    ASSERT_TRUE(bar);
    for (int i = 0; i < 4; ++i)
        ClickBar(bar, cptwo::BarPart::ArrowDown);
    EXPECT_EQ(Step(), 11);
    ClickBar(bar, cptwo::BarPart::ArrowDown);
    EXPECT_EQ(Step(), 12);
    Close();
    const KeyCase keys[] = {
        { 1599, 1, kCtrl, 'O', 2, "1.3" },
        { 1599, 9, kCtrl, 'D', 10, "9.4" },
        { 1599, 10, kCtrl, 'D', 10, "" },
    };
    PlayKeys(keys);
}

// While no clip is dragged the pointer is the cross over the clip and over the cell it goes to, and the arrow
// elsewhere.
TEST_F(AccessoriesTwoTest, TheClipsPointerIsTheCrossOverTheClipAndItsCell)
{
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    struct Move {
        int step;
        POINT at;
        HCURSOR cursor;
    };
    // The rows are grouped by step, because the loop reopens the question whenever the step
    // changes. Each edge is tried on both sides: x 317 and 318 for the clip on step 9, 99 and 100
    // for its cell, 211 and 210 for the clip on step 13.
    const Move moves[] = {
        { 9, { 400, 120 }, arrow },
        { 9, { 212, 225 }, cross },
        { 9, { 317, 348 }, cross },
        { 9, { 318, 348 }, arrow },
        { 9, { 70, 473 }, cross },
        { 9, { 99, 498 }, cross },
        { 9, { 100, 498 }, arrow },
        { 13, { 211, 227 }, cross },
        { 13, { 210, 227 }, arrow },
        { 13, { 160, 473 }, cross },
        { 13, { 192, 498 }, arrow },
    };
    // Zero means that no question is open yet, so the first row has nothing to close.
    int open = 0;
    for (const Move& m : moves) {
        if (m.step != open) {
            if (open)
                Close();
            OpenAt(1599, m.step);
            open = m.step;
        }
        MoveTo(m.at.x, m.at.y);
        EXPECT_EQ(::GetCursor(), m.cursor) << m.step << ": " << m.at.x << "," << m.at.y;
    }
    Close();
}

// The clip's pop-up stays shown under a left press on the step window, which starts the clip's drag; only its
// items hide it, and its first item adds the clip.
TEST_F(AccessoriesTwoTest, TheClipsPopUpStaysUnderAPressAndGoesWithItsItem)
{
    OpenAt(1599, 9);
    RightClick(260, 280);
    // The panel's own visibility is checked, since the step number would not show whether the
    // pop-up has gone.
    CWnd* popup = CurrentStepMenu<CPopMMJJ>()->m_pPanel;
    ASSERT_TRUE(popup->IsWindowVisible());
    Click(400, 120);
    EXPECT_TRUE(popup->IsWindowVisible()) << "a press beside the clip";
    // A press and release on the clip without moving it is not a drop on its cell, so the step
    // stays at 9.
    Click(260, 280);
    EXPECT_TRUE(popup->IsWindowVisible()) << "a press on the clip";
    EXPECT_EQ(Step(), 9);
    Close();
}

} // namespace
