// The administrative-tool questions: the console's name typed in any case and confirmed by OK or Enter
// (anything else goes back to the desktop), the File button's menu, the Add button that waits for a
// choice, and the account options read whole when OK is clicked.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

// The same field is confirmed by the button or by Enter, and each way has its own method, 2.1 and
// 2.2. A wrong name is not held on step 2 but leads back to step 1, and nothing is recorded.
TEST_F(DesktopStepsTest, TheConsolesNameIsTakenInAnyCaseByOkOrEnterAndAnythingElseGoesBackToTheDesktop)
{
    struct Case {
        const char* typed;
        bool enter;
        int stepAfter;
        const char* methods;
    };
    // Only the letter case is forgiven: a blank on either side, an added extension or an empty
    // field all end on step 1.
    const Case cases[] = {
        { "mmc", false, 3, "2.1" },
        { "MmC", true, 3, "2.2" },
        { "MMC", true, 3, "2.2" },
        { "", true, 1, "" },
        { " mmc", false, 1, "" },
        { "mmc ", true, 1, "" },
        { "mmc.exe", false, 1, "" },
    };
    for (const Case& c : cases) {
        OpenQuestion(1433, 10, 2);
        Click(150, 490);
        Type(c.typed);
        c.enter ? Key(VK_RETURN) : ClickHotSpot(103, 535);
        EXPECT_EQ(Step(), c.stepAfter) << "'" << c.typed << "'" << (c.enter ? " Enter" : " OK");
        EXPECT_EQ(MethodsDone(), c.methods) << "'" << c.typed << "'";
        Close();
    }
}

