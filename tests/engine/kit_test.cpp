/*
 * Exercises the parts that question steps are built from: boxes and areas, typed-text comparison,
 * hot-spots, rule tables, drags and the keyboard hook. The fixture tests register a step builder,
 * install a small scripted question, open it, feed it simulated input, then read the current step
 * and the recorded methods. The builders capture nothing and run after they are registered, so
 * test data reaches them through static variables that must be set before Open. Cases that reopen
 * the question close it first, so each of them starts again from step 1. Globals such as g_strict
 * and g_bDemoMode steer the same rows between learner, lenient and demonstration behaviour.
 */
#include "tests/engine/demo_driver.h"
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/demo_replay.h"
#include "engine/image_drag.h"
#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "engine/trans_wnd.h"
#include "engine/two_draw.h"
#include "state/settings.h"

#include <array>

using namespace enginetest;

namespace {

TEST(QuestionKit, ABoxHoldsBothOfItsBounds)
{
    // The order is left, top, right, bottom, and all four edges belong to the box: x = 62 is
    // inside and x = 63 is not.
    const Box box { 13, 86, 62, 129 };
    struct Case {
        POINT pt;
        bool inside;
    };
    const Case cases[] = {
        { { 13, 86 }, true },
        { { 62, 129 }, true },
        { { 40, 100 }, true },
        { { 12, 100 }, false },
        { { 63, 100 }, false },
        { { 40, 85 }, false },
        { { 40, 130 }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(InBox(c.pt, box), c.inside) << c.pt.x << "," << c.pt.y;

    // The tolerance applies to each axis by itself and includes its limit. Here dx = 20 and dy =
    // 20 pass, although the straight-line distance is about 28.
    EXPECT_TRUE(Near(POINT { 80, 120 }, POINT { 100, 100 }, 20));
    // One step further on a single axis, dx = 21 here and dy = 21 below, is enough to fail.
    EXPECT_FALSE(Near(POINT { 79, 100 }, POINT { 100, 100 }, 20));
    EXPECT_FALSE(Near(POINT { 100, 121 }, POINT { 100, 100 }, 20));
}

// Span turns two interval strings, x first and then y, into an inclusive box. A round bracket
// moves its bound one pixel inwards, a square one keeps it.
TEST(QuestionKit, ABoxWrittenAsRangesLeavesOutTheBoundsInRoundBrackets)
{
    struct Case {
        const char* x;
        const char* y;
        Box box;
    };
    // In the second case "(211,796]" gives left 212 and right 796, and "[0,20)" gives top 0 and
    // bottom 19. The third shows that blanks around the numbers do not matter and that a range may
    // be one pixel high.
    const Case cases[] = {
        { "[13,62]", "[86,129]", { 13, 86, 62, 129 } },
        { "(211,796]", "[0,20)", { 212, 0, 796, 19 } },
        { "( 5 , 9 )", "[1,1]", { 6, 1, 8, 1 } },
    };
    for (const Case& c : cases) {
        Box box = Span(c.x, c.y);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments. Comparing arrays checks the four edges in one expectation.
        EXPECT_EQ((std::array { box.left, box.top, box.right, box.bottom }),
            (std::array { c.box.left, c.box.top, c.box.right, c.box.bottom }))
            << c.x << " " << c.y;
    }
    // One malformed range spoils the whole box, even though the y range is well formed. The result
    // contains neither the corner nor the middle of the box that was meant, so a mistyped range
    // disables its area and does not widen it.
    Box unreadable = Span("13..62", "[86,129]");
    EXPECT_FALSE(InBox({ 13, 86 }, unreadable));
    EXPECT_FALSE(InBox({ 40, 100 }, unreadable));
}

TEST(QuestionKit, AnAreaIsAnyOfItsBoxesLessItsBand)
{
    // The band crosses both boxes, so it cuts rows 40 to 59 out of each of them.
    const Rule rule { .area = { { 0, 0, 99, 99 }, { 200, 0, 299, 99 } }, .except = Box { 0, 40, 299, 59 } };
    struct Case {
        POINT pt;
        bool inside;
    };
    // The point (150,10) lies in the gap between the boxes. The last two cases sit on the band's
    // upper edge, y = 40, which is excluded, and one pixel below its lower edge, y = 60, which
    // counts again.
    const Case cases[] = { { { 10, 10 }, true }, { { 250, 90 }, true }, { { 150, 10 }, false }, { { 10, 50 }, false },
        { { 250, 40 }, false }, { { 250, 60 }, true } };
    for (const Case& c : cases)
        EXPECT_EQ(InArea(rule, c.pt), c.inside) << c.pt.x << "," << c.pt.y;
    EXPECT_TRUE(InArea(Rule {}, POINT { 5, 5 })); // no box: anywhere
}

class KitTest : public QuestionTest {
protected:
    // Opens a question whose first step holds one edit with the given text, and returns that edit.
    // The pointer is set by the builder while Open runs, so use it before the question is closed.
    CEditEx* OpenWithEdit(const char* text)
    {
        static CEditEx* edit;
        static std::string preset;
        // The builder hands over preset.c_str() when step 1 is built, so the text is kept in a
        // static string and assigned before Open.
        preset = text;
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                edit = Edit(q.StepFrame(1), { 10, 10, 300, 30 }, { .text = preset.c_str() });
        });
        Install(kScriptedQuestion, Screens({ {}, {} }));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is
        // reported here and the caller checks the pointer.
        EXPECT_TRUE(Open(kScriptedQuestion));
        return edit;
    }
};

TEST_F(KitTest, TypedTextIsComparedWholeAfterFoldingOnlyAsciiLetters)
{
    struct Case {
        const char* typed;
        Fold fold;
        std::initializer_list<const char*> variants;
        bool right;
    };
    // The fold is applied to the typed text, and the variants are written in the case it produces:
    // "MyTest.TXT" folded to lower equals "mytest.txt". Characters outside ASCII pass through
    // unchanged, a trailing blank makes the text differ, and matching one of several variants is
    // enough.
    const Case cases[] = {
        { "MyTest.TXT", Fold::Exact, { "MyTest.TXT" }, true },
        { "MyTest.TXT", Fold::Exact, { "mytest.txt" }, false },
        { "MyTest.TXT", Fold::Lower, { "mytest.txt" }, true },
        { "MyTest.TXT", Fold::Upper, { "MYTEST.TXT" }, true },
        { "C:\\考试\\Ab.doc", Fold::Upper, { "C:\\考试\\AB.DOC" }, true },
        { "mytest.txt ", Fold::Lower, { "mytest.txt" }, false },
        { "b", Fold::Exact, { "a", "b" }, true },
        { "", Fold::Exact, { "a" }, false },
    };
    for (const Case& c : cases) {
        CEditEx* edit = OpenWithEdit(c.typed);
        ASSERT_TRUE(edit);
        EXPECT_EQ(TextIs(edit, c.fold, c.variants), c.right) << c.typed;
        Close();
    }
    // A missing edit counts as no match, so a caller gets false and not a crash.
    EXPECT_FALSE(TextIs(nullptr, Fold::Exact, { "" }));
}

TEST_F(KitTest, AHotSpotShowsThePicturesItNamesOrElseThoseOfItsStem)
{
    // Chooses which kind of hot-spot the builder makes, and is therefore set before each Open.
    static bool named;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        // The position and the stem are common to both runs; the explicit picture names are filled
        // in for the first run alone.
        HotSpotAt at { 100, 100, "xxk" };
        if (named) {
            at.out = "xxk1.jpg";
            at.in = "xxk2.jpg";
        }
        Rules(q.StepFrame(1), 1, { { .on = On::Click, .hotSpot = at, .lead = MethodNext(1) } });
    });
    // Without explicit names the picture is the stem plus "_in.jpg" or "_out.jpg", chosen by the
    // flag. An explicit name wins over the stem, as the third check shows.
    EXPECT_EQ(HotSpotPicture({ 0, 0, "btn_ok" }, true), "btn_ok_in.jpg");
    EXPECT_EQ(HotSpotPicture({ 0, 0, "btn_ok" }, false), "btn_ok_out.jpg");
    EXPECT_EQ(HotSpotPicture({ 0, 0, "xxk", false, nullptr, "xxk1.jpg", "xxk2.jpg" }, true), "xxk2.jpg");
    // Only the named pictures exist: the hot-spot that looks for its stem's finds none and has no area.
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),a" }, {} });
    for (const char* name : { "xxk1.jpg", "xxk2.jpg" })
        source.images.push_back({ name, mkcourse::ButtonPicture(40, 20, 0x808080) });
    Install(kScriptedQuestion, source);
    for (bool withNames : { true, false }) {
        named = withNames;
        ASSERT_TRUE(Open(kScriptedQuestion));
        // The 40 by 20 picture at (100,100) covers this point, so the click counts when the named
        // pictures were found. With the stem alone there is no area to hit and the step stays at
        // 1.
        Click(110, 110);
        EXPECT_EQ(Step(), withNames ? 2 : 1) << withNames;
        Close();
    }
}

