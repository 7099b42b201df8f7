/*
 * Drives a whole question object through its steps and checks what it leaves behind: the learner's
 * record, the owner's window and messages, the hint windows, the method log and the database rows.
 * A test installs a made-up container, opens it through the fixture, moves with GotoStep or
 * NextStep and then reads the result. Delayed effects such as blinking and the step timer need
 * Wait, and queued messages need host.Pump, before they can be checked. The record, the owner and
 * several globals are shared between rounds, so the loops reset what they compare.
 */
#include "data/globals.h"
#include "tests/engine/question_harness.h"

#include "data/data_messages.h"
#include "tests/engine/test_questions.h"

#include "data/record_database.h"
#include "data/record_statements.h"
#include "engine/controls/button_st.h"
#include "engine/help_dlg.h"
#include "engine/question_kit.h"
#include "engine/step_timer.h"
#include "tools/mkcourse/picture.h"

using namespace enginetest;

namespace {

// One text serves for every hint line, since the tests depend on how many lines a step has and not
// on what they say.
constexpr const char* kLine = "(0,0,255),一种方法";

// Adds two helpers to the common fixture: one builds a question from nothing but the number of
// hint lines per step, the other counts database rows.
class QuestionObjectTest : public QuestionTest {
protected:
    // A question of 9010 whose steps have these numbers of hint lines.
    CFrameMgr* OpenLines(const std::vector<int>& linesPerStep, const PlayOptions& options = {})
    {
        std::vector<std::vector<std::string>> lines;
        // The list's length is the number of steps and each number is that step's count of lines:
        // { 2, 0, 1 } makes three steps with two lines, none and one.
        for (int count : linesPerStep)
            lines.emplace_back(size_t(count), kLine);
        Install(kScriptedQuestion, Screens(lines));
        return Open(kScriptedQuestion, options);
    }

