// The Address Book questions: the contact's menu takes only its Properties, the New button's drop-down
// opens at one place and takes only the step's entry, the shortcuts take Ctrl only, and the typed names
// are compared whole (a wrong one at the contact's OK goes back, elsewhere it does nothing).

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

// Adds to the shared desktop fixture one helper that fills an edit by its position, which the
// typed-name tests use for dialogs with one to three edits.
class AddressBookTest : public DesktopStepsTest {
protected:
    // Types text into the empty edit at (x, y).
    void TypeAt(int x, int y, const char* text)
    {
        // The click comes first because typed keys go to the edit that has the focus. Nothing is
        // cleared, so text already there would stay and join the new one.
        Click(x, y);
        Type(text);
    }
};

TEST_F(AddressBookTest, TheContactsMenuTakesOnlyItsPropertiesAndEachWayRecordsItsOwnMethod)
{
    // Each refused entry gets a freshly opened question, so the step can only have been held by
    // that entry.
    for (UINT other : { 32930u /* 删除 (&D) */, 33061u /* 查找用户 (&F) . . . */ }) {
        OpenQuestion(1549, 4, 3);
        ChooseCommand(other);
        RightClick(300, 147);
        EXPECT_EQ(Step(), 3) << other;
        Close();
    }
    struct Way {
        int kind; // 0 the menu, 1 a double-click, 2 the Properties button
        POINT at;
        const char* methods;
    };
    // The three ways all lead from step 3 to step 4 and differ in what they record. A null methods
    // string skips that check, which is why the double-click is judged by its step alone.
    for (const Way& w :
        { Way { 0, { 655, 157 }, "3.3" }, Way { 1, { 158, 137 }, nullptr }, Way { 2, { 56, 48 }, "3.2" } }) {
        OpenQuestion(1549, 4, 3);
        if (w.kind == 0) {
            ChooseCommand(32876);
            RightClick(w.at.x, w.at.y);
        } else if (w.kind == 1) {
            DoubleClick(w.at.x, w.at.y);
        } else {
            ClickHotSpot(w.at.x, w.at.y);
        }
        EXPECT_EQ(Step(), 4) << w.kind;
        if (w.methods) { // the fixture's screens carry three hint lines: a fourth method is the bank's to play
            EXPECT_EQ(MethodsDone(), w.methods) << w.kind;
        }
        Close();
    }
    // Selecting the contact on step 2 has bounds of its own: y 138 is refused here, although a
    // double-click at y 137 was taken on step 3. Both misses must leave the step at 2 before the
    // press at 656, 156 moves it on.
    OpenQuestion(1549, 4, 2);
    Click(157, 147);
    Click(300, 138);
    EXPECT_EQ(Step(), 2);
    Click(656, 156);
    EXPECT_EQ(Step(), 3);
}

TEST_F(AddressBookTest, TheNewButtonsDropDownOpensAtOnePlaceAndTakesOnlyTheStepsEntry)
{
    struct Case {
        int id;
        int steps;
        int step;
        UINT wanted;
        UINT other;
        int method;
    };
    // The two questions want opposite entries: 1550 takes 33991 and refuses 33990, 1551 the
    // reverse. The last number is the method expected, so 1551 on step 2 must record "2.3".
    for (const Case& c : { Case { 1550, 10, 1, 33991, 33990, 3 }, Case { 1551, 4, 2, 33990, 33991, 3 } }) {
        // The two points are opposite corners of the box that opens the menu, and 57, 60 further
        // down lies one pixel past its right edge.
        for (POINT at : { POINT { 3, 49 }, POINT { 56, 71 } }) {
            OpenQuestion(c.id, c.steps, c.step);
            // The wrong entry is chosen first on the same screen, so the second press also shows
            // that a refused choice neither moves the step nor stops the button from opening
            // again.
            ChooseCommand(c.other);
            Click(at.x, at.y);
            EXPECT_EQ(Step(), c.step) << c.id;
            ChooseCommand(c.wanted);
            Click(at.x, at.y);
            EXPECT_EQ(Step(), c.step + 1) << c.id << " at " << at.x << "," << at.y;
            EXPECT_EQ(MethodsDone(), std::to_string(c.step) + "." + std::to_string(c.method)) << c.id;
            Close();
        }
        OpenQuestion(c.id, c.steps, c.step);
        EXPECT_EQ(MenuItemState(57, 60, c.wanted, true), -1) << c.id; // on the button, outside its box
        Close();
    }
}

