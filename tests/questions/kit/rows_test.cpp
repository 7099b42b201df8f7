// The kit's rows and table options for the later classes, each at its edges: inside, on the edge, a pixel
// outside, with the wrong button or action, and played by the demonstration the course builder writes
// from the rows and by the bank's learner.

#include "tests/engine/bank_runner.h"
#include "tests/engine/demo_driver.h"
#include "tests/engine/test_questions.h"
#include "tests/shell/shell_harness.h"

#include "engine/demo_replay.h"
#include "platform/wnd/menus/menu_api.h"
#include "questions/kit/kit.h"
#include "state/settings.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/question_generator.h"

#include <functional>

namespace {

using namespace enginetest;

using Build = std::function<void(CFrame* frame, int step)>;

// Holds the step builder of the running test. The lambda that Use passes to SetStepBuilder
// captures nothing and looks the builder up here at each call, so replacing the value is enough to
// change how steps are built. The value stays set from one test to the next, so a test must go
// through Use, OpenRows or Played before it opens a question.
Build& Builder()
{
    static Build build;
    return build;
}

// Fixture for row tests. A test hands over a builder that puts rows on numbered steps, opens the
// scripted question with OpenRows (or has it generated and played by Played), acts with the mouse
// and keys, then reads Step() and MethodsDone(). MethodsDone() names a marked hint line as
// step.line, so "1.2" is the second line of step 1.
class KitRows : public BankRunner {
protected:
    KitRows() { shelltest::LoadCourseSharePacks(folder, subject); }
    // The question is closed first, while the globals still hold what the test ran with; only then
    // are they put back for the next test.
    ~KitRows() override
    {
        Close();
        g_pCurKM = nullptr;
        g_strict = m_savedStrict;
    }

    static void Use(Build build)
    {
        Builder() = std::move(build);
        SetStepBuilder([](CFrameMgr& q, int n) {
            // Numbers below 1 are passed over, so a test's builder may count its steps from 1 and
            // rely on StepFrame(n) being asked only for those.
            if (n >= 1)
                Builder()(q.StepFrame(n), n);
        });
    }

    // The scripted question of steps screens with two hint lines each, its steps built by build; the
    // hot-spot "btn_file" has pictures of 80 x 30.
    CFrameMgr* OpenRows(Build build, int steps = 3, PlayOptions options = {})
    {
        // The builder must be in place before the question opens: step 1 is built by then, and
        // tests use its windows as soon as OpenRows returns.
        Use(std::move(build));
        // Each step gets the same two hint lines, so rows of these tests may name method 1 or 2.
        // With steps = 3 the outer list holds three such pairs.
        mkcourse::QuestionSource source
            = Screens(std::vector<std::vector<std::string>>(size_t(steps), { "(0,0,255),a", "(0,0,255),b" }));
        // Both states of the hot-spot share one size. Placed at 80,100, the button covers x
        // 80..159 and y 100..129, and the tests choose their points on and off it by that.
        for (const char* name : { "btn_file_in.jpg", "btn_file_out.jpg" })
            source.images.push_back({ name, mkcourse::ButtonPicture(80, 30, 0x808080) });
        Install(kScriptedQuestion, source);
        return Open(kScriptedQuestion, options);
    }

    // The rows' generated demonstration played to its end, then the bank's learner: "" when both pass.
    std::string Played(Build build)
    {
        Use(std::move(build));
        QuestionMaker make = TestQuestionMaker(kScriptedQuestion);
        // The generator works from the rows that the builder makes, so rows it can't turn into a
        // demonstration show up here as an error and nothing is played.
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(kScriptedQuestion, make);
        if (!generated.error.empty())
            return generated.error;
        // The learner plays only after the demonstration has passed, so the text returned belongs
        // to the first stage that failed.
        std::string fault = RunDemonstration(kScriptedQuestion, generated.source, make);
        return fault.empty() ? Run(kScriptedQuestion, generated.source, make) : fault;
    }

    // Gives the window's rectangle in the client coordinates of the current step's frame, the same
    // coordinates that Click and RightClick take, so a result can be compared directly with a
    // pointer position. The step that holds the window should be the current one.
    RECT InStep(const CWnd* wnd) const
    {
        CRect rc;
        wnd->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        return rc;
    }