TEST_F(KitTest, OverlappingRowsAllRunOnTheirStepUnlessTheQuestionLetsTheFirstDecide)
{
    // Read by the builder when step 1 is built, so a change takes effect at the next Open.
    static Matching matching;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 1)
            Rules(q.StepFrame(1), 1,
                {
                    { .on = On::Press, .area = { { 0, 0, 99, 99 } }, .lead = MethodNext(1) },
                    { .on = On::Press, .area = { { 50, 50, 149, 149 } }, .lead = MethodTo(2, 3) },
                    { .on = On::Key, .key = 'C', .mods = kCtrl | kShift, .lead = MethodTo(2, 4) },
                },
                matching);
    });
    // Four steps, the first with two methods and the last with none. That leaves room for MethodTo
    // to jump past step 2 to step 3 or 4.
    Install(kScriptedQuestion, Screens({ { "(0,0,255),a", "(0,0,255),b" }, { "(0,0,255),c" }, { "(0,0,255),d" }, {} }));
    struct Case {
        Matching matching;
        std::function<void()> act;
        int step;
        const char* done;
    };
    // The point (75,75) lies in both boxes. With Every, the first row records 1.1 and moves to
    // step 2, then the second still records on step 1, giving 1.2, and ends on step 3. With First,
    // the second row does not run. The point (120,120) lies in the second box alone. Ctrl+C does
    // not satisfy a row that asks for Ctrl+Shift+C.
    const Case cases[] = {
        { Matching::Every, [this] { Click(75, 75); }, 3, "1.1 1.2" },
        { Matching::First, [this] { Click(75, 75); }, 2, "1.1" },
        { Matching::Every, [this] { Click(120, 120); }, 3, "1.2" },
        { Matching::Every, [this] { KeyWith(VK_CONTROL, 'C'); }, 1, "" },
        { Matching::Every, [this] { KeyWithMods(kCtrl | kShift, 'C'); }, 4, "1.2" },
    };
    for (const Case& c : cases) {
        matching = c.matching;
        ASSERT_TRUE(Open(kScriptedQuestion));
        c.act();
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(KitTest, AModifiedPressNeedsItsKeysUnlessADemonstrationWaivesThemAsTheRowSays)
{
    // The modifier mask of the row under test, picked up by the builder at each Open.
    static unsigned needed;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 1)
            Rules(q.StepFrame(1), 1,
                { { .on = On::Press, .area = { { 0, 0, 99, 99 } }, .mods = needed, .lead = MethodNext(1) } });
    });
    Install(kScriptedQuestion, Screens({ { "(0,0,255),a" }, {} }));
    struct Case {
        unsigned needed;
        bool demo;
        unsigned held;
        bool taken;
    };
    const unsigned ctrlShift = kCtrl | kShift;
    // Without a waiver flag a demonstration needs the keys just as a learner does. kOrDemo drops
    // the whole requirement in a demonstration, while kShiftOrDemo drops Shift and still asks for
    // Ctrl. Outside a demonstration neither flag changes anything.
    const Case cases[] = {
        { kCtrl, false, 0, false },
        { kCtrl, false, kCtrl, true },
        { kCtrl, true, 0, false },
        { kCtrl | kOrDemo, false, 0, false },
        { kCtrl | kOrDemo, true, 0, true },
        { ctrlShift | kOrDemo, true, 0, true },
        { ctrlShift | kShiftOrDemo, false, kCtrl, false },
        { ctrlShift | kShiftOrDemo, false, ctrlShift, true },
        { ctrlShift | kShiftOrDemo, true, kCtrl, true },
        { ctrlShift | kShiftOrDemo, true, kShift, false }, // Ctrl is not waived
        { ctrlShift | kShiftOrDemo, true, 0, false },
    };
    for (const Case& c : cases) {
        needed = c.needed;
        ASSERT_TRUE(Open(kScriptedQuestion));
        // The flag is raised after an ordinary Open, which shows that the waiver is decided when
        // the press arrives and not when the rows are built.
        g_bDemoMode = c.demo;
        g_ptDemoCursor = At(50, 50); // where a demonstration's press is read
        ClickWithMods(c.held, 50, 50);
        // Cleared before Close so that the next case opens as an ordinary run again.
        g_bDemoMode = 0;
        EXPECT_EQ(Step(), c.taken ? 2 : 1) << c.needed << " demo " << c.demo << " held " << c.held;
        Close();
    }
}

