// A demonstration watched on the display: question 9020 played through by its script in real windows
// of the desktop host, on the real clock, with a picture of the screen taken in the middle of its drag.
// And its pop-ups, a step's hint box and the demonstration's pointer: from the moment the desktop maps them
// they show the pixels the layer draws for them, even while the program is busy with what comes next and
// the toolkit has not drawn them yet. The display is read as another program sees it, through an X
// connection of the test's own.

#include "tests/engine/test_questions.h"
#include "tests/platform/host/gtk_test_support.h"
#include "tests/support/temp_folder.h"

#include "engine/demo_clock.h"
#include "engine/demo_display.h"
#include "engine/demo_replay.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/help_dlg.h"
#include "engine/question_factory.h"
#include "engine/trans_mouse_wnd.h"
#include "engine/trans_wnd.h"
#include "platform/wnd/cdialog.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/question_source.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace enginetest;
using namespace std::chrono_literals;

constexpr COLORREF kPointerColour = RGB(0x20, 0xC0, 0x40);

// The real clock, with a hold: while held, a wait of the replay does not end, so that the screen stands
// still for a picture.
class HoldingClock : public CDemoClock {
public:
    HoldingClock() { SetDemoClock(this); }
    ~HoldingClock() override
    {
        Hold(false);
        SetDemoClock(nullptr);
        while (RunningDemoReplays() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void Sleep(DWORD ms) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        std::unique_lock lock(m_mutex);
        m_let.wait(lock, [&] { return !m_held; });
    }

    void Hold(bool held)
    {
        {
            std::lock_guard lock(m_mutex);
            m_held = held;
        }
        m_let.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_let;
    bool m_held { false };
};

// The main window: it owns the question's step windows and shows the demonstration.
class MainWindow : public CDialog {
public:
    MainWindow()
    {
        Create(102, nullptr);
        SetWindowPos(HWND_TOP, 40, 30, 802, 638, SWP_SHOWWINDOW);
    }

    CDemoDisplay demo;
    WindowPlayer player { this };
    int demonstrationsEnded { 0 };

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (demo.Dispatch(message, wParam, lParam, &result))
            return result;
        if (message == WM_QUESTION_DONE && lParam >= 1) {
            ++demonstrationsEnded;
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

class DemoOnTheDisplay : public GtkHostTest {
protected:
    void SetUp() override
    {
        GtkHostTest::SetUp();
        g_appPath = m_folder.path();
        m_folder.Write("resource/images/finish.bmp", mkcourse::SolidPicture(400, 100, 0xFFCC00, "bmp"));
        m_folder.Write("resource/images/mouse.bmp", mkcourse::SolidPicture(14, 21, 0x20C040, "bmp"));
        m_folder.Write("db/9020.dll", mkcourse::BuildQuestionContainer(TestQuestionSource(kDemoQuestion)));
        DemoQuestionEvents().clear();
    }
    void TearDown() override
    {
        g_appPath.Empty();
        GtkHostTest::TearDown();
    }

    TempFolder m_folder;
};

template <class Window> Window* OwnedWindow(CFrameMgr* question)
{
    for (const auto& wnd : question->m_windows)
        if (auto* found = dynamic_cast<Window*>(wnd.get()))
            return found;
    return nullptr;
}

// The demonstration question on its first step, in the main window.
CFrameMgr* OnItsFirstStep(MainWindow& owner)
{
    CFrameMgr* question = CreateTestQuestion(&owner, owner.player, 0, 0, FALSE, kDemoQuestion);
    if (!question)
        return nullptr;
    question->SetOwnerWnd(&owner);
    question->FirstStep();
    return question;
}

TEST_F(DemoOnTheDisplay, TheDemonstrationPlaysInRealWindowsAndCanBeWatched)
{
    CWinApp app("Studio");
    MainWindow owner;
    app.m_pMainWnd = &owner;
    CFrameMgr* question = OnItsFirstStep(owner);
    ASSERT_TRUE(question);
    HoldingClock clock;
    g_bDemoMode = 1;
    ASSERT_TRUE(BeginDemoReplay(&owner));

    // The middle of the drag on step 4: the shading overlay has followed the first move, the fake pointer
    // stands at the cursor. The replay is held at its next wait while the screen is taken.
    CTransWnd* drag = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            drag = question->m_nCurStep == 4 ? OwnedWindow<CTransWnd>(question) : nullptr;
            return drag && drag->m_hShaded && owner.demo.m_pFakePointer;
        },
        std::chrono::seconds(30)));
    clock.Hold(true);
    RECT screen {};
    owner.GetWindowRect(&screen);
    POINT inside { 100, 100 };
    question->StepFrame(4)->ClientToScreen(&inside);
    POINT outside { 700, 500 };
    question->StepFrame(4)->ClientToScreen(&outside);
    COLORREF shaded = CTransWnd::ShadedPixel(DisplayPixel(outside));
    RECT pointer {};
    owner.demo.m_pFakePointer->GetWindowRect(&pointer);
    POINT tip { pointer.left + 3, pointer.top + 5 };
    // What the display shows once it has caught up: the shaded rectangle right of and below the press at
    // (60,60), and the pointer at the virtual cursor.
    EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(inside) == shaded && DisplayPixel(tip) == kPointerColour; }))
        << std::hex << DisplayPixel(inside) << " " << DisplayPixel(tip);
    HBITMAP picture = Host().CaptureDisplay(screen);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->WritePng(STUDIO_DEMO_SCREENSHOT));
    clock.Hold(false);

    ASSERT_TRUE(WaitUntil([&] { return RunningDemoReplays() == 0; }, std::chrono::seconds(60)));
    WaitUntil([&] { return owner.demonstrationsEnded > 0; });
    EXPECT_EQ(DemoQuestionEvents().size(), 13u);
    EXPECT_EQ(question->m_nCurStep, 12);
    EXPECT_TRUE(question->StepFrame(12)->m_pFinishDlg->IsWindowVisible());
    EXPECT_EQ(g_bDemoMode, 0);
    EXPECT_EQ(owner.demonstrationsEnded, 1);
    delete question;
    g_pCurQuestion = nullptr;
    app.m_pMainWnd = nullptr;
}