    // Clicks the middle of a window wherever it stands now, which suits panels that move with the
    // pointer. Inside the tests this name hides the kit's ClickOn, so a test that wants the row of
    // that name writes ::ClickOn.
    void ClickOn(const CWnd* wnd)
    {
        RECT rc = InStep(wnd);
        Click((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // Read when the fixture is constructed, before the constructor's body runs, so that the
    // destructor can restore the value whatever a test does to it.
    int m_savedStrict { g_strict };
};

// The clip pop-up of a step of its own: a right press in x 213..313, y 126..224 shows it; item 01 leads on.
CPopMMJJ*& Clip()
{
    // Set again each time ClipRows builds step 1, so it must be read after OpenRows, not kept from
    // an earlier opening.
    static CPopMMJJ* clip;
    return clip;
}

// Xy takes left, right, top, bottom, and its edges belong to the box. The area is a parameter so
// that a test can let the panel open anywhere on the step.
Build ClipRows(Box area = Xy(213, 313, 126, 224))
{
    // The area is captured by value because the builder is kept and called after this function has
    // returned.
    return [area](CFrame* frame, int n) {
        if (n != 1)
            return;
        Clip() = StepPopup<CPopMMJJ>(frame, n);
        Rules(frame, n, { PanelItemRow(Clip(), 1, { area }, MethodNext(1)) });
    };
}

TEST_F(KitRows, APanelShowsAtThePointerOfARightPressInItsAreaAndNowhereElse)
{
    struct Case {
        const char* what;
        bool right;
        POINT at;
        bool shown;
    };
    // The two corners show that the edges count: 213,126 and 313,224 open the panel, while x 212
    // or y 225, one pixel further out, doesn't.
    const Case cases[] = {
        { "inside", true, { 263, 175 }, true },
        { "on the top left corner", true, { 213, 126 }, true },
        { "on the bottom right corner", true, { 313, 224 }, true },
        { "a pixel left", true, { 212, 175 }, false },
        { "a pixel below", true, { 263, 225 }, false },
        { "with the left button", false, { 263, 175 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the question afresh, so a panel shown by one case can't be taken for the
        // result of the next.
        ASSERT_TRUE(OpenRows(ClipRows()));
        c.right ? RightClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        CWnd* panel = Clip()->m_pPanel;
        EXPECT_EQ(bool(panel->IsWindowVisible()), c.shown);
        if (c.shown) {
            EXPECT_EQ(InStep(panel).left, c.at.x);
            EXPECT_EQ(InStep(panel).top, c.at.y);
        }
        // Showing the panel is not yet the answer; only its item leads on, so the step stays at 1
        // in every case.
        EXPECT_EQ(Step(), 1);
        Close();
    }
}

TEST_F(KitRows, APanelStandsLeftOfThePointerWhenItWouldReachX800AndAboveItAtY600)
{
    // The area covers the whole 800 x 600 step, so that only the placing rule, not the hit test,
    // decides the outcome at the far edges.
    ASSERT_TRUE(OpenRows(ClipRows(Xy(0, 799, 0, 599))));
    CWnd* panel = Clip()->m_pPanel;
    // The panel is measured while still hidden. Its size is taken from the window and the expected
    // places are computed from it, so the test holds for another panel size.
    const RECT rc = InStep(panel);
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    ASSERT_GT(w, 0);
    // The first two cases press at y 10 and expect the panel to stay there. That needs 10 + h to
    // be below 600, hence the limit of 590.
    ASSERT_LT(h, 590);
    struct Case {
        POINT at;
        POINT place;
    };
    // With a width of 100, a press at x 700 would make the panel reach 800, so it stands at 600; a
    // press at x 699 reaches only 799 and leaves it at 699. Height works the same way against 600,
    // and the last case turns both ways at once.
    const Case cases[] = {
        { { 800 - w, 10 }, { 800 - 2 * w, 10 } },
        { { 799 - w, 10 }, { 799 - w, 10 } },
        { { 10, 600 - h }, { 10, 600 - 2 * h } },
        { { 10, 599 - h }, { 10, 599 - h } },
        { { 799, 599 }, { 799 - w, 599 - h } },
    };
    for (const Case& c : cases) {
        Clip()->Hide(); // shown, it would take the right press
        RightClick(c.at.x, c.at.y);
        EXPECT_TRUE(panel->IsWindowVisible());
        EXPECT_EQ(InStep(panel).left, c.place.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(InStep(panel).top, c.place.y) << c.at.x << "," << c.at.y;
    }
}

TEST_F(KitRows, ThePanelsAcceptedItemHidesItAndLeadsOnAnotherItemOrAPressElsewhereOnlyHidesIt)
{
    struct Case {
        const char* what;
        // The action is a function, not a point, because the panel and its items exist only once
        // the case has opened its question; Clip() is looked up when the action runs.
        std::function<void()> act;
        int step;
        const char* done;
    };
    const Case cases[] = {
        { "the accepted item", [this] { ClickOn(Clip()->m_pItem01); }, 2, "1.1" },
        { "another item", [this] { ClickOn(Clip()->m_pItem02); }, 1, "" },
        { "a press elsewhere", [this] { Click(600, 100); }, 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenRows(ClipRows()));
        RightClick(263, 175);
        ASSERT_TRUE(Clip()->m_pPanel->IsWindowVisible());
        c.act();
        // The panel goes away in all three cases, also when the step changes; what tells them
        // apart is the step and the marked method.
        EXPECT_FALSE(Clip()->m_pPanel->IsWindowVisible());
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(KitRows, AMoveRowLeadsOnWhenThePointerMovesIntoItsBoxOnItsOwnStep)
{
    // Step 1 is left by a key, so that step 2 can appear under a pointer that doesn't move.
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n, { KeyPress('N', 0, ShowNext()) });
        if (n == 2)
            Rules(frame, n, { MoveIn(Xy(11, 61, 167, 211), MethodNext(1)) });
    };
    struct Case {
        POINT to;
        int step;
    };
    // The box's own corners 11,167 and 61,211 lead on; x 10 and y 212 lie one pixel outside and
    // leave step 2 showing.
    const Case cases[] = {
        { { 30, 180 }, 3 },
        { { 11, 167 }, 3 },
        { { 61, 211 }, 3 },
        { { 10, 189 }, 2 },
        { { 36, 212 }, 2 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenRows(rows, 4));
        MoveTo(36, 189); // on step 1 the row of step 2 does nothing
        ASSERT_EQ(Step(), 1);
        // The pointer has been at 36,189, inside step 2's box, since before this key. Step 2
        // appears beneath it, and only a later move may count.
        Key('N');
        EXPECT_EQ(Step(), 2) << "a pointer resting in the box is no move";
        MoveTo(c.to.x, c.to.y);
        EXPECT_EQ(Step(), c.step) << c.to.x << "," << c.to.y;
        // ShowNext leads from step 1 without marking a method, so the list is empty until the move
        // row has fired.
        EXPECT_EQ(MethodsDone(), c.step == 3 ? "2.1" : "");
        Close();
    }
}

// A drag with the right button from x 320..368, y 400..420 to one of four edge bands that overlap in the
// corners.
const Rule kRightDrag { .on = On::Drag,
    .area = { Xy(1, 108, 1, 567), Xy(1, 796, 1, 113), Xy(708, 798, 1, 570), Xy(2, 798, 522, 567) },
    .drag = DragOf { .from = { Xy(320, 368, 400, 420) }, .rightButton = true },
    .lead = MethodNext(1) };

TEST_F(KitRows, ARightButtonDragLeadsOnFromItsStartToAnyOfItsBandsAndALeftDragDoesNothing)
{
    struct Case {
        const char* what;
        POINT from;
        POINT to;
        MouseButton button;
        int step;
    };
    // The end point decides by any band that holds it: 1,1 lies in both the left and the top band
    // and still leads on just one step. The middle point 400,300 lies in none, as x is between 108
    // and 708 and y between 113 and 522. The start box counts its edges too: x 320 is in, 319 is
    // not.
    const Case cases[] = {
        { "to the left band", { 344, 410 }, { 50, 300 }, MouseButton::Right, 2 },
        { "to the top band", { 344, 410 }, { 400, 50 }, MouseButton::Right, 2 },
        { "to the right band", { 344, 410 }, { 750, 300 }, MouseButton::Right, 2 },
        { "to the bottom band", { 344, 410 }, { 400, 540 }, MouseButton::Right, 2 },
        { "to a corner of two bands", { 344, 410 }, { 1, 1 }, MouseButton::Right, 2 },
        { "from the start's corner to a band's edge", { 320, 400 }, { 108, 300 }, MouseButton::Right, 2 },
        { "to the middle", { 344, 410 }, { 400, 300 }, MouseButton::Right, 1 },
        { "a pixel right of the left band", { 344, 410 }, { 109, 300 }, MouseButton::Right, 1 },
        { "from a pixel left of the start", { 319, 410 }, { 50, 300 }, MouseButton::Right, 1 },
        { "with the left button", { 344, 410 }, { 50, 300 }, MouseButton::Left, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenRows([](CFrame* frame, int n) {
            if (n == 1)
                Rules(frame, n, { kRightDrag });
        }));
        DragFromTo(c.from, c.to, c.button);
        EXPECT_EQ(Step(), c.step);
        // The mouse capture must be released after each drag, whether it was accepted, dropped in
        // the wrong place or made with the wrong button; a capture left behind would send later
        // mouse input to the wrong window.
        EXPECT_EQ(::GetCapture(), nullptr);
        Close();
    }
}

TEST_F(KitRows, ARightButtonDragsDemonstrationCarriesTheRightButton)
{
    // Use is called alone, without OpenRows, because the question installed below is the generated
    // one and not the scripted screens.
    Use([](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n, { kRightDrag });
    });
    QuestionMaker make = TestQuestionMaker(kScriptedQuestion);
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(kScriptedQuestion, make);
    ASSERT_EQ(generated.error, "");
    Install(kScriptedQuestion, generated.source);
    VirtualDemoClock clock(host);
    ASSERT_TRUE(Open(kScriptedQuestion, { .demo = true, .make = make }));
    ASSERT_TRUE(BeginDemoReplay(&owner));
    std::set<int> carried;
    // The keys are sampled after each clock step. They are back at 0 once the demonstration is
    // over, so a single look at the end would not show which button the drag carried.
    while (clock.Step())
        carried.insert(g_demoMouseKeys.load());
    EXPECT_TRUE(carried.contains(int(MK_RBUTTON))) << "the moves of the drag carry the right button";
    EXPECT_FALSE(carried.contains(int(MK_LBUTTON)));
    EXPECT_EQ(g_demoMouseKeys.load(), 0);
    EXPECT_EQ(Step(), 2);
}

TEST_F(KitRows, InDoubleClickModeASingleClickComesLateAndADoubleClickOnlyToItsOwnRows)
{
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n,
                { DoubleClickIn(Xy(236, 332, 144, 256), MethodNext(1)), PressIn(Xy(24, 98, 313, 334), MethodNext(2)) },
                StepOptions { .doubleClickMode = true });
    };
    struct Case {
        const char* what;
        bool twice;
        POINT at;
        int step;
        const char* done;
    };
    // The two kinds of row don't stand in for each other: a double-click in the press box is not
    // counted as a click there, and one click in the double-click box does nothing.
    const Case cases[] = {
        { "a click", false, { 60, 320 }, 2, "1.2" },
        { "a click on the corner", false, { 24, 313 }, 2, "1.2" },
        { "a click a pixel left", false, { 23, 320 }, 1, "" },
        { "a double-click in the click's box", true, { 60, 320 }, 1, "" },
        { "a double-click in its own box", true, { 280, 200 }, 2, "1.1" },
        { "a click in the double-click's box", false, { 280, 200 }, 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenRows(rows));
        c.twice ? DoubleClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
    // The click counts only once no second one can follow.
    ASSERT_TRUE(OpenRows(rows));
    // The cases above read the step straight after the fixture's Click. Here the click goes to the
    // host directly and the time is passed by hand, so the delay itself can be seen: still step 1
    // after Wait(100), step 2 after a further Wait(500).
    host.Click(At(60, 320));
    Wait(100);
    EXPECT_EQ(Step(), 1);
    Wait(500);
    EXPECT_EQ(Step(), 2);
}

TEST_F(KitRows, AModifierOrADemonstrationRowNeedsTheModifierOnlyOutsideADemonstration)
{
    const Box box = Xy(106, 186, 145, 162);
    struct Case {
        const char* what;
        unsigned rowMods;
        bool demo;
        unsigned held;
        POINT at;
        int step;
    };
    // The last two cases differ only in kOrDemo. With it, a press in a demonstration counts with
    // nothing held; without it, the demonstration needs Shift just as the learner does.
    const Case cases[] = {
        { "Shift held", kShift | kOrDemo, false, kShift, { 146, 150 }, 2 },
        { "Shift held, on the corner", kShift | kOrDemo, false, kShift, { 186, 162 }, 2 },
        { "nothing held", kShift | kOrDemo, false, 0, { 146, 150 }, 1 },
        { "Ctrl instead", kShift | kOrDemo, false, kCtrl, { 146, 150 }, 1 },
        { "Shift held, a pixel left", kShift | kOrDemo, false, kShift, { 105, 150 }, 1 },
        { "in a demonstration, nothing held", kShift | kOrDemo, true, 0, { 146, 150 }, 2 },
        { "in a demonstration, a row without the waiver", kShift, true, 0, { 146, 150 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Static, so the lambda that builds the step can use it without a capture. It must be
        // filled before OpenRows, which builds the row from it.
        static Rule row;
        row = { .on = On::Press, .area = { box }, .mods = c.rowMods, .lead = MethodNext(1) };
        ASSERT_TRUE(OpenRows(
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n, { row });
            },
            3, { .demo = c.demo }));
        // A demonstration keeps its pointer in g_ptDemoCursor, in screen coordinates, so it is set
        // to the pressed point before the click is sent.
        if (c.demo)
            g_ptDemoCursor = At(c.at.x, c.at.y);
        ClickWithMods(c.held, c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.step);
        // A demonstration leads on without marking the method, so its list stays empty even where
        // the step changes.
        EXPECT_EQ(MethodsDone(), c.step == 2 && !c.demo ? "1.1" : "");
        Close();
    }
}

TEST_F(KitRows, AHotSpotThatIsAPressRunsTheStepsPressRowsAtThePointer)
{
    // The hot-spot covers x 80..159 and y 100..129, but the row's box is smaller, x 85..140 and y
    // 101..122. A press on the button therefore has to be judged by the pointer's position: 84,110
    // is on the button and still does nothing.
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Xy(85, 140, 101, 122) },
                        .hotSpot = { .x = 80, .y = 100, .stem = "btn_file", .asPress = true },
                        .lead = MethodNext(1) },
                    PressIn(Xy(300, 350, 300, 350), MethodNext(2)),
                });
    };
    struct Case {
        const char* what;
        bool right;
        POINT at;
        int step;
        const char* done;
    };
    const Case cases[] = {
        { "on the hot-spot, in the box", false, { 100, 110 }, 2, "1.1" },
        { "on the box's corner", false, { 85, 101 }, 2, "1.1" },
        { "on the hot-spot, a pixel left of the box", false, { 84, 110 }, 1, "" },
        { "on the hot-spot, below the box", false, { 100, 125 }, 1, "" },
        { "with the right button", true, { 100, 110 }, 1, "" },
        { "on the step's other box", false, { 320, 320 }, 2, "1.2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenRows(rows));
        // Makes sure the button really lies under 100,125. Otherwise the cases outside the box
        // would press the bare step and prove nothing about the hot-spot.
        ASSERT_EQ(::WindowFromPoint(At(100, 125)), RuleRecord(question)->front().button->m_hWnd);
        c.right ? RightClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(KitRows, AnEffectOnEveryPressRunsWhateverRowDecides)
{
    // Both are static because the builder and the effect outlive the expression that makes them;
    // each case sets them before opening the question.
    static int effects;
    static Matching matching;
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n,
                {
                    PressIn(Xy(0, 99, 0, 99), MethodNext(1)),
                    PressIn(Xy(50, 149, 50, 149), MethodNext(2)),
                    OnEveryPress([](CWnd*) { return ++effects, 0; }),
                },
                matching);
    };
    struct Case {
        Matching matching;
        POINT at;
        int step;
        const char* done;
    };
    // The point 75,75 lies in both boxes. With Matching::First the first row alone acts: step 2,
    // "1.1". With Matching::Every both act, each going one step on: step 3, and both lines of step
    // 1 are marked. At 300,300 neither row matches, yet the effect still runs.
    const Case cases[] = {
        { Matching::First, { 75, 75 }, 2, "1.1" },
        { Matching::First, { 120, 120 }, 2, "1.2" },
        { Matching::First, { 300, 300 }, 1, "" },
        { Matching::Every, { 75, 75 }, 3, "1.1 1.2" },
    };
    for (const Case& c : cases) {
        matching = c.matching;
        effects = 0;
        ASSERT_TRUE(OpenRows(rows, 4));
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.step) << c.at.x;
        EXPECT_EQ(MethodsDone(), c.done) << c.at.x;
        // Exactly one run for each press, also when two rows match; the effect is tied to the
        // press and not to the rows that take it.
        EXPECT_EQ(effects, 1) << c.at.x;
        Close();
    }
}