TEST_F(KitTest, EachLeadMovesAndRecordsAsItsRowSays)
{
    static CButtonEx* box;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        CFrame* frame = q.StepFrame(1);
        // The check box has to exist before the rows are built, because the gates of keys 7 and 8
        // hold its pointer.
        box = CheckBox(frame, { 300, 300, 313, 313 });
        Rules(frame, 1,
            {
                { .on = On::Key, .key = '1', .lead = MethodNext(1) },
                { .on = On::Key, .key = '2', .lead = MethodTo(2, 3) },
                { .on = On::Key, .key = '3', .lead = ShowNext() },
                { .on = On::Key, .key = '4', .lead = MethodThenTimer(1) },
                { .on = On::Key, .key = '5', .lead = MethodOfStepNext(1, 3) },
                { .on = On::Key, .key = '6', .lead = Nothing() },
                { .on = On::Key, .key = '7', .when = { { box, Gate::Checked } }, .lead = MethodNext(2) },
                { .on = On::Key, .key = '8', .when = { { box, Gate::Unchecked } }, .lead = MethodNext(2) },
            });
    });
    Install(kScriptedQuestion, Screens({ { "(0,0,255),a", "(0,0,255),b" }, { "(0,0,255),c" }, { "(0,0,255),d" }, {} }));
    struct Case {
        UINT key;
        DWORD wait;
        int step;
        const char* done;
    };
    // Key 2 records method 2 and jumps to step 3. Key 3 moves on without recording. Key 5 records
    // method 1 under step 3, giving "3.1", yet moves from step 1 to step 2. Keys 7 and 8 differ in
    // their gate alone, and the box starts clear, so 8 acts and 7 does not.
    const Case cases[] = {
        { '1', 0, 2, "1.1" },
        { '2', 0, 3, "1.2" },
        { '3', 0, 2, "" },
        { '4', 0, 1, "1.1" }, // the method at once, the step on the timer's tick
        { '4', 1500, 2, "1.1" },
        { '5', 0, 2, "3.1" },
        { '6', 0, 1, "" },
        { '7', 0, 1, "" }, // the box is clear
        { '8', 0, 2, "1.2" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(kScriptedQuestion));
        Key(c.key);
        // Key 4 is tried with no wait and with 1500 ms, which separates the immediate record from
        // the delayed move.
        Wait(c.wait);
        EXPECT_EQ(Step(), c.step) << char(c.key);
        EXPECT_EQ(MethodsDone(), c.done) << char(c.key);
        Close();
    }
}

