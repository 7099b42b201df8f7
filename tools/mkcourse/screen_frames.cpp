// Windows, dialogs and folder windows: the blue frame with its title bar and caption buttons, and a folder
// window's menu bar, toolbar, address bar, status bar and task pane with its boxes.

#include "tools/mkcourse/folder_bars.h"
#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include "platform/wnd/controls/xp_theme.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace mkcourse {

namespace {

    namespace xp = wnd::xp;

    constexpr COLORREF kTaskBoxBlue = RGB(214, 223, 247);
    constexpr COLORREF kTaskBoxTitleBlue = RGB(199, 211, 247);

    // The sign on a caption button, in white between left, top, right and bottom: 'x' close, '_' minimise, '?'
    // help, any other the maximise box. The caller strokes what is left of the path.
    void CaptionGlyph(cairo_t* cr, char glyph, double left, double top, double right, double bottom)
    {
        switch (glyph) {
        case 'x':
            cairo_move_to(cr, left, top);
            cairo_line_to(cr, right, bottom);
            cairo_move_to(cr, right, top);
            cairo_line_to(cr, left, bottom);
            break;
        case '_':
            cairo_move_to(cr, left, bottom - 1);
            cairo_line_to(cr, left + 6, bottom - 1);
            break;
        case '?':
            cairo_arc(cr, (left + right) / 2, top + 3, 3.5, M_PI, 2.3 * M_PI);
            cairo_line_to(cr, (left + right) / 2, bottom - 4);
            cairo_stroke(cr);
            cairo_arc(cr, (left + right) / 2, bottom - 1, 1.2, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        default:
            cairo_rectangle(cr, left, top, right - left, bottom - top);
            break;
        }
    }

} // namespace

bool IsFrame(ScreenKind kind)
{
    return kind == ScreenKind::Window || kind == ScreenKind::Dialog || kind == ScreenKind::Folder;
}

ScreenRect CloseButtonOf(const ScreenRect& frame) { return { frame.x + frame.width - 26, frame.y + 5, 21, 21 }; }

ScreenRect HelpButtonOf(const ScreenRect& frame)
{
    const ScreenRect close = CloseButtonOf(frame);
    return { close.x - 23, close.y, close.width, close.height };
}

std::string FrameTitle(const ScreenItem& frame) { return frame.Entries().front(); }

bool HasHelpButton(const ScreenItem& frame)
{
    const std::vector<std::string> entries = frame.Entries();
    return entries.size() > 1 && entries[1] == "?";
}

ScreenRect TitleTextOf(const ScreenRect& frame, bool withIcon)
{
    const int left = withIcon ? 27 : 8;
    return { frame.x + left, frame.y + 3, frame.width - 76 - left, 26 };
}

void Painter::Frame(const ScreenItem& item, bool ownPane)
{
    const ScreenRect frame = ExtentOf(item);
    const bool dialog = item.kind == ScreenKind::Dialog;
    Fill(frame, kFrameBlue);
    const ScreenRect inside { frame.x + kFrameBorder, frame.y + kTitleBarHeight, frame.width - 2 * kFrameBorder,
        frame.height - kTitleBarHeight - kFrameBorder };
    Fill(inside, dialog ? kFace : kWhite);
    TitleBar(frame, FrameTitle(item), !dialog, HasHelpButton(item));
    if (item.kind == ScreenKind::Folder)
        FolderChrome(item, ownPane);
}

void Painter::TitleBar(const ScreenRect& frame, const std::string& title, bool minMax, bool help)
{
    const ScreenRect bar { frame.x, frame.y, frame.width, kTitleBarHeight };
    cairo_save(m_cr);
    RoundedRectPath(m_cr, bar.x, bar.y, bar.width, bar.height + 8, 7);
    cairo_clip(m_cr);
    cairo_pattern_t* blue = cairo_pattern_create_linear(0, bar.y, 0, bar.y + bar.height);
    cairo_pattern_add_color_stop_rgb(blue, 0, 0.00, 0.35, 0.93);
    cairo_pattern_add_color_stop_rgb(blue, 0.12, 0.24, 0.58, 1.00);
    cairo_pattern_add_color_stop_rgb(blue, 0.35, 0.00, 0.33, 0.90);
    cairo_pattern_add_color_stop_rgb(blue, 1, 0.00, 0.30, 0.85);
    cairo_set_source(m_cr, blue);
    cairo_rectangle(m_cr, bar.x, bar.y, bar.width, bar.height);
    cairo_fill(m_cr);
    cairo_pattern_destroy(blue);
    cairo_restore(m_cr);
    // A window's title bar begins with its icon, a dialog's with its title.
    if (minMax)
        Icon(TitleIconName(title), frame.x + 6, frame.y + 7, 16, false);
    ShadowedText(title, TitleTextOf(frame, minMax), DT_LEFT | DT_VCENTER, RGB(10, 24, 131), &TheFonts().title);
    const ScreenRect close = CloseButtonOf(frame);
    CaptionButton(close, 'x');
    if (minMax) {
        CaptionButton(Moved(close, -23, 0), 'o');
        CaptionButton(Moved(close, -46, 0), '_');
    }
    if (help)
        CaptionButton(HelpButtonOf(frame), '?');
}

// A caption button: a rounded face, red for the close box and blue for the others, with its white sign.
void Painter::CaptionButton(const ScreenRect& r, char glyph)
{
    const bool close = glyph == 'x';
    RoundedRectPath(m_cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, 3);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, r.y, 0, r.y + r.height);
    if (close) {
        cairo_pattern_add_color_stop_rgb(face, 0, 0.93, 0.55, 0.45);
        cairo_pattern_add_color_stop_rgb(face, 1, 0.80, 0.25, 0.13);
    } else {
        cairo_pattern_add_color_stop_rgb(face, 0, 0.45, 0.62, 1.0);
        cairo_pattern_add_color_stop_rgb(face, 1, 0.13, 0.38, 0.93);
    }
    cairo_set_source(m_cr, face);
    cairo_fill_preserve(m_cr);
    cairo_pattern_destroy(face);
    Colour(255, 255, 255);
    cairo_set_line_width(m_cr, 1);
    cairo_stroke(m_cr);
    cairo_set_line_width(m_cr, 2);
    CaptionGlyph(m_cr, glyph, r.x + 6, r.y + 6, r.x + r.width - 6, r.y + r.height - 6);
    cairo_stroke(m_cr);
}