TEST_F(KitRows, AMenuBelowAHotSpotOpensAtItsFixedPointOnlyWithThePointerInItsBox)
{
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n,
                { MenuBelowHotSpot(
                    { 80, 100, "btn_file" }, Xy(85, 140, 101, 122), 187, { 80, 131 }, 32894, MethodNext(1)) });
    };
    struct Case {
        POINT at;
        bool opens;
    };
    // The last two points are on the hot-spot but outside the box, at x 150 and y 125, so no menu
    // may open there.
    const Case cases[] = { { { 100, 110 }, true }, { { 85, 101 }, true }, { { 140, 122 }, true },
        { { 150, 110 }, false }, { { 100, 125 }, false } };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenRows(rows));
        RECT first {};
        bool opened = false;
        // An open menu holds up the click that opened it, so its position can't be read after
        // Click returns. The idle callback looks while the menu is up and notes the first item's
        // rectangle.
        host.WhenIdle([&] {
            if (HMENU menu = OpenPopupMenu()) {
                opened = true;
                ::GetMenuItemRect(nullptr, menu, 0, &first);
            }
        });
        // The choice is lined up before the click, because the menu asks for it before Click
        // returns.
        ChooseCommand(32894);
        Click(c.at.x, c.at.y);
        // Where no menu opened, the prepared choice is still waiting; dropping it keeps it from
        // answering a menu of the next case.
        DropMenuAnswers();
        EXPECT_EQ(opened, c.opens) << c.at.x << "," << c.at.y;
        EXPECT_EQ(Step(), c.opens ? 2 : 1);
        if (c.opens) {
            // The item's rectangle is in screen coordinates, so the fixed point is converted as
            // well. Up to 4 pixels are allowed for the menu's border around its first item.
            const POINT corner = At(80, 131);
            EXPECT_GE(first.left, corner.x) << "the menu stands at the fixed point, wherever the press was";
            EXPECT_LE(first.left, corner.x + 4);
            EXPECT_GE(first.top, corner.y);
            EXPECT_LE(first.top, corner.y + 4);
        }
        Close();
    }
}

