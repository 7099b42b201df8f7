#include "tests/engine/demo_driver.h"
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "data/data_file_cipher.h"
#include "engine/demo_clock.h"
#include "engine/demo_replay.h"
#include "engine/question_rules.h"
#include "engine/step_timer.h"
#include "engine/trans_cycle_wnd.h"
#include "engine/trans_mouse_wnd.h"
#include "engine/trans_wnd.h"
#include "state/settings.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/picture.h"

#include <chrono>
#include <climits>
#include <optional>
#include <thread>

namespace {

using namespace enginetest;

// What the moves of a scripted step saw, and the key messages the question's keyboard hook saw.
std::vector<POINT> g_moves;
struct KeySeen {
    int vk;
    bool up;
    int scan;
};
std::vector<KeySeen> g_keys;

int NoteMove(CWnd*)
{
    g_moves.push_back(CursorInStep());
    return 0;
}

LRESULT NoteKey(int code, WPARAM wParam, LPARAM lParam)
{
    g_keys.push_back({ int(wParam), (lParam & (1LL << 31)) != 0, int((lParam >> 16) & 0xFF) });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class Replay : public QuestionTest {
protected:
    Replay()
    {
        folder.Write("resource/images/mouse.bmp", mkcourse::SolidPicture(14, 21, 0x20C040, "bmp"));
        DemoQuestionEvents().clear();
        g_moves.clear();
        g_keys.clear();
        g_demoFromCurrentStep = 0;
        m_bitmaps = Bitmap::LiveCount();
    }
    ~Replay() override { g_demoFromCurrentStep = 0; }

    // Question 9010 with steps of the given count, each step noting its pointer moves, and a script.
    void OpenScripted(int steps, const std::string& script)
    {
        std::vector<std::vector<std::string>> lines(size_t(steps), { "(0,0,255),做" });
        mkcourse::QuestionSource source = Screens(lines);
        source.demoScript = script;
        Install(kScriptedQuestion, source);
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n > 0)
                q.StepFrame(n)->m_pfnStepMove = NoteMove;
            if (n == 1)
                InstallKeyHook(NoteKey);
        });
        ASSERT_TRUE(Open(kScriptedQuestion));
    }

    void Start()
    {
        ASSERT_TRUE(BeginDemoReplay(&owner));
        EXPECT_EQ(g_bDemoMode, 1);
    }

    bool NothingOfTheDemonstrationLeft()
    {
        Close();
        return host.LiveWindowCount() == 1 && Bitmap::LiveCount() == m_bitmaps && RunningDemoReplays() == 0
            && !owner.demo.m_pRing && !owner.demo.m_pFakePointer;
    }

    enum class When { RingUp, PointerShown, MidDrag };
    bool Reached(When when)
    {
        switch (when) {
        case When::RingUp:
            return owner.demo.m_pRing != nullptr;
        case When::PointerShown:
            return owner.demo.m_pFakePointer != nullptr;
        case When::MidDrag:
            return OwnedWindow<CTransWnd>() != nullptr;
        }
        return false;
    }

    template <class Window> Window* OwnedWindow()
    {
        for (const auto& wnd : question->m_windows)
            if (auto* found = dynamic_cast<Window*>(wnd.get()))
                return found;
        return nullptr;
    }

    VirtualDemoClock clock { host };
    long m_bitmaps { 0 };
};

TEST_F(Replay, AScriptOfEveryWordPlaysTheQuestionFromItsFirstStepToItsLast)
{
    Install(kDemoQuestion, TestQuestionSource(kDemoQuestion));
    ASSERT_TRUE(Open(kDemoQuestion));
    unsigned serial = question->m_nSerial;
    Start();
    clock.RunToEnd();

    EXPECT_EQ(DemoQuestionEvents(),
        (std::vector<std::string> { "1 start", "2 right down", "2 right up", "3 double click", "4 drag from 60,60",
            "4 drop at 505,395", "5 draw from 250,250", "5 drawn to 395,305", "6 ok", "7 ctrl+A", "8 enter 新建文件夹",
            "9 system cursor click 724,115", "10 right click" }));
    // Where a demonstration leaves a question: on its last step with the finish banner, nothing recorded.
    EXPECT_EQ(Step(), 12);
    EXPECT_TRUE(CurrentFrame()->m_pFinishDlg->IsWindowVisible());
    EXPECT_EQ(g_bDemoMode, 0);
    EXPECT_EQ(MethodsDone(), "");
    EXPECT_EQ(MethodLog(), "");
    EXPECT_EQ(record.m_result, -1);
    EXPECT_EQ(record.m_status, 0);
    EXPECT_EQ(record.m_nPracticeCount, 0);
    EXPECT_EQ(owner.questionDone, (std::vector<std::pair<WPARAM, LPARAM>> { { 0, LPARAM(serial) } }));
    // The replay's modes are back: the system cursor where it was, no drag state.
    EXPECT_EQ(g_demoRealCursor, 0);
    EXPECT_EQ(g_demoMouseKeys, 0);
    EXPECT_TRUE(NothingOfTheDemonstrationLeft());
}