TEST_F(KitTest, AHotSpotOfOnePictureTakesItForBothStatesWithTheStyleAndIdOfItsRow)
{
    // The stem here carries its own extension, so it is taken as a complete picture name for both
    // states and no "_in" or "_out" picture is looked up.
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 1)
            Rules(q.StepFrame(1), 1,
                { { .on = On::Click,
                    .hotSpot = { .x = 100, .y = 100, .stem = "btn_one.jpg", .style = 0x50000000, .id = 1006 },
                    .lead = MethodNext(1) } });
    });
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),a" }, {} });
    source.images.push_back({ "btn_one.jpg", mkcourse::ScreenPicture(40, 20, 0x808080) });
    Install(kScriptedQuestion, source);
    ASSERT_TRUE(Open(kScriptedQuestion));
    // The rule record keeps the button made for the row, which lets the test inspect the window
    // without searching for it.
    const CWnd* button = RuleRecord(question)->front().button;
    ASSERT_TRUE(button);
    CRect rc;
    button->GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 40);
    EXPECT_EQ(rc.Height(), 20);
    // The mask leaves the high word, where the general window styles are. The low word holds
    // styles specific to the window class and is not compared.
    EXPECT_EQ(button->GetStyle() & 0xFFFF0000, 0x50000000u); // no WS_CLIPSIBLINGS
    EXPECT_EQ(button->GetDlgCtrlID(), 1006);
    // The last pixel of the button: 100 + 40 - 1 = 139 across and 100 + 20 - 1 = 119 down.
    Click(139, 119);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(KitTest, TheResultsRecordTheMethodOfTheCurrentStepBeforeTheyMove)
{
    Install(kScriptedQuestion, Screens({ { "(0,0,255),a", "(0,0,255),b" }, { "(0,0,255),c" }, { "(0,0,255),d" }, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion));
    struct Case {
        std::function<int()> act;
        int step;
        const char* done;
    };
    // The cases form one chain on a single open question, so their order matters. Going back to
    // step 1 keeps 1.2, and 1.1 recorded later is listed before it, because the list follows step
    // and method and not time. On the fourth and last step, which has no method, MethodNext
    // neither records nor moves.
    const Case cases[] = {
        { [] { return Act(MethodNext(2)); }, 2, "1.2" },
        { [] { return Act(ShowStep(1)); }, 1, "1.2" },
        { [] { return Act(MethodTo(1, 3)); }, 3, "1.1 1.2" },
        { [] { return Act(ShowNext()); }, 4, "1.1 1.2" },
        { [] { return Act(MethodNext(1)); }, 4, "1.1 1.2" },
    };
    for (const Case& c : cases) {
        // Act returns 0 in each case, including the last one, where nothing changes.
        EXPECT_EQ(c.act(), 0);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.done);
    }
}