TEST_F(KitRows, AMenusModifierIsTestedWhenTheMenuReturnsNotAtThePress)
{
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Xy(217, 745, 228, 278) },
                    .menu = MenuChoice { 187, { 32894 }, kMenuBelow, {}, {}, kShift },
                    .lead = MethodNext(2) } });
    };
    struct Case {
        const char* what;
        bool atPress;
        bool atChoice;
        int step;
    };
    // The state at the choice alone decides. Shift let go while the menu is open fails although it
    // was down at the press, and Shift pressed only then succeeds.
    const Case cases[] = {
        { "held throughout", true, true, 2 },
        { "never held", false, false, 1 },
        { "let go before the choice", true, false, 1 },
        { "pressed while the menu is open", false, true, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenRows(rows));
        // Changes Shift while the menu is open, and only in the cases where the two states differ;
        // in the others the key is left as it was at the press.
        host.WhenIdle([&] {
            if (c.atPress != c.atChoice)
                c.atChoice ? host.KeyDown(VK_SHIFT) : host.KeyUp(VK_SHIFT);
        });
        ChooseCommand(32894);
        if (c.atPress)
            host.KeyDown(VK_SHIFT);
        RightClick(400, 250);
        // Leaves Shift up for the next case. Where atChoice is false it is up already, either
        // released by the idle callback or never pressed.
        if (c.atChoice)
            host.KeyUp(VK_SHIFT);
        EXPECT_EQ(Step(), c.step);
        Close();
    }
}