TEST_F(Replay, AClickGoesToTheShownWindowUnderThePointerNotToAHiddenOneAboveIt)
{
    std::vector<std::vector<std::string>> lines(2, { "(0,0,255),做" });
    mkcourse::QuestionSource source = Screens(lines);
    source.demoScript = "Goto 1\r\nFocusMode 1\r\nMoveTo 150,150\r\nLeftClick 1\r\nDelay 100\r\n";
    Install(kScriptedQuestion, source);
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        CFrame* frame = q.StepFrame(1);
        frame->m_pfnStepLDown = [](CWnd*) {
            g_pCurQuestion->NextStep();
            return 0;
        };
        // Made after the step window's own slot, above the point, and hidden: a closed menu's panel.
        ::CreateWindowEx(0, WC_STATIC, "", WS_CHILD, 100, 100, 200, 200, frame->m_hWnd, 0, nullptr);
    });
    ASSERT_TRUE(Open(kScriptedQuestion));
    Start();
    clock.RunToEnd();
    EXPECT_EQ(Step(), 2);
}

TEST_F(Replay, ASmoothPathSpreadsItsDelaysOverItsPoints)
{
    record.m_posX = 5;
    record.m_posY = -3;
    OpenScripted(2, "Goto 1\r\nMoveTo 10,10\r\nDelay 100\r\nMoveTo 50,50\r\nDelay 100\r\nMoveTo 90,90\r\n");
    Start();
    clock.RunToEnd();
    // (10,10), (36,36), (90,90) plus the question's offset, 66 ms after each.
    EXPECT_EQ(g_moves, (std::vector<POINT> { { 15, 7 }, { 41, 33 }, { 95, 87 } }));
    EXPECT_EQ(clock.Waits(), (std::vector<DWORD> { 66, 66, 66, 1000 }));
}

// Script coordinates and position offsets at the integer limits are held to a screen's extent: the
// offset and the first point cancel out, and a smooth path across the whole range plays without overflow.
TEST_F(Replay, ExtremeCoordinatesAndOffsetsAreHeldToTheScreen)
{
    record.m_posX = INT_MAX;
    record.m_posY = INT_MIN;
    OpenScripted(2,
        "Goto 1\r\nMoveTo -2147483648,2147483647\r\nDelay 10\r\nMoveTo 2147483647,-2147483648\r\n"
        "Delay 10\r\nMoveTo -99999999999,99999999999\r\nGoDirect 0\r\nMoveTo -2147483648,2147483647\r\n");
    Start();
    clock.RunToEnd();
    EXPECT_EQ(g_bDemoMode, 0);
    // The path's three points and the last jump all land where the offset and the point cancel out.
    EXPECT_EQ(g_moves, (std::vector<POINT> { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } }));
}