TEST_F(DesktopStepsTest, TheConsolesFileButtonOpensItsMenuOnlyOverTheTitleAndOnlyAddRemoveSnapInMovesOn)
{
    OpenQuestion(1433, 10, 3);
    // The menu's box ends at 102, 113, the point that opens it below. These two probes lie one
    // pixel past its right and bottom edges and must find no menu, hence -1.
    EXPECT_EQ(MenuItemState(103, 100, 33063, true), -1);
    EXPECT_EQ(MenuItemState(60, 114, 33063, true), -1);
    ChooseCommand(33780); // 新建
    Click(51, 91);
    EXPECT_EQ(Step(), 3);
    ChooseCommand(33063);
    Click(102, 113);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(DesktopStepsTest, TheSnapInDialogsAddWaitsForAChoiceAndLeadsBackToTheWizardOnceAdded)
{
    struct Case {
        int step;
        bool hotSpot;
        POINT at;
        int stepAfter;
    };
    // The flag decides whether the point is a hot-spot's corner or a plain click. Going back
    // depends on the step: the press at 277, 440 is ignored on step 5 but leads from step 8 to 7,
    // and 392, 509 leads from step 9 to 3.
    for (const Case& c : {
             Case { 5, true, { 277, 440 }, 5 }, // Add before a snap-in is chosen
             Case { 5, false, { 77, 204 }, 5 },
             Case { 5, false, { 195, 212 }, 6 },
             Case { 5, true, { 361, 440 }, 4 },
             Case { 4, true, { 311, 509 }, 3 }, // OK before anything was added
             Case { 7, false, { 577, 135 }, 6 },
             Case { 8, true, { 277, 440 }, 7 },
             Case { 8, false, { 422, 109 }, 4 },
             Case { 9, true, { 392, 509 }, 3 },
         }) {
        OpenQuestion(1433, 10, c.step);
        c.hotSpot ? ClickHotSpot(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << "step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheUsersRowTakesADoubleClickOrItsMenuOnlyInsideItsBounds)
{
    struct Case {
        POINT at;
        bool menu;
        int stepAfter;
    };
    // The two ways have slightly different bounds. At 710, 200 the double-click misses and the
    // step stays at 6, while the menu still opens there and leads to 7; it misses only from x 711.
    for (const Case& c :
        { Case { { 709, 200 }, false, 7 }, Case { { 710, 200 }, false, 6 }, Case { { 286, 216 }, false, 7 },
            Case { { 710, 200 }, true, 7 }, Case { { 711, 200 }, true, 6 }, Case { { 400, 215 }, true, 6 } }) {
        OpenQuestion(1471, 8, 6);
        if (c.menu) {
            ChooseCommand(33345); // 属性(&R)
            RightClick(c.at.x, c.at.y);
            // A right-click outside the row opens no menu and leaves the chosen answer unused, so
            // it is dropped here before it can reach the menu of a later case.
            DropMenuAnswers();
        } else {
            DoubleClick(c.at.x, c.at.y);
        }
        EXPECT_EQ(Step(), c.stepAfter) << c.at.x << "," << c.at.y << (c.menu ? " menu" : " double-click");
        Close();
    }
}

TEST_F(DesktopStepsTest, TheAccountOptionsBoxesCarryNoCaptions)
{
    OpenQuestion(1471, 8, 7);
    struct Case {
        POINT at;
        bool checked;
    };
    for (const Case& c : { Case { { 223, 298 }, false }, Case { { 223, 319 }, true }, Case { { 223, 340 }, false } }) {
        HWND box = nullptr;
        // Walks the frame's direct children and stops at the first whose rectangle holds the
        // point. Window rectangles come in screen coordinates, so each is converted to the frame's
        // before the test.
        for (HWND child = ::GetWindow(CurrentFrame()->m_hWnd, GW_CHILD); child && !box;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            RECT rc {};
            ::GetWindowRect(child, &rc);
            CurrentFrame()->ScreenToClient(&rc);
            if (::PtInRect(rc, c.at))
                box = child;
        }
        ASSERT_TRUE(box) << c.at.y;
        EXPECT_EQ(::GetWindowTextLength(box), 0) << c.at.y;
        // The second box must start ticked and the other two clear, which the next test relies on
        // when it changes them by single clicks.
        EXPECT_EQ(::SendMessage(box, BM_GETCHECK, 0, 0) == BST_CHECKED, c.checked) << c.at.y;
    }
}

TEST_F(DesktopStepsTest, TheAccountOptionsAreReadWholeWhenOkIsClicked)
{
    constexpr POINT kNeverExpires { 222, 339 };
    struct Case {
        bool tickThird;
        bool clearSecond;
        const char* fullName;
        const char* description;
        int stepAfter;
    };
    // OK leads to step 8 only if the third box is ticked, the second is still ticked and both
    // texts are empty; otherwise it returns to 6. A single blank already counts as text.
    const Case cases[] = {
        { false, false, "", "", 6 },
        { true, false, "", "", 8 },
        { true, true, "", "", 6 },
        { true, false, " ", "", 6 },
        { true, false, "", " ", 6 },
    };
    for (const Case& c : cases) {
        OpenQuestion(1471, 8, 7);
        if (c.tickThird)
            Click(kNeverExpires.x, kNeverExpires.y);
        if (c.clearSecond)
            Click(222, 318);
        // An empty string leaves the edit untouched, without even a click in it.
        if (*c.fullName) {
            Click(400, 216);
            Type(c.fullName);
        }
        if (*c.description) {
            Click(400, 245);
            Type(c.description);
        }
        ClickHotSpot(352, 500);
        EXPECT_EQ(Step(), c.stepAfter) << c.tickThird << c.clearSecond << "'" << c.fullName << "' '" << c.description
                                       << "'";
        Close();
    }
    OpenQuestion(1471, 8, 7);
    Click(591, 104); // the close box takes no single click
    EXPECT_EQ(Step(), 7);
    DoubleClick(571, 84);
    EXPECT_EQ(Step(), 6);
    Show(7);
    Click(kNeverExpires.x, kNeverExpires.y); // kept when the dialog opens again
    ClickHotSpot(433, 500);
    // The box is not ticked again after the dialog reopens. Had the tick been lost, OK would
    // return to step 6, as in the first case above.
    Show(7);
    ClickHotSpot(352, 500);
    EXPECT_EQ(Step(), 8);
}

} // namespace
