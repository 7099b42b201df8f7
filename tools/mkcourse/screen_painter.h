#pragma once
// The painter of the step screens (DrawStepScreen, DrawButtonFace): one object that draws on a screen's bitmap,
// with its rooms, each in a file of its own by what it draws. Read this header as their table of contents.
//
//   screen_painter.cpp     the pen: text, boxes, frames and pictures; which room draws an item of each kind
//   screen_desktop.cpp     the desktop and the taskbar: Start button, task buttons, notification area
//   screen_frames.cpp      windows, dialogs and folder windows: title bar, caption buttons, a folder's bars
//                          (laid out in folder_bars.cpp) and its task pane
//   screen_icons.cpp       icons drawn by code for what a name names, toolbar pictures, icons with names
//   screen_controls.cpp    buttons, check boxes, fields, tabs, group boxes, lists, scroll bars, sliders, monitor
//   screen_menus.cpp       pop-up menus, menu bars (in text or an application's pictures), the Start menu
//   screen_documents.cpp   an editor's page of text, the shapes and typed text on a canvas
//   screen_paint.cpp       the paint program: tool box, colour box, work area and canvas (its line read in
//                          paint_line.cpp)
//   paint_samples.cpp      the pictures on a paint canvas: the samples drawn by code, a copy of the screen
//
// Where items stand (ExtentOf, TextAreaOf) is screen_layout.cpp's, with the measures each room gives it
// (screen_layout.h); the look they share, screen_look.h.

#include "tools/mkcourse/folder_bars.h"
#include "tools/mkcourse/paint_line.h"
#include "tools/mkcourse/screen_look.h"
#include "tools/mkcourse/step_screen.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/wnd/controls/xp_theme.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mkcourse {

// Paths and fills on a cairo context, for the pictures drawn by code (icons, tools, samples).
void SetColour(cairo_t* cr, double r, double g, double b);
void FillBox(cairo_t* cr, double r, double g, double b, double left, double top, double width, double height);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed path through the corners, in order.
void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> corners);

// How a sample picture is shown on a paint canvas: zoom times its size, stretched to size (in the picture's
// pixels), mirrored, turned.
struct SampleView {
    int zoom { 1 };
    std::optional<std::pair<int, int>> size {};
    bool mirrorX { false };
    bool mirrorY { false };
    PaintTurn turn { PaintTurn::None };
};

struct PageLine;

