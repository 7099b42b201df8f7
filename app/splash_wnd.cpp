/*
 * Shows a start-up picture in a self-owning window and takes it down on whichever comes first:
 * both the timer and the first page being done, an eaten key or button press, or a direct call.
 * The static entry points reach the window through s_instance and do nothing when it is null. Each
 * way of hiding ends in DestroyWindow, whose last step deletes the object and clears that pointer.
 */
#include "app/splash_wnd.h"

#include "data/picture_file.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/paint_dc.h"
#include "state/globals.h"

BOOL CSplashWnd::s_enabled = FALSE;
CSplashWnd* CSplashWnd::s_instance = nullptr;

CSplashWnd::~CSplashWnd()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void CSplashWnd::EnableSplashScreen(BOOL enable) { s_enabled = enable; }

void CSplashWnd::ShowSplashScreen(CWnd* parent)
{
    if (!s_enabled || s_instance)
        return;
    s_instance = new CSplashWnd;
    if (!s_instance->Create(parent)) {
        // The destructor resets s_instance, so a later call can try again.
        delete s_instance;
        return;
    }
    s_instance->UpdateWindow();
}

// Whichever of this and OnTimer comes second hides the splash: a page at 300 ms waits for the
// timer at 750, one at 1200 ms hides it here.
void CSplashWnd::FirstPageShown()
{
    if (!s_instance)
        return;
    s_instance->m_bPageShown = TRUE;
    if (s_instance->m_bTimeUp)
        s_instance->HideSplashScreen();
}

void CSplashWnd::HideNow()
{
    if (s_instance)
        s_instance->HideSplashScreen();
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG* msg)
{
    if (!s_instance)
        return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        s_instance->HideSplashScreen();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CSplashWnd::Create(CWnd* parent)
{
    HBITMAP picture = LoadPictureFile(ResourcePath("img\\prepare.bmp").GetString());
    if (!picture || !m_picture.Attach(picture))
        return FALSE;
    SIZE size = GetBitmapSize(picture);
    // Top-most, so that the main window, which the modal loop shows as soon as the state has loaded,
    // does not cover it before its time is up.
    return CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), nullptr,
        WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, parent ? parent->m_hWnd : nullptr, 0);
}

void CSplashWnd::HideSplashScreen()
{
    DestroyWindow();
    // The object is already deleted here, so nothing below may touch a member.
    if (CWnd* main = AfxGetMainWnd())
        main->UpdateWindow();
}

int CSplashWnd::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    CenterWindow();
    SetTimer(kHideTimer, kShowTime);
    return 0;
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* old = memory.SelectObject(&m_picture);
    SIZE size = GetBitmapSize(m_picture.GetSafeHandle());
    dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // The bitmap must leave the memory DC before that DC goes, so that m_picture can be selected
    // again at the next paint.
    memory.SelectObject(old);
}

void CSplashWnd::OnTimer(UINT_PTR id)
{
    if (id != kHideTimer)
        return;
    // A window timer repeats until killed; one tick is enough.
    KillTimer(kHideTimer);
    m_bTimeUp = TRUE;
    if (m_bPageShown)
        HideSplashScreen();
}

void CSplashWnd::PostNcDestroy() { delete this; }
