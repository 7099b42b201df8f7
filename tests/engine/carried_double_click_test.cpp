// A press that selects an icon and shows the next step, where that step opens the icon with a double-click:
// the learner's next press there, within the double-click time and distance of the first, is that step's
// double-click, as two presses on one window are. Later, farther, elsewhere, or where the next step takes
// no double-click, it is the press it is.

#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/question_rules.h"
#include "platform/wnd/host.h"

#include <vector>

using namespace enginetest;

namespace {

constexpr Box kIcon { 10, 80, 60, 130 };
constexpr POINT kOnIcon { 30, 100 };
// A menu of the test questions' resources and one of its commands.
constexpr UINT kTestMenu = 9001;
constexpr UINT kTestCommand = 40005;

// What step 2 takes; step 1 takes a press on the icon, step 3 is the last.
enum class Next {
    Opens, // a double-click on the icon (method 1), a press on it (method 2)
    OpensLate, // the same in double-click mode: a press counts once no second press follows
    StaysOnDoubleClick, // a double-click on the icon records method 1 and stays; a press leads on (method 2)
    PressOnly, // a press on the icon (method 2)
    OpensElsewhere, // a double-click on another icon (method 1), a press on this one (method 2)
};

struct Variant {
    Next next { Next::Opens };
    bool firstLate { false }; // step 1 in double-click mode: its press counts once no second press follows
    bool firstByMenu { false }; // step 1's press opens a menu, and its command leads on
};

Variant g_variant;

void BuildSteps(CFrameMgr& q, int n)
{
    CFrame* frame = q.StepFrame(n);
    if (n == 1) {
        Rule press { .on = On::Press, .area = { kIcon }, .lead = MethodNext(1) };
        if (g_variant.firstByMenu)
            press.menu = MenuChoice { kTestMenu, { kTestCommand } };
        Rules(frame, 1, { press }, StepOptions { .doubleClickMode = g_variant.firstLate });
        return;
    }
    if (n != 2)
        return;
    const Rule press { .on = On::Press, .area = { kIcon }, .lead = MethodNext(2) };
    switch (g_variant.next) {
    case Next::Opens:
    case Next::OpensLate:
        Rules(frame, 2, { { .on = On::DoubleClick, .area = { kIcon }, .lead = MethodNext(1) }, press },
            StepOptions { .doubleClickMode = g_variant.next == Next::OpensLate });
        break;
    case Next::StaysOnDoubleClick:
        Rules(frame, 2, { { .on = On::DoubleClick, .area = { kIcon }, .lead = MethodStay(1) }, press });
        break;
    case Next::PressOnly:
        Rules(frame, 2, { press });
        break;
    case Next::OpensElsewhere:
        Rules(frame, 2, { { .on = On::DoubleClick, .area = { { 10, 200, 60, 250 } }, .lead = MethodNext(1) }, press });
        break;
    }
}

class CarriedDoubleClickTest : public QuestionTest {
protected:
    void OpenWith(Variant variant)
    {
        g_variant = variant;
        SetStepBuilder(BuildSteps);
        Install(kScriptedQuestion, Screens({ { "(0,0,255),a" }, { "(0,0,255),a", "(0,0,255),b" }, {} }));
        ASSERT_TRUE(Open(kScriptedQuestion));
    }
    // A press and release at a client point of the step window shown, as a hand makes them.
    void Press(POINT pt) { host.Click(At(pt.x, pt.y)); }
};

TEST_F(CarriedDoubleClickTest, TheSecondPressOnTheIconJustSelectedOpensItWithinTheDoubleClickTimeAndDistance)
{
    const DWORD time = ::GetDoubleClickTime();
    const int reach = ::GetSystemMetrics(SM_CXDOUBLECLK) / 2;
    struct Case {
        const char* what;
        Variant variant;
        DWORD gap; // from the first press to the second
        POINT second; // where the second press lands
        int step;
        const char* methods;
    };
    const Case cases[] = {
        { "at the double-click time", {}, time, kOnIcon, 3, "1.1 2.1" },
        { "a millisecond later", {}, time + 1, kOnIcon, 3, "1.1 2.2" },
        { "at the double-click distance", {}, 100, { kOnIcon.x + reach, kOnIcon.y - reach }, 3, "1.1 2.1" },
        { "a pixel farther right", {}, 100, { kOnIcon.x + reach + 1, kOnIcon.y }, 3, "1.1 2.2" },
        { "a pixel farther up", {}, 100, { kOnIcon.x, kOnIcon.y - reach - 1 }, 3, "1.1 2.2" },
        { "on another place", {}, 100, { 400, 300 }, 2, "1.1" },
        { "where the next step takes a press only", { Next::PressOnly }, 100, kOnIcon, 3, "1.1 2.2" },
        { "where the next step's double-click is elsewhere", { Next::OpensElsewhere }, 100, kOnIcon, 3, "1.1 2.2" },
        { "into a step in double-click mode", { Next::OpensLate }, 100, kOnIcon, 3, "1.1 2.1" },
        { "into a step in double-click mode, too late", { Next::OpensLate }, time + 1, kOnIcon, 3, "1.1 2.2" },
        // The press comes once the double-click time has passed after it: it starts no double-click.
        { "from a step in double-click mode", { Next::Opens, true }, time + 100, kOnIcon, 3, "1.1 2.2" },
    };
    const size_t hooks = wnd::InstalledHookCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWith(c.variant);
        Press(kOnIcon);
        Wait(c.gap);
        Press(c.second);
        Wait(time + 100);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
        EXPECT_EQ(wnd::InstalledHookCount(), hooks) << "the carry ends with its question";
    }
}

TEST_F(CarriedDoubleClickTest, ADoubleClickOnTheIconSelectsAndOpensItAndAThirdPressIsAPressAgain)
{
    OpenWith({});
    host.DoubleClick(At(kOnIcon.x, kOnIcon.y)); // the four events queued before the first is taken
    Wait(600);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.1");
    Close();

    // The window layer, which met the first two presses on two windows, pairs the third with the second:
    // that one is a press, as it is after a double-click on one window.
    OpenWith({ Next::StaysOnDoubleClick });
    for (int i = 0; i < 3; ++i) {
        Press(kOnIcon);
        Wait(100);
    }
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.1 2.2");
}

TEST_F(CarriedDoubleClickTest, APressOfAnotherButtonOrAMenusBetweenEndsTheCarry)
{
    OpenWith({});
    Press(kOnIcon);
    Wait(50);
    host.Click(At(kOnIcon.x, kOnIcon.y), MouseButton::Right);
    Wait(50);
    Press(kOnIcon);
    Wait(600);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.2");
    Close();

    // The press opens a menu, a click there chooses the command that leads on, at the same moment.
    OpenWith({ .firstByMenu = true });
    ChooseCommand(kTestCommand);
    Press(kOnIcon);
    ASSERT_EQ(Step(), 2);
    Wait(50);
    Press(kOnIcon);
    Wait(600);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.2");
}

} // namespace