// A folder window's bars down from its title bar, inside its blue border: the menu bar, the toolbar and the address
// bar as its line keeps them, a status bar at its foot where the line asks, and the task pane in what is left, with
// three empty boxes unless the sheet gives the pane its own.
void Painter::FolderChrome(const ScreenItem& folder, bool ownPane)
{
    const ScreenRect frame = ExtentOf(folder);
    const std::string title = FrameTitle(folder);
    const int x = frame.x + 3;
    const int width = frame.width - 6;
    int y = frame.y + kTitleBarHeight;
    FolderMenuBar(frame, { x, y, width, kFolderMenuBar });
    y += kFolderMenuBar;
    if (const ToolbarLayout toolbar = ToolbarLayoutOf(folder); toolbar.height > 0) {
        FolderToolbar(toolbar, { x, y, width, toolbar.height });
        y += toolbar.height;
    }
    if (const std::optional<AddressBar> address = AddressBarOf(folder)) {
        FolderAddressBar(*address, title, { x, y, width, kAddressBar });
        y += kAddressBar;
    }
    int bottom = frame.y + frame.height - 3;
    if (const FolderLook look = FolderLookOf(folder); look.status && bottom - y > kStatusBar) {
        bottom -= kStatusBar;
        FolderStatusBar(*look.status, title, { x, bottom, width, kStatusBar });
    }
    if (bottom - y >= 60 && width >= 2 * kFolderPane)
        FolderTaskPane({ x, y, kFolderPane, bottom - y }, ownPane);
}

// The titles where the shared folder menu bar draws them, 58 pixels apart with the text 8 in, so that a
// question's live bar laid over them covers them exactly.
void Painter::FolderMenuBar(const ScreenRect& frame, const ScreenRect& band)
{
    Fill(band, kFace);
    for (const auto& [title, name] : FolderMenuTitlesOf(frame))
        Text(name, { title.x + kMenuBarTextLeft, title.y, kMenuBarTitle - kMenuBarTextLeft, 20 }, kBlack);
}

