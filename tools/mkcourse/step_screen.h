#pragma once
// The screens of generated questions, drawn by code in the Windows XP look: the desktop with its icons,
// the taskbar with its Start button, task buttons and clock, windows and dialogs with their blue title
// bars and caption buttons, and in them what a screen sheet lists (push buttons, check boxes, radio
// buttons, fields, drop-down lists, tabs, group boxes, lists, menus, icons and names, plain text), in the
// desktop's CJK font. The painter draws them in rooms, one file for each part of the screen (screen_painter.h).

#include "platform/gfx/bitmap.h"
#include "tools/mkcourse/screen_sheet.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mkcourse {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kTaskbarTop = 570;
constexpr int kTitleBarHeight = 30; // the blue bar of a window or dialog, its top border included
constexpr int kIconCellWidth = 70; // a large icon's cell: the icon at its top, the name below
constexpr int kIconCellHeight = 64;

// An application's menu bar as its live bar draws it: a drawn menu bar with these titles shows these pictures,
// pitch pixels apart, so that the bar looks the same on the steps that show the live one and those that do not.
struct MenuBarPictures {
    std::string name; // the menu sheet's, for the plan's description
    std::vector<std::string> labels;
    std::vector<HBITMAP> resting;
    std::vector<HBITMAP> pressed;
    int pitch { 0 };
    COLORREF fill { 0 }; // the bar's between its titles
};

// The application menu bar a menu sheet (menu_sheet.h) describes, named name; nullopt for a sheet without one
// or that cannot be read.
std::optional<MenuBarPictures> MenuBarPicturesOf(std::string_view sheet, const std::string& name);

// The Start menu's main panel as the shell's live one shows it: its background and each entry's picture at
// rest, where the shell puts it on the panel, with the label its menu sheet gives it.
struct StartMenuPictures {
    struct Entry {
        POINT at;
        HBITMAP picture;
        std::string label;
    };
    HBITMAP panel {};
    std::vector<Entry> entries;
};

// The main panel's size as the shell's menu sheet draws it; a `startmenu` line without a place stands on the
// taskbar at the left, as the live menu opens.
constexpr int kStartMenuWidth = 380;
constexpr int kStartMenuHeight = 475;
// The panel's foot that keeps to its lower edge where a line makes it taller: the line above All Programs, All
// Programs and the bottom band with Log Off and Turn Off Computer. The rest keeps to its top.
constexpr int kStartMenuFoot = 76;

// Where a plan's task button comes from when the builder gives a window the button the sheet does not: the
// window's own part, as its close button is, not a label of the sheet.
inline constexpr std::string_view kWindowsOwnTaskButton = "the window's own taskbar button";

struct ScreenPlan {
    // Drawn on the desktop and the taskbar (with its task buttons) in this order, frames (windows, dialogs,
    // folders) and what lies in them alike, so that a frame covers what came before it; open menus last.
    std::vector<ScreenItem> items;
    std::vector<size_t> hot; // items shown under the pointer (a hot button, a selected icon or entry)
    // The applications' menu bars; a drawn bar whose titles are none of these is drawn in text.
    std::shared_ptr<const std::vector<MenuBarPictures>> menuBars {};
    // The Start button at rest as the shell's live one shows it (its menu sheet's picture), so that it looks the
    // same on the steps with the live Start menu and those without; without it, a green button drawn by code.
    HBITMAP startButton {};
    // The Start menu's pictures for a `startmenu` line; without them the line draws the panel's colours alone.
    std::shared_ptr<const StartMenuPictures> startMenu {};
};

// The desktop icons the screen of plan shows, down the left column: those its desktop line names, else the
// usual ones.
std::vector<ScreenItem> DesktopIconsOf(const ScreenPlan& plan);

// Gives each item of plan the frame it stands in (ScreenItem::frame) and the tab page (ScreenItem::page), as the
// screen draws them: a field's caption then keeps inside its dialog and on its page.
void PlaceInFrames(ScreenPlan& plan);
// Where a tab row's page stands: under its tabs, down to the row's place's bottom.
ScreenRect TabPageOf(const ScreenItem& tabs);
// Each label of plan (a caption, a box's text, a plain text, a group's caption, an icon's or a file's name) that
// reaches out of the frame it stands in, stands under its title bar or off the tab page it stands on, as a fault
// ("the edit \"电子邮件地址(M):\" at (44,219) stands outside its frame at (60,12)"); call it after
// PlaceInFrames.
std::vector<std::string> LabelsOutsideFrames(const ScreenPlan& plan);

// Each push button, edit field, combo box, list or tab row of plan (a sheet's line, a hot-spot drawn as a button)
// that reaches out of the frame it is drawn on (the last window, dialog or folder before it that it touches),
// stands under its title bar or off the tab page it stands on, as a fault ("the button \"确定\" at
// (400,520,75,23) reaches out of its frame at (84,114,410,456)"); one on no frame is the desktop's.
std::vector<std::string> ControlsOutsideFrames(const ScreenPlan& plan);

// Where each title of a menu bar line stands as the screen draws it: an application's bar's pictures, pitch
// apart, each the size of its picture; a bar drawn in text, each title its text's width and 14, 20 high.
std::vector<ScreenRect> MenuBarTitlesOf(const ScreenPlan& plan, const ScreenItem& item);

