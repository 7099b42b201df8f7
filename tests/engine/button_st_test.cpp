/*
 * Exercises picture buttons used as hot-spots: their mouse slots, images, check mode, tooltip,
 * blinking and shared bitmaps. The fixture installs a two-step question with small pictures, and a
 * test's step builder makes the buttons while the question opens. Slots add words to one shared
 * log, which the tests read back as a single line; colours are read from snapshots of the button.
 * Pointer moves are mostly followed by a wait, so that hover and leave are noticed before the next
 * check.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/question_rules.h"
#include "platform/gfx/sys_colors.h"

using namespace enginetest;

namespace {

constexpr std::uint32_t kIn = 0x00AA00; // 0xRRGGBB of the pictures
constexpr std::uint32_t kOut = 0x0000AA;

// COLORREF keeps red in the low byte, so the order has to be turned round: 0x0000AA becomes RGB(0,
// 0, 170), stored as 0xAA0000.
COLORREF Colour(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A function static lets slot lambdas without captures reach the log. It outlives a test, which is
// why the fixture's constructor clears it.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Joins with single spaces and none in front, so LDown and LUp give "LDown LUp" and an empty log
// gives an empty string.
std::string Joined()
{
    std::string text;
    for (const std::string& entry : Log())
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

class HotSpotTest : public QuestionTest {
protected:
    HotSpotTest()
    {
        Log().clear();
        mkcourse::QuestionSource source = Screens({ { "(0,0,255),一" }, {} });
        // Both pictures have a 2-pixel border of the transparent colour.
        source.images.push_back({ "btn_ok_in.jpg", mkcourse::ButtonPicture(40, 20, kIn, 2) });
        source.images.push_back({ "btn_ok_out.jpg", mkcourse::ButtonPicture(40, 20, kOut, 2) });
        // This stem has no _out picture, so a hot-spot built from it has nothing else to show at
        // rest.
        source.images.push_back({ "btn_one_in.jpg", mkcourse::ButtonPicture(40, 20, kIn, 2) });
        Install(kScriptedQuestion, source);
    }

    // Opens the question with one hot-spot made by make on step 1.
    CButtonST* OpenWithButton(std::function<CButtonST*(CFrame*)> make)
    {
        // The builder below captures nothing, so the maker goes in and the button comes out
        // through statics. The maker also stays valid if step 1 is built again after this function
        // returns.
        static std::function<CButtonST*(CFrame*)> maker;
        static CButtonST* made;
        maker = std::move(make);
        // Without the reset, a question that fails to open would hand back a button from an
        // earlier test.
        made = nullptr;
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                made = maker(q.StepFrame(1));
        });
        EXPECT_TRUE(Open(kScriptedQuestion));
        return made;
    }

    // Each slot uses a comma expression to log its word and then return 0.
    static HotSpotSpec Noting()
    {
        return { .click = [](CWnd*) { return Log().push_back("LDown"), 0; },
            .rightButton = [](CWnd*) { return Log().push_back("R"), 0; },
            .hover = [](CWnd*) { return Log().push_back("Hover"), 0; },
            .doubleClick = [](CWnd*) { return Log().push_back("DblClk"), 0; },
            .release = [](CWnd*) { return Log().push_back("LUp"), 0; },
            .leave = [](CWnd*) { return Log().push_back("Leave"), 0; } };
    }

    // A pixel of the button as the screen shows it, in the button's client coordinates.
    COLORREF Pixel(CButtonST* button, int x, int y) { return host.Snapshot(button->m_hWnd)->GetPixel(x, y); }
};

TEST_F(HotSpotTest, TheHoverSlotRunsOncePerEntryOfThePointerAndNotWhenTheLeftButtonIsHeld)
{
    CButtonST* button = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_ok", Noting()); });
    ASSERT_TRUE(button);
    // Starts outside the button, so the move to 110,110 counts as an entry; the move to 120,112
    // stays inside and must add nothing.
    MoveTo(300, 300);
    Wait(10);
    MoveTo(110, 110);
    Wait(10);
    MoveTo(120, 112);
    Wait(10);
    EXPECT_EQ(Joined(), "Hover");
    EXPECT_TRUE(button->m_bHover);
    MoveTo(300, 300);
    Wait(10);
    MoveTo(111, 111);
    Wait(10);
    EXPECT_EQ(Joined(), "Hover Leave Hover");

    // A drag that enters the button neither highlights it nor hovers; once released, moving does.
    MoveTo(300, 300);
    Wait(10);
    Log().clear();
    // The button goes down at 300,300, outside the hot-spot, so what follows is a drag passing
    // over it and not a press on it.
    host.MouseDown();
    MoveTo(110, 110);
    Wait(10);
    EXPECT_FALSE(button->m_bHover);
    host.MouseUp();
    Wait(600);
    EXPECT_EQ(Joined(), "LUp"); // the release reaches the button it happens over
    Log().clear();
    // The pointer has not left the button since the drag came in, so this Hover shows that the
    // drag was not counted as the entry.
    MoveTo(112, 112);
    Wait(10);
    EXPECT_EQ(Joined(), "Hover");
}

TEST_F(HotSpotTest, APressCallsItsSlotBeforeTheButtonsOwnHandlingAndARightClickCallsTheRightSlotTwice)
{
    struct Case {
        const char* action;
        const char* log;
    };
    // In a double click the second press arrives as DblClk instead of another LDown, while its
    // release still logs LUp.
    const Case cases[] = {
        { "click", "LDown LUp" },
        { "double click", "LDown LUp DblClk LUp" },
        { "right click", "R R" },
    };
    CButtonST* button = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_ok", Noting()); });
    ASSERT_TRUE(button);
    for (const Case& c : cases) {
        Log().clear();
        std::string action = c.action;
        if (action == "click")
            Click(110, 110);
        else if (action == "double click")
            DoubleClick(110, 110);
        else
            RightClick(110, 110);
        // Bringing the pointer to the button may log Hover or Leave, which would blur the order of
        // presses and releases checked here.
        std::erase_if(Log(), [](const std::string& e) { return e == "Hover" || e == "Leave"; });
        EXPECT_EQ(Joined(), c.log) << c.action;
    }
}

TEST_F(HotSpotTest, AButtonWhoseSlotLeavesItsStepThroughAMenuDoesNotKeepTheMouse)
{
    // The slot opens a pop-up menu, which takes the release of the press; the command chosen with the
    // keyboard takes the question to step 2, whose button then takes the next click.
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 1)
            HotSpot(q.StepFrame(1), 100, 100, "btn_ok", { .click = [](CWnd*) {
                // A result of 0 means the menu was dismissed; the question then stays on its step.
                if (PopupMenu(9001, CursorInStep()) != 0)
                    Act(ShowStep(2));
                return 0;
            } });
        if (n == 2)
            HotSpot(q.StepFrame(2), 300, 300, "btn_one", { .click = [](CWnd*) { return Log().push_back("two"), 0; } });
    });
    ASSERT_TRUE(Open(kScriptedQuestion));
    // Queued before the click, because the click ends up inside the menu's own loop and these keys
    // are what closes it.
    host.WhenIdle([this] {
        host.PressKey(VK_DOWN);
        host.PressKey(VK_RETURN);
    });
    Click(110, 110);
    ASSERT_EQ(Step(), 2);
    EXPECT_EQ(::GetCapture(), nullptr);
    // If the button of step 1 still held the mouse, this click would go to it and "two" would be
    // missing.
    Click(310, 310);
    EXPECT_EQ(Joined(), "two");
}

TEST_F(HotSpotTest, TheClickRightAfterAMenuThatAPressOpenedCounts)
{
    // The slot opens a pop-up menu, which takes the release of the press; whether the menu is dismissed or
    // a command is chosen that leaves the step as it is, the button holds no mouse afterwards, shows at
    // rest, and the learner's very next click reaches the hot-spot it is made on.
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        HotSpot(q.StepFrame(1), 100, 100, "btn_ok", { .click = [](CWnd*) {
            // The word is logged after the menu has closed, so it comes before "two" from the
            // following click.
            Log().push_back(PopupMenu(9001, CursorInStep()) != 0 ? "chosen" : "dismissed");
            return 0;
        } });
        HotSpot(q.StepFrame(1), 300, 300, "btn_one", { .click = [](CWnd*) { return Log().push_back("two"), 0; } });
    });
    ASSERT_TRUE(Open(kScriptedQuestion));
    // Both rounds use the same open question, so the second also shows that the first button can
    // be pressed again after a dismissed menu.
    for (bool choose : { false, true }) {
        Log().clear();
        // choose is captured by value, because the lambda runs later, once the menu is waiting.
        host.WhenIdle([this, choose] {
            if (choose) {
                host.PressKey(VK_DOWN);
                host.PressKey(VK_RETURN);
            } else {
                host.PressKey(VK_ESCAPE);
            }
        });
        Click(110, 110);
        EXPECT_EQ(::GetCapture(), nullptr) << choose;
        Click(310, 310);
        std::erase_if(Log(), [](const std::string& e) { return e == "Hover" || e == "Leave"; });
        EXPECT_EQ(Joined(), choose ? "chosen two" : "dismissed two");
    }
}

TEST_F(HotSpotTest, TheInImageShowsWhileHoveredOrPressedAndTheOutImageAtRestWithTheTransparentBorderShowingTheFace)
{
    CButtonST* button = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_ok"); });
    ASSERT_TRUE(button);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    MoveTo(300, 300);
    // The picture is 40 x 20 with a border of 2, so 20,10 is its middle, 1,1 lies in the border
    // and 2,2 is the first coloured pixel.
    EXPECT_EQ(Pixel(button, 20, 10), Colour(kOut));
    EXPECT_EQ(Pixel(button, 1, 1), face) << "transparent pixels show the face, never black";
    EXPECT_EQ(Pixel(button, 2, 2), Colour(kOut));
    MoveTo(110, 110);
    Wait(10);
    EXPECT_EQ(Pixel(button, 20, 10), Colour(kIn));
    host.MouseDown();
    EXPECT_EQ(Pixel(button, 20, 10), Colour(kIn));
    // Shifted by one, the border now covers 2,2, and the first coloured pixel is at 3,3.
    EXPECT_EQ(Pixel(button, 2, 2), face) << "a pressed image moves one pixel right and down";
    EXPECT_EQ(Pixel(button, 3, 3), Colour(kIn));
    host.MouseUp();
}

TEST_F(HotSpotTest, InCheckModeAClickTogglesTheCheckAndTheCheckAloneChoosesTheImage)
{
    CButtonST* button
        = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_ok", { .style = kHotSpotCheckStyle }); });
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->m_bCheckMode);
    struct Step {
        const char* action;
        int check;
        COLORREF centre;
    };
    // The rows build on each other: each starts from the check state the row before left. Hovering
    // leaves the out image in place, unlike outside check mode, and setting 2 is stored as 1.
    const Step steps[] = {
        { "hover", 0, Colour(kOut) },
        { "click", 1, Colour(kIn) },
        { "leave", 1, Colour(kIn) },
        { "click", 0, Colour(kOut) },
        { "set 2", 1, Colour(kIn) },
        { "set 0", 0, Colour(kOut) },
    };
    for (const Step& s : steps) {
        std::string action = s.action;
        if (action == "hover") {
            MoveTo(110, 110);
            Wait(10);
        } else if (action == "click") {
            Click(110, 110);
        } else if (action == "leave") {
            MoveTo(300, 300);
        } else {
            button->SendMessage(BM_SETCHECK, action == "set 2" ? 2 : 0);
        }
        EXPECT_EQ(button->m_nCheckState, s.check) << s.action;
        EXPECT_EQ(button->SendMessage(BM_GETCHECK), LRESULT(s.check)) << s.action;
        EXPECT_EQ(Pixel(button, 20, 10), s.centre) << s.action;
    }
    EXPECT_EQ(Pixel(button, 2, 2), Colour(kOut)) << "a checked image does not move";
}

TEST_F(HotSpotTest, OutsideCheckModeSetCheckChangesNothingAndAButtonWithOnlyAnInImageShowsItAlways)
{
    CButtonST* button = OpenWithButton(
        [](CFrame* f) { return HotSpotImages(f, 100, 100, QuestionImage("btn_one_in.jpg"), nullptr); });
    ASSERT_TRUE(button);
    EXPECT_EQ(button->SetCheck(1, TRUE), 0);
    EXPECT_EQ(button->m_nCheckState, 0);
    // With the pointer away a button would show its out image; having none, this one stays on the
    // in image.
    MoveTo(300, 300);
    EXPECT_EQ(Pixel(button, 20, 10), Colour(kIn));
}

TEST_F(HotSpotTest, AButtonWithoutAnInImageHasNoPictureAndNoSize)
{
    CButtonST* button = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_missing", Noting()); });
    ASSERT_TRUE(button);
    RECT rc;
    button->GetWindowRect(&rc);
    EXPECT_EQ(RectWidth(rc), 0);
    EXPECT_EQ(RectHeight(rc), 0);
    // The button has no area, so even a click on its own corner misses it and the log stays empty.
    Click(100, 100);
    EXPECT_EQ(Joined(), "");
    // An out image alone is refused as well: the call returns 0 and both image places end up
    // empty.
    EXPECT_EQ(button->SetBitmaps(nullptr, 0, QuestionImage("btn_ok_out.jpg"), 0), 0);
    EXPECT_FALSE(button->m_images[0].bitmap);
    EXPECT_FALSE(button->m_images[1].bitmap);
}

TEST_F(HotSpotTest, OneBitmapServesSeveralButtonsUnchanged)
{
    static CButtonST* second;
    CButtonST* first = OpenWithButton([](CFrame* f) {
        // One bitmap is both the in and the out image of two buttons, so a change made for any of
        // these uses would show in the others.
        HBITMAP shared = QuestionImage("btn_ok_in.jpg");
        second = HotSpotImages(f, 200, 100, shared, shared);
        return HotSpotImages(f, 100, 100, shared, shared);
    });
    ASSERT_TRUE(first && second);
    // The corner of the question's own picture must still have the transparent colour, which shows
    // that the buttons did not recolour the shared original.
    HBITMAP source = question->GetImageByName("btn_ok_in.jpg");
    EXPECT_EQ(source->GetPixel(0, 0), CButtonST::kTransparent);
    MoveTo(300, 300);
    for (CButtonST* button : { first, second })
        EXPECT_NE(Pixel(button, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(second, 1, 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(HotSpotTest, HotSpotsShowingOnePictureShareOneKeyedCopyWhichGoesWithTheLastOfThem)
{
    // Taken before the question opens, so it can be compared with the count after it closes.
    const long atStart = Bitmap::LiveCount();
    static std::vector<long> made; // the bitmaps each hot-spot added
    made.clear();
    CButtonST* first = OpenWithButton([](CFrame* f) {
        // Measures the growth in live bitmaps around a single hot-spot, which counts the copies
        // that hot-spot caused.
        auto adds = [](auto make) {
            long before = Bitmap::LiveCount();
            CButtonST* button = make();
            made.push_back(Bitmap::LiveCount() - before);
            return button;
        };
        QuestionImage("btn_ok_in.jpg"); // the question's own pictures are read before they are counted
        QuestionImage("btn_ok_out.jpg");
        QuestionImage("btn_one_in.jpg");
        CButtonST* button = adds([&] { return HotSpot(f, 100, 100, "btn_ok"); });
        adds([&] { return HotSpot(f, 200, 100, "btn_ok"); });
        adds([&] {
            return HotSpotImages(f, 300, 100, QuestionImage("btn_one_in.jpg"), QuestionImage("btn_ok_out.jpg"));
        });
        return button;
    });
    ASSERT_TRUE(first);
    // The first hot-spot keys two pictures and the second reuses both. The third adds one for
    // btn_one_in.jpg and reuses the copy of btn_ok_out.jpg.
    EXPECT_EQ(made, (std::vector<long> { 2, 0, 1 })) << "each picture is keyed once, whichever hot-spot shows it";
    MoveTo(300, 300);
    EXPECT_EQ(Pixel(first, 20, 10), Colour(kOut));
    Close();
    EXPECT_EQ(Bitmap::LiveCount(), atStart) << "no keyed copy outlives the hot-spots that show it";
}

TEST_F(HotSpotTest, TheTooltipHasOneToolWhoseTextTheLastCallGaveAndShowsOnlyWhenActive)
{
    CButtonST* button = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_ok"); });
    ASSERT_TRUE(button);
    button->SetTooltipText(nullptr, TRUE);
    // The tooltip window may not exist yet, so its handle is checked before the tools are counted.
    EXPECT_EQ(button->m_toolTip.m_hWnd ? button->m_toolTip.GetToolCount() : 0, 0);
    button->SetTooltipText("第一", FALSE);
    button->SetTooltipText("确定", FALSE);
    ASSERT_TRUE(button->m_toolTip.m_hWnd);
    EXPECT_EQ(button->m_toolTip.GetToolCount(), 1);
    CString text;
    button->m_toolTip.GetText(text, button, 1);
    EXPECT_EQ(text, "确定");
    MoveTo(110, 110);
    Wait(1000);
    EXPECT_FALSE(button->m_toolTip.IsWindowVisible());
    button->SetTooltipText("确定", TRUE);
    // Leaves and comes back, so the tooltip gets a new entry of the pointer after being activated.
    MoveTo(300, 300);
    Wait(100);
    MoveTo(112, 110);
    Wait(1000);
    EXPECT_TRUE(button->m_toolTip.IsWindowVisible());
}

TEST_F(HotSpotTest, ABlinkingButtonDrawsARedFrameInStepWithTheStepsBlinkPhase)
{
    CButtonST* button = OpenWithButton([](CFrame* f) { return HotSpot(f, 100, 100, "btn_ok", { .blink = true }); });
    ASSERT_TRUE(button);
    MoveTo(300, 300);
    CFrame* frame = Frame(1);
    std::vector<std::pair<int, COLORREF>> seen;
    for (int tick = 0; tick < 3; ++tick) {
        frame->BlinkTick();
        // The pixel at 0,0 lies in the transparent border, so it shows the face unless the red
        // frame is drawn over it.
        seen.emplace_back(button->m_bBlink, Pixel(button, 0, 0));
    }
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(
        seen, (std::vector<std::pair<int, COLORREF>> { { 1, RGB(255, 0, 0) }, { 0, face }, { 1, RGB(255, 0, 0) } }));
    // The third tick left the blink on, so the check below really shows that leaving the step
    // turns it off.
    question->GotoStep(2);
    EXPECT_FALSE(button->m_bBlink);
}

TEST_F(HotSpotTest, AButtonRegistersWithTheCurrentQuestionOnly)
{
    ASSERT_TRUE(Open(kScriptedQuestion));
    size_t before = question->m_windows.size();
    // Not deleted here: the constructor enters the button in the question's window list, which
    // holds it through an owning pointer.
    auto* registered = new CButtonST;
    EXPECT_EQ(question->m_windows.size(), before + 1);
    EXPECT_EQ(question->m_windows.back().get(), registered);
    // With no current question the constructor registers nothing, which the button below needs: it
    // lives on the stack and must not be owned by a question.
    g_pCurQuestion = nullptr;
    CButtonST unregistered;
    EXPECT_EQ(question->m_windows.size(), before + 1);
    // Put back so that the fixture's teardown finds the question current again.
    g_pCurQuestion = question;
}

} // namespace
