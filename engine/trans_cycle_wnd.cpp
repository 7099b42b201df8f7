#include "engine/trans_cycle_wnd.h"

#include "engine/overlay_snapshot.h"

#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"

#include <cairo.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Draws the circles of a ring of half side r, for radius, on dc.
void DrawCircles(CDC& dc, int r, int radius)
{
    CPen thick(PS_SOLID, 2, CTransCycleWnd::kRed);
    CPen thin(PS_SOLID, 1, CTransCycleWnd::kRed);
    CPen* oldPen = dc.SelectObject(&thick);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    const int inner = CTransCycleWnd::kInnerRadius;
    dc.Ellipse(r - inner, r - inner, r + inner, r + inner);
    if (radius != inner) {
        dc.SelectObject(&thin);
        dc.Ellipse(r - radius, r - radius, r + radius, r + radius);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

// The pixels the circles of a ring cover, drawn on a scratch picture; empty when it could not be made.
std::vector<POINT> DrawnCirclePixels(int r, int radius)
{
    std::vector<POINT> red;
    CBitmap scratch;
    if (!scratch.Attach(Bitmap::Create(2 * r, 2 * r)))
        return red;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&scratch);
    dc.FillSolidRect(0, 0, 2 * r, 2 * r, RGB(0, 0, 0));
    DrawCircles(dc, r, radius);
    dc.SelectObject(old);
    for (int y = 0; y < 2 * r; ++y)
        for (int x = 0; x < 2 * r; ++x)
            if (scratch.GetSafeHandle()->GetPixel(x, y) == CTransCycleWnd::kRed)
                red.push_back(POINT { x, y });
    return red;
}

// The same, kept. A replay shows the same few radii at every click: stroked anew each time, the circles
// cost more than the rest of the ring; drawn once, they are only set afterwards. nullptr when they could
// not be drawn.
const std::vector<POINT>* CirclePixels(int r, int radius)
{
    static std::mutex guard;
    static std::map<std::pair<int, int>, std::vector<POINT>> known;
    std::lock_guard lock(guard);
    auto found = known.find({ r, radius });
    if (found == known.end()) {
        std::vector<POINT> red = DrawnCirclePixels(r, radius);
        if (red.empty())
            return nullptr;
        found = known.emplace(std::pair { r, radius }, std::move(red)).first;
    }
    return &found->second;
}

// Copies under onto picture and sets the red pixels on it.
void ShowOnPicture(cairo_surface_t* picture, cairo_surface_t* under, const std::vector<POINT>& red)
{
    cairo_t* cr = cairo_create(picture);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, under, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    int stride = cairo_image_surface_get_stride(picture);
    int width = cairo_image_surface_get_width(picture);
    int height = cairo_image_surface_get_height(picture);
    constexpr std::uint32_t kRedPixel = 0xFFFF0000u;
    for (POINT pixel : red)
        if (pixel.x < width && pixel.y < height)
            reinterpret_cast<std::uint32_t*>(data + pixel.y * stride)[pixel.x] = kRedPixel;
    cairo_surface_mark_dirty(picture);
}

} // namespace

CTransCycleWnd::CTransCycleWnd()
    : m_pQuestion(g_pCurQuestion)
{
    RegisterWithCurrentQuestion(this);
}

CTransCycleWnd::~CTransCycleWnd() { ReleaseSnapshot(); }

BOOL CTransCycleWnd::Create(CWnd* parent)
{
    int r = m_nRadius;
    RECT rect { m_ptCentre.x - r, m_ptCentre.y - r, m_ptCentre.x + r, m_ptCentre.y + r };
    // The square under the ring, as the screen shows it before the ring is there.
    m_pParent = parent;
    m_snapshot.Attach(SnapshotUnder(*parent, rect));
    m_dcSnapshot.CreateCompatibleDC(nullptr);
    m_pOldBitmap = m_dcSnapshot.SelectObject(&m_snapshot);
    m_picture.Attach(Bitmap::Create(2 * r, 2 * r));

    const char* windowClass
        = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    if (!CWnd::Create(windowClass, "TransCycleWnd", WS_CHILD | WS_VISIBLE, rect, parent, 0))
        return FALSE;
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

LRESULT CTransCycleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DEMO_RING_SHOW:
        Draw(int(lParam));
        return 0;
    case WM_DEMO_RING_HIDE:
        ShowWindow(SW_HIDE);
        ReleaseSnapshot();
        EndSelfDeletingWindow(this, m_pQuestion);
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CTransCycleWnd::Draw(int radius)
{
    CDC* dc = GetDC();
    if (!dc)
        return;
    dc->SetMapMode(MM_TEXT);
    int r = m_nRadius;
    const std::vector<POINT>* red = CirclePixels(r, radius);
    if (red && m_pOldBitmap && m_snapshot.GetSafeHandle() && m_picture.GetSafeHandle()) {
        // The picture under the ring, then the circles on it, shown in one copy.
        ShowOnPicture(m_picture.GetSafeHandle()->Surface(), m_snapshot.GetSafeHandle()->Surface(), *red);
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&m_picture);
        dc->BitBlt(0, 0, 2 * r, 2 * r, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    } else {
        if (m_pOldBitmap)
            dc->BitBlt(0, 0, 2 * r, 2 * r, &m_dcSnapshot, 0, 0, SRCCOPY);
        DrawCircles(*dc, r, radius);
    }
    ReleaseDC(dc);
}

void CTransCycleWnd::ReleaseSnapshot()
{
    if (!m_pOldBitmap)
        return;
    m_dcSnapshot.SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_dcSnapshot.DeleteDC();
    m_snapshot.DeleteObject();
    m_picture.DeleteObject();
}