// Where a `startmenu` line draws each entry of the Start menu's main panel and its label: the entries of its foot
// (All Programs and the bottom row) moved down as far as the line makes the panel taller than the shell's.
std::vector<std::pair<ScreenRect, std::string>> StartMenuEntriesOf(const ScreenPlan& plan, const ScreenItem& item);

// A step's screen over the screen of the step it is reached from: a dialog stays drawn behind the dialog
// it opens, as on the desktop, though the step's sheet draws only the new one.
// - The step's dialog that has the title of a dialog of before is that dialog again: the dialogs opened
//   over it are closed, those under it stay. Where the sheet draws only its frame (a dialog moved, or
//   drawn again behind a message), it keeps what before showed in it, moved with it.
// - Where the step draws none of before's dialogs again, they all stay behind a new titled dialog (its
//   parent and the parent's own parents), and none stays without one (everything was closed).
// - With topClosed the way from before closed its top dialog (its OK, Cancel, Yes, Finish or close box was
//   pressed, or the timer went on): that one stays only where the step draws it again.
// Windows and folder windows stay only behind a step that draws a titled dialog and no window of its own (the
// dialog a window opens leaves it open); otherwise the sheet draws them on each step they stand on (a folder's
// new title is the same window gone elsewhere). What is kept is drawn under the step's first dialog,
// marked carried (it names nothing), without its open menus and names; placed[i] is where the step's own
// item i went.
struct ComposedPlan {
    ScreenPlan plan;
    std::vector<size_t> placed;
};
ComposedPlan OverDialogsLeftOpen(const ScreenPlan& before, const ScreenPlan& step, bool topClosed);

// The screen of plan, 800 x 600.
HBITMAP DrawStepScreen(const ScreenPlan& plan);

// What DrawStepScreen reads of plan, as text: two plans with the same description draw the same screen.
std::string DescribePlan(const ScreenPlan& plan);

// A push button picture with its caption, at rest or hot (under the pointer, the orange rim).
HBITMAP DrawButtonFace(int width, int height, const std::string& caption, bool hot);

// The part of a picture, encoded as PNG; "" when it cannot be.
std::string EncodeScreen(const HBITMAP& screen, const ScreenRect& part);
std::string EncodeScreen(const HBITMAP& screen);

// The titles of a folder window's menu bar at frame (文件 … 帮助), where the live folder menu bar puts them: 58
// pixels apart from 5,31 of the frame's corner, 20 high.
std::vector<std::pair<ScreenRect, std::string>> FolderMenuTitlesOf(const ScreenRect& frame);

// Where a `paint` line draws its parts: the tool box down its left (with the tool's options), the colour box at
// its foot (the current colours and the swatches), the status line, the grey work area and the canvas at the
// work area's top left, as large as its picture is shown (a screen copy at the screen's size, another picture
// four times its size where the line says "大尺寸"), as much of it as the work area holds.
struct PaintLayout {
    ScreenRect tools;
    ScreenRect colours;
    ScreenRect status;
    ScreenRect work;
    ScreenRect canvas;
};
PaintLayout PaintLayoutOf(const ScreenItem& paint);

// What a step's screen shows the learner besides what the rows act on, for the hint window to keep off where
// it can: a paint window's tool box, colour box and canvas; the buttons, boxes, fields, lists, sliders and tabs
// of its sheet.
std::vector<ScreenRect> ShownParts(const ScreenPlan& plan);

// Whether an item of this kind is a frame: a window, a dialog or a folder window.
bool IsFrame(ScreenKind kind);

// The close button of a window or dialog at frame, its "?" button, and where its title text stands (after
// the 16 x 16 icon a window's title bar begins with). A frame's text is its title, then "|?" where its
// title bar has the "?" button.
ScreenRect CloseButtonOf(const ScreenRect& frame);
ScreenRect HelpButtonOf(const ScreenRect& frame);
std::string FrameTitle(const ScreenItem& frame);
bool HasHelpButton(const ScreenItem& frame);
ScreenRect TitleTextOf(const ScreenRect& frame, bool withIcon = false); // a window's title follows its icon
// The buttons of a folder window's toolbar, each with its name: the standard ones where Windows XP puts them
// from the menu bar's left end (Back, Forward, Up, Search, Folders, View), or those the folder's line lists
// ("按钮=…"), with or without their labels ("无文字标签") and large pictures ("小图标"); none where the line
// hides the toolbar ("无标准按钮").
std::vector<std::pair<ScreenRect, std::string>> FolderToolbarButtonsOf(const ScreenItem& folder);
// A folder window's address bar: its field and where the screen writes its caption "地址(D)"; nullopt where the
// folder's line hides it ("无地址栏").
std::optional<std::pair<ScreenRect, ScreenRect>> FolderAddressBarOf(const ScreenItem& folder);

// Where an item's text is drawn (a label beside its box, a name below its icon, a caption in its button),
// so that a test can look for it; an empty rectangle for an item that draws no text of its own.
ScreenRect TextAreaOf(const ScreenItem& item);

// Where an item stands: its place, or the size its kind gives a point (a button 75 x 23, a check box with
// its label, an icon's cell, ...).
ScreenRect ExtentOf(const ScreenItem& item);

// The smallest rectangle holding both.
ScreenRect Union(const ScreenRect& a, const ScreenRect& b);
bool Contains(const ScreenRect& r, int x, int y);
bool Intersects(const ScreenRect& a, const ScreenRect& b);

} // namespace mkcourse