TEST_F(KitTest, ADragStartsInItsSourceAndIsAcceptedInItsTargetAsTheStrictSettingAllows)
{
    // Static because the step callbacks capture nothing; it collects what Press and Drop returned.
    static std::vector<std::string> log;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        // Being static, the pointer can be used by the callbacks below without a capture.
        static CImageDrag* drag;
        drag = new CImageDrag({ .source = { 100, 100, 150, 150 },
            .target = { 500, 300, 600, 400 },
            .imageSize = { 32, 32 },
            .strictSetting = true });
        // push_back returns nothing, so the comma operator supplies the 0 that the callback must
        // return.
        q.StepFrame(1)->m_pfnStepLDown = [](CWnd*) { return log.push_back(drag->Press() ? "start" : "none"), 0; };
        q.StepFrame(1)->m_pfnStepMove = [](CWnd*) { return drag->Move(), 0; };
        q.StepFrame(1)->m_pfnStepLUp = [](CWnd*) { return log.push_back(drag->Drop() ? "accept" : "refuse"), 0; };
    });
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),拖动" }, {} });
    source.images.push_back({ "bk_drag.jpg", mkcourse::ButtonPicture(32, 32, 0x808080) });
    Install(kScriptedQuestion, source);
    struct Case {
        int strict;
        POINT from;
        POINT to;
        std::vector<std::string> log;
    };
    // At 0 both ends of the drag are checked. At 1 the drop is accepted outside the target, but
    // the start still has to lie in the source. At 2 neither end is checked. A drag that never
    // started is refused on release even when it ends in the target.
    const Case cases[] = {
        { 0, { 120, 120 }, { 550, 350 }, { "start", "accept" } },
        { 0, { 120, 120 }, { 700, 350 }, { "start", "refuse" } },
        { 0, { 300, 120 }, { 550, 350 }, { "none", "refuse" } },
        { 1, { 120, 120 }, { 700, 350 }, { "start", "accept" } },
        { 1, { 300, 120 }, { 550, 350 }, { "none", "refuse" } },
        { 2, { 300, 120 }, { 700, 350 }, { "start", "accept" } },
    };
    int savedStrict = g_strict;
    for (const Case& c : cases) {
        g_strict = c.strict;
        ASSERT_TRUE(Open(kScriptedQuestion));
        // Emptied after Open so that the log holds the events of this one drag.
        log.clear();
        DragFromTo(c.from, c.to);
        EXPECT_EQ(log, c.log) << "Strict " << c.strict << " from " << c.from.x;
        // Holds for refused and unstarted drags as well: none of them may keep the mouse captured.
        EXPECT_EQ(::GetCapture(), nullptr);
        Close();
    }
    g_strict = savedStrict;
}

TEST_F(KitTest, ADragShowsTheCrossOverItsBoxesAndCarriesTheDemonstrationsButton)
{
    // Static so that both the callbacks and the test body can reach the drag.
    static CImageDrag* drag;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        drag = new CImageDrag(
            { .source = { 100, 100, 150, 150 }, .target = { 500, 300, 600, 400 }, .withImage = false });
        // No release callback is set, so the test decides itself when to call Drop.
        q.StepFrame(1)->m_pfnStepLDown = [](CWnd*) { return drag->Press(), 0; };
        q.StepFrame(1)->m_pfnStepMove = [](CWnd*) { return drag->Move(), 0; };
    });
    Install(kScriptedQuestion, Screens({ {}, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion, { .demo = true }));
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    struct Case {
        POINT at;
        HCURSOR cursor;
    };
    // Both the source and the target show the cross, and the places outside them show the arrow.
    const Case moves[] = { { { 300, 300 }, arrow }, { { 120, 120 }, cross }, { { 130, 130 }, cross },
        { { 550, 350 }, cross }, { { 700, 10 }, arrow } };
    for (const Case& c : moves) {
        // The demonstration's cursor is moved together with the mouse, as a demonstration's
        // position is read from this global and not from the mouse message.
        g_ptDemoCursor = At(c.at.x, c.at.y);
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(::GetCursor(), c.cursor) << c.at.x;
    }
    g_ptDemoCursor = At(120, 120);
    // The click includes a release, but with no release callback the drag is still under way at
    // the next line.
    host.Click(At(120, 120));
    EXPECT_TRUE(drag->m_bDragging);
    EXPECT_EQ(g_demoMouseKeys.load(), int(MK_LBUTTON));
    // The cursor still rests at (120,120), inside the source, so the drop misses the target. The
    // published button state has to be cleared on a refused drop too.
    EXPECT_EQ(drag->Drop(), false);
    EXPECT_EQ(g_demoMouseKeys.load(), 0);
}

// A demonstration's press that takes its question to the last step ends the demonstration: the rows after
// the one that moved still see the press where the demonstration made it, not where the system's pointer
// happens to rest (the place a learner's run before left it).
TEST_F(KitTest, EveryRowSeesAPressWhereItCameThoughAnEarlierRowEndedTheDemonstration)
{
    // The second row leads back to step 1, so a row that took the press for one in its own box
    // would be seen in the final step.
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 1)
            Rules(q.StepFrame(1), 1,
                {
                    { .on = On::Press, .area = { { 0, 0, 99, 99 } }, .lead = ShowNext() },
                    { .on = On::Press, .area = { { 200, 200, 299, 299 } }, .lead = ShowStep(1) },
                });
    });
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),a" }, {} });
    source.demoScript = "Goto 1\r\nFocusMode 1\r\nMoveTo 50,50\r\nLeftClick 1\r\nDelay 100\r\n";
    Install(kScriptedQuestion, source);
    // The script presses at (50,50). The first resting place lies in the second row's box and the
    // second in neither box, so the result must be step 2 both times, whatever the system pointer
    // says.
    for (POINT system : { POINT { 250, 250 }, POINT { 700, 500 } }) {
        SCOPED_TRACE(system.x);
        VirtualDemoClock clock(host);
        ASSERT_TRUE(Open(kScriptedQuestion, { .demo = true }));
        const POINT rest = At(system.x, system.y);
        ::SetCursorPos(rest.x, rest.y);
        ASSERT_TRUE(BeginDemoReplay(&owner));
        clock.ReleaseWhenIdle();
        clock.RunToEnd();
        EXPECT_EQ(Step(), 2);
        Close();
    }
}

