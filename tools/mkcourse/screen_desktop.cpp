// The desktop and the taskbar: the plain blue with its icons down the left column, the Start button, the task
// buttons and the notification area with the clock.

#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mkcourse {

namespace {

    const char* const kDefaultDesktop[] = { "我的文档", "我的电脑", "网上邻居", "回收站", "Internet Explorer" };

    constexpr int kTaskbarHeight = kScreenHeight - kTaskbarTop;

} // namespace

std::vector<ScreenItem> DesktopIconsOf(const ScreenPlan& plan)
{
    std::vector<std::string> names(std::begin(kDefaultDesktop), std::end(kDefaultDesktop));
    for (const ScreenItem& item : plan.items)
        if (item.kind == ScreenKind::Desktop)
            names = item.text.empty() ? std::vector<std::string> {} : item.Entries();
    std::vector<ScreenItem> icons;
    for (size_t i = 0; i < names.size(); ++i)
        icons.push_back(
            { .kind = ScreenKind::Icon, .place = ScreenRect { 8, 8 + int(i) * 72, 0, 0 }, .text = names[i] });
    return icons;
}

// The desktop: Windows XP's plain blue, without a wallpaper (a flat screen also keeps its picture small
// and quick to decode), and the icons down the left column.
void Painter::Desktop(const std::vector<ScreenItem>& icons)
{
    Fill({ 0, 0, kScreenWidth, kScreenHeight }, kDesktopBlue);
    for (const ScreenItem& icon : icons)
        IconItem(icon, false, true);
}

// The taskbar: its blue band, the green Start button (the shell's picture of it where there is one), the
// task buttons and the notification area with the clock.
void Painter::Taskbar(const std::vector<const ScreenItem*>& tasks, const std::string& clock, const HBITMAP& start)
{
    Gradient({ 0, kTaskbarTop, kScreenWidth, kTaskbarHeight }, RGB(49, 105, 225), RGB(30, 80, 200));
    Fill({ 0, kTaskbarTop, kScreenWidth, 1 }, RGB(61, 149, 255));
    Fill({ 0, kTaskbarTop + 1, kScreenWidth, 2 }, RGB(90, 150, 240));
    if (start)
        DrawPicture(start, 0, kTaskbarTop);
    else
        StartButton();
    for (const ScreenItem* task : tasks)
        TaskButton(*task);
    Tray(clock);
}

// The Start button drawn by code: a green button rounded at its right with the four-coloured flag.
void Painter::StartButton()
{
    cairo_save(m_cr);
    cairo_move_to(m_cr, 0, kTaskbarTop);
    cairo_line_to(m_cr, 88, kTaskbarTop);
    cairo_curve_to(m_cr, 102, kTaskbarTop, 102, kScreenHeight, 88, kScreenHeight);
    cairo_line_to(m_cr, 0, kScreenHeight);
    cairo_close_path(m_cr);
    cairo_pattern_t* green = cairo_pattern_create_linear(0, kTaskbarTop, 0, kScreenHeight);
    cairo_pattern_add_color_stop_rgb(green, 0, 0.38, 0.72, 0.38);
    cairo_pattern_add_color_stop_rgb(green, 0.5, 0.22, 0.58, 0.22);
    cairo_pattern_add_color_stop_rgb(green, 1, 0.20, 0.50, 0.20);
    cairo_set_source(m_cr, green);
    cairo_fill(m_cr);
    cairo_pattern_destroy(green);
    // The four-coloured flag.
    const double fx = 10;
    const double fy = kTaskbarTop + 8;
    const double colours[4][3]
        = { { 0.95, 0.33, 0.13 }, { 0.50, 0.75, 0.15 }, { 0.10, 0.55, 0.95 }, { 1.0, 0.78, 0.10 } };
    for (int i = 0; i < 4; ++i) {
        cairo_set_source_rgb(m_cr, colours[i][0], colours[i][1], colours[i][2]);
        cairo_rectangle(m_cr, fx + (i % 2) * 8, fy + (i / 2) * 7, 7, 6);
        cairo_fill(m_cr);
    }
    cairo_restore(m_cr);
    ShadowedText(
        "开始", { 30, kTaskbarTop, 60, kTaskbarHeight }, DT_LEFT | DT_VCENTER, RGB(20, 60, 20), &TheFonts().title);
}

// The notification area: an icon and the clock's time (none where the clock is hidden).
void Painter::Tray(const std::string& clock)
{
    const ScreenRect tray { kScreenWidth - 90, kTaskbarTop, 90, kTaskbarHeight };
    Gradient(tray, RGB(16, 141, 238), RGB(12, 109, 213));
    Fill({ tray.x, tray.y, 1, tray.height }, RGB(8, 79, 182));
    Text(clock, { tray.x + 40, tray.y, 46, tray.height }, kWhite, DT_CENTER | DT_VCENTER);
    Colour(255, 255, 255);
    cairo_arc(m_cr, tray.x + 16, tray.y + 15, 6, 0, 2 * M_PI);
    cairo_set_line_width(m_cr, 1.5);
    cairo_stroke(m_cr);
}

// A task button: dark where its window is the active one, its window's icon and title cut at its right edge,
// as a narrow taskbar button shows the start of it.
void Painter::TaskButton(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    cairo_save(m_cr);
    RoundedRectPath(m_cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, 3);
    if (item.Marked())
        Colour(30, 75, 180);
    else
        Colour(60, 129, 243);
    cairo_fill_preserve(m_cr);
    Colour(20, 60, 150);
    cairo_set_line_width(m_cr, 1);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
    Icon(TitleIconName(item.Picture()), r.x + 5, r.y + (r.height - 16) / 2, 16, false);
    const ScreenRect title = TextAreaOf(item);
    ClippedText(
        item.Plain(), { title.x, title.y, std::min(title.width, r.x + r.width - 3 - title.x), title.height }, kWhite);
}

} // namespace mkcourse