    // Walks the rows of the query and counts them, so a plain select can be passed; an empty
    // result gives 0. The connection must be open already.
    static int Count(const CString& query)
    {
        auto rows = g_pConnection->OpenRecordset(query);
        int count = 0;
        for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
            ++count;
        return count;
    }
};

TEST_F(QuestionObjectTest, TheFirstStepMarksTheRecordBegunAndTheLastMarksItByTheMethodsOfTheStepsBefore)
{
    // A result of 2 means that every hint line of the steps before the last was recorded as a
    // method, 1 that at least one was not, and -1 that the question is begun but has no result. At
    // most one of the four status fields is set, chosen by the list the question was opened from.
    struct Case {
        const char* name;
        std::vector<int> lines; // hint lines per step
        std::vector<std::pair<int, int>> done; // methods recorded before the last step
        int listMode;
        bool exam;
        bool demo;
        int result;
        int status, favStatus, paperStatus, errStatus;
        int practiceCount;
        int examAnswered;
        size_t doneMessages;
        bool banner;
    };
    // With { 2, 1, 1 } the methods 1.1, 1.2 and 2.1 are needed, and the line of the last step does
    // not count; without 1.2 the result drops to 1. With { 0, 0, 3 } nothing is needed, so 2 comes
    // without any method. The list mode 7 matches no known list and leaves all four status fields
    // at 0. An exam gets its result too, but counts as answered and not as practice.
    const Case cases[] = {
        { "every method", { 2, 1, 1 }, { { 1, 1 }, { 1, 2 }, { 2, 1 } }, kListUnitStudy, false, false, 2, 1, 0, 0, 0, 1,
            0, 1, true },
        { "one missing", { 2, 1, 1 }, { { 1, 1 }, { 2, 1 } }, kListUnitStudy, false, false, 1, 1, 0, 0, 0, 1, 0, 1,
            true },
        { "none", { 2, 1, 1 }, {}, kListUnitStudy, false, false, 1, 1, 0, 0, 0, 1, 0, 1, true },
        { "steps without lines", { 0, 0, 3 }, {}, kListUnitStudy, false, false, 2, 1, 0, 0, 0, 1, 0, 1, true },
        { "favourites", { 1, 1 }, { { 1, 1 } }, kListFavourites, false, false, 2, 0, 1, 0, 0, 1, 0, 1, true },
        { "mock exam", { 1, 1 }, { { 1, 1 } }, kListMockExam, false, false, 2, 0, 0, 1, 0, 1, 0, 1, true },
        { "wrong questions", { 1, 1 }, { { 1, 1 } }, kListWrongQuestions, false, false, 2, 0, 0, 0, 1, 1, 0, 1, true },
        { "other list", { 1, 1 }, { { 1, 1 } }, 7, false, false, 2, 0, 0, 0, 0, 1, 0, 1, true },
        { "exam", { 1, 1 }, { { 1, 1 } }, kListUnitStudy, true, false, 2, 1, 0, 0, 0, 0, 1, 0, false },
        { "demonstration", { 1, 1 }, { { 1, 1 } }, kListUnitStudy, false, true, -1, 0, 0, 0, 0, 0, 0, 0, true },
        { "demonstration of an exam item", { 1, 1 }, {}, kListUnitStudy, true, true, -1, 0, 0, 0, 0, 0, 0, 0, true },
        { "one step", { 0 }, {}, kListUnitStudy, false, false, 2, 1, 0, 0, 0, 1, 0, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fresh record also loses its link to the subject, so that is set again before the
        // question is opened.
        record = CTM {};
        record.m_pKM = &subject;
        owner.listMode = c.listMode;
        owner.questionDone.clear();
        ASSERT_TRUE(OpenLines(c.lines, { .exam = c.exam, .demo = c.demo }));
        int last = question->StepCount();
        // In a question of one step the first step is also the last, so its result already stands
        // after opening and there is no begun state to look at.
        if (last > 1) {
            EXPECT_EQ(record.m_result, -1);
            EXPECT_EQ(record.m_bChanged, 1);
        }
        // The methods must be recorded before the last step is shown, because the result is worked
        // out at that point.
        for (auto [step, method] : c.done)
            question->RecordMethod(step, method);
        question->GotoStep(last);
        // Lets queued messages reach the owner before they are counted.
        host.Pump();
        EXPECT_EQ(record.m_result, c.result);
        EXPECT_EQ((std::vector<int> { record.m_status, record.m_favStatus, record.m_paperStatus, record.m_errStatus }),
            (std::vector<int> { c.status, c.favStatus, c.paperStatus, c.errStatus }));
        EXPECT_EQ(record.m_nPracticeCount, c.practiceCount);
        EXPECT_EQ(record.m_bExamAnswered, c.examAnswered);
        EXPECT_EQ(owner.questionDone.size(), c.doneMessages);
        if (c.doneMessages) {
            EXPECT_EQ(owner.questionDone.front(), (std::pair<WPARAM, LPARAM> { 0, 0 }));
        }
        // The closing window exists in every case, in an exam as well; only whether it is visible
        // differs.
        ASSERT_TRUE(Frame(last)->m_pFinishDlg);
        EXPECT_EQ(bool(Frame(last)->m_pFinishDlg->IsWindowVisible()), c.banner);
        // Holds for the demonstration cases too: reaching the last step ends demonstration mode.
        EXPECT_EQ(g_bDemoMode.load(), 0);
        Close();
    }
}

// The engine stores no result itself: the player is asked to, the moment a result stands for good. An
// exam's item as its end comes; a practice question whose last action starts the step timer at once, and
// again when a step before is shown (the end taken back); a practice question ended by its last action is
// stored by the player as it handles that end.
TEST_F(QuestionObjectTest, AResultIsStoredThroughThePlayerInPracticeAndInAnExam)
{
    // The count starts after step 2 is shown. A timer that is taken back gives 2: one store when
    // it starts and one when step 1 comes back. A demonstration stores nothing, even for an exam's
    // item.
    const struct {
        const char* name;
        bool exam;
        bool demo;
        bool timer; // the last action at step 2 starts the step timer
        bool takenBack; // then step 1 is shown again before the timer's step
        int stored;
    } cases[] = {
        { "practice, last step shown", false, false, false, false, 0 },
        { "practice, timer started", false, false, true, false, 1 },
        { "practice, timer started and taken back", false, false, true, true, 2 },
        { "exam, last step shown", true, false, false, false, 1 },
        { "exam, timer started", true, false, true, false, 1 },
        { "exam, timer started and taken back", true, false, true, true, 2 },
        { "demonstration of an exam item", true, true, false, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record = CTM {};
        record.m_pKM = &subject;
        ASSERT_TRUE(OpenLines({ 1, 1, 1 }, { .exam = c.exam, .demo = c.demo }));
        question->GotoStep(2);
        owner.resultsStored = 0;
        if (c.timer) {
            // The store is expected at once, before the timer has run out, so that a result is not
            // lost if the question is left in between.
            StartNextStepTimer();
            EXPECT_EQ(owner.resultsStored, 1);
            if (c.takenBack) {
                question->GotoStep(1);
                // Stopped so that a pending timer step cannot move the question on before the
                // count is read.
                StopNextStepTimer();
            } else {
                Wait(1001); // the timer's step ends the question, stored once already
                EXPECT_EQ(Step(), 3);
            }
        } else {
            // The way without the timer: the last step is shown directly, and only an exam's item
            // is stored by that.
            question->GotoStep(3);
            host.Pump();
        }
        EXPECT_EQ(owner.resultsStored, c.stored);
        Close();
    }
}

TEST_F(QuestionObjectTest, ShowingTheCurrentStepAgainChangesNothing)
{
    ASSERT_TRUE(OpenLines({ 1, 1 }, { .autoHint = true }));
    // Showing the first step sets these fields to -1 and 1, so 5 and 0 would be overwritten if
    // step 1 were handled afresh.
    record.m_result = 5;
    record.m_bChanged = 0;
    question->GotoStep(1);
    EXPECT_EQ(record.m_result, 5);
    EXPECT_EQ(record.m_bChanged, 0);
    EXPECT_EQ(owner.stepsFitted, 1);
    EXPECT_EQ(BuildCalls(), (std::vector<int> { 0, 1 }));
}

TEST_F(QuestionObjectTest, AStepOutsideTheQuestionHidesTheCurrentOneAndShowsNone)
{
    ASSERT_TRUE(OpenLines({ 1, 1, 1 }));
    // The number is taken over although there is no such step, so Step() gives 7 while no step
    // window is visible. NextStep moves only from a step before the last, so it does nothing here,
    // but GotoStep with a valid number brings the question back.
    question->GotoStep(7);
    EXPECT_EQ(Step(), 7);
    for (int step = 1; step <= 3; ++step)
        EXPECT_FALSE(Frame(step)->IsWindowVisible()) << step;
    question->NextStep(); // beyond the last step nothing moves
    EXPECT_EQ(Step(), 7);
    question->GotoStep(2);
    EXPECT_TRUE(Frame(2)->IsWindowVisible());
    question->NextStep();
    // The first call went from 2 to 3, which is the last step, so this one must leave the number
    // at 3.
    question->NextStep(); // the last step does not go further
    EXPECT_EQ(Step(), 3);
}

TEST_F(QuestionObjectTest, EachStepIsBuiltOnceOnItsFirstShowAfterAllStepWindowsExist)
{
    // Each builder call notes how many step windows exist at that moment. The expected 3 in all
    // four calls, the one for the whole question included, means that a builder may reach the
    // frame of any step and not just its own.
    std::vector<int> windowsAtBuild;
    SetStepBuilder([&](CFrameMgr& q, int n) {
        int existing = 0;
        for (int step = 1; step <= q.StepCount(); ++step)
            existing += q.StepFrame(step) && q.StepFrame(step)->m_hWnd ? 1 : 0;
        windowsAtBuild.push_back(existing);
        // For a step's own call the current frame is already set, so code in a builder can rely on
        // g_pCurFrame. The call with 0 is left out of this check.
        if (n >= 1) {
            EXPECT_EQ(g_pCurFrame, q.StepFrame(n));
        }
    });
    ASSERT_TRUE(OpenLines({ 1, 1, 1 }));
    question->GotoStep(2);
    question->GotoStep(1);
    question->GotoStep(2);
    question->GotoStep(3);
    // Steps 1 and 2 are each shown twice but appear once: coming back to a step does not build it
    // again.
    EXPECT_EQ(BuildCalls(), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(windowsAtBuild, (std::vector<int> { 3, 3, 3, 3 }));
}

// Screens are decoded when first needed (or ahead, in the background), so the damage of a screen's
// pixels is found then: the question opens, and the container's message comes when the step does, once.
TEST_F(QuestionObjectTest, AScreenDamagedPastItsHeaderGivesTheContainersMessageWhenItsStepFirstComes)
{
    mkcourse::QuestionSource source = Screens({ { kLine }, { kLine }, {} });
    std::string jpeg = mkcourse::SolidPicture(800, 600, 0x3A6EA5);
    // Half of the file keeps the header with the picture's size, which is enough for the question
    // to open with all its steps. Only decoding the pixels fails, unlike an image that is no
    // picture at all, which stops the opening.
    source.images[1].bytes = jpeg.substr(0, jpeg.size() / 2);
    Install(kScriptedQuestion, source);
    ASSERT_TRUE(Open(kScriptedQuestion));
    EXPECT_EQ(question->StepCount(), 3);
    EXPECT_TRUE(MessageBoxTexts().empty());
    question->GotoStep(2);
    EXPECT_EQ(Step(), 2);
    CString told;
    told.Format(kQuestionScreenDamagedMessage, (folder / ("db/" + std::to_string(kScriptedQuestion) + ".dll")).c_str());
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string> { told.str() });
    // Coming back to the damaged step and going on past it must not bring the message a second
    // time.
    question->GotoStep(1);
    question->GotoStep(2);
    question->GotoStep(3);
    EXPECT_EQ(MessageBoxTexts().size(), 1u);
}

TEST_F(QuestionObjectTest, InPracticeTheOwnerIsFittedAroundTheStepWithATitleBandWhenTheScreenHasRoom)
{
    struct Case {
        int screenHeight;
        bool exam;
        SIZE owner;
        POINT step;
    };
    // In practice the owner shrinks to fit the step. The title band needs a screen at least 678
    // high: it makes the owner 638 high and moves the step down by 36, while at 677 the owner is
    // 638 - 36 = 602 high and the step sits at its top. An exam leaves the owner at 1002 by 682
    // and puts the step at the origin given in the options.
    const Case cases[] = {
        { 768, false, { 802, 638 }, { 0, 36 } },
        { 678, false, { 802, 638 }, { 0, 36 } },
        { 677, false, { 802, 602 }, { 0, 0 } },
        { 768, true, { 1002, 682 }, { 5, 7 } },
    };
    for (const Case& c : cases) {
        host.SetScreenSize(SIZE { 1024, c.screenHeight });
        // A practice round leaves the owner resized, so its starting size is put back for each
        // case. The cast picks the overload that takes a window pointer.
        owner.SetWindowPos(static_cast<const CWnd*>(nullptr), kOwnerAt.x, kOwnerAt.y, 1002, 682, SWP_NOZORDER);
        owner.stepsFitted = 0;
        ASSERT_TRUE(OpenLines({ 1, 1 }, { .exam = c.exam, .origin = { 5, 7 } }));
        RECT ownerRect;
        owner.GetWindowRect(&ownerRect);
        EXPECT_EQ(ownerRect.left, kOwnerAt.x) << c.screenHeight;
        EXPECT_EQ(ownerRect.top, kOwnerAt.y) << c.screenHeight;
        EXPECT_EQ(RectWidth(ownerRect), c.owner.cx) << c.screenHeight;
        EXPECT_EQ(RectHeight(ownerRect), c.owner.cy) << c.screenHeight;
        RECT stepRect;
        Frame(1)->GetWindowRect(&stepRect);
        EXPECT_EQ(stepRect.left - ownerRect.left, c.step.x) << c.screenHeight;
        EXPECT_EQ(stepRect.top - ownerRect.top, c.step.y) << c.screenHeight;
        EXPECT_EQ(RectWidth(stepRect), 800);
        // The owner is told of the fitting once in practice and not at all in an exam.
        EXPECT_EQ(owner.stepsFitted, c.exam ? 0 : 1);
        EXPECT_EQ(g_pCurFrame, Frame(1));
    }
}

TEST_F(QuestionObjectTest, AutomaticHintsShowEachStepsHintWindowAndBlinkIt)
{
    // The four steps cover the cases in order: a step with lines, one without, another with lines,
    // and a last step that has a line but must still show no hint.
    ASSERT_TRUE(OpenLines({ 2, 0, 1, 1 }, { .autoHint = true }));
    CFrame* first = Frame(1);
    ASSERT_TRUE(first->m_pHintDlg);
    EXPECT_TRUE(first->m_pHintDlg->IsWindowVisible());
    // The hint's page is loaded through the message queue, so the address can be checked only
    // after pumping.
    host.Pump();
    EXPECT_NE(first->m_pHintDlg->m_browser.GetLocationURL().Find(".help1.htm"), -1);
    // The blink starts on at once and turns over every 800 ms.
    std::vector<int> phases { first->m_bBlinkOn };
    for (int tick = 0; tick < 3; ++tick) {
        Wait(800);
        phases.push_back(first->m_bBlinkOn);
    }
    // On at once, off at 800 ms, on again at 1600 and off at 2400.
    EXPECT_EQ(phases, (std::vector<int> { 1, 0, 1, 0 }));

    // A step without hint lines gets no hint window; leaving a step hides its hint and stops its blink.
    question->GotoStep(2);
    EXPECT_FALSE(first->m_pHintDlg->IsWindowVisible());
    EXPECT_FALSE(first->m_bBlinkOn);
    EXPECT_EQ(Frame(2)->m_pHintDlg, nullptr);
    Wait(1600);
    EXPECT_FALSE(first->m_bBlinkOn);

    question->GotoStep(3);
    EXPECT_TRUE(Frame(3)->m_pHintDlg);
    question->GotoStep(4); // the last step shows no hint
    EXPECT_EQ(Frame(4)->m_pHintDlg, nullptr);
}

TEST_F(QuestionObjectTest, WithoutAutomaticHintsNoHintIsShownAndADemonstrationShowsItWithoutTheBlinkTimer)
{
    ASSERT_TRUE(OpenLines({ 1, 1, 1 }));
    EXPECT_EQ(Frame(1)->m_pHintDlg, nullptr);
    Close();

    // Automatic hints are left off here, so the demonstration alone is the reason the hint
    // appears.
    ASSERT_TRUE(OpenLines({ 1, 1, 1 }, { .demo = true }));
    question->GotoStep(2);
    ASSERT_TRUE(Frame(2)->m_pHintDlg);
    EXPECT_TRUE(Frame(2)->m_pHintDlg->IsWindowVisible());
    EXPECT_TRUE(Frame(2)->m_bBlinkOn);
    Wait(2000);
    EXPECT_TRUE(Frame(2)->m_bBlinkOn);
}

TEST_F(QuestionObjectTest, TheHintCommandShowsTheCurrentStepsHintAsAutomaticHintsDo)
{
    ASSERT_TRUE(OpenLines({ 2, 0, 1 }));
    CFrame* first = Frame(1);
    EXPECT_EQ(first->m_pHintDlg, nullptr);
    // The hint window is made on demand: it was null until this call, and from here on it behaves
    // as an automatic hint does, blink included.
    question->ShowHint(1);
    ASSERT_TRUE(first->m_pHintDlg);
    EXPECT_TRUE(first->m_pHintDlg->IsWindowVisible());
    host.Pump();
    EXPECT_NE(first->m_pHintDlg->m_browser.GetLocationURL().Find(".help1.htm"), -1);
    std::vector<int> phases { first->m_bBlinkOn };
    Wait(800);
    phases.push_back(first->m_bBlinkOn);
    EXPECT_EQ(phases, (std::vector<int> { 1, 0 }));

    // A step without hint lines, and steps that do not exist, show nothing.
    question->GotoStep(2);
    // Step 2 has no lines, and 0 and 9 lie outside the steps 1 to 3. ShowHint must pass over all
    // of them without making a window.
    for (int step : { 2, 0, 9 })
        question->ShowHint(step);
    EXPECT_EQ(Frame(2)->m_pHintDlg, nullptr);
    // Moving to step 2 hid this hint, and the calls for other steps must not bring it back.
    EXPECT_FALSE(first->m_pHintDlg->IsWindowVisible());
}

TEST_F(QuestionObjectTest, AShownStepTakesTheKeyboardUnlessItsOwnControlHasItAndItsHintNeverTakesIt)
{
    // Who has the keyboard before the step is shown: a window outside the question, which must
    // give it up, or a control of the step itself, which must keep it.
    enum class Before { OutsidePopup, OwnControl };
    const struct {
        const char* name;
        Before before;
        bool autoHint;
    } cases[] = {
        { "a pop-up outside had the keys", Before::OutsidePopup, false },
        { "a pop-up outside had the keys, hints on", Before::OutsidePopup, true },
        { "the step's own box had the keys", Before::OwnControl, false },
        { "the step's own box had the keys, hints on", Before::OwnControl, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenLines({ 1, 1, 1 }, { .autoHint = c.autoHint }));
        CFrame* second = Frame(2);
        // A panel of the owner's (as the practice panel is), or a box of the step about to be shown.
        CWnd popup;
        // The box is put on step 2 before that step is shown, and it is made in every case, but it
        // gets the focus only in the cases about the step's own control.
        CEditEx* box = Edit(second, { 10, 10, 80, 24 }, { .style = kEditMultiLine });
        if (c.before == Before::OutsidePopup) {
            ASSERT_TRUE(popup.CreateEx(
                0, AfxRegisterWndClass(0), "panel", WS_POPUP | WS_VISIBLE, 900, 10, 100, 100, owner.m_hWnd, 0));
            popup.SetFocus();
            ASSERT_EQ(::GetFocus(), popup.m_hWnd);
        } else {
            box->SetFocus();
        }
        question->GotoStep(2);
        // A control of the step must keep the focus itself. Coming from outside, either the step
        // window or any window inside it will do.
        HWND focus = ::GetFocus();
        if (c.before == Before::OwnControl)
            EXPECT_EQ(focus, box->m_hWnd);
        else
            EXPECT_TRUE(focus == second->m_hWnd || ::IsChild(second->m_hWnd, focus));
        // The owner must be the active window in every case, so neither the pop-up nor the hint
        // window stays active.
        EXPECT_EQ(::GetActiveWindow(), owner.m_hWnd);
        if (c.autoHint) {
            ASSERT_TRUE(second->m_pHintDlg);
            EXPECT_TRUE(second->m_pHintDlg->IsWindowVisible());
        }
        // A key pressed now reaches the question once, through the step window.
        std::vector<int> keys;
        // The key handler captures nothing, so it finds this round's list through a static
        // pointer, which is set anew in each round.
        static std::vector<int>* seen = nullptr;
        seen = &keys;
        question->m_pfnKey = [](int key, int, int) { seen->push_back(key); };
        host.PressKey(VK_F5);
        EXPECT_EQ(keys, (std::vector<int> { VK_F5 }));
        // Taken off before the list goes out of scope, as a later key would write into a list that
        // is gone.
        question->m_pfnKey = nullptr;
        if (popup.m_hWnd)
            popup.DestroyWindow();
        Close();
    }
}

TEST_F(QuestionObjectTest, HintsTurnedOffLeaveNoFigureOrButtonLitWhateverThePhase)
{
    // The hint is turned off in the phase where the figures show and in the one where they do not; either
    // way nothing stays lit, and nothing lights up later.
    for (int ticksBefore : { 0, 1, 2, 3 }) {
        // The hot spot is made in the builder call of step 1, because a blinking button is part of
        // what the hint lights up besides the figure of the step.
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                HotSpot(q.StepFrame(1), 100, 100, "btn_ok", { .blink = true });
        });
        mkcourse::QuestionSource source = Screens({ { kLine }, {} });
        source.steps[0].focus = "<(255,0,0),4,10,10,200,100>";
        for (const char* name : { "btn_ok_in.jpg", "btn_ok_out.jpg" })
            source.images.push_back({ name, mkcourse::ButtonPicture(40, 20, 0x808080) });
        Install(kScriptedQuestion, source);
        ASSERT_TRUE(Open(kScriptedQuestion));
        CFrame* frame = Frame(1);
        question->ShowCurrentHint();
        // The blink starts lit and turns every 800 ms, so 0 and 2 ticks end in the lit phase and 1
        // and 3 in the dark one. The check after it makes sure that both phases are really tried.
        Wait(800 * DWORD(ticksBefore));
        ASSERT_EQ(bool(frame->m_bBlinkOn), ticksBefore % 2 == 0) << "the phase the hint is turned off in";
        question->HideCurrentHint();
        // Looks once at once and once after 2400 ms. That is three turns, an odd number, so a
        // blink still running from the dark phase would be lit at the second look.
        for (int waited : { 0, 2400 }) {
            Wait(DWORD(waited));
            EXPECT_FALSE(frame->m_bBlinkOn) << ticksBefore << " ticks, then " << waited << " ms";
            ASSERT_EQ(frame->m_blinkCtrls.size(), 1u);
            EXPECT_FALSE(frame->m_blinkCtrls.front()->m_bBlink) << ticksBefore << " ticks, then " << waited << " ms";
        }
        Close();
    }
}

TEST_F(QuestionObjectTest, RecordingAMethodWritesAnOperationRowEachTimeAndItsStateRowAndLogLineOnce)
{
    Globals::OpenConnection();
    ASSERT_TRUE(g_pConnection);
    g_sessionId = "mv20150428-090503";
    // Must be written before the question is opened: the known methods are read as it opens, so
    // "2.1" is there before anything is recorded.
    ExecuteSQL(kSqlInsertMethodKnown, { kLearnerUserId, kSubjectId, kScriptedQuestion, 2, 1 });
    ASSERT_TRUE(OpenLines({ 2, 1, 1 }));
    EXPECT_EQ(MethodsDone(), "2.1"); // done in an earlier attempt

    // The same method twice, a method and a step the question lacks, and a method known from before.
    const std::pair<int, int> calls[] = { { 1, 2 }, { 1, 2 }, { 1, 3 }, { 9, 1 }, { 2, 1 } };
    // All five calls return 1 and each writes an operation row, even for method 3 of step 1, which
    // has two lines, and for step 9, which does not exist. Only the first call is new and valid,
    // so the state table grows from the one row inserted above to 2, and the log gets a single
    // line.
    for (auto [step, method] : calls)
        EXPECT_EQ(question->RecordMethod(step, method), 1);
    EXPECT_EQ(Count("select * from tb_op_tm_detail where f_id = 9010 and f_sessionid = 'mv20150428-090503' "
                    "and f_opid like 'op2015-04-2%'"),
        5);
    EXPECT_EQ(Count("select * from tb_st_tmmethod where f_id = 9010"), 2);
    EXPECT_EQ(
        Count("select * from tb_st_tmmethod where f_id = 9010 and f_fmindex = 1 and f_method = 2 and f_kmid = 1"), 1);
    EXPECT_EQ(MethodLog(), "<kmid:1><tmid:9010><fmindex:1><method:2>\r\n");
    EXPECT_EQ(MethodsDone(), "1.2 2.1");

    // In demonstration mode the call returns 0 and leaves no trace. Method 1 of step 1 exists and
    // is not yet done, so it would have been recorded otherwise.
    g_bDemoMode = 1;
    EXPECT_EQ(question->RecordMethod(1, 1), 0);
    g_bDemoMode = 0;
    EXPECT_EQ(Count("select * from tb_op_tm_detail"), 5);
    EXPECT_EQ(MethodsDone(), "1.2 2.1");
    // The session id is a global and would otherwise carry over into later tests.
    g_sessionId.Empty();
}

TEST_F(QuestionObjectTest, InFileModeOnlyTheLogIsWrittenOncePerQuestionObject)
{
    // No connection is opened in this test. The second call is dropped because the object
    // remembers the method; after Close and Open a new object knows nothing of it and writes the
    // same line again.
    ASSERT_TRUE(OpenLines({ 2, 1 }));
    question->RecordMethod(1, 1);
    question->RecordMethod(1, 1);
    Close();
    ASSERT_TRUE(Open(kScriptedQuestion));
    question->RecordMethod(1, 1);
    EXPECT_EQ(MethodLog(), "<kmid:1><tmid:9010><fmindex:1><method:1>\r\n<kmid:1><tmid:9010><fmindex:1><method:1>\r\n");
}

TEST_F(QuestionObjectTest, ImagesAreLookedUpWithoutRegardToCaseInTheQuestionFirstThenInTheSharedPack)
{
    mkcourse::QuestionSource source = Screens({ {}, {} });
    // The widths tell where a picture came from: 3 is the question's own and 5 the shared pack's.
    // The shared both.jpg is empty, so picking it by mistake could not give a width of 3.
    source.images.push_back({ "Both.JPG", mkcourse::ScreenPicture(3, 3, 0x112233) });
    Install(kScriptedQuestion, source);
    subject.AddRawImage("share\\both.jpg", {});
    std::string shared = mkcourse::ScreenPicture(5, 5, 0x445566);
    subject.AddRawImage("share\\only.jpg", std::vector<std::uint8_t>(shared.begin(), shared.end()));
    ASSERT_TRUE(Open(kScriptedQuestion));
    EXPECT_EQ(GetBitmapSize(question->GetImageByName("BOTH.jpg")).cx, 3);
    EXPECT_EQ(GetBitmapSize(question->GetImageByName("Only.Jpg")).cx, 5);
    EXPECT_EQ(question->GetImageByName("none.jpg"), nullptr);
    // The shared pack is reached through the record, so without one a name that was found a moment
    // ago gives null.
    question->m_pRecord = nullptr;
    EXPECT_EQ(question->GetImageByName("only.jpg"), nullptr);
    // Put back so that the question has its record again when the fixture closes it.
    question->m_pRecord = &record;
}

} // namespace