TEST_F(KitTest, AKeyboardHookGoesWithItsQuestion)
{
    // A static vector keeps its contents when the test is repeated in one process, hence the clear
    // that follows.
    static std::vector<int> keys;
    keys.clear();
    static CKeyHook* hook;
    SetStepBuilder([](CFrameMgr&, int n) {
        if (n == 1)
            hook = InstallKeyHook([](int code, WPARAM key, LPARAM lParam) {
                // The rest of the hook chain is called for each event, and its answer is handed
                // back, so this hook observes keys without swallowing them.
                LRESULT next = ::CallNextHookEx(nullptr, code, key, lParam);
                // Bit 31 of lParam is set when a key is released, so one full keystroke adds one
                // entry and not two.
                if (code == HC_ACTION && !(lParam & 0x80000000))
                    keys.push_back(int(key));
                return next;
            });
    });
    Install(kScriptedQuestion, Screens({ {}, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion));
    Key(VK_SNAPSHOT);
    EXPECT_EQ(keys, std::vector<int> { VK_SNAPSHOT });
    // Removed by hand while the question is still open: the next keystroke must leave the count at
    // 1.
    hook->Remove();
    Key(VK_SNAPSHOT);
    EXPECT_EQ(keys.size(), 1u);
    Close();

    // The second run installs a new hook and leaves its removal to Close. A hook that outlived its
    // question would raise the count to 2.
    ASSERT_TRUE(Open(kScriptedQuestion));
    Close(); // the question ends with its hook still in
    Key(VK_SNAPSHOT);
    EXPECT_EQ(keys.size(), 1u);
}

// Drag rows: an image drag from the box (100,100)-(150,150) to the box (500,300)-(600,400), a pointer row
// around (700,500), the rows handed in by each test.
class DragRowTest : public QuestionTest {
protected:
    // Runs even when an assertion ends a test early, so a changed strict setting cannot leak into
    // other tests.
    ~DragRowTest() override { g_strict = m_savedStrict; }

    // Opens a two-step question whose first step has the given rows. A non-empty script also makes
    // it open as a demonstration.
    void OpenWith(std::vector<Rule> rows, const std::string& script = "")
    {
        // The builder runs later and captures nothing, so the rows are kept in static storage and
        // replaced at each call.
        static std::vector<Rule> s_rows;
        s_rows = std::move(rows);
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                Rules(q.StepFrame(1), 1, s_rows);
        });
        mkcourse::QuestionSource source = Screens({ { "(0,0,255),a" }, {} });
        source.images.push_back({ "bk_drag.jpg", mkcourse::ButtonPicture(32, 32, 0x808080) });
        source.demoScript = script;
        Install(kScriptedQuestion, source);
        ASSERT_TRUE(Open(kScriptedQuestion, { .demo = !script.empty() }));
    }

    // The usual row of these tests: area is where the drag must end and from is where it must
    // begin. An empty size stands for a drag without an image.
    static Rule ImageDrag(SIZE image = { 32, 32 })
    {
        return { .on = On::Drag,
            .area = { { 500, 300, 600, 400 } },
            .drag = DragOf { .from = { { 100, 100, 150, 150 } }, .imageSize = image },
            .lead = MethodNext(1) };
    }

    static HCURSOR Cursor(UINT_PTR id) { return ::LoadCursor(nullptr, id); }

    // Takes step coordinates and converts them with At, since the snapshot is indexed in screen
    // coordinates. A failed snapshot gives CLR_INVALID, which differs from the colours compared
    // here.
    COLORREF ScreenPixel(int x, int y)
    {
        POINT at = At(x, y);
        HBITMAP screen = host.Snapshot();
        return screen ? screen->GetPixel(at.x, at.y) : CLR_INVALID;
    }

    // Initialised when the fixture is constructed, before a test body can change the setting.
    int m_savedStrict { g_strict };
};