TEST_F(Replay, ALoneMoveJumpsWithoutWaitingAndWithoutSmoothingEachMoveJumps)
{
    const struct {
        const char* script;
        std::vector<POINT> moves;
        std::vector<DWORD> waits;
    } cases[] = {
        { "MoveTo 40,30\r\nDelay 500\r\n", { { 40, 30 } }, { 1000 } },
        { "GoDirect 0\r\nMoveTo 40,30\r\nDelay 500\r\nMoveTo 80,60\r\n", { { 40, 30 }, { 80, 60 } }, { 500, 1000 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        g_moves.clear();
        VirtualDemoClock own(host);
        OpenScripted(2, c.script);
        Start();
        own.RunToEnd();
        EXPECT_EQ(g_moves, c.moves);
        EXPECT_EQ(own.Waits(), c.waits);
    }
}

TEST_F(Replay, ThePressesShowTheRingAfterThePointerGoesAndTheReleasesLeaveThePointer)
{
    OpenScripted(2, "MoveTo 100,100\r\nLeftClick 1\r\nMoveTo 120,100\r\nLeftUp 1\r\nDelay 100\r\n");
    Start();
    // The move shows the pointer at the cursor; the click first takes it away, then rings twice.
    ASSERT_TRUE(clock.RunToNextWait());
    ASSERT_TRUE(owner.demo.m_pRing);
    EXPECT_EQ(owner.demo.m_pFakePointer, nullptr);
    HWND ring = owner.demo.m_pRing->m_hWnd;
    RECT rc {};
    ::GetWindowRect(ring, &rc);
    POINT click = At(100, 100);
    EXPECT_EQ(rc, (RECT { click.x - 12, click.y - 12, click.x + 12, click.y + 12 }));
    ASSERT_TRUE(clock.Step());
    EXPECT_EQ(owner.demo.m_pRing->m_hWnd, ring);
    ASSERT_TRUE(clock.Step());
    // The ring is gone; the release after the next move leaves the pointer where it is.
    EXPECT_EQ(owner.demo.m_pRing, nullptr);
    EXPECT_FALSE(::IsWindow(ring));
    ASSERT_TRUE(owner.demo.m_pFakePointer);
    ::GetWindowRect(owner.demo.m_pFakePointer->m_hWnd, &rc);
    POINT pointer = At(120, 100);
    EXPECT_EQ((POINT { rc.left, rc.top }), pointer);
    EXPECT_EQ(clock.Waits(), (std::vector<DWORD> { 300, 300, 100 }));
    // The end takes the pointer away.
    clock.RunToEnd();
    EXPECT_EQ(owner.demo.m_pFakePointer, nullptr);
    EXPECT_TRUE(NothingOfTheDemonstrationLeft());
}

TEST_F(Replay, TheReplayStartsAtTheLearnersStepWhenTheSettingSaysSo)
{
    const struct {
        int setting;
        int learnerStep;
        const char* script;
        std::vector<POINT> moves;
    } cases[] = {
        { 0, 3, "Goto 1\r\nMoveTo 1,1\r\nGoto 3\r\nMoveTo 3,3\r\n", { { 3, 3 } } },
        { 1, 3, "Goto 1\r\nMoveTo 1,1\r\nGoto 3\r\nMoveTo 3,3\r\n", { { 3, 3 } } },
        { 1, 2, "Goto 1\r\nMoveTo 1,1\r\nGoto 3\r\nMoveTo 3,3\r\n", { { 1, 1 }, { 3, 3 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting * 10 + c.learnerStep);
        g_moves.clear();
        VirtualDemoClock own(host);
        OpenScripted(4, c.script);
        question->GotoStep(c.learnerStep);
        g_demoFromCurrentStep = c.setting;
        Start();
        own.RunToEnd();
        // From the first command the replay goes back to step 1 and moves there first.
        std::vector<POINT> expected = c.moves;
        if (c.setting == 0)
            expected.insert(expected.begin(), POINT { 1, 1 });
        EXPECT_EQ(g_moves, expected);
        EXPECT_EQ(Step(), 3);
    }
}

// A question that only its demonstration moves on (its steps hold no widgets) reaches its finish by the script's
// step switches. On a finished question the learner's step is the last: a script that shows the finish as the next
// step (Goto 0) has no switch to that step and plays from its first command; one that names it plays nothing.
TEST_F(Replay, AReplayFromTheLearnersStepOnAFinishedQuestionPlaysFromItsFirstCommand)
{
    const struct {
        const char* script;
        std::vector<POINT> moves;
    } cases[] = {
        { "Goto 1\r\nMoveTo 1,1\r\nGoto 2\r\nMoveTo 2,2\r\nGoto 0\r\n", { { 1, 1 }, { 2, 2 } } },
        { "Goto 1\r\nMoveTo 1,1\r\nGoto 2\r\nMoveTo 2,2\r\nGoto 3\r\n", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        g_moves.clear();
        VirtualDemoClock own(host);
        OpenScripted(3, c.script);
        question->GotoStep(3);
        g_demoFromCurrentStep = 1;
        Start();
        own.RunToEnd();
        EXPECT_EQ(g_moves, c.moves);
        EXPECT_EQ(Step(), 3);
    }
}

TEST_F(Replay, AStopTakesEffectAfterTheCurrentCommandEvenALongDelay)
{
    OpenScripted(3, "Goto 1\r\nDelay 5000\r\nGoto 2\r\nDelay 100\r\nGoto 3\r\n");
    Start();
    ASSERT_TRUE(clock.RunToNextWait());
    EXPECT_EQ(clock.Waits(), (std::vector<DWORD> { 5000 }));
    g_bDemoMode = 0; // the learner's stop, by any of its ways
    clock.RunToEnd();
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(clock.Waits(), (std::vector<DWORD> { 5000, 1000 }));
    EXPECT_EQ(owner.questionDone.size(), 1u);
}

TEST_F(Replay, TheLastStepEndsTheReplayBeforeItsNextCommand)
{
    OpenScripted(2, "Goto 2\r\nMoveTo 10,10\r\nDelay 100\r\n");
    Start();
    clock.RunToEnd();
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(g_moves.empty());
    EXPECT_EQ(clock.Waits(), (std::vector<DWORD> { 1000 }));
}

int ArmStepTimer(CWnd*)
{
    StartNextStepTimer();
    return 0;
}

// The replay ends a second after its last command; screens that pass by themselves after it, on the step
// timer that command armed, are still the demonstration's: the question ends as a demonstration ends it,
// and leaving it does not pass them for the learner.
TEST_F(Replay, TheScreensTheTimerItArmedPassesAfterItsEndAreStillTheDemonstrations)
{
    for (bool leaveEarly : { false, true }) {
        SCOPED_TRACE(leaveEarly ? "left on the second step" : "left to its end");
        owner.questionDone.clear();
        record.m_status = 0;
        record.m_nPracticeCount = 0;
        std::vector<std::vector<std::string>> lines(4, { "(0,0,255),做" });
        mkcourse::QuestionSource source = Screens(lines);
        source.demoScript = "MoveTo 10,10\r\n";
        Install(kScriptedQuestion, source);
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                q.StepFrame(n)->m_pfnStepMove = ArmStepTimer; // as a "method, then timer" row does
        });
        ASSERT_TRUE(Open(kScriptedQuestion));
        const unsigned serial = question->m_nSerial;
        Start();
        clock.RunToEnd();
        ASSERT_EQ(g_bDemoMode, 0);
        ASSERT_TRUE(StepTimerRunning());
        if (leaveEarly) {
            PassTimedSteps(*question);
            EXPECT_LT(Step(), 4);
        } else {
            Wait(3000);
            EXPECT_EQ(Step(), 4);
            EXPECT_TRUE(CurrentFrame()->m_pFinishDlg->IsWindowVisible());
        }
        EXPECT_EQ(record.m_result, -1);
        EXPECT_EQ(record.m_status, 0);
        EXPECT_EQ(record.m_nPracticeCount, 0);
        EXPECT_EQ(owner.questionDone, (std::vector<std::pair<WPARAM, LPARAM>> { { 0, LPARAM(serial) } }));
        StopNextStepTimer();
        Close();
    }
}

TEST_F(Replay, ModifierKeysStillHeldAtTheEndAreReleasedWithScanCodeOne)
{
    OpenScripted(2, "KeyDown \"Ctrl\",29\r\nKeyDown \"Shift\",42\r\nKeyDown \"Alt\",56\r\nDelay 100\r\n");
    Start();
    ASSERT_TRUE(clock.RunToNextWait());
    EXPECT_LT(::GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_EQ(g_demoMouseKeys, int(MK_CONTROL | MK_SHIFT));
    clock.RunToEnd();
    EXPECT_GE(::GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_GE(::GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(::GetAsyncKeyState(VK_MENU), 0);
    std::vector<std::string> seen;
    for (const KeySeen& key : g_keys)
        seen.push_back(std::to_string(key.vk) + (key.up ? " up " : " down ") + std::to_string(key.scan));
    EXPECT_EQ(
        seen, (std::vector<std::string> { "17 down 29", "16 down 42", "18 down 56", "17 up 1", "16 up 1", "18 up 1" }));
    g_demoMouseKeys = 0;
}

TEST_F(Replay, ScriptsThatCannotBePlayedEndTheDemonstrationAndLeaveTheQuestionUsable)
{
    const struct {
        const char* name;
        std::string slide; // the container's "slide.dat" as stored; "" stores none
        std::optional<std::vector<std::string>> boxes; // none: whatever the bytes happen to say
        int step;
    } cases[] = {
        { "no script", "", std::vector<std::string> {}, 1 },
        { "bytes that were never enciphered", std::string("not a script at all, only some bytes: 0123456789!"),
            std::nullopt, 1 },
        { "an unknown word", EncryptData("Goto 2\r\nHop 5\r\nDelay 100\r\n"), std::vector<std::string> { "5\r\n" }, 2 },
        { "a broken tail", EncryptData("Goto 2\r\nDelay 100\r\nGoto 3\r\n").substr(0, 24), std::vector<std::string> {},
            2 },
        { "a step past the last", EncryptData("Goto 2\r\nGoto 9\r\nDelay 100\r\nGoto 3\r\n"),
            std::vector<std::string> {}, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualDemoClock own(host);
        std::vector<std::vector<std::string>> lines(3, { "(0,0,255),做" });
        mkcourse::QuestionSource source = Screens(lines);
        std::vector<mkcourse::ContainerEntry> entries {
            mkcourse::ContainerEntry::File("course.dat", mkcourse::EncipherText(mkcourse::StepFileText(source.steps))),
        };
        if (!c.slide.empty())
            entries.push_back(mkcourse::ContainerEntry::File("slide.dat", c.slide));
        for (const mkcourse::NamedFile& image : source.images)
            entries.push_back(mkcourse::ContainerEntry::File(image.name, image.bytes));
        folder.Write(
            "db/9010.dll", mkcourse::BuildContainer(entries, mkcourse::ContainerLayout { mkcourse::Magic::Course, 0 }));
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1 || n == 2)
                q.StepFrame(n)->m_pfnStepLDown = [](CWnd*) { return Act(MethodNext(1)); };
        });
        ASSERT_TRUE(Open(kScriptedQuestion));
        size_t boxes = host.MessageBoxes().size();
        Start();
        own.RunToEnd();
        std::vector<std::string> shown;
        for (size_t i = boxes; i < host.MessageBoxes().size(); ++i)
            shown.push_back(host.MessageBoxes()[i].text.str());
        if (c.boxes) {
            EXPECT_EQ(shown, *c.boxes);
        }
        EXPECT_EQ(g_bDemoMode, 0);
        EXPECT_EQ(Step(), c.step);
        EXPECT_TRUE(CurrentFrame()->IsWindowVisible());
        // The learner goes on.
        Click(400, 300);
        EXPECT_EQ(Step(), c.step + 1);
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".1");
    }
}

TEST_F(Replay, AQuestionDeletedMidDemonstrationLeavesNothingBehind)
{
    const struct {
        const char* name;
        When at;
    } cases[] = {
        { "while the ring is up", When::RingUp },
        { "while the pointer shows", When::PointerShown },
        { "in the middle of a drag", When::MidDrag },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualDemoClock own(host);
        owner.questionDone.clear();
        DemoQuestionEvents().clear();
        Install(kDemoQuestion, TestQuestionSource(kDemoQuestion));
        ASSERT_TRUE(Open(kDemoQuestion));
        Start();
        ASSERT_TRUE(own.RunUntil([&] { return Reached(c.at); }));
        Close();
        own.RunToEnd();
        EXPECT_EQ(g_bDemoMode, 0);
        EXPECT_TRUE(owner.questionDone.empty());
        EXPECT_EQ(g_demoMouseKeys, 0);
        EXPECT_TRUE(NothingOfTheDemonstrationLeft());
    }
}

TEST_F(Replay, ANewDemonstrationStartedWhileAnOldOneEndsIsNotStoppedByIt)
{
    OpenScripted(3, "Delay 5000\r\nGoto 2\r\n");
    Start();
    ASSERT_TRUE(clock.RunToNextWait());
    // The learner stops the first and starts another while the first is still in its delay.
    g_bDemoMode = 0;
    g_bDemoMode = 1;
    Start();
    clock.RunToEnd();
    EXPECT_EQ(Step(), 2); // played by the second
    EXPECT_EQ(g_bDemoMode, 0);
    EXPECT_EQ(owner.questionDone.size(), 2u);
}

TEST_F(Replay, TheProgramsExitEndsARunningReplayAtOnceEvenInALongDelay)
{
    SetDemoClock(nullptr); // the real clock
    OpenScripted(2, "Delay 60000\r\nGoto 2\r\n");
    Start();
    auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(200)) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(RunningDemoReplays(), 1);
    EXPECT_TRUE(EndDemoReplays());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(RunningDemoReplays(), 0);
    EXPECT_EQ(g_bDemoMode, 0);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(NothingOfTheDemonstrationLeft());
}

} // namespace