TEST_F(AddressBookTest, TheShortcutsTakeCtrlOnlyAndOnlyOnTheWindowsStep)
{
    struct Case {
        int id;
        int steps;
        int step;
        UINT key;
        unsigned mods;
        int stepAfter;
    };
    // Alt and the bare key are tried beside Ctrl. Ctrl+G leads on from step 1 of 1550 but not from
    // step 6, and does nothing in 1551, which wants Ctrl+N.
    for (const Case& c :
        { Case { 1550, 10, 1, 'G', kAlt, 1 }, Case { 1550, 10, 1, 'G', 0, 1 }, Case { 1550, 10, 1, 'G', kCtrl, 2 },
            Case { 1550, 10, 6, 'G', kCtrl, 6 }, Case { 1551, 4, 2, 'N', kAlt, 2 }, Case { 1551, 4, 2, 'N', kCtrl, 3 },
            Case { 1551, 4, 2, 'G', kCtrl, 2 } }) {
        OpenQuestion(c.id, c.steps, c.step);
        if (c.mods)
            KeyWithMods(c.mods, c.key);
        else
            Key(c.key);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " key " << c.key << " mods " << c.mods;
        Close();
    }
}

struct TypedCase {
    int id;
    int steps;
    int step;
    // The edits are filled in this order, each found by a point inside it.
    std::vector<std::pair<POINT, const char*>> typed;
    POINT confirm; // the hot-spot's top-left corner
    // Equal to step when the press is ignored, one more when the names are taken, and lower when
    // the dialog goes back.
    int stepAfter;
};
// Rows differ from an accepted one in a single respect. On step 3 of 1551 the right names lead to
// 4, while swapped names or capitals in the mail address lead back to 2. In 1552 one blank or none
// between the two characters is taken, two blanks are not, and the first character alone is
// refused.
const TypedCase kTyped[] = {
    { 1550, 10, 2, { { { 200, 134 }, "同事" } }, { 403, 207 }, 3 },
    { 1550, 10, 2, { { { 200, 134 }, "同事 " } }, { 403, 207 }, 2 },
    { 1550, 10, 7, { { { 170, 236 }, "柯" }, { { 320, 236 }, "澜" }, { { 140, 264 }, "主管" } }, { 101, 121 }, 8 },
    { 1550, 10, 7, { { { 170, 236 }, "澜" }, { { 320, 236 }, "柯" }, { { 140, 264 }, "主管" } }, { 101, 121 }, 7 },
    { 1550, 10, 8, { { { 220, 237 }, "123000" }, { { 450, 264 }, "13912345678" } }, { 386, 499 }, 9 },
    { 1550, 10, 8, { { { 220, 237 }, "123000" }, { { 450, 264 }, "1391234567" } }, { 386, 499 }, 8 },
    { 1551, 4, 3, { { { 140, 164 }, "穆" }, { { 290, 164 }, "枫" }, { { 260, 225 }, "mufeng@example.com" } },
        { 357, 427 }, 4 },
    // the names swapped: back to the window
    { 1551, 4, 3, { { { 140, 164 }, "枫" }, { { 290, 164 }, "穆" }, { { 260, 225 }, "mufeng@example.com" } },
        { 357, 427 }, 2 },
    { 1551, 4, 3, { { { 140, 164 }, "穆" }, { { 290, 164 }, "枫" }, { { 260, 225 }, "MUFENG@example.com" } },
        { 357, 427 }, 2 },
    { 1552, 9, 3, { { { 440, 332 }, "骆 舟" } }, { 568, 307 }, 4 },
    { 1552, 9, 3, { { { 440, 332 }, "骆舟" } }, { 568, 307 }, 4 },
    { 1552, 9, 3, { { { 440, 332 }, "骆  舟" } }, { 568, 307 }, 3 },
    { 1552, 9, 3, { { { 440, 332 }, "骆" } }, { 568, 307 }, 3 },
};

TEST_F(AddressBookTest, TypedNamesAreComparedWhole)
{
    for (const TypedCase& c : kTyped) {
        OpenQuestion(c.id, c.steps, c.step);
        std::string texts;
        for (const auto& [at, text] : c.typed) {
            TypeAt(at.x, at.y, text);
            // The texts are joined for the failure message, since many rows share the same
            // question and step.
            texts += std::string(text) + "|";
        }
        ClickHotSpot(c.confirm.x, c.confirm.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " " << texts;
        Close();
    }
}

TEST_F(AddressBookTest, TheContactsOkGoesBackBeforeThePageChangesAndKeepsWhatWasTyped)
{
    OpenQuestion(1550, 10, 7);
    TypeAt(170, 236, "柯");
    // This is the same button that completes step 8, pressed one step early, so it returns to step
    // 6.
    ClickHotSpot(386, 499);
    EXPECT_EQ(Step(), 6);
    Show(7);
    // The first edit is not filled again. Reaching step 8 therefore proves that its text outlived
    // the way back, because the step needs all three.
    TypeAt(320, 236, "澜");
    TypeAt(140, 264, "主管");
    ClickHotSpot(101, 121);
    EXPECT_EQ(Step(), 8);
    // On each of these four steps OK returns to step 4 and records no method, however far the
    // learner had come.
    for (int page = 5; page <= 8; ++page) {
        OpenQuestion(1552, 9, page);
        ClickHotSpot(588, 537);
        EXPECT_EQ(Step(), 4) << page;
        EXPECT_EQ(MethodsDone(), "") << page;
        Close();
    }
}

} // namespace