TEST_F(DragRowTest, ADragLeadsOnWhenItEndsInItsTargetAndNotAPixelOutside)
{
    struct Case {
        const char* what;
        SIZE image;
        POINT from;
        POINT to;
        int step;
    };
    // The boxes include their edges: a start at (150,150) and an end at (500,300) both count,
    // while x = 601, y = 299, x = 151 and y = 99 are each one pixel too far.
    const Case cases[] = {
        { "into the target", { 32, 32 }, { 120, 120 }, { 550, 350 }, 2 },
        { "onto the target's corner, without an image", {}, { 150, 150 }, { 500, 300 }, 2 },
        { "a pixel right of the target", { 32, 32 }, { 120, 120 }, { 601, 350 }, 1 },
        { "a pixel above the target", {}, { 120, 120 }, { 550, 299 }, 1 },
        { "from a pixel beside the source", { 32, 32 }, { 151, 120 }, { 550, 350 }, 1 },
        { "from a pixel above the source", {}, { 120, 99 }, { 550, 350 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWith({ ImageDrag(c.image) });
        // Counted after the question is open, so that a difference later can come from the drag
        // alone.
        size_t windows = host.LiveWindowCount();
        DragFromTo(c.from, c.to);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.step == 2 ? "1.1" : "");
        EXPECT_EQ(::GetCapture(), nullptr) << "the drag lets the mouse go";
        EXPECT_EQ(host.LiveWindowCount(), windows) << "the drag image is gone";
        if (c.step == 1) {
            // The same window must accept a good drag straight after a failed one, so no state of
            // the failed drag may remain.
            DragFromTo({ 125, 125 }, { 550, 350 });
            EXPECT_EQ(Step(), 2) << "a missed drag leaves the step ready for the next";
        }
        // By now the question has moved to step 2, and the record still describes the rows of step
        // 1.
        const std::vector<StepRule>* record = RuleRecord(question);
        ASSERT_TRUE(record && !record->empty());
        const StepRule& row = record->front();
        EXPECT_EQ(row.rule.on, On::Drag);
        EXPECT_EQ(row.rule.drag->from.front().right, 150) << "the record names the source";
        EXPECT_EQ(row.rule.area.front().left, 500) << "and the target";
        Close();
    }
}

TEST_F(DragRowTest, TheCursorChangesOncePerCrossingOfTheStepsHotAreas)
{
    // Around with 20 spans 680 to 720 and 480 to 520, edges included, which is why (720,520) shows
    // the cross and (721,520) the arrow.
    OpenWith({ ImageDrag(), { .on = On::Pointer, .area = { Around({ 700, 500 }, 20) } } });
    struct Move {
        POINT at;
        UINT_PTR cursor;
    };
    // Until the first crossing the step window's own cursor shows. Then the window has none, and inside a
    // hot area the cursor is set once: a cursor set by someone else meanwhile stays.
    const Move moves[] = { { { 300, 250 }, IDC_ARROW }, { { 120, 120 }, IDC_CROSS }, { { 130, 140 }, IDC_WAIT },
        { { 550, 350 }, IDC_WAIT }, { { 300, 250 }, IDC_ARROW }, { { 310, 250 }, IDC_WAIT },
        { { 720, 520 }, IDC_CROSS }, { { 721, 520 }, IDC_ARROW } };
    ::SetCursor(Cursor(IDC_WAIT));
    // The wait cursor is put back after each move, so seeing it means that the move set no cursor.
    // Going from the source straight to the target, (130,140) to (550,350), is no crossing,
    // because both belong to the hot areas.
    for (const Move& m : moves) {
        MoveTo(m.at.x, m.at.y);
        EXPECT_EQ(::GetCursor(), Cursor(m.cursor)) << m.at.x << "," << m.at.y;
        ::SetCursor(Cursor(IDC_WAIT));
    }
    g_strict = 2; // the pointer row's cross shows anywhere only when its row says so
    MoveTo(300, 250);
    EXPECT_EQ(::GetCursor(), Cursor(IDC_WAIT));
    Close();

    // With g_strict at 2 and the row's start value at 1, the place is no longer checked, so the
    // cross shows far from the row's box.
    OpenWith({ { .on = On::Pointer, .area = { Around({ 700, 500 }, 20) }, .strict = { .start = 1 } } });
    MoveTo(300, 250);
    EXPECT_EQ(::GetCursor(), Cursor(IDC_CROSS));
}

TEST_F(DragRowTest, ADemonstrationsDragLeadsOnOnlyInTheTargetAndCarriesThePressedButton)
{
    struct Case {
        const char* dropAt;
        int step;
    };
    // Two runs of one script that differ in the drop: (550,350) is in the target and (601,350) is
    // one pixel to its right.
    for (const Case& c : { Case { "550,350", 2 }, Case { "601,350", 1 } }) {
        SCOPED_TRACE(c.dropAt);
        VirtualDemoClock clock(host);
        OpenWith({ ImageDrag() },
            std::string("Goto 1\r\nMoveTo 300,250\r\nDelay 100\r\nMoveTo 120,120\r\nDelay 100\r\nLeftDown 1\r\n"
                        "Delay 100\r\nMoveTo 300,250\r\nDelay 100\r\nMoveTo ")
                + c.dropAt + "\r\nLeftUp 1\r\nDelay 100\r\n");
        ::SetCursor(Cursor(IDC_ARROW));
        ASSERT_TRUE(BeginDemoReplay(&owner));
        // Each sample is one digit for the cross cursor followed by the published mouse keys, so
        // "10" means the cross with no button held.
        std::vector<std::string> seen;
        while (clock.Step())
            seen.push_back(std::to_string(::GetCursor() == Cursor(IDC_CROSS)) + std::to_string(g_demoMouseKeys.load()));
        // At the waits: the cross over the source, then mid-drag the arrow with the button held, and at the
        // end the button let go.
        const auto over = std::find(seen.begin(), seen.end(), "10");
        const auto dragging = std::find(seen.begin(), seen.end(), "0" + std::to_string(MK_LBUTTON));
        // Requiring the first find to come before the second also proves that the first was found,
        // because a failed search yields the end.
        EXPECT_TRUE(over < dragging && dragging != seen.end()) << ::testing::PrintToString(seen);
        EXPECT_EQ(seen.back(), "00");
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), "") << "a demonstration records no method";
        Close();
    }
}