class Painter {
public:
    explicit Painter(const HBITMAP& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // What DrawStepScreen draws, in its order: the desktop, the taskbar, each frame and what lies in it.
    void Desktop(const std::vector<ScreenItem>& icons);
    void Taskbar(const std::vector<const ScreenItem*>& tasks, const std::string& clock, const HBITMAP& start);
    void Frame(const ScreenItem& item, bool ownPane);
    void Item(const ScreenItem& item, bool hot, bool onDesktop);
    void ApplicationBarItem(
        const ScreenItem& item, const MenuBarPictures& bar, bool hot, const std::optional<ScreenRect>& frame);
    void StartMenuItem(const ScreenPlan& plan, const ScreenItem& item);
    void Button(const ScreenRect& r, const std::string& caption, bool hot, bool isDefault = false);

private:
    // The pen (screen_painter.cpp).
    void Text(const std::string& text, const ScreenRect& r, COLORREF colour, UINT format = DT_LEFT | DT_VCENTER,
        CFont* font = nullptr);
    void ClippedText(const std::string& text, const ScreenRect& r, COLORREF colour);
    void ShadowedText(
        const std::string& text, const ScreenRect& r, UINT format, COLORREF shadow = kBlack, CFont* font = nullptr);
    void NameText(const std::string& text, const ScreenRect& r, bool selected, bool onDesktop,
        UINT format = DT_LEFT | DT_VCENTER);
    void DottedFrame(const ScreenRect& r, COLORREF colour);
    void DrawPicture(const HBITMAP& picture, double x, double y);
    void ClipTo(const ScreenRect& r);
    void Fill(const ScreenRect& r, COLORREF colour) { m_dc.FillSolidRect(ToRect(r), colour); }
    void Gradient(const ScreenRect& r, COLORREF from, COLORREF to, bool vertical = true)
    {
        wnd::xp::Gradient(m_dc, ToRect(r), from, to, vertical);
    }
    void Bevel(const ScreenRect& r, COLORREF topLeft, COLORREF bottomRight)
    {
        m_dc.Draw3dRect(r.x, r.y, r.width, r.height, topLeft, bottomRight);
    }
    void Outline(const ScreenRect& r, COLORREF colour) { Bevel(r, colour, colour); }
    void OutlinedBox(const ScreenRect& r, COLORREF fill, COLORREF outline)
    {
        Fill(r, fill);
        Outline(r, outline);
    }
    void Colour(double r, double g, double b) { SetColour(m_cr, r, g, b); }
    void Colour(COLORREF rgb) { Colour(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

    // Icons (screen_icons.cpp).
    void Icon(const std::string& name, int x, int y, int size, bool selected);
    // A toolbar button's picture, size pixels square: '<' Back, '>' Forward, '^' Up, 's' Search, 'f' Folders,
    // 'v' View, 'u' Undo, 'd' Delete, 'g' any other.
    void ToolIcon(char kind, double x, double y, double size = 24);
    void IconItem(const ScreenItem& item, bool hot, bool onDesktop);
    void FileItem(const ScreenItem& item, bool hot, bool onDesktop);

    // Controls (screen_controls.cpp).
    void ButtonItem(const ScreenItem& item, bool hot);
    void TallButton(const ScreenItem& item, bool hot);
    void CheckItem(const ScreenItem& item, bool hot, bool radio);
    void FieldItem(const ScreenItem& item, bool combo);
    void TabsItem(const ScreenItem& item, bool hot);
    void Tab(const std::string& name, const ScreenRect& tab, bool current, bool hot);
    void GroupItem(const ScreenItem& item, bool onDesktop);
    void ListItem(const ScreenItem& item);
    void ListRow(const ListEntry& entry, const std::vector<int>& starts, ScreenRect row, int right);
    void ScrollBarItem(const ScreenItem& item);
    void SliderItem(const ScreenItem& item);
    void MonitorItem(const ScreenItem& item);

    // Windows, dialogs and folder windows (screen_frames.cpp).
    void TitleBar(const ScreenRect& frame, const std::string& title, bool minMax, bool help);
    void CaptionButton(const ScreenRect& r, char glyph);
    void FolderChrome(const ScreenItem& folder, bool ownPane);
    void FolderMenuBar(const ScreenRect& frame, const ScreenRect& band);
    void FolderToolbar(const ToolbarLayout& toolbar, const ScreenRect& band);
    void FolderAddressBar(const AddressBar& address, const std::string& title, const ScreenRect& band);
    void FolderStatusBar(const std::string& status, const std::string& title, const ScreenRect& band);
    void FolderTaskPane(const ScreenRect& pane, bool ownPane);
    void TaskBoxItem(const ScreenItem& item);
    void TaskBoxFace(const ScreenRect& box, const std::string& title, const ScreenRect& titleArea);

    // Menus (screen_menus.cpp).
    void MenuItem(const ScreenItem& item, bool hot);
    void MenuEntry(std::string name, const ScreenRect& row, bool selected);
    void MenuBarItem(const ScreenItem& item, bool hot);

    // The taskbar (screen_desktop.cpp).
    void StartButton();
    void Tray(const std::string& clock);
    void TaskButton(const ScreenItem& item);

    // Documents (screen_documents.cpp).
    void PageItem(const ScreenItem& item);
    void PageLineAt(const PageLine& line, const ScreenRect& row, CFont& font);
    void FigureItem(const ScreenItem& item);
    void FigureLine(const ScreenRect& r, const std::vector<std::string>& entries);
    void FigureText(const ScreenRect& r, const std::vector<std::string>& entries);

    // The paint program (screen_paint.cpp) and the pictures on its canvas (paint_samples.cpp).
    void PaintItem(const ScreenItem& item);
    void PaintPictureAlone(const ScreenRect& r, const PaintLine& line, const ScreenRect& canvas);
    void PaintCanvas(const ScreenRect& canvas, const PaintLine& line);
    void PaintToolBox(const ScreenRect& r, int chosen);
    void PaintTool(int tool, const ScreenRect& b, bool chosen);
    void PaintColourBox(const ScreenRect& r, int foot, const PaintLine& line);
    void PaintPlacedOn(const ScreenRect& canvas, const PaintPlaced& placed, int zoom);
    void PaintGrid(const ScreenRect& canvas, int zoom);
    void PaintSizingHandles(const ScreenRect& canvas, const ScreenRect& work);
    void PaintSample(const ScreenRect& canvas, const ScreenRect& place, PaintPicture picture, const SampleView& view);
    void PaintScreenCopy(const ScreenRect& canvas);

    CBitmap m_bitmap;
    CDC m_dc;
    cairo_t* m_cr;
};

} // namespace mkcourse
