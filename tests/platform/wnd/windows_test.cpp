/*
 * Checks the window tree itself: destruction, stacking, hit testing and coordinates. Each test
 * builds a few windows, makes one kind of change, and asks the layer what it now answers for a
 * handle or a point. The destruction test reads the order of messages from the recorder; the
 * others mostly rely on queries. Stacking is observed by placing windows over each other and
 * asking which one a point hits, so the rectangles and the points chosen belong together.
 */
#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/cwnd.h"

#include <gtest/gtest.h>

namespace {

class WindowsTest : public ::testing::Test, protected test::LayerFixture {
protected:
    WindowsTest() { recorder.watched = { WM_DESTROY, WM_NCDESTROY }; }
};

TEST_F(WindowsTest, DestroyingAParentDestroysEachChildOnceParentFirstThenChildrenFinishFirst)
{
    HWND parent = TopLevel(RECT { 0, 0, 200, 200 });
    HWND a = Child(parent, RECT { 0, 0, 50, 50 });
    HWND b = Child(parent, RECT { 60, 0, 110, 50 });
    HWND grandchild = Child(a, RECT { 0, 0, 10, 10 });
    // The owner given is a, a child, yet owned must be gone before the top-level parent hears
    // WM_DESTROY, and so before a does.
    HWND owned = TopLevel(RECT { 10, 10, 20, 20 }, "Rec", 0, a);
    ASSERT_TRUE(DestroyWindow(parent));
    for (HWND hwnd : { parent, a, b, grandchild, owned }) {
        EXPECT_EQ(recorder.Count(hwnd, WM_DESTROY), 1);
        EXPECT_EQ(recorder.Count(hwnd, WM_NCDESTROY), 1);
        EXPECT_FALSE(IsWindow(hwnd));
    }
    // Finds the first entry for the window and message, with both parameters 0. A missing entry
    // would give the log's size and could pass as late, but the counts above have shown that each
    // is there.
    auto position = [&](HWND hwnd, UINT message) {
        return std::find(recorder.log.begin(), recorder.log.end(), test::Noted { hwnd, message, 0, 0 })
            - recorder.log.begin();
    };
    EXPECT_LT(position(owned, WM_NCDESTROY), position(parent, WM_DESTROY));
    EXPECT_LT(position(parent, WM_DESTROY), position(a, WM_DESTROY));
    EXPECT_LT(position(grandchild, WM_NCDESTROY), position(a, WM_NCDESTROY));
    EXPECT_LT(position(a, WM_NCDESTROY), position(parent, WM_NCDESTROY));
    EXPECT_FALSE(DestroyWindow(a));
}

// Must be made with new and never deleted by its maker: the window's end deletes it. The counter
// is held by reference, so it has to outlive the window.
struct SelfDeleting : CWnd {
    explicit SelfDeleting(int& deleted)
        : m_deleted(deleted)
    {
    }
    ~SelfDeleting() override { ++m_deleted; }
    void PostNcDestroy() override { delete this; }
    int& m_deleted;
};

TEST_F(WindowsTest, AWindowObjectDeletesItselfOnceAfterItsLastMessage)
{
    int deleted = 0;
    HWND parent = TopLevel(RECT { 0, 0, 200, 200 });
    auto* wnd = new SelfDeleting(deleted);
    ASSERT_TRUE(wnd->Create(nullptr, "", WS_VISIBLE, RECT { 0, 0, 10, 10 }, CWnd::FromHandle(parent), 1));
    // Kept now, because the object no longer exists once its parent is destroyed.
    HWND hwnd = wnd->m_hWnd;
    DestroyWindow(parent);
    EXPECT_EQ(deleted, 1);
    // The handle must not still lead to the deleted object.
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(WindowsTest, ZOrderFollowsActivationTopMostAndOwnership)
{
    RECT overlap { 0, 0, 100, 100 };
    // Made first, yet it stays above the ordinary windows made after it.
    HWND topmost = TopLevel(overlap, "Rec", WS_EX_TOPMOST);
    HWND owner = TopLevel(overlap);
    HWND owned = TopLevel(RECT { 50, 50, 150, 150 }, "Rec", 0, owner);
    HWND later = TopLevel(overlap);
    EXPECT_EQ(WindowFromPoint(POINT { 10, 10 }), topmost);
    // Losing the topmost state puts a window at the head of the ordinary ones, not back where it
    // was created, so it still covers the others.
    SetWindowPos(topmost, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(WindowFromPoint(POINT { 10, 10 }), topmost);
    // Without SWP_NOACTIVATE the raised window also becomes the active one.
    SetWindowPos(later, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint(POINT { 10, 10 }), later);
    EXPECT_EQ(GetActiveWindow(), later);
    // Raising the owner raises its owned window above it.
    SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The owned window starts at 50,50: the point 60,60 lies in both and shows owned on top, while
    // 10,10 lies outside it and shows the owner above later.
    EXPECT_EQ(WindowFromPoint(POINT { 60, 60 }), owned);
    EXPECT_EQ(WindowFromPoint(POINT { 10, 10 }), owner);
    SetWindowPos(later, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Raising an ordinary window to HWND_TOP stops below the topmost ones.
    EXPECT_EQ(WindowFromPoint(POINT { 10, 10 }), later);
}

TEST_F(WindowsTest, SetWindowPosFlagsKeepWhatTheyName)
{
    HWND parent = TopLevel(RECT { 0, 0, 300, 300 });
    HWND first = Child(parent, RECT { 0, 0, 50, 50 });
    HWND second = Child(parent, RECT { 0, 0, 50, 50 }, "Rec", 0, 0);
    struct Case {
        UINT flags;
        RECT expected;
        bool visible;
        HWND onTop;
    };
    // The rows build on each other: the 30 by 30 size set by the second is what the third keeps,
    // and second, made hidden, is shown by the third and hidden again by the fourth.
    const Case cases[] = {
        { SWP_NOSIZE | SWP_NOZORDER, RECT { 10, 20, 60, 70 }, false, first },
        { SWP_NOMOVE | SWP_NOZORDER, RECT { 10, 20, 40, 50 }, false, first },
        { SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW, RECT { 10, 20, 40, 50 }, true, second },
        { SWP_NOZORDER | SWP_HIDEWINDOW, RECT { 1, 2, 4, 6 }, false, first },
    };
    for (const Case& c : cases) {
        // Sent to the bottom before each row, so the child on top tells whether the call below
        // moved it: first stays there under SWP_NOZORDER, second gets there without it. The zeros
        // are ignored because of the two flags.
        SetWindowPos(second, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(
            second, HWND_TOP, c.expected.left, c.expected.top, RectWidth(c.expected), RectHeight(c.expected), c.flags);
        RECT rc;
        GetWindowRect(second, &rc);
        EXPECT_EQ(rc, c.expected) << c.flags;
        EXPECT_EQ(bool(IsWindowVisible(second)), c.visible) << c.flags;
        // GW_CHILD gives the topmost child even when it is hidden.
        EXPECT_EQ(GetWindow(parent, GW_CHILD), c.onTop) << c.flags;
    }
}

TEST_F(WindowsTest, RegionsDecideWhichWindowAPointHits)
{
    HWND below = TopLevel(RECT { 0, 0, 100, 100 });
    HWND shaped = TopLevel(RECT { 0, 0, 100, 100 });
    CRgn triangle;
    // The slanted edge runs where x + y is 100: 48,50 adds up to 98 and hits the shape, 52,50 to
    // 102 and falls through to the window below.
    POINT corners[] = { { 0, 0 }, { 100, 0 }, { 0, 100 } };
    triangle.CreatePolygonRgn(corners, 3, ALTERNATE);
    SetWindowRgn(shaped, &triangle, TRUE);
    struct Case {
        POINT at;
        HWND expected;
    };
    for (Case c : { Case { { 5, 5 }, shaped }, Case { { 48, 50 }, shaped }, Case { { 52, 50 }, below },
             Case { { 95, 95 }, below }, Case { { 150, 10 }, nullptr } })
        EXPECT_EQ(WindowFromPoint(c.at), c.expected) << c.at.x << "," << c.at.y;
    HWND child = Child(shaped, RECT { 0, 0, 100, 100 });
    // The child fills the whole rectangle but is cut by its parent's region, so 95,95 still
    // reaches below.
    EXPECT_EQ(WindowFromPoint(POINT { 5, 5 }), child);
    EXPECT_EQ(WindowFromPoint(POINT { 95, 95 }), below);
}

TEST_F(WindowsTest, ChildWindowFromPointAnswersHiddenChildrenAndTheParentItself)
{
    HWND parent = TopLevel(RECT { 100, 100, 300, 300 });
    HWND hidden = Child(parent, RECT { 0, 0, 50, 50 }, "Rec", 1, 0);
    HWND disabled = Child(parent, RECT { 60, 0, 110, 50 }, "Rec", 2, WS_VISIBLE | WS_DISABLED);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT { 10, 10 }), hidden);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT { 70, 10 }), disabled);
    EXPECT_EQ(ChildWindowFromPointEx(parent, POINT { 10, 10 }, CWP_SKIPINVISIBLE), parent);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT { 150, 150 }), parent);
    // The parent's client area is 200 wide, so x 250 is outside it and the answer is null rather
    // than the parent.
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT { 250, 10 }), nullptr);
    // This call takes screen coordinates: 170,110 is 70,10 in the parent, over the disabled child,
    // which is passed over in favour of its parent.
    EXPECT_EQ(WindowFromPoint(POINT { 170, 110 }), parent);
}

TEST_F(WindowsTest, CoordinatesMapBetweenScreenAndClients)
{
    HWND parent
        = CreateWindowEx(0, "Rec", "t", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 50, 300, 200, nullptr, 0, nullptr);
    HWND child = Child(parent, RECT { 10, 20, 60, 70 });
    POINT pt { 0, 0 };
    ClientToScreen(child, &pt);
    // The frame is 3 wide and the caption 26 high, so the child's origin is 113,99 on the screen.
    EXPECT_EQ(pt, (POINT { 100 + 3 + 10, 50 + 3 + 26 + 20 }));
    ScreenToClient(parent, &pt);
    EXPECT_EQ(pt, (POINT { 10, 20 }));
    RECT rc { 0, 0, 5, 5 };
    MapWindowPoints(child, parent, &rc);
    EXPECT_EQ(rc, (RECT { 10, 20, 15, 25 }));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    // Both the metrics and the desktop window's rectangle must follow the new size.
    host.SetScreenSize(SIZE { 800, 600 });
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    GetWindowRect(GetDesktopWindow(), &rc);
    EXPECT_EQ(rc, (RECT { 0, 0, 800, 600 }));
}

} // namespace
