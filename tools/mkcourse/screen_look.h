#pragma once
// The Windows XP look every room of the step screens' painter shares: its colours, the measures of its bars,
// rows and boxes, the screens' fonts and how wide a text is in them, and the small readings of a sheet's text
// (a marked entry, a colour "#rrggbb", a word among the fields) that several rooms make.

#include "tools/mkcourse/step_screen.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

#include <string>
#include <vector>

namespace mkcourse {

constexpr COLORREF kFace = RGB(236, 233, 216); // the dialog's face
constexpr COLORREF kDesktopBlue = RGB(58, 110, 165);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFrameBlue = RGB(0, 85, 234);
constexpr COLORREF kSelection = RGB(49, 106, 197);
constexpr COLORREF kDesktopFocus = RGB(206, 149, 58); // the selection's blue inverted
constexpr COLORREF kMenuBorder = RGB(172, 168, 153);
constexpr COLORREF kTabBorder = RGB(145, 155, 156);
constexpr COLORREF kGroupLine = RGB(208, 208, 191);
constexpr COLORREF kGroupText = RGB(0, 70, 213);
constexpr COLORREF kLinkBlue = RGB(33, 93, 198);
constexpr COLORREF kShadowGrey = RGB(128, 128, 128); // the dark edge of a sunken or raised box
constexpr COLORREF kBarLine = RGB(197, 194, 178); // a separator on a folder window's bars

constexpr int kFrameInset = 4; // a frame's border, which no label of it covers
constexpr int kFrameBorder = 3; // a window's or dialog's blue edge at its left, right and foot
constexpr int kTextHeight = 12; // the screens' font: 12 pixels, as the simulated controls' own
constexpr int kTitleTextHeight = 13; // a title bar's bold font
constexpr int kMenuRow = 22;
constexpr int kMenuSeparator = 8;
constexpr int kTabRow = 21;
constexpr int kListRow = 17;
constexpr int kPageRow = 19; // a line of a document in an editor's page, where the page's height is not given
constexpr int kLeastPageRow = 12; // below this the letters (two thirds of a row) cannot be read
constexpr int kFolderPane = 180; // the task pane of a folder window
constexpr int kTaskBoxTitle = 24; // a task-pane box's title bar; its links follow, kListRow apart
constexpr int kTaskBoxMargin = 6;
constexpr int kMenuBarLeft = 5; // a folder window's menu bar and toolbar, from the frame's corner
constexpr int kMenuBarTitle = 58; // from a title to the next, as the live folder menu bar lays them
constexpr int kMenuBarTextLeft = 8; // where a title's text starts in its 56-pixel picture
constexpr int kToolbarTop = kTitleBarHeight + 22;
constexpr int kTallButton = 60; // a side bar's button: its picture above its caption
constexpr int kLargeIconCell = 30; // a lower cell holds a 16 x 16 icon, as a toolbar's button does

// The screens' fonts, made once per thread that draws.
struct ScreenFonts {
    CFont normal;
    CFont bold;
    CFont title;
    ScreenFonts();
};
ScreenFonts& TheFonts();

// The screens' font of the given height, in the weight given.
void CreateScreenFont(CFont& font, int height, int weight = FW_NORMAL);

// How wide text is in font; the screens' own fonts remember each text they measured.
int TextWidth(const std::string& text, const CFont& font = TheFonts().normal);

inline RECT ToRect(const ScreenRect& r) { return RECT { r.x, r.y, r.x + r.width, r.y + r.height }; }
inline ScreenRect Moved(const ScreenRect& r, int dx, int dy) { return { r.x + dx, r.y + dy, r.width, r.height }; }

// An entry without its leading '*', the mark of a selected title, tab, entry or link.
std::string Unmarked(const std::string& entry);
// Whether one of a line's fields is word ("网格", "大尺寸").
bool HasField(const std::vector<std::string>& fields, const char* word);
// The colour six hex digits write ("ff0000": red), as a sheet gives a colour after its '#' or its name.
COLORREF ColourOfHex(const char* digits);

} // namespace mkcourse
