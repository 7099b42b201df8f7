#include "engine/figure.h"

#include "engine/frame_mgr.h"
#include "platform/gfx/dc.h"

CFigure::CFigure() { RegisterWithCurrentQuestion(this); }

void CFigure::Draw(CDC* dc) const
{
    CPen pen(PS_SOLID, 3, m_color);
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    if (m_nKind == kRectangle)
        dc->Rectangle(m_rect);
    else
        dc->Polyline(m_pPoints.data(), m_nPoints);
    // A context that had no pen or brush of its own gets stock ones back, so it never keeps ours.
    dc->SelectObject(oldBrush ? oldBrush : GetStockObject(WHITE_BRUSH));
    dc->SelectObject(oldPen ? static_cast<CGdiObject*>(oldPen) : GetStockObject(BLACK_PEN));
}
