#include "engine/controls/button_st.h"

#include "engine/demo_replay.h"
#include "engine/frame_mgr.h"
#include "platform/gfx/sys_colors.h"
#include "platform/wnd/menus/popup_menu.h"
#include "state/globals.h"

#include <map>

namespace {

constexpr int kMaxTipWidth = 400;
constexpr UINT_PTR kToolId = 1;

// The keyed copy of a picture, shared by every button that shows the picture: a question's steps often
// show the same hot-spot pictures, and each step's first show would key them again. Neither is held
// here: an entry whose picture or copy has gone is made again.
HBITMAP SharedKeyedCopy(const HBITMAP& source)
{
    struct Entry {
        std::weak_ptr<Bitmap> source;
        std::weak_ptr<Bitmap> keyed;
    };
    static std::map<const Bitmap*, Entry> copies;
    Entry& entry = copies[source.get()];
    if (entry.source.lock() == source) {
        if (HBITMAP keyed = entry.keyed.lock())
            return keyed;
    }
    std::erase_if(copies, [&](const auto& other) { return other.second.source.expired(); });
    HBITMAP keyed = Bitmap::CreateKeyed(*source, CButtonST::kTransparent);
    copies[source.get()] = Entry { source, keyed };
    return keyed;
}

} // namespace

CButtonST::CButtonST()
{
    RegisterWithCurrentQuestion(this);
    MapMessage(BM_SETCHECK, [this](WPARAM wParam, LPARAM) {
        SetCheck(wParam == BST_CHECKED || wParam == BST_INDETERMINATE ? 1 : 0, TRUE);
        return LRESULT(0);
    });
    MapMessage(BM_GETCHECK, [this](WPARAM, LPARAM) { return LRESULT(m_nCheckState); });
    MapMessage(BM_SETSTYLE, [this](WPARAM wParam, LPARAM lParam) {
        DWORD type = DWORD(wParam) & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON)
            m_bDefaultButton = TRUE;
        else if (type == BS_PUSHBUTTON)
            m_bDefaultButton = FALSE;
        return DefWindowProc(BM_SETSTYLE, (wParam & ~WPARAM(BS_TYPEMASK)) | BS_OWNERDRAW, lParam);
    });
}

void CButtonST::PreSubclassWindow()
{
    DWORD style = GetStyle();
    m_nButtonType = int(style & 0x1F);
    m_bCheckMode = (style & BS_CHECKBOX) ? TRUE : FALSE;
    if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        m_bDefaultButton = TRUE;
        m_nButtonType = BS_PUSHBUTTON;
    }
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW, SWP_FRAMECHANGED);
}

void CButtonST::OnDestroy()
{
    FreeImages();
    CButton::OnDestroy();
}

// Images.

void CButtonST::FreeImages()
{
    for (Image& image : m_images)
        image = Image {};
}

int CButtonST::MakeImage(Image& slot, const HBITMAP& source)
{
    SIZE size = GetBitmapSize(source);
    if (size.cx <= 0 || size.cy <= 0)
        return 1;
    // Made once: the button's own picture, transparent where the source has the transparent colour, so
    // that each paint lays it on in one operation.
    slot.bitmap = SharedKeyedCopy(source);
    if (!slot.bitmap)
        return 2;
    slot.width = size.cx;
    slot.height = size.cy;
    return 0;
}

int CButtonST::SetBitmaps(HBITMAP in, COLORREF, HBITMAP out, COLORREF)
{
    FreeImages();
    int result = 0;
    if (in) {
        result = MakeImage(m_images[0], in);
        if (result == 0 && out)
            result = MakeImage(m_images[1], out);
    }
    if (result != 0)
        FreeImages();
    Repaint();
    return result;
}

void CButtonST::SizeToContent()
{
    if (m_hWnd)
        SetWindowPos(HWND_TOP, 0, 0, m_images[0].width, m_images[0].height, SWP_NOMOVE);
}

// Tooltip.

void CButtonST::CreateToolTip()
{
    if (m_toolTip.m_hWnd || !m_hWnd)
        return;
    m_toolTip.Create(this);
    m_toolTip.Activate(FALSE);
    m_toolTip.SetMaxTipWidth(kMaxTipWidth);
}

void CButtonST::SetTooltipText(const char* text, BOOL activate)
{
    if (!text)
        return;
    CreateToolTip();
    if (!m_toolTip.m_hWnd)
        return;
    if (m_toolTip.GetToolCount() == 0) {
        RECT rc {};
        GetClientRect(&rc);
        m_toolTip.AddTool(this, text, &rc, kToolId);
    }
    m_toolTip.UpdateTipText(text, this, kToolId);
    m_toolTip.Activate(activate);
}

BOOL CButtonST::PreTranslateMessage(MSG* msg)
{
    CreateToolTip();
    if (m_toolTip.m_hWnd)
        m_toolTip.RelayEvent(msg);
    return CWnd::PreTranslateMessage(msg);
}

// Check mode.

int CButtonST::SetCheck(int check, BOOL repaint)
{
    if (!m_bCheckMode)
        return 0;
    m_nCheckState = check ? 1 : 0;
    if (repaint)
        Repaint();
    return 0;
}

