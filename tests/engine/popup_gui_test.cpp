// The engine's pop-ups on the display: a step's hint box and the demonstration's pointer show, from the moment the
// desktop maps them, the pixels the layer draws for them, even while the program is busy with what comes
// next and the toolkit has not drawn them yet. The display is read as another program sees it, through an X
// connection of the test's own.

#include "tests/engine/test_questions.h"
#include "tests/platform/host/gtk_test_support.h"
#include "tests/support/temp_folder.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/help_dlg.h"
#include "engine/trans_mouse_wnd.h"
#include "platform/wnd/cdialog.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/question_source.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtk/gtk.h>

#include <functional>
#include <thread>

namespace {

using namespace enginetest;
using namespace std::chrono_literals;

class MainWindow : public CDialog {
public:
    MainWindow()
    {
        Create(102, nullptr);
        SetWindowPos(HWND_TOP, 40, 30, 802, 638, SWP_SHOWWINDOW);
    }
};

class PopUpsOnTheDisplay : public GtkHostTest {
protected:
    void SetUp() override
    {
        GtkHostTest::SetUp();
        g_appPath = m_folder.path();
        m_folder.Write("resource/images/finish.bmp", mkcourse::SolidPicture(400, 100, 0xFFCC00, "bmp"));
        m_folder.Write("resource/images/mouse.bmp", mkcourse::SolidPicture(14, 21, 0x20C040, "bmp"));
        mkcourse::QuestionSource source = TestQuestionSource(kDemoQuestion);
        for (mkcourse::StepSource& step : source.steps) {
            step.lines = { "(0,0,255),单击“开始”，指向“所有程序”", "(0,0,255),按<b>Ctrl+Esc</b>键" };
            step.box = "20,420,0,0";
        }
        m_folder.Write("db/9020.dll", mkcourse::BuildQuestionContainer(source));
    }
    void TearDown() override
    {
        g_appPath.Empty();
        GtkHostTest::TearDown();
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

    TempFolder m_folder;
};

template <class Window> Window* OwnedWindow(CFrameMgr* question)
{
    for (const auto& wnd : question->m_windows)
        if (auto* found = dynamic_cast<Window*>(wnd.get()))
            return found;
    return nullptr;
}

TEST_F(PopUpsOnTheDisplay, ShowWhatTheLayerDrawsForThemFromTheMomentTheyAreMapped)
{
    CWinApp app("Studio");
    MainWindow owner;
    app.m_pMainWnd = &owner;
    CFrameMgr* question = CreateTestQuestion(&owner, 0, 0, FALSE, kDemoQuestion);
    ASSERT_TRUE(question);
    question->SetOwnerWnd(&owner);
    question->FirstStep();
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
                pointer->SetWindowPos(static_cast<const CWnd*>(nullptr), 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
