/*
 * Drives a scripted question with simulated mouse, keyboard and clock input and checks which
 * step-window callbacks run, in what order and with what state. The callbacks write to shared
 * static lists, Log for mouse slots and Keys for key codes, which the fixture empties before each
 * test. A test hands over a step builder that fills the slots of a frame, opens the question,
 * sends input and compares the lists. The builder has to be set before the question is opened.
 * Table-driven tests that reopen the question close it at the end of each row. The last test
 * leaves the slots aside and measures the finish banner.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/help_dlg.h"
#include "engine/question_rules.h"
#include "tools/mkcourse/picture.h"

using namespace enginetest;

namespace {

// A function-local static, so callbacks without captures can reach it. It outlives a test, and
// entries left behind would show up in the next comparison unless cleared.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

std::vector<int>& Keys()
{
    static std::vector<int> keys;
    return keys;
}

// Puts a space before each entry except the first, so "LDown" and "LUp" give "LDown LUp" and an
// empty log gives an empty string.
std::string Joined()
{
    std::string text;
    for (const std::string& entry : Log())
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

// Every slot of a step window notes its name.
void NoteEverySlot(CFrame* frame)
{
    // The comma operator drops the void result of push_back and makes 0 the value the slot
    // returns.
    frame->m_pfnStepLDown = [](CWnd*) { return Log().push_back("LDown"), 0; };
    frame->m_pfnStepLUp = [](CWnd*) { return Log().push_back("LUp"), 0; };
    frame->m_pfnStepDblClk = [](CWnd*) { return Log().push_back("DblClk"), 0; };
    frame->m_pfnStepRDown = [](CWnd*) { return Log().push_back("RDown"), 0; };
    frame->m_pfnStepRUp = [](CWnd*) { return Log().push_back("RUp"), 0; };
    frame->m_pfnStepMultiClick = [](CWnd*) { return Log().push_back("Multi"), 0; };
}

class StepWindowTest : public QuestionTest {
protected:
    StepWindowTest()
    {
        Log().clear();
        Keys().clear();
        // Three steps, the last without hint lines. A test that needs other screens or images
        // calls Install again with its own source.
        Install(kScriptedQuestion, Screens({ { "(0,0,255),一" }, { "(0,0,255),二" }, {} }));
    }

    // For tests that need no play options. The assertion returns from this helper only, not from
    // the test that called it.
    void OpenWith(StepBuilder builder)
    {
        SetStepBuilder(std::move(builder));
        ASSERT_TRUE(Open(kScriptedQuestion));
    }
};

TEST_F(StepWindowTest, InDoubleClickModeAPressIsDeliveredLateAfterTheReleaseAndADoubleClickNeverDeliversIt)
{
    struct Case {
        bool doubleClickMode;
        bool doubleClick;
        const char* atOnce;
        const char* later;
    };
    // The second press of a double click arrives as DblClk, not as another LDown. With the mode
    // on, a single click logs LUp at once and LDown later. A double click logs no LDown at all, so
    // its two columns are equal.
    const Case cases[] = {
        { false, false, "LDown LUp", "LDown LUp" },
        { false, true, "LDown LUp DblClk LUp", "LDown LUp DblClk LUp" },
        { true, false, "LUp", "LUp LDown" },
        { true, true, "LUp DblClk LUp", "LUp DblClk LUp" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleClickMode ? "double-click mode" : "plain");
        // Capturing the row by reference is fine because the question is closed before the loop
        // moves on to the next row.
        OpenWith([&c](CFrameMgr& q, int n) {
            if (n == 1) {
                NoteEverySlot(q.StepFrame(1));
                q.StepFrame(1)->m_bDblClickMode = c.doubleClickMode;
            }
        });
        Log().clear();
        if (c.doubleClick)
            host.DoubleClick(At(400, 300));
        else
            host.Click(At(400, 300));
        EXPECT_EQ(Joined(), c.atOnce);
        // The two waits bracket the delivery: 10 ms past the double-click time nothing new may
        // have arrived, and 15 ms later, at 25 ms past it, the held press must be there.
        Wait(GetDoubleClickTime() + 10);
        EXPECT_EQ(Joined(), c.atOnce) << "before the double-click time and 20 ms have passed";
        Wait(15);
        EXPECT_EQ(Joined(), c.later);
        Close();
    }
}

TEST_F(StepWindowTest, TheLatePressReadsThePointerWhereItIsWhenItIsDelivered)
{
    // Static so that the slot, which captures nothing, can write to it.
    static CPoint seen;
    OpenWith([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        q.StepFrame(1)->m_bDblClickMode = TRUE;
        q.StepFrame(1)->m_pfnStepLDown = [](CWnd*) {
            seen = CursorInStep();
            return 0;
        };
    });
    host.Click(At(100, 100));
    // The pointer moves between the click and the late delivery. A position saved at the press
    // would give 100, 100 instead of 250, 260.
    MoveTo(250, 260);
    Wait(600);
    EXPECT_EQ(seen.x, 250);
    EXPECT_EQ(seen.y, 260);
}

TEST_F(StepWindowTest, APressWaitingToBeDeliveredIsDroppedWhenItsStepIsLeft)
{
    OpenWith([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        NoteEverySlot(q.StepFrame(1));
        q.StepFrame(1)->m_bDblClickMode = TRUE;
        // Has to follow NoteEverySlot, which would otherwise overwrite it. The release moves on to
        // step 2 while the press is still held back, so an LDown in the log would mean it was
        // delivered after its step was left.
        q.StepFrame(1)->m_pfnStepLUp = [](CWnd*) {
            Log().push_back("LUp");
            return Act(ShowNext());
        };
    });
    host.Click(At(400, 300));
    Wait(600);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Joined(), "LUp");
}

TEST_F(StepWindowTest, InNClickModeTheSlotRunsWhenTheNeededPressesComeWithinTheTimeWindow)
{
    struct Case {
        int presses;
        DWORD gap;
        const char* log;
    };
    // Three presses are needed within 700 ms. At 100 ms apart they span 200 ms and count; at 400
    // ms apart they span 800 ms and do not. Six quick presses run the slot twice, so the count
    // starts again after each run.
    const Case cases[] = {
        { 3, 100, "Multi" },
        { 2, 100, "" },
        { 3, 400, "" },
        { 6, 50, "Multi Multi" },
    };
    for (const Case& c : cases) {
        OpenWith([](CFrameMgr& q, int n) {
            if (n != 1)
                return;
            CFrame* frame = q.StepFrame(1);
            NoteEverySlot(frame);
            // These two slots are emptied so that they add nothing to the log. LDown stays set, so
            // the expected logs also require that single presses do not reach it in this mode.
            frame->m_pfnStepLUp = nullptr;
            frame->m_pfnStepDblClk = nullptr;
            frame->m_bMultiClickMode = TRUE;
            frame->m_nClicksNeeded = 3;
            frame->m_nMultiClickTime = 700;
        });
        Log().clear();
        for (int i = 0; i < c.presses; ++i) {
            host.Click(At(400, 300));
            Wait(c.gap);
        }
        // Longer than the 700 ms window, so a callback that came late would still be in the log
        // when it is compared.
        Wait(800);
        EXPECT_EQ(Joined(), c.log) << c.presses << " presses " << c.gap << " ms apart";
        Close();
    }
}

TEST_F(StepWindowTest, ClicksOnAHotSpotGoToItAndNotToTheStepSlots)
{
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),一" }, {} });
    // The hot spot is made from the name "btn_ok" and these two pictures, 40 by 20 pixels. Placed
    // at 100, 100, it covers the point 110, 110 but not 300, 300.
    source.images.push_back({ "btn_ok_in.jpg", mkcourse::ButtonPicture(40, 20, 0x00AA00) });
    source.images.push_back({ "btn_ok_out.jpg", mkcourse::ButtonPicture(40, 20, 0x008800) });
    Install(kScriptedQuestion, source);
    OpenWith([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        NoteEverySlot(q.StepFrame(1));
        HotSpot(q.StepFrame(1), 100, 100, "btn_ok", { .click = [](CWnd*) { return Log().push_back("button"), 0; } });
    });
    Click(110, 110);
    // The hot spot is given no right-click callback, yet the step's RDown and RUp must stay silent
    // here too.
    RightClick(110, 110);
    EXPECT_EQ(Joined(), "button");
    Click(300, 300);
    RightClick(300, 300);
    EXPECT_EQ(Joined(), "button LDown LUp RDown RUp");
}

TEST_F(StepWindowTest, AScrollNotificationReachesTheStepSlotBeforeTheScrollBarMoves)
{
    static std::vector<int> seen;
    seen.clear();
    OpenWith([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        // Assigned in a separate statement because a static's initializer runs only once, while
        // the builder can run again with a new bar.
        static CScrollBarEx* bar;
        bar = ScrollBar(q.StepFrame(1), { 400, 100, 417, 300 },
            { .max = 5, .vScroll = [](CWnd* b) {
                 // The added 100 tells the bar's own entries from those of the step slot, which
                 // are stored plain.
                 seen.push_back(100 + static_cast<CScrollBarEx*>(b)->GetScrollPos());
                 return 0;
             } });
        q.StepFrame(1)->m_pfnStepVScroll = [](CWnd*) {
            seen.push_back(bar->GetScrollPos());
            return 0;
        };
    });
    Click(408, 295); // the lower arrow: a line down, then the end of the scroll
    // The step slot sees 0 before the line down and the bar's callback sees 1 after it, stored as
    // 101. The end of the scroll then notifies both again with the position unchanged.
    EXPECT_EQ(seen, (std::vector<int> { 0, 101, 1, 101 }));
}

TEST_F(StepWindowTest, AKeyDownReachesTheKeyCallbackOnceAndEnterAndEscNeverReachTheFocusedControl)
{
    static CEditEx* edit;
    static CEditEx* panelEdit;
    static int enterSlot;
    enterSlot = 0;
    OpenWith([](CFrameMgr& q, int n) {
        // Set before the step check, so it does not depend on which step is being built. The rows
        // below use both step 1 and step 2.
        q.m_pfnKey = [](int key, int, int) { Keys().push_back(key); };
        if (n != 1)
            return;
        CFrame* frame = q.StepFrame(1);
        edit = Edit(frame, { 100, 100, 300, 120 }, { .text = "ab", .enter = [](CWnd*) { return ++enterSlot, 0; } });
        // A panel inside the step window, as the simulated shell makes them, with a field of its own.
        auto* panel = new CBkDialog(frame);
        panel->Create(129, frame);
        panel->SetWindowPos(HWND_TOP, 400, 100, 200, 100, SWP_SHOWWINDOW);
        panelEdit = new CEditEx;
        panelEdit->Create(kEditText, { 10, 10, 150, 30 }, panel, 1);
    });
    struct Case {
        const char* where;
        UINT key;
        std::vector<int> calls;
        const char* text; // of the field that has the focus
    };
    // The rows build on one another: the field starts as "ab", 'C' makes it "abc", and Enter and
    // Esc must leave it so. Enter in the panel's field is the one row that expects two calls.
    const Case cases[] = {
        { "step", 'A', { 'A' }, nullptr },
        { "step", VK_RETURN, { VK_RETURN }, nullptr },
        { "step", VK_ESCAPE, { VK_ESCAPE }, nullptr },
        { "step", VK_F2, { VK_F2 }, nullptr },
        { "edit", 'C', { 'C' }, "abc" },
        { "edit", VK_RETURN, { VK_RETURN }, "abc" },
        { "edit", VK_ESCAPE, { VK_ESCAPE }, "abc" },
        { "panel", 'D', { 'D' }, "d" },
        { "panel", VK_RETURN, { VK_RETURN, VK_RETURN }, "d" },
    };
    for (const Case& c : cases) {
        std::string where = c.where;
        // Step 2 has no controls, so the step window itself holds the focus there.
        question->GotoStep(where == "step" ? 2 : 1);
        CWnd* focus = where == "step" ? static_cast<CWnd*>(CurrentFrame()) : where == "edit" ? edit : panelEdit;
        focus->SetFocus();
        ASSERT_EQ(::GetFocus(), focus->m_hWnd) << where;
        if (where != "step") {
            // Puts the caret at the end so that a typed character is appended, as the expected
            // texts assume.
            int end = ::GetWindowTextLength(focus->m_hWnd);
            static_cast<CEdit*>(focus)->SetSel(end, end);
        }
        Keys().clear();
        Key(c.key);
        EXPECT_EQ(Keys(), c.calls) << where << " " << c.key;
        if (c.text) {
            CString text;
            focus->GetWindowText(text);
            EXPECT_EQ(text, c.text) << where << " " << c.key;
        }
        EXPECT_TRUE(CurrentFrame()->IsWindowVisible()) << "Enter and Esc never close the step window";
    }
    // The field's own Enter callback must not have run in any row.
    EXPECT_EQ(enterSlot, 0);

    // Alt with a key: two system key-downs, each once.
    Keys().clear();
    question->GotoStep(2);
    CurrentFrame()->SetFocus();
    KeyWith(VK_MENU, 'X');
    EXPECT_EQ(Keys(), (std::vector<int> { VK_MENU, 'X' }));
}

TEST_F(StepWindowTest, EnterAndEscInTheHintWindowReachTheKeyCallbackAndLeaveTheWindowOpen)
{
    // Sets the builder directly because OpenWith takes no play options, and this test needs
    // automatic hints for the hint window to exist.
    SetStepBuilder([](CFrameMgr& q, int) { q.m_pfnKey = [](int key, int, int) { Keys().push_back(key); }; });
    ASSERT_TRUE(Open(kScriptedQuestion, { .autoHint = true }));
    CHelpDlg* hint = CurrentFrame()->m_pHintDlg;
    ASSERT_TRUE(hint);
    // The casts give the braced list a single element type, which the range-based loop needs to
    // deduce it.
    for (UINT key : { UINT(VK_RETURN), UINT(VK_ESCAPE), UINT('A') }) {
        hint->SetFocus();
        Keys().clear();
        host.PressKey(key);
        EXPECT_EQ(Keys(), (std::vector<int> { int(key) })) << key;
        EXPECT_TRUE(hint->IsWindowVisible()) << key;
    }
}

TEST_F(StepWindowTest, TheFinishBannerIsCentredOnTheLastStepsBackgroundAndTakesItsBitmapsSize)
{
    struct Case {
        int width;
        int height;
        SIZE bannerFile; // 0 x 0: none
        POINT at;
        SIZE size;
        bool bitmap;
    };
    // The banner is placed at the template's size, then takes its bitmap's: a bitmap of another size than
    // the window without one shows that.
    const Case cases[] = {
        { 800, 600, { 300, 80 }, { 263, 226 }, { 300, 80 }, true },
        { 1024, 600, { 300, 80 }, { 375, 226 }, { 300, 80 }, true },
        { 801, 601, { 520, 130 }, { 263, 226 }, { 520, 130 }, true },
        { 800, 600, { 0, 0 }, { 263, 226 }, { 400, 100 }, false },
    };
    for (const Case& c : cases) {
        if (c.bannerFile.cx)
            folder.Write("resource/images/finish.bmp",
                mkcourse::SolidPicture(c.bannerFile.cx, c.bannerFile.cy, 0xFFCC00, "bmp"));
        else
            std::filesystem::remove(folder / "resource/images/finish.bmp");
        // Two steps, so step 2 is the last one; its background gets the row's size on the next
        // line.
        mkcourse::QuestionSource source = Screens({ {}, {} });
        source.images[1].bytes = mkcourse::ScreenPicture(c.width, c.height, 0x202020);
        Install(kScriptedQuestion, source);
        ASSERT_TRUE(Open(kScriptedQuestion));
        CFinishDlg* banner = Frame(2)->m_pFinishDlg;
        ASSERT_TRUE(banner);
        EXPECT_EQ(Frame(1)->m_pFinishDlg, nullptr);
        RECT rc;
        banner->GetWindowRect(&rc);
        POINT corner { rc.left, rc.top };
        // The window rectangle is in screen coordinates. Converting it to the step's client area
        // makes the result independent of where the step window stands.
        Frame(2)->ScreenToClient(&corner);
        EXPECT_EQ(corner.x, c.at.x) << c.width;
        EXPECT_EQ(corner.y, c.at.y) << c.width;
        EXPECT_EQ(RectWidth(rc), c.size.cx);
        EXPECT_EQ(RectHeight(rc), c.size.cy);
        EXPECT_EQ(bool(banner->m_hBackground), c.bitmap);
        // The banner already exists while step 1 is shown, but stays hidden until the last step is
        // reached.
        EXPECT_FALSE(banner->IsWindowVisible());
        question->GotoStep(2);
        EXPECT_TRUE(banner->IsWindowVisible());
        Close();
    }
}

} // namespace
