#pragma once
// Reads a step's screen as the learner sees it, knowing nothing of where the course builder put anything: the
// words a hint quotes are looked for in the screen's pixels inside the hint's frame, drawn as the screens and
// the simulated controls draw their words (12 pixels, normal or bold; 13-pixel bold titles), by the shapes of
// their letters whatever their colours, so that white on blue reads as well as black on grey.

#include "platform/base/win_types.h"
#include "platform/gfx/bitmap.h"

#include <string>
#include <vector>

namespace screenreading {

// How well a text matches the screen at the best place in an area: the correlation of its letters' ink with
// the screen's brightness there (either way round), 0 when the area cannot hold it.
struct Found {
    double score { 0 };
    RECT at {}; // where its letters stand
};
Found FindText(const Bitmap& screen, const RECT& area, const std::string& text);
// A match this good reads the text; other words score well below it.
constexpr double kLegible = 0.72;

// The first text a hint line quotes (“…”), without its tags; "" when it quotes none.
std::string QuotedTarget(const std::string& hintHtml);

// What a hint's frame stands on, by the words its hint quotes first: a label to read, a mark beside a label
// (“本地磁盘 (C:)”左边的“+”号: the label is read beside the frame), or a spot that carries no words (a folder
// window's blank part, the desktop, a point on a canvas, a scroll bar, a slider's thumb). A frame too small to hold
// more than three characters that reads no words but shows a picture holds a control drawn as a picture (a title
// bar's button, a tool, a colour, an icon of a grid that names none).
struct Target {
    std::string words;
    bool beside { false };
    bool spot { false };
};
Target TargetOf(const std::string& hintHtml);

struct FrameReading {
    enum Verdict { Read, Failed, NoText };
    Verdict verdict { Failed };
    std::string why; // what is wrong, or what the frame stands on that carries no words
};

// Reads the frame of a step's hint: the words its hint line quotes first must be legible inside the frame (on
// one line, or broken over two or three where its label wraps), and the hint's own box (hintBox, on the step's window)
// must leave the frame clear. Where they are not, the reading says which of labels (the words the screen may show) the
// frame reads instead and, with sayWhere, where else the screen shows the words (a search of the whole screen, slow). A
// hint that quotes nothing, or a spot, has nothing to read (NoText).
FrameReading ReadFrame(const Bitmap& screen, const RECT& frame, const std::string& hintHtml,
    const std::vector<std::string>& labels, const RECT& hintBox, bool sayWhere = false);

} // namespace screenreading
