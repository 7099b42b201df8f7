#pragma once
// The measures the rooms of the step screens' painter give each other: where a kind of item puts its parts, read
// by ExtentOf and TextAreaOf (screen_layout.cpp) as by the room that draws it.

#include "tools/mkcourse/step_screen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mkcourse {

// Icons (screen_icons.cpp) -----------------------------------------------------------------------------------

// Whether an icon's cell leaves room for its name below the icon: a grid of icons to choose from puts
// them 34 to 40 pixels apart and shows each icon alone; a cell with its name below is 46 or more high.
bool HasNameRoom(const ScreenRect& cell);
// Whether a cell puts its name at the icon's right: a wide, low cell, as a category of the Control Panel
// or an entry of a list of programs shows it.
bool HasSideName(const ScreenRect& cell);
// What a window's title-bar icon shows: a page for an editor's or viewer's document ("无标题 - 记事本",
// "未命名 - 画图"), a program's icon for a program's own window, else the thing the title names (a
// folder, My Computer, Internet Explorer).
std::string TitleIconName(const std::string& title);

// Where an icon's picture stands in its cell: 32 x 32 at the top of a cell with its name below, 16 x 16 in a low
// cell (a toolbar's button), at the left of a cell with its name at its right.
ScreenRect IconPictureOf(const ScreenRect& cell);

// Controls (screen_controls.cpp) -----------------------------------------------------------------------------

// Where a field's caption stands: at its left where its frame (else the screen) has room, else above it.
ScreenRect CaptionOfField(const ScreenRect& field, const std::string& caption, const std::optional<ScreenRect>& frame);
std::string FieldCaption(const ScreenItem& item);
std::string FieldContent(const ScreenItem& item);
// The entries of a tab row, each with its width: its own after a '~' ("高级~49"), else its text's.
std::vector<std::pair<std::string, int>> TabsOf(const ScreenItem& item);

// Menus (screen_menus.cpp) -----------------------------------------------------------------------------------

int MenuHeight(const ScreenItem& item);
int MenuWidth(const ScreenItem& item);
// How wide a menu bar drawn in text makes the title of entry.
int MenuTitleWidth(const std::string& entry);
// The application's bar whose titles, in order, are the drawn bar's; nullptr when none is.
const MenuBarPictures* ApplicationBar(const ScreenPlan& plan, const ScreenItem& item);

// The paint program (screen_paint.cpp) ---------------------------------------------------------------------

// Where a `paint` line at place draws tool number tool (kPaintTools) in its tool box.
ScreenRect PaintToolOf(const ScreenRect& place, int tool);
// The swatches of a `paint` line's colour box (PaintLayout::colours), each with its colour.
std::vector<std::pair<ScreenRect, COLORREF>> PaintSwatchesOf(const ScreenRect& colours);

// Documents (screen_documents.cpp) -------------------------------------------------------------------------------

// How high the rows of a document's page are: they share the place's height, never lower than kLeastPageRow.
int PageRowOf(const ScreenItem& page);

// How high the letters of an item's text are drawn: a frame's title in its bold font, a page's lines and the text
// typed on a canvas two thirds of their row, everything else in the screens' font; 0 for an item without text.
int LetterHeightOf(const ScreenItem& item);

} // namespace mkcourse