TEST_F(DragRowTest, ADrawingRowDrawsItsFigureFromItsAnchorAndLeadsOnAtItsEnd)
{
    struct Case {
        const char* what;
        unsigned mods;
        POINT from;
        POINT to;
        int strict;
        int step;
    };
    // The start box is 57 to 87 by 167 to 197 and the end box 165 to 195 by 61 to 91, so x = 196
    // misses by one pixel. The row waives a check once g_strict exceeds its value: the drop, at 0,
    // is waived from 1 on, and the start, at 1, from 2 on. Shift is needed in either case.
    const Case cases[] = {
        { "with Shift, near the end", kShift, { 75, 185 }, { 190, 86 }, 0, 2 },
        { "without Shift", 0, { 75, 185 }, { 180, 76 }, 0, 1 },
        { "a pixel past the end", kShift, { 75, 185 }, { 196, 76 }, 0, 1 },
        { "a pixel past the end, the drop waived", kShift, { 75, 185 }, { 196, 76 }, 1, 2 },
        { "from afar", kShift, { 300, 300 }, { 180, 76 }, 1, 1 },
        { "from afar, the start waived", kShift, { 300, 300 }, { 180, 76 }, 2, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_strict = c.strict;
        OpenWith({ { .on = On::Draw,
            .area = { Around({ 180, 76 }, 15) },
            .mods = kShift,
            .drag = DragOf { .from = { Around({ 72, 182 }, 15) },
                .anchor = { 72, 182 },
                .target = { 180, 76 },
                .figure = Figure::Rectangle,
                .arrowAfter = true },
            .strict = { .start = 1, .drop = 0 },
            .lead = MethodNext(1) } });
        DragWithMods(c.mods, c.from, c.to);
        EXPECT_EQ(Step(), c.step);
        Close();
    }

    // Midway the rectangle runs from the anchor to the pointer.
    g_strict = 0;
    // This row asks for no modifier, so plain mouse events are enough to stop halfway and look at
    // the screen.
    OpenWith({ { .on = On::Draw,
        .area = { Around({ 180, 76 }, 15) },
        .drag = DragOf { .from = { Around({ 72, 182 }, 15) }, .anchor = { 72, 182 }, .figure = Figure::Rectangle },
        .lead = MethodNext(1) } });
    host.MouseMove(At(72, 182));
    host.MouseDown();
    // The rectangle now spans x 72 to 150 and y 120 to 182. The points checked below lie on its
    // left side, on its top side and in its unfilled middle.
    host.MouseMove(At(150, 120));
    EXPECT_EQ(ScreenPixel(72, 150), RGB(255, 0, 0)) << "the left side";
    EXPECT_EQ(ScreenPixel(110, 120), RGB(255, 0, 0)) << "the top side";
    EXPECT_NE(ScreenPixel(110, 150), RGB(255, 0, 0)) << "nothing inside";
    // The release at (150,120) is outside the end box, which begins at x = 165, so the step stays.
    host.MouseUp();
    EXPECT_EQ(Step(), 1);
}

TEST_F(DragRowTest, ASelectionRowLeadsOnWhenDroppedOnItsTarget)
{
    // The target's right edge is 258 and counts, so 244 leads on and 259 is one pixel too far.
    for (auto [to, step] : { std::pair { POINT { 244, 170 }, 2 }, { POINT { 259, 170 }, 1 } }) {
        g_strict = 0;
        OpenWith({ { .on = On::Select,
            .area = { Span("[219,258]", "[138,173]") },
            .drag = DragOf { .from = { Span("[8,43]", "[138,172]") }, .anchor = { 13, 142 }, .target = { 244, 170 } },
            .strict = { .start = 1, .drop = 0 },
            .lead = MethodNext(1) } });
        // Taken before the drag, so an overlay window left behind by either outcome shows up as a
        // difference.
        size_t windows = host.LiveWindowCount();
        DragFromTo({ 20, 150 }, to);
        EXPECT_EQ(Step(), step) << to.x;
        EXPECT_EQ(host.LiveWindowCount(), windows) << "the overlay is gone";
        Close();
    }
}

} // namespace
