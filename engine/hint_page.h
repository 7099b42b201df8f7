#pragma once
// HintPage: what the step-hint window shows, drawn by the window itself with the rest of the screen: a
// grey-blue ground inside a red frame, the hint lines in blue 12-point text, one line after another, and a
// tick after each line that carries one. A line's text is an HTML fragment: its bold, italic, underlined
// and coloured runs keep their look, other tags are dropped. A line wider than the window wraps within it.
//
// Drawn at once, the box never shows blank while a page loads, and it knows the height its lines take.

#include "platform/base/cstring.h"
#include "platform/gfx/bitmap.h"

#include <string>
#include <string_view>
#include <vector>

class CDC;
typedef struct _PangoLayout PangoLayout;

class HintPage {
public:
    struct Line {
        CString html;
        bool ticked { false };
    };

    // The page's margin, frame and padding around the lines: 2 pixels each.
    static constexpr int kInset = 6;
    static constexpr int kFrameWidth = 2;
    static constexpr int kTickHeight = 16;

    HintPage(std::vector<Line> lines, HBITMAP tick);

    // The height the lines take in a window of this width, the inset above and below included.
    int HeightFor(int width) const;
    void Paint(CDC* dc, const RECT& client) const;

    // The Pango markup of an HTML fragment.
    static std::string Markup(std::string_view html);

private:
    // The line laid out within width pixels (room for the tick kept when it carries one); the caller frees it.
    PangoLayout* LayOut(const Line& line, int width) const;
    int TickWidth() const;

    std::vector<Line> m_lines;
    HBITMAP m_tick;
};
