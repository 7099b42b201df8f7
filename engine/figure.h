#pragma once
// A focus figure of a step: a rectangle or a polyline in the step window's client pixels, drawn with a
// 3-pixel pen of its colour while the step's hint blinks. It belongs to the question current when made.

#include "engine/engine_types.h"

#include <vector>

class CDC;

class CFigure : public CObject {
public:
    enum Kind { kRectangle = 0, kPolyline = 1 };

    CFigure();

    // Draws the figure with a solid 3-pixel pen of its colour and no fill.
    void Draw(CDC* dc) const;

    int m_nKind { kRectangle };
    COLORREF m_color { 255 };
    CRect m_rect;
    std::vector<POINT> m_pPoints;
    int m_nPoints { 0 };
};
