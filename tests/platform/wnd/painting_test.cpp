/*
 * Checks what windows paint and what the screen then shows: the order of paint and erase messages,
 * clipping, drawing outside a paint, and surfaces passed on between windows. The later tests cover
 * windows shown as a picture, which borrow the picture's pixels until something draws on the
 * window. Tests cause paints by invalidating and then updating or pumping, and read the message
 * log or single pixels of the screen. A window placed at (10, 10) shows its client point (5, 5) at
 * screen point (15, 15), which is how the coordinates below pair up.
 */
#include "tests/platform/wnd/recorder.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/cwnd.h"
#include "platform/wnd/paint_dc.h"
#include "platform/wnd/picture_painting.h"
#include "platform/wnd/window_system.h"

#include <gtest/gtest.h>

namespace {

class PaintingTest : public ::testing::Test, protected test::LayerFixture {
protected:
    PaintingTest() { recorder.watched = { WM_ERASEBKGND, WM_PAINT }; }
};

// Fills its whole client area with one colour when erased, so a pixel tells which window it came
// from and whether that spot was erased. Returning TRUE reports the erase as done.
struct Filled : CWnd {
    explicit Filled(COLORREF colour)
        : m_colour(colour)
    {
    }
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        RECT rc;
        GetClientRect(&rc);
        dc->FillSolidRect(rc, m_colour);
        return TRUE;
    }
    COLORREF m_colour;
};

TEST_F(PaintingTest, UpdateWindowErasesThenPaintsAtOnceParentBeforeChildren)
{
    HWND parent = TopLevel(RECT { 0, 0, 100, 100 });
    HWND child = Child(parent, RECT { 10, 10, 50, 50 });
    UpdateWindow(parent);
    // The background is erased from inside the paint (BeginPaint), before anything is drawn.
    std::vector<test::Noted> expected { { parent, WM_PAINT, 0, 0 }, { parent, WM_ERASEBKGND, 0, 0 },
        { child, WM_PAINT, 0, 0 }, { child, WM_ERASEBKGND, 0, 0 } };
    ASSERT_EQ(recorder.log.size(), 4u);
    // Only window and message are compared, because the wParam of WM_ERASEBKGND carries a device
    // context that the test cannot know beforehand.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(recorder.log[i].hwnd, expected[i].hwnd) << i;
        EXPECT_EQ(recorder.log[i].message, expected[i].message) << i;
    }
    recorder.log.clear();
    // FALSE asks for no erase, so the child gets WM_PAINT alone. The Pump afterwards adds nothing,
    // as neither the child nor its parent has anything left to paint.
    InvalidateRect(child, nullptr, FALSE);
    UpdateWindow(child);
    EXPECT_EQ(recorder.MessagesOf(child), std::vector<UINT> { WM_PAINT });
    host.Pump();
    EXPECT_EQ(recorder.log.size(), 1u);
}

TEST_F(PaintingTest, InvalidatingAParentThatDoesNotClipItsChildrenRepaintsTheChildrenItCovers)
{
    struct Case {
        DWORD parentStyle;
        RECT invalid;
        int childPaints;
    };
    // The child spans 10 to 50. The rectangle from 0 to 20 overlaps it and repaints it, the one
    // from 60 to 90 misses it, and with WS_CLIPCHILDREN the same overlap leaves the child alone.
    for (Case c : { Case { 0, RECT { 0, 0, 20, 20 }, 1 }, Case { 0, RECT { 60, 60, 90, 90 }, 0 },
             Case { WS_CLIPCHILDREN, RECT { 0, 0, 20, 20 }, 0 } }) {
        HWND parent
            = CreateWindowEx(0, "Rec", "", WS_POPUP | WS_VISIBLE | c.parentStyle, 0, 0, 100, 100, nullptr, 0, nullptr);
        HWND child = Child(parent, RECT { 10, 10, 50, 50 });
        host.Pump();
        recorder.log.clear();
        InvalidateRect(parent, &c.invalid, FALSE);
        host.Pump();
        EXPECT_EQ(recorder.Count(parent, WM_PAINT), 1);
        EXPECT_EQ(recorder.Count(child, WM_PAINT), c.childPaints) << c.parentStyle << " " << c.invalid.left;
        DestroyWindow(parent);
    }
}