BOOL CButtonST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        SetFocus();
        if (m_bCheckMode) {
            m_nCheckState = m_nCheckState ? 0 : 1;
            Repaint();
        }
        return FALSE; // the parent hears the click as well
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        *result = reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

UINT CButtonST::OnGetDlgCode()
{
    return CButton::OnGetDlgCode() | (m_bDefaultButton ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT CButtonST::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A quick second click presses the button again.
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    return CButton::DefWindowProc(message, wParam, lParam);
}

// Hover.

namespace {

// A replay drives its own pointer and the system pointer at screen is not it: the learner's pointer,
// idle where the last question left it, or put back there after each replayed click.
bool IsLearnersPointerInDemonstration(POINT screen)
{
    const POINT demo = g_ptDemoCursor;
    return RunningDemoReplays() > 0 && !g_demoRealCursor && (demo.x != screen.x || demo.y != screen.y);
}

} // namespace

void CButtonST::OnMouseMove(UINT flags, CPoint point)
{
    Default();
    if ((flags & MK_LBUTTON) && !m_bHover)
        return; // a drag that enters the button does not start a hover
    POINT screen = point;
    ClientToScreen(&screen);
    if (::WindowFromPoint(screen) != m_hWnd) {
        CancelHover();
        return;
    }
    // Resting there, it would open and close menus under the demonstration.
    if (IsLearnersPointerInDemonstration(screen))
        return;
    if (m_bHover)
        return;
    m_bHover = TRUE;
    Repaint();
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = 1;
    ::TrackMouseEvent(&track);
}

void CButtonST::CancelHover()
{
    if (!m_bHover)
        return;
    m_bHover = FALSE;
    Repaint();
}

void CButtonST::OnMouseHover(UINT, CPoint) { CallSlot(m_pfnHover, this); }

void CButtonST::OnMouseLeave()
{
    CancelHover();
    CallSlot(m_pfnLeave, this);
}

void CButtonST::OnKillFocus(CWnd*)
{
    CancelHover();
    Default();
}

void CButtonST::OnCancelMode()
{
    CancelHover();
    Default();
}

void CButtonST::OnActivate(UINT state, CWnd*, BOOL)
{
    if (state == WA_INACTIVE)
        CancelHover();
    Default();
}

// Presses.

void CButtonST::OnLButtonDown(UINT, CPoint)
{
    const unsigned long menusBefore = wnd::PopupMenu::TrackedCount();
    CallSlot(m_pfnLDown, this);
    // A slot that ran a pop-up menu gave the release of this press to the menu, and a slot that took the
    // question to another step hid the button: pressed now, the button would keep the mouse, and the
    // learner's next click would only free it. It stays at rest.
    if (!IsWindowVisible() || wnd::PopupMenu::TrackedCount() != menusBefore)
        return;
    Default();
}

void CButtonST::OnLButtonUp(UINT, CPoint)
{
    CallSlot(m_pfnLUp, this);
    Default();
}

void CButtonST::OnLButtonDblClk(UINT, CPoint)
{
    CallSlot(m_pfnDblClk, this);
    Default();
}

void CButtonST::OnRButtonDown(UINT, CPoint)
{
    CallSlot(m_pfnRButton, this);
    Default();
}

void CButtonST::OnRButtonUp(UINT, CPoint)
{
    CallSlot(m_pfnRButton, this);
    Default();
}

// Drawing.

void CButtonST::Repaint()
{
    if (m_hWnd)
        Invalidate(TRUE);
}

void CButtonST::PaintBackground(CDC* dc, const RECT& rc) { dc->FillSolidRect(rc, GetSysColor(COLOR_BTNFACE)); }

void CButtonST::PaintBorder(CDC* dc, const RECT& rc, bool pressed)
{
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    if (pressed)
        dc->Draw3dRect(rc, shadow, highlight);
    else
        dc->Draw3dRect(rc, highlight, shadow);
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = item->hDC;
    RECT rc = item->rcItem;
    bool pressed = (item->itemState & ODS_SELECTED) || (m_bCheckMode && m_nCheckState == 1);
    dc->SetBkMode(TRANSPARENT);
    PaintBackground(dc, rc);
    if (pressed || m_bHover)
        PaintBorder(dc, rc, pressed);
    if (m_images[0].bitmap) {
        bool useIn = pressed || (!m_bCheckMode && m_bHover) || !m_images[1].bitmap;
        const Image& image = m_images[useIn ? 0 : 1];
        int x = rc.left + (RectWidth(rc) - image.width) / 2;
        int y = rc.top + (RectHeight(rc) - image.height) / 2;
        if (pressed && !m_bCheckMode) {
            ++x;
            ++y;
        }
        dc->DrawState(CPoint(x, y), CSize(image.width, image.height), image.bitmap, DST_BITMAP | DSS_NORMAL);
    }
    if (m_bBlink) {
        CPen pen(PS_SOLID, 3, m_crBlink);
        CPen* oldPen = dc->SelectObject(&pen);
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        dc->Rectangle(rc);
        dc->SelectObject(oldBrush ? oldBrush : GetStockObject(WHITE_BRUSH));
        dc->SelectObject(oldPen ? static_cast<CGdiObject*>(oldPen) : GetStockObject(BLACK_PEN));
    }
}