TEST_F(KitRows, AKeyRowThatNeedsItsOwnKeyHeldIgnoresACallWithoutIt)
{
    ASSERT_TRUE(OpenRows([](CFrame* frame, int n) {
        if (n == 1)
            Rules(frame, n, { { .on = On::Key, .key = VK_DELETE, .mods = kKeyDown, .lead = MethodNext(1) } });
    }));
    CallKeyCallback(VK_DELETE); // the key callback reached with the key up
    EXPECT_EQ(Step(), 1);
    // The question is still the same one, so this real press also shows that the row was live and
    // that the call above failed only for want of the held key.
    Key(VK_DELETE);
    EXPECT_EQ(Step(), 2);
}

TEST_F(KitRows, AnAreaIsAnyOfItsBoxesOrEverywhereOutsideABox)
{
    static Rule row;
    struct Case {
        const char* what;
        Rule rule;
        POINT at;
        bool takes;
    };
    const Rule either {
        .on = On::Press, .area = { Xy(593, 605, 571, 599), Xy(97, 181, 571, 599) }, .lead = MethodNext(1)
    };
    const Rule outside = PressOutside(Xy(1, 65, 0, 385), MethodNext(1));
    // Edges belong to the box in both forms, with opposite results: 593,571 is taken by the row
    // that wants a press inside, while 65,385 is refused by the row that wants one outside. The
    // first point it takes to the right is x 66.
    const Case cases[] = {
        { "the first box", either, { 593, 571 }, true },
        { "the second box's far corner", either, { 181, 599 }, true },
        { "a pixel right of the first", either, { 606, 580 }, false },
        { "between the two", either, { 300, 580 }, false },
        { "right of the box", outside, { 66, 100 }, true },
        { "below the box", outside, { 30, 386 }, true },
        { "on the box's corner", outside, { 65, 385 }, false },
        { "in the box", outside, { 30, 200 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row = c.rule;
        ASSERT_TRUE(OpenRows([](CFrame* frame, int n) {
            if (n == 1)
                Rules(frame, n, { row });
        }));
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.takes ? 2 : 1);
        Close();
    }
}

TEST_F(KitRows, AConfirmLeadsOnOnlyWhenEveryGateHoldsAndItsOtherwiseRowTakesEveryOtherState)
{
    // The starting ticks of the two boxes, read by the builder, so they must be set before
    // OpenRows.
    static bool tick[2];
    struct Case {
        bool first;
        bool second;
        int step;
        const char* done;
    };
    // The gates ask for the first box checked and the second unchecked, so only true, false
    // confirms. The other three states fall to the Otherwise row, which shows step 3 and marks no
    // method.
    const Case cases[] = {
        { true, false, 2, "1.1" },
        { false, false, 3, "" },
        { true, true, 3, "" },
        { false, true, 3, "" },
    };
    for (const Case& c : cases) {
        tick[0] = c.first;
        tick[1] = c.second;
        ASSERT_TRUE(OpenRows(
            [](CFrame* frame, int n) {
                if (n != 1)
                    return;
                // This rectangle is left, top, right, bottom, unlike Xy, which takes both x values
                // first.
                CButtonEx* first = CheckBox(frame, { 120, 300, 132, 312 }, { .checked = tick[0] });
                CButtonEx* second = CheckBox(frame, { 120, 330, 132, 342 }, { .checked = tick[1] });
                // Both rows name the same hot-spot, so one click at 310,430 reaches either of them
                // and the gates alone choose.
                const HotSpotAt ok { 300, 420, "btn_file" };
                Rules(frame, n,
                    {
                        { .on = On::Click,
                            .hotSpot = ok,
                            .when = { { first, Gate::Checked }, { second, Gate::Unchecked } },
                            .lead = MethodNext(1) },
                        Otherwise(::ClickOn(ok, ShowStep(3))),
                    });
            },
            4));
        Click(310, 430);
        EXPECT_EQ(Step(), c.step) << c.first << c.second;
        EXPECT_EQ(MethodsDone(), c.done) << c.first << c.second;
        Close();
    }
}

TEST_F(KitRows, AGateOnAnotherStepsControlReadsItWhenTheActionComesAndFailsWhileItIsNotMade)
{
    // The gate is given the address of this pointer and not the control. It is followed when the
    // key arrives, so the row reads the box as it is then, and a null pointer makes the gate fail.
    static CWnd* stepOneBox;
    const Build rows = [](CFrame* frame, int n) {
        if (n == 1) {
            stepOneBox = CheckBox(frame, { 120, 300, 132, 312 });
            Rules(frame, n, { KeyPress('N', 0, ShowNext()) });
        }
        if (n == 2)
            Rules(frame, n,
                { { .on = On::Key,
                    .key = 'Y',
                    .when = { { .test = Gate::Checked, .controlIn = &stepOneBox } },
                    .lead = MethodNext(1) } });
    };
    struct Case {
        const char* what;
        bool tick;
        bool throughStepOne;
        int step;
    };
    const Case cases[] = {
        { "ticked on step 1", true, true, 3 },
        { "left clear on step 1", false, true, 2 },
        { "step 1 never built", false, false, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenRows(rows, 4));
        if (c.throughStepOne) {
            // The middle of the 12 x 12 check box that step 1 puts at 120,300.
            if (c.tick)
                Click(126, 306);
            Key('N');
        } else {
            stepOneBox = nullptr; // as in a question that shows step 2 without building step 1
            question->GotoStep(2);
        }
        // Both ways must have reached step 2 before the key is tried; otherwise an unchanged step
        // could be mistaken for a gate that failed.
        ASSERT_EQ(Step(), 2);
        Key('Y');
        EXPECT_EQ(Step(), c.step);
        Close();
    }
}

TEST_F(KitRows, AMethodForAStepNamedByNumberMarksThatStepsLine)
{
    ASSERT_TRUE(OpenRows(
        [](CFrame* frame, int n) {
            if (n == 1)
                Rules(frame, n, { KeyPress('L', 0, MethodOfStepNext(1, 3)) });
        },
        4));
    Key('L');
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(KitRows, EachNewKindPlaysAsItsGeneratedDemonstrationAndAsALearner)
{
    struct Case {
        const char* what;
        Build build;
    };
    // One builder for each kind of row, the plain Shift-click next to the one with the
    // demonstration waiver. Since a row without the waiver refuses a demonstration with nothing
    // held, the generated one has to bring Shift itself.
    const Case cases[] = {
        { "a pop-up panel's item", ClipRows() },
        { "a move into a box",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n, { MoveIn(Xy(11, 61, 167, 211), MethodNext(1)) });
            } },
        { "a right-button drag",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n, { kRightDrag });
            } },
        { "a late single click",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n,
                        { PressIn(Xy(24, 98, 313, 334), MethodNext(1)),
                            DoubleClickIn(Xy(236, 332, 144, 256), MethodNext(2)) },
                        StepOptions { .doubleClickMode = true });
            } },
        { "Shift held, or a demonstration",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n,
                        { { .on = On::Press,
                            .area = { Xy(106, 186, 145, 162) },
                            .mods = kShift | kOrDemo,
                            .lead = MethodNext(1) } });
            } },
        { "a Shift-click",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n,
                        { { .on = On::Press,
                            .area = { Xy(106, 186, 145, 162) },
                            .mods = kShift,
                            .lead = MethodNext(1) } });
            } },
        { "a hot-spot that is a press",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n,
                        { { .on = On::Press,
                            .area = { Xy(85, 140, 101, 122) },
                            .hotSpot = { .x = 80, .y = 100, .stem = "btn_file", .asPress = true },
                            .lead = MethodNext(1) } });
            } },
        { "a menu below a hot-spot",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n,
                        { MenuBelowHotSpot(
                            { 80, 100, "btn_file" }, Xy(85, 140, 101, 122), 187, { 80, 131 }, 32894, MethodNext(1)) });
            } },
        { "Shift held when the menu returns",
            [](CFrame* frame, int n) {
                if (n == 1)
                    Rules(frame, n,
                        { { .on = On::RightPress,
                            .area = { Xy(217, 745, 228, 278) },
                            .menu = MenuChoice { 187, { 32894 }, kMenuBelow, {}, {}, kShift },
                            .lead = MethodNext(1) } });
            } },
        { "the Start menu and a menu bar held on their steps",
            [](CFrame* frame, int n) {
                if (n == 1) {
                    // The panels on the way to the item are built and laid out before the rows are
                    // made, because the row leads through All Programs and Accessories to reach
                    // Notepad.
                    CTbXPSMenu* menu = StepStartMenu(frame, n);
                    menu->BuildProgramsPanel();
                    menu->BuildAccessoriesPanel();
                    frame->LayoutChildren();
                    Rules(frame, n,
                        { StartMenuItem(frame, menu, kNotepad, MethodNext(1), { kAllPrograms, kAccessories }),
                            StartMenuClosesOnPress() });
                }
                if (n == 2) {
                    // The File menu has to be built before the rows, which take the pointers to
                    // its title and item as they are at that moment.
                    auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, 27, 59);
                    bar->BuildFileMenu();
                    Rules(frame, n,
                        { MenuBarItem(bar, bar->m_pItemFile02, { bar->m_pTitleFile }, MethodNext(1)),
                            MenuBarClosesOnPress(bar) });
                }
            } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Played(c.build), "") << c.what;
}

TEST(KitRowsDeath, ATableGivenNoStepWindowStopsTheProgramWithAMessage)
{
    // The statement runs in a process of its own, which must end with this message on its error
    // output. The message has to carry the step number passed in, so that the faulty table can be
    // found.
    EXPECT_DEATH(Rules(nullptr, 2, { PressIn(Xy(1, 2, 3, 4), MethodNext(1)) }), "step 2 is given no step window");
}

} // namespace
