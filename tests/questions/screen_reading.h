#pragma once
// Reads a step's screen as the learner sees it: the words a hint quotes are looked for in the screen's pixels
// inside the hint's frame, drawn as the screens and the simulated controls draw their words (12 pixels, normal or
// bold; 13-pixel bold titles), by the shapes of their letters whatever their colours, so that white on blue reads
// as well as black on grey. A frame reads its words only where they beat every other label the screen draws by a
// clear margin there, and where the frame is not much larger than the words and the control beside them; a spot
// (a place with no words: the taskbar, the desktop, a point on a canvas, an editor's page) is judged by where it
// lies on the screen and by what the screen shows there.

#include "platform/base/win_types.h"
#include "platform/gfx/bitmap.h"
#include "tools/mkcourse/drawn_things.h"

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
// A frame reads its words only where every other label scores this much less there: labels that differ in a
// character (上一步 and 下一步, 本地磁盘 (C:) and (D:)) score up to 0.93 on each other's letters.
constexpr double kMargin = 0.05;

// Where a spot with no words lies: the taskbar's band, the desktop outside every window, a paint program's
// canvas, a field to type in (an editor's page), a window's blank part, a scroll bar or slider; any place.
enum class Region { None, Taskbar, Desktop, Canvas, Field, Window, Bar, Anywhere };
const char* RegionName(Region region);

// What a hint's frame stands on, by the words its hint quotes first: a label to read, a mark beside a label
// (“本地磁盘 (C:)”左边的“+”号: the label is read on the frame's right; “后退”右边的“<”按钮: on its left), or a spot
// that carries no words and the region it must lie in. A place quoted first (the taskbar, the desktop) may name a
// thing in it that a later quote of the same clause names (“任务栏”快速启动栏中的“显示桌面”按钮: that thing is the
// target), or a part of it that carries things (“任务栏”上的快速启动工具栏: the spot's part); else the spot is a blank
// part of the place.
enum class Beside { No, LabelRight, LabelLeft };
struct Target {
    std::string words;
    Beside beside { Beside::No };
    Region spot { Region::None };
    std::string part {}; // the part of a place the spot lies on, where it names one with things on it
};
Target TargetOf(const std::string& hintHtml);

// What a step's screen draws, as its plan gives it: the things it names with their words (each control or icon,
// where it stands and where its words are drawn), every label it may show (captions, names, titles, entries; not
// the contents of fields), and the places spots may lie in, all on the step window.
struct Named {
    std::string name;
    RECT control {}; // what the name names: a button, a field, a list's row, an icon's cell, a title bar
    RECT words {}; // where its words are drawn
    // Plain text: it names nothing to act on itself, but may caption the field, list or slider beside or under it.
    bool caption { false };
    // A group box: it frames other things, and is none of them; its caption may name the field under it.
    bool group { false };
};
struct StepScreen {
    std::vector<Named> named {};
    std::vector<std::string> labels {};
    std::vector<RECT> frames {}; // windows, dialogs, folder windows
    std::vector<RECT> canvases {}; // a paint program's canvas as shown
    std::vector<RECT> fields {}; // fields to type in, an editor's page
    std::vector<RECT> bars {}; // scroll bars and sliders, drawn or live
    std::vector<RECT> lists {};
    std::vector<RECT> controls {}; // the live windows on the step's window (hot-spots, fields, lists, sliders)
    std::vector<RECT> marked {}; // the places its sheet names or colours without words (a colour's swatch)
    // What the builder drew as pictures, by name, in the order drawn (windows, caption buttons, icons, a paint
    // program's tools and swatches, shapes on its canvas): which picture a frame stands on.
    std::vector<mkcourse::DrawnThing> drawn {};
};

struct FrameReading {
    enum Verdict {
        Read, // the frame reads its words
        Failed,
        Picture, // a small frame on a control drawn as a picture, where no label is legible
        Spot, // a spot where it must lie, showing what it must
        NoText, // the hint quotes nothing (a key)
    };
    Verdict verdict { Failed };
    std::string why {}; // what is wrong, or what the frame stands on
    std::string reads {}; // a failed frame's: the label it reads instead, where it reads one
    Region region { Region::None }; // a spot's
};
const char* VerdictName(FrameReading::Verdict verdict);

// Reads the frame of a step's hint, its own hint line's: the words the line quotes first must be legible inside the
// frame (on one line, or broken over two or three where its label wraps) and beat there every other label of the
// screen by kMargin; the frame must not be much larger than the words with the control they name; the hint's own box
// (hintBox, on the step's window) must leave the frame clear. A spot must lie in its region and show there what the
// region shows. Where the reading fails it says which label the frame reads instead and, with sayWhere, where else
// the screen shows the words (a search of the whole screen, slow).
FrameReading ReadFrame(const Bitmap& screen, const RECT& frame, const std::string& hintHtml, const StepScreen& step,
    const RECT& hintBox, bool sayWhere = false);

} // namespace screenreading