// The demonstration question with two hint lines on every step.
class PopUpsOnTheDisplay : public DemoOnTheDisplay {
protected:
    void SetUp() override
    {
        DemoOnTheDisplay::SetUp();
        mkcourse::QuestionSource source = TestQuestionSource(kDemoQuestion);
        for (mkcourse::StepSource& step : source.steps) {
            step.lines = { "(0,0,255),单击“开始”，指向“所有程序”", "(0,0,255),按<b>Ctrl+Esc</b>键" };
            step.box = "20,420,0,0";
        }
        m_folder.Write("db/9020.dll", mkcourse::BuildQuestionContainer(source));
    }

    // The pixels of a screen rectangle as the X server holds them now.
    static HBITMAP DisplayedNow(const RECT& rect)
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return nullptr;
        XImage* image = XGetImage(display, DefaultRootWindow(display), rect.left, rect.top, unsigned(RectWidth(rect)),
            unsigned(RectHeight(rect)), AllPlanes, ZPixmap);
        HBITMAP picture = image ? Bitmap::Create(RectWidth(rect), RectHeight(rect)) : nullptr;
        for (int y = 0; picture && y < RectHeight(rect); ++y)
            for (int x = 0; x < RectWidth(rect); ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                picture->SetPixel(x, y, RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
            }
        if (image)
            XDestroyImage(image);
        XCloseDisplay(display);
        return picture;
    }

    static int Differing(const HBITMAP& a, const HBITMAP& b)
    {
        if (!a || !b)
            return -1;
        int differing = 0;
        for (int y = 0; y < a->Height(); ++y)
            for (int x = 0; x < a->Width(); ++x)
                differing += a->GetPixel(x, y) != b->GetPixel(x, y);
        return differing;
    }
};

TEST_F(PopUpsOnTheDisplay, ShowWhatTheLayerDrawsForThemFromTheMomentTheyAreMapped)
{
    CWinApp app("Studio");
    MainWindow owner;
    app.m_pMainWnd = &owner;
    CFrameMgr* question = OnItsFirstStep(owner);
    ASSERT_TRUE(question);
    RECT main {};
    owner.GetWindowRect(&main);
    ASSERT_TRUE(WaitUntil([&] { return DifferingPixels(main) == 0; })) << "the question is not on the display";

    const struct {
        const char* what;
        std::function<CWnd*()> show;
    } popUps[] = {
        { "the step's hint box",
            [&]() -> CWnd* {
                question->ShowCurrentHint();
                return question->StepFrame(1)->m_pHintDlg;
            } },
        { "the demonstration's pointer, a pop-up of its shape",
            [&]() -> CWnd* {
                auto* pointer = new CTransMouseWnd;
                pointer->Create(question->StepFrame(1));
                pointer->SetWindowPos(
                    static_cast<const CWnd*>(nullptr), 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                pointer->ShowWindow(SW_SHOWNA);
                return pointer;
            } },
    };
    for (const auto& popUp : popUps) {
        SCOPED_TRACE(popUp.what);
        CWnd* window = popUp.show();
        ASSERT_TRUE(window && window->IsWindowVisible());
        window->UpdateWindow();
        RECT place {};
        window->GetWindowRect(&place);
        // The host maps it, as its loop does before it waits; then the program is busy for a while and the
        // toolkit draws nothing. Meanwhile the display is read.
        Host().Sync();
        gdk_display_flush(gdk_display_get_default());
        HBITMAP shown;
        std::thread look([&] {
            std::this_thread::sleep_for(400ms);
            shown = DisplayedNow(place);
        });
        std::this_thread::sleep_for(900ms);
        look.join();
        EXPECT_EQ(Differing(shown, RenderScreen(place)), 0) << "pixels of the pop-up not as the layer draws them";
        // And once the toolkit has drawn it.
        EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(place) == 0; }));
    }
    delete question;
    g_pCurQuestion = nullptr;
    app.m_pMainWnd = nullptr;
}

} // namespace
