/*
 * Checks a background dialog by changing its pictures, attached windows or figures and then
 * reading pixels, rectangles and fields back. The fixture installs a two-step question without
 * screen items, and MakeDialog puts a dialog of fixed place and size over it, so the tests can use
 * fixed sample points. Blinking is driven by calling BlinkTick directly instead of waiting for a
 * timer, so the number of ticks so far decides which phase a pixel is read in.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/figure.h"
#include "platform/gfx/sys_colors.h"
#include "platform/wnd/window_system.h"

using namespace enginetest;

namespace {

class BackgroundDialogTest : public QuestionTest {
protected:
    BackgroundDialogTest() { Install(kScriptedQuestion, Screens({ {}, {} })); }

    // A background dialog inside the main window, 200 x 100 at (20, 30), owned by the open question.
    CBkDialog* MakeDialog()
    {
        // A test that makes several dialogs keeps them all on one open question.
        if (!question)
            Open(kScriptedQuestion);
        auto* dialog = new CBkDialog(&owner);
        dialog->Create(129, &owner);
        // Overrides whatever size template 129 gives, so sample points up to 199,99 lie inside the
        // window.
        dialog->SetWindowPos(HWND_TOP, 20, 30, 200, 100, SWP_SHOWWINDOW);
        return dialog;
    }

    // Takes a new snapshot on each call, so a colour needed for a later comparison has to be saved
    // first.
    COLORREF Pixel(CWnd* wnd, int x, int y) { return host.Snapshot(wnd->m_hWnd)->GetPixel(x, y); }

    static HBITMAP Solid(int width, int height, COLORREF colour)
    {
        HBITMAP bitmap = Bitmap::Create(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap->SetPixel(x, y, colour);
        return bitmap;
    }
};

TEST_F(BackgroundDialogTest, TheBackgroundIsDrawnAtTheOriginAndTheSecondImageOnlyOverABackground)
{
    CBkDialog* dialog = MakeDialog();
    COLORREF face = Pixel(dialog, 150, 80);
    // The image covers 10 to 29 both ways, so 15,15 lies on it and 35,35 beside it.
    dialog->SetSecondImage(Solid(20, 20, RGB(0, 0, 255)), 10, 10, TRUE);
    EXPECT_EQ(Pixel(dialog, 15, 15), face) << "no background: the second image is not drawn";
    // If the position 50,60 were used, the pixel at 0,0 would stay uncovered.
    dialog->SetBackground(Solid(200, 100, RGB(200, 0, 0)), FALSE, TRUE, 50, 60);
    EXPECT_EQ(Pixel(dialog, 0, 0), RGB(200, 0, 0)) << "the position given is not used";
    EXPECT_EQ(Pixel(dialog, 15, 15), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(dialog, 35, 35), RGB(200, 0, 0));
    EXPECT_EQ(dialog->m_sizeBackground.cx, 200);
    // Taking the background away also hides the second image, which is still set, so 15,15 shows
    // the face again.
    dialog->SetBackground(nullptr, FALSE, TRUE);
    EXPECT_EQ(dialog->m_sizeBackground.cx, 0);
    EXPECT_EQ(Pixel(dialog, 15, 15), face);
}

TEST_F(BackgroundDialogTest, AReplacedBackgroundIsLetGoOfOnlyWhenItWasGivenToBeDeleted)
{
    CBkDialog* dialog = MakeDialog();
    HBITMAP kept = Solid(10, 10, 0);
    // A weak_ptr watches the bitmap without holding it, so use_count tells how many real holders
    // are left.
    std::weak_ptr<Bitmap> keptAlive = kept;
    dialog->SetBackground(kept, FALSE, FALSE);
    dialog->SetBackground(Solid(10, 10, 0), FALSE, FALSE);
    EXPECT_EQ(keptAlive.use_count(), 1) << "only the caller holds it now";
    HBITMAP handed = Solid(10, 10, 0);
    std::weak_ptr<Bitmap> handedAlive = handed;
    // The move leaves this test without a reference, so the bitmap lives on only through the
    // dialog and has to expire once it is replaced.
    dialog->SetBackground(std::move(handed), TRUE, FALSE);
    dialog->SetBackground(Solid(10, 10, 0), TRUE, FALSE);
    EXPECT_TRUE(handedAlive.expired());
}

TEST_F(BackgroundDialogTest, SizingToTheBackgroundKeepsThePositionAndWithoutOneDoesNothing)
{
    CBkDialog* dialog = MakeDialog();
    // No background is set yet, so the window keeps its width of 200, and rc becomes the reference
    // for the position checked below.
    dialog->SizeToBackground();
    RECT rc;
    dialog->GetWindowRect(&rc);
    EXPECT_EQ(RectWidth(rc), 200);
    dialog->SetBackground(Solid(64, 48, 0), TRUE, FALSE);
    dialog->SizeToBackground();
    RECT sized;
    dialog->GetWindowRect(&sized);
    EXPECT_EQ(sized.left, rc.left);
    EXPECT_EQ(sized.top, rc.top);
    EXPECT_EQ(RectWidth(sized), 64);
    EXPECT_EQ(RectHeight(sized), 48);
}

TEST_F(BackgroundDialogTest, TheLayoutMovesRelativeWindowsFirstThenAbsoluteOnesAndCountsTheAbsolute)
{
    CBkDialog* dialog = MakeDialog();
    EXPECT_EQ(dialog->LayoutChildren(), 0);
    std::vector<std::string> moves;
    // Records its name on each move. Both windows write to one list, so the list shows the order
    // across windows.
    struct Noting : public CWnd {
        std::vector<std::string>* moves { nullptr };
        std::string name;
        void OnMove(int, int) override
        {
            moves->push_back(name);
            Default();
        }
    };
    Noting popup;
    // Must be set before CreateEx: OnMove follows this pointer, and creating a window can already
    // send it a move.
    popup.moves = &moves;
    popup.name = "popup";
    popup.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, owner.m_hWnd, 0);
    Noting child;
    child.moves = &moves;
    child.name = "child";
    child.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, owner.m_hWnd, 0);
    // Attached in the opposite order to the one expected, so the result shows that the layout goes
    // by kind and not by order of attachment. FALSE places the window at screen point 300,400;
    // TRUE places it at an offset from the dialog's corner.
    dialog->AddAttachedWindow(FALSE, &popup, 300, 400);
    dialog->AddAttachedWindow(TRUE, &child, 5, 7);
    // Drops moves noted during creation and attachment, so what remains comes from LayoutChildren.
    moves.clear();
    EXPECT_EQ(dialog->LayoutChildren(), 1);
    EXPECT_EQ(moves, (std::vector<std::string> { "child", "popup" }));
    RECT rc;
    dialog->GetWindowRect(&rc);
    RECT childRect;
    child.GetWindowRect(&childRect);
    EXPECT_EQ(childRect.left, rc.left + 5);
    EXPECT_EQ(childRect.top, rc.top + 7);
    RECT popupRect;
    popup.GetWindowRect(&popupRect);
    EXPECT_EQ(popupRect.left, 300);
    EXPECT_EQ(popupRect.top, 400);
    EXPECT_EQ(RectWidth(popupRect), 10);
}

TEST_F(BackgroundDialogTest, RectangleFiguresBlinkAndAPolylineStaysUntilItsAreaIsRepainted)
{
    CBkDialog* dialog = MakeDialog();
    dialog->SetBackground(Solid(200, 100, RGB(255, 255, 255)), TRUE, TRUE);
    auto* box = new CFigure;
    box->m_rect = CRect(20, 20, 80, 60);
    auto* line = new CFigure;
    line->m_nKind = CFigure::kPolyline;
    line->m_color = RGB(0, 0, 255);
    line->m_pPoints = { { 100, 50 }, { 180, 50 } };
    // The count is kept apart from the point list and has to match it.
    line->m_nPoints = 2;
    dialog->m_figures = { box, line };
    struct Phase {
        bool on;
        COLORREF edge;
        COLORREF line;
    };
    std::vector<Phase> seen;
    // The phase starts off, so the three ticks give on, off, on.
    for (int tick = 0; tick < 3; ++tick) {
        dialog->BlinkTick();
        seen.push_back({ bool(dialog->m_bBlinkOn), Pixel(dialog, 20, 40), Pixel(dialog, 140, 50) });
    }
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_TRUE(seen[0].on && seen[0].edge == red && seen[0].line == white) << "the polyline waits for a repaint";
    EXPECT_TRUE(!seen[1].on && seen[1].edge == white);
    EXPECT_TRUE(seen[2].on && seen[2].edge == red);
    // The third tick left the phase on, so repainting the whole window now draws the polyline too.
    dialog->Invalidate(TRUE);
    EXPECT_EQ(Pixel(dialog, 140, 50), blue);
    dialog->BlinkTick();
    EXPECT_EQ(Pixel(dialog, 140, 50), blue) << "the off phase does not repaint a polyline";
    EXPECT_EQ(Pixel(dialog, 19, 40), white) << "nothing of the rectangle's pen is left";
    // The phase is off by now, so a full repaint is what finally removes the polyline.
    dialog->Invalidate(TRUE);
    EXPECT_EQ(Pixel(dialog, 140, 50), white);
}

TEST_F(BackgroundDialogTest, AScreenRepaintedWholeWithItsFiguresLitShowsThemOverItsPictureLeftAsItIs)
{
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    const COLORREF green = RGB(0, 255, 0);
    struct Case {
        const char* what;
        bool secondImage;
        bool lit;
        COLORREF edge; // on the rectangle's left edge
        COLORREF line; // on the polyline
        bool shownAsPicture; // the window shows the screen's own pixels, not a copy
    };
    for (const Case& c : {
             Case { "lit", false, true, red, blue, true },
             Case { "unlit", false, false, white, white, true },
             Case { "lit over a second image", true, true, red, blue, false },
         }) {
        CBkDialog* dialog = MakeDialog();
        HBITMAP screen = Solid(200, 100, white);
        // Passed without being given away, and screen is kept here so its own pixels can be
        // checked after painting.
        dialog->SetBackground(screen, FALSE, FALSE);
        // Covers 150 to 159 across and 80 to 89 down, which holds the sample point 155,85 and
        // stays clear of both figures.
        if (c.secondImage)
            dialog->SetSecondImage(Solid(10, 10, green), 150, 80, FALSE);
        auto* box = new CFigure;
        box->m_rect = CRect(20, 20, 60, 50);
        auto* line = new CFigure;
        line->m_nKind = CFigure::kPolyline;
        line->m_color = blue;
        line->m_pPoints = { { 100, 50 }, { 140, 50 } };
        line->m_nPoints = 2;
        dialog->m_figures = { box, line };
        // Sets the phase directly, because a BlinkTick would already draw; this way the full
        // repaint alone has to show the figures.
        dialog->m_bBlinkOn = c.lit ? TRUE : FALSE;
        dialog->Invalidate(TRUE);
        dialog->UpdateWindow();
        EXPECT_EQ(Pixel(dialog, 20, 40), c.edge) << c.what;
        EXPECT_EQ(Pixel(dialog, 120, 50), c.line) << c.what;
        EXPECT_EQ(Pixel(dialog, 40, 35), white) << c.what << ": inside the rectangle";
        EXPECT_EQ(Pixel(dialog, 18, 40), white) << c.what << ": outside the pen";
        EXPECT_EQ(Pixel(dialog, 155, 85), c.secondImage ? green : white) << c.what;
        // Without a second image the window shows the screen's own pixels even with figures lit,
        // so the next check matters: lit figures must not end up in that shared picture.
        EXPECT_EQ(wnd::Find(dialog->m_hWnd)->surfaceBorrowed, c.shownAsPicture) << c.what;
        EXPECT_EQ(screen->GetPixel(20, 40), white) << c.what << ": the screen's picture is never drawn on";
        // The next phase puts the screen back where the rectangle was.
        dialog->BlinkTick();
        // The tick flips the phase, so a lit start loses its red edge and an unlit start gains
        // one.
        EXPECT_EQ(Pixel(dialog, 20, 40), c.lit ? white : red) << c.what << ", one tick later";
        // The next case puts its dialog at the same place, so this one has to go first.
        dialog->DestroyWindow();
    }
}

TEST_F(BackgroundDialogTest, FiguresAreDrawnInTheOnPhaseAlsoWithoutABackground)
{
    CBkDialog* dialog = MakeDialog();
    auto* box = new CFigure;
    box->m_rect = CRect(20, 20, 80, 60);
    dialog->m_figures = { box };
    dialog->BlinkTick();
    EXPECT_EQ(Pixel(dialog, 20, 40), RGB(255, 0, 0));
}

} // namespace
