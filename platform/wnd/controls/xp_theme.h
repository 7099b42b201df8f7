#pragma once
// The Windows XP (blue) look of the standard controls: faces, frames and glyphs drawn pixel by pixel at
// the sizes the simulated screens show, so that a live control sits on its screenshot unnoticed.

#include "platform/gfx/dc.h"

#include <initializer_list>
#include <utility>

namespace wnd::xp {

enum class Look { Normal, Hot, Pressed, Disabled, Focused };
enum class Arrow { Up, Down, Left, Right };

constexpr int kCheckBoxSize = 13;
constexpr COLORREF kFieldBorder = RGB(127, 157, 185);
constexpr COLORREF kDisabledText = RGB(161, 161, 146);

// Fills rc with colours blended from top to bottom (or left to right).
void Gradient(CDC& dc, const RECT& rc, COLORREF from, COLORREF to, bool vertical = true);
// Draws a small picture given as rows of letters, each letter standing for a colour ('.' leaves the
// pixel alone).
void Pattern(CDC& dc, int x, int y, std::initializer_list<const char*> rows,
    std::initializer_list<std::pair<char, COLORREF>> colours);
void FocusRect(CDC& dc, const RECT& rc);
// The one-pixel frame of edits, combo boxes and lists.
void FieldFrame(CDC& dc, const RECT& rc);

void PushButton(CDC& dc, const RECT& rc, Look look);
void CheckBox(CDC& dc, const RECT& box, WPARAM check, Look look);
void RadioButton(CDC& dc, const RECT& box, bool checked, Look look);
// The rounded blue buttons of scroll bars, up-down controls and combo boxes, with their arrow.
void ArrowButton(CDC& dc, const RECT& rc, Arrow arrow, Look look);
void ScrollTrack(CDC& dc, const RECT& rc, bool vertical);
void ScrollThumb(CDC& dc, const RECT& rc, bool vertical, Look look);
void TrackbarChannel(CDC& dc, const RECT& rc);
// A trackbar's thumb pointing down (horizontal bars) or right (vertical ones).
void TrackbarThumb(CDC& dc, const RECT& rc, bool vertical, Look look);
// A small solid arrow of the given colour centred in rc (menus, lists).
void ArrowGlyph(CDC& dc, const RECT& rc, Arrow arrow, COLORREF colour);
void CheckGlyph(CDC& dc, const RECT& rc, COLORREF colour);

} // namespace wnd::xp