TEST_F(PaintingTest, TheScreenShowsChildrenOverParentsClippedToRegionsAndParents)
{
    Filled back(RGB(0, 0, 255));
    back.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, 0);
    Filled inner(RGB(255, 0, 0));
    inner.Create("Rec", "", WS_VISIBLE, RECT { 80, 80, 140, 140 }, &back, 1);
    CRgn round;
    round.CreateEllipticRgn(0, 0, 100, 100);
    back.SetWindowRgn(&round, TRUE);
    HBITMAP screen = host.Snapshot();
    struct Case {
        POINT at;
        COLORREF expected;
    };
    // The region is a circle of radius 50 around screen point (60, 60), and inner starts at (90,
    // 90). (91, 91) lies about 44 from the centre, so inner shows there; (97, 97) lies about 52
    // away and is cut off although inner reaches it. (12, 12) is a corner outside the circle, and
    // (130, 130) is within inner but past the parent's edge at 110.
    for (Case c : { Case { { 60, 60 }, RGB(0, 0, 255) }, Case { { 91, 91 }, RGB(255, 0, 0) },
             Case { { 97, 97 }, GetSysColor(COLOR_DESKTOP) }, Case { { 12, 12 }, GetSysColor(COLOR_DESKTOP) },
             Case { { 130, 130 }, GetSysColor(COLOR_DESKTOP) } })
        EXPECT_EQ(screen->GetPixel(c.at.x, c.at.y), c.expected) << c.at.x << "," << c.at.y;
    // A snapshot of one window has that window's full size, 140 - 80 = 60, whatever its parent
    // clips.
    HBITMAP one = host.Snapshot(inner.m_hWnd);
    EXPECT_EQ(GetBitmapSize(one), (SIZE { 60, 60 }));
}

TEST_F(PaintingTest, AWindowContextDrawsAtOnceAndTheNextPaintCoversIt)
{
    Filled wnd(RGB(0, 255, 0));
    wnd.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, 0);
    host.Pump();
    {
        // Draws straight on the window's surface without invalidating it, so the yellow stays
        // until the next paint.
        CClientDC dc(&wnd);
        dc.FillSolidRect(RECT { 0, 0, 10, 10 }, RGB(255, 255, 0));
    }
    EXPECT_EQ(RenderScreen(RECT { 0, 0, 50, 50 })->GetPixel(5, 5), RGB(255, 255, 0));
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_EQ(RenderScreen(RECT { 0, 0, 50, 50 })->GetPixel(5, 5), RGB(0, 255, 0));
}

TEST_F(PaintingTest, AHiddenWindowThatPaintsAllOfItselfGivesItsSurfaceToTheNextOfItsSize)
{
    Filled opaque(RGB(255, 0, 0));
    opaque.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, 0);
    SetOpaquePainting(opaque.m_hWnd, TRUE);
    EXPECT_EQ(host.Snapshot()->GetPixel(50, 50), RGB(255, 0, 0));
    opaque.ShowWindow(SW_HIDE);
    EXPECT_EQ(wnd::Find(opaque.m_hWnd)->surface, nullptr);

    // A window that paints nothing takes the red surface cleared: the desktop shows through it.
    HWND bare = TopLevel(RECT { 10, 10, 110, 110 });
    EXPECT_EQ(host.Snapshot()->GetPixel(50, 50), GetSysColor(COLOR_DESKTOP));
    DestroyWindow(bare);

    // One that paints all of itself takes it as it is and covers it; the hidden one paints anew when shown.
    Filled green(RGB(0, 255, 0));
    // Created hidden, so that it is marked as opaque before it is first shown.
    green.CreateEx(0, "Rec", "", WS_POPUP, 10, 10, 100, 100, nullptr, 0);
    SetOpaquePainting(green.m_hWnd, TRUE);
    green.ShowWindow(SW_SHOW);
    EXPECT_EQ(host.Snapshot()->GetPixel(50, 50), RGB(0, 255, 0));
    green.ShowWindow(SW_HIDE);
    opaque.ShowWindow(SW_SHOW);
    EXPECT_EQ(host.Snapshot()->GetPixel(50, 50), RGB(255, 0, 0));
}

