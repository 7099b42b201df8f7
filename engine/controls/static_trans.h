#pragma once
// CStaticTrans: a label that draws its text over its parent's background (background colour -1) or on a
// colour of its own. It belongs to whoever makes it: it is not registered with a question and keeps the
// font it is given.

#include "platform/wnd/controls/ccontrols.h"

class CStaticTrans : public CStatic {
public:
    static constexpr COLORREF kTransparent = COLORREF(-1);

    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);
    // Repaints the label's rectangle of the parent, 2 pixels wider on every side, without erasing.
    void RedrawInParent();

    COLORREF m_crText { RGB(0, 0, 0) };
    COLORREF m_crBk { kTransparent };
    CBrush m_brush;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