void Painter::FolderToolbar(const ToolbarLayout& toolbar, const ScreenRect& band)
{
    Fill(band, kFace);
    Fill({ band.x, band.y, band.width, 1 }, kWhite);
    const int top = band.y;
    const int height = toolbar.height;
    const int icon = toolbar.iconSize;
    for (int separator : toolbar.separators)
        Fill({ separator, top + 6, 1, height - 12 }, kBarLine);
    for (const PlacedToolButton& button : toolbar.buttons) {
        const ScreenRect& r = button.rect;
        ToolIcon(button.icon, r.x + button.inset, top + (height - icon) / 2, icon);
        Text(button.label, { r.x + button.labelLeft, top + 4, r.width - button.labelLeft, height - 8 }, kBlack);
        if (button.dropDown)
            xp::ArrowGlyph(m_dc, RECT { r.x + r.width - 10, top + 4, r.x + r.width - 2, top + height - 4 },
                xp::Arrow::Down, kBlack);
    }
}

// The address bar: its caption, the field with the folder's icon and title, and Go at its right.
void Painter::FolderAddressBar(const AddressBar& address, const std::string& title, const ScreenRect& band)
{
    Fill(band, kFace);
    Text("地址(D)", { band.x + 6, band.y, 50, kAddressBar }, RGB(90, 90, 90));
    const ScreenRect& field = address.field;
    Fill(field, kWhite);
    xp::FieldFrame(m_dc, ToRect(field));
    Icon("folder", field.x + 3, field.y + 2, 16, false);
    Text(title, { field.x + 24, field.y, field.width - 30, field.height }, kBlack);
    Text("转到", { field.x + field.width + 8, band.y, 40, kAddressBar }, kBlack);
}

// The status bar: its text on the left, the place the window shows on the right, each in its pane.
void Painter::FolderStatusBar(const std::string& status, const std::string& title, const ScreenRect& band)
{
    const int x = band.x;
    const int width = band.width;
    const int bottom = band.y;
    Fill(band, kFace);
    Fill({ x, bottom, width, 1 }, kBarLine);
    const int zone = x + width - std::min(160, width / 2);
    Fill({ zone - 3, bottom + 3, 1, kStatusBar - 5 }, kBarLine);
    Text(status, { x + 6, bottom + 1, zone - x - 12, kStatusBar - 1 }, kBlack);
    Icon(TitleIconName(title), zone + 2, bottom + 4, 16, false);
    Text(title, { zone + 22, bottom + 1, x + width - zone - 26, kStatusBar - 1 }, kBlack);
}

// The task pane's blue, and the three boxes Windows XP shows in it where the sheet gives it none of its own.
void Painter::FolderTaskPane(const ScreenRect& pane, bool ownPane)
{
    Gradient(pane, RGB(123, 162, 231), RGB(99, 117, 214));
    if (ownPane)
        return;
    const char* const boxes[] = { "文件和文件夹任务", "其它位置", "详细信息" };
    const int bottom = pane.y + pane.height;
    int by = pane.y + 12;
    for (const char* box : boxes) {
        if (by + 70 > bottom)
            break;
        TaskBoxFace({ pane.x + 12, by, kFolderPane - 24, 64 }, box, { pane.x + 20, by, kFolderPane - 40, 24 });
        by += 78;
    }
}

// A box of the task pane: its title on a white-to-blue bar, its links below it on the box's pale blue.
void Painter::TaskBoxItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    const std::vector<std::string> entries = item.Entries();
    TaskBoxFace(r, entries.front(), TextAreaOf(item));
    int y = r.y + kTaskBoxTitle + kTaskBoxMargin;
    for (size_t i = 1; i < entries.size(); ++i, y += kListRow) {
        if (entries[i].starts_with("*"))
            Fill({ r.x + 4, y, r.width - 8, kListRow }, RGB(188, 204, 244));
        Text(Unmarked(entries[i]), { r.x + 10, y, r.width - 14, kListRow }, kLinkBlue);
    }
}

void Painter::TaskBoxFace(const ScreenRect& box, const std::string& title, const ScreenRect& titleArea)
{
    Gradient({ box.x, box.y, box.width, kTaskBoxTitle }, kWhite, kTaskBoxTitleBlue, false);
    Text(title, titleArea, kLinkBlue, DT_LEFT | DT_VCENTER, &TheFonts().bold);
    Fill({ box.x, box.y + kTaskBoxTitle, box.width, box.height - kTaskBoxTitle }, kTaskBoxBlue);
}

} // namespace mkcourse