// A picture of one colour.
HBITMAP Picture(int width, int height, COLORREF colour)
{
    HBITMAP picture = Bitmap::Create(width, height);
    CDC dc;
    // The context is attached to the bitmap's own surface, so the fill lands in the picture with
    // no window involved.
    dc.AttachSurface(picture->Surface(), POINT {}, nullptr);
    dc.FillSolidRect(RECT { 0, 0, width, height }, colour);
    return picture;
}

// Paints itself as its picture where the layer lets it, else erases in its colour.
struct Pictured : Filled {
    Pictured(COLORREF colour, HBITMAP shown)
        : Filled(colour)
        , picture(std::move(shown))
    {
    }
    void OnPaint() override
    {
        // The layer also refuses when only part of the window is being painted. CWnd::OnPaint then
        // erases through OnEraseBkgnd, so the window's own colour on the screen means usual
        // painting, and the counter moves only when the picture was accepted.
        if (PaintWithPicture(m_hWnd, picture)) {
            ++paintedAsPicture;
            return;
        }
        CWnd::OnPaint();
    }
    HBITMAP picture;
    int paintedAsPicture { 0 };
};

TEST_F(PaintingTest, AWindowShownAsAPictureNeverDrawsOnThePicture)
{
    const COLORREF red = RGB(255, 0, 0);
    HBITMAP picture = Picture(100, 100, red);
    Pictured wnd(RGB(0, 0, 255), picture);
    wnd.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, 0);
    SetOpaquePainting(wnd.m_hWnd, TRUE);
    host.Pump();
    ASSERT_EQ(wnd.paintedAsPicture, 1);
    EXPECT_EQ(host.Snapshot()->GetPixel(60, 60), red);

    // Drawing on the window, and a paint of part of it, draw on a copy: the screen shows them, the
    // picture keeps its pixels.
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(RECT { 0, 0, 10, 10 }, RGB(255, 255, 0));
    }
    // Client 50 to 60 is screen 60 to 70, so (65, 65) turns blue while (40, 40) keeps the red
    // copied from the picture. The count stays at 1 because a partial paint is not done as a
    // picture.
    RECT part { 50, 50, 60, 60 };
    wnd.InvalidateRect(&part, TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paintedAsPicture, 1);
    HBITMAP screen = host.Snapshot();
    EXPECT_EQ(screen->GetPixel(15, 15), RGB(255, 255, 0));
    EXPECT_EQ(screen->GetPixel(65, 65), RGB(0, 0, 255));
    EXPECT_EQ(screen->GetPixel(40, 40), red);
    for (POINT at : { POINT { 5, 5 }, POINT { 55, 55 } })
        EXPECT_EQ(picture->GetPixel(at.x, at.y), red) << at.x << "," << at.y;

    // Shown as the picture again and hidden, it gives the layer no surface that another window of its
    // size would take and paint on.
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paintedAsPicture, 2);
    EXPECT_EQ(host.Snapshot()->GetPixel(15, 15), red);
    wnd.ShowWindow(SW_HIDE);
    Filled green(RGB(0, 255, 0));
    green.CreateEx(0, "Rec", "", WS_POPUP, 10, 10, 100, 100, nullptr, 0);
    SetOpaquePainting(green.m_hWnd, TRUE);
    green.ShowWindow(SW_SHOW);
    EXPECT_EQ(host.Snapshot()->GetPixel(60, 60), RGB(0, 255, 0));
    EXPECT_EQ(picture->GetPixel(50, 50), red);
}

