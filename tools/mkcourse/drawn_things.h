#pragma once
// The things a step's screen draws as pictures, by the names hints call them, where the painter puts them: each
// window (by its title), its caption buttons, each icon (its picture, not its cell), a paint program's tools and
// swatches (by their colours' names), and the shapes on its canvas. A reader of the screen tells by them which of
// two pictures side by side a frame stands on. Worked out from the plan as the painter lays it out, nothing drawn.

#include "tools/mkcourse/step_screen.h"

#include <string>
#include <vector>

namespace mkcourse {

enum class DrawnKind { Window, CaptionButton, Icon, Tool, Swatch, Shape };
struct DrawnThing {
    DrawnKind kind;
    std::string name; // a window's title, 关闭, 最大化, 最小化, ?, an icon's name, 直线, 红色, 椭圆

    ScreenRect rect;
};

// What plan's screen draws, in the order it draws it: a thing drawn later lies over those before it.
std::vector<DrawnThing> DrawnThingsOf(const ScreenPlan& plan);

// A colour by the name a hint gives it (红色, 黄色, ...), "#rrggbb" where it has none.
std::string ColourName(COLORREF colour);

} // namespace mkcourse