TEST_F(PaintingTest, PaintsOfSmallPartsOfAPictureWindowShowOverThePictureWithoutCopyingIt)
{
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    const COLORREF yellow = RGB(255, 255, 0);
    HBITMAP picture = Picture(100, 100, red);
    Pictured wnd(blue, picture);
    wnd.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, 0);
    SetOpaquePainting(wnd.m_hWnd, TRUE);
    host.Pump();
    ASSERT_EQ(wnd.paintedAsPicture, 1);

    // Two small parts, far apart, each erased in blue: the window still shows the picture's own pixels.
    for (RECT part : { RECT { 5, 5, 15, 15 }, RECT { 40, 30, 50, 40 } }) {
        wnd.InvalidateRect(&part, TRUE);
        wnd.UpdateWindow();
    }
    // Still borrowed: the blue parts are shown without the window having taken a surface of its
    // own.
    EXPECT_TRUE(wnd::Find(wnd.m_hWnd)->surfaceBorrowed);
    struct Seen {
        POINT at; // on the screen
        COLORREF colour;
    };
    auto expectScreen = [&](const char* when, std::initializer_list<Seen> seen) {
        HBITMAP screen = host.Snapshot();
        for (const Seen& s : seen)
            EXPECT_EQ(screen->GetPixel(s.at.x, s.at.y), s.colour) << when << " at " << s.at.x << "," << s.at.y;
    };
    // The parts cover screen 15 to 25 both ways, and 50 to 60 across by 40 to 50 down. (30, 30)
    // lies between them, inside their common bounds, and stays red, so the parts are kept
    // separately. (14, 14) and (61, 51) are just outside a corner of each.
    expectScreen("after two small paints",
        { { { 20, 20 }, blue }, { { 55, 45 }, blue }, { { 30, 30 }, red }, { { 14, 14 }, red }, { { 61, 51 }, red },
            { { 100, 100 }, red } });

    // A paint that does not erase draws only what it draws: what the parts showed stays.
    RECT both { 5, 5, 50, 40 };
    // The rectangle encloses both parts but not the whole window, so the picture is not shown
    // anew. Nothing is erased and the window draws nothing else, so blue and red both stay.
    wnd.InvalidateRect(&both, FALSE);
    wnd.UpdateWindow();
    expectScreen("after a paint without erasing", { { { 20, 20 }, blue }, { { 55, 45 }, blue }, { { 30, 30 }, red } });

    // Drawing on the window takes a copy of what it shows, the parts with it.
    {
        // Getting a context to draw with ends the borrowing. The yellow at client 70 to 80 is
        // looked for at screen (85, 85), and the picture is checked at the matching (75, 75),
        // where it must still be red.
        CClientDC dc(&wnd);
        dc.FillSolidRect(RECT { 70, 70, 80, 80 }, yellow);
    }
    EXPECT_FALSE(wnd::Find(wnd.m_hWnd)->surfaceBorrowed);
    expectScreen("after drawing on the window",
        { { { 20, 20 }, blue }, { { 55, 45 }, blue }, { { 30, 30 }, red }, { { 85, 85 }, yellow } });
    for (POINT at : { POINT { 10, 10 }, POINT { 45, 35 }, POINT { 75, 75 } })
        EXPECT_EQ(picture->GetPixel(at.x, at.y), red) << at.x << "," << at.y;

    // Shown whole again, it is the picture alone.
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paintedAsPicture, 2);
    expectScreen("shown whole again", { { { 20, 20 }, red }, { { 55, 45 }, red }, { { 85, 85 }, red } });
}

TEST_F(PaintingTest, AWindowIsPaintedAsUsualWhenThePictureCannotStandForAllOfIt)
{
    const COLORREF red = RGB(255, 0, 0);
    HBITMAP whole = Picture(100, 100, red);
    struct Case {
        const char* what;
        DWORD style;
        HBITMAP picture;
    };
    for (const Case& c :
        { Case { "a framed window", WS_BORDER, whole }, Case { "a smaller picture", 0, Picture(100, 60, red) },
            Case { "a picture with transparent pixels", 0, Bitmap::CreateKeyed(*whole, RGB(1, 2, 3)) } }) {
        Pictured wnd(RGB(0, 0, 255), c.picture);
        wnd.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE | c.style, 10, 10, 100, 100, nullptr, 0);
        host.Pump();
        EXPECT_EQ(wnd.paintedAsPicture, 0) << c.what;
        // This point is near client (40, 40), which even the 100 by 60 picture would cover, so
        // blue here shows that no picture was used.
        EXPECT_EQ(host.Snapshot()->GetPixel(50, 50), RGB(0, 0, 255)) << c.what;
        // The cases place their windows at the same spot, so each is removed before the next is
        // created.
        wnd.DestroyWindow();
    }
}

} // namespace
