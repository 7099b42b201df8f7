// A step's screen drawn from its plan: the desktop, the taskbar, then the plan's items in order with the open
// menus last; the painter's rooms draw each part (screen_painter.h).

#include "tools/mkcourse/step_screen.h"

#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include <algorithm>

namespace mkcourse {

namespace {

    // Whether a point lies outside every frame of the plan and off the Start menu's panel: on the desktop (an
    // entry a sheet adds to the Start menu writes its name as the menu's own do, not as an icon's on the desktop).
    bool OnDesktop(const ScreenPlan& plan, const ScreenRect& r)
    {
        return std::none_of(plan.items.begin(), plan.items.end(), [&r](const ScreenItem& item) {
            return (IsFrame(item.kind) || item.kind == ScreenKind::StartMenu) && Contains(ExtentOf(item), r.x, r.y);
        });
    }

    // The frame drawn last before item i that holds its corner: the frame it stands in.
    std::optional<ScreenRect> FrameHolding(const ScreenPlan& plan, size_t i)
    {
        const ScreenRect at = ExtentOf(plan.items[i]);
        for (size_t f = i; f-- > 0;)
            if (IsFrame(plan.items[f].kind) && Contains(ExtentOf(plan.items[f]), at.x, at.y))
                return ExtentOf(plan.items[f]);
        return std::nullopt;
    }

    // Whether the sheet gives a folder window's task pane boxes of its own.
    bool HasOwnPane(const ScreenPlan& plan, const ScreenItem& folder)
    {
        const ScreenRect frame = ExtentOf(folder);
        return folder.kind == ScreenKind::Folder
            && std::any_of(plan.items.begin(), plan.items.end(), [&frame](const ScreenItem& item) {
                   const ScreenRect box = ExtentOf(item);
                   return item.kind == ScreenKind::TaskBox && Contains(frame, box.x, box.y);
               });
    }

    bool IsHot(const ScreenPlan& plan, size_t index)
    {
        return std::find(plan.hot.begin(), plan.hot.end(), index) != plan.hot.end();
    }

    // The taskbar with the plan's task buttons and its clock's time.
    void DrawTaskbar(Painter& painter, const ScreenPlan& plan)
    {
        std::vector<const ScreenItem*> tasks;
        std::string clock = "10:30";
        for (const ScreenItem& item : plan.items) {
            if (item.kind == ScreenKind::Task)
                tasks.push_back(&item);
            else if (item.kind == ScreenKind::Clock)
                clock = item.text;
        }
        painter.Taskbar(tasks, clock, plan.startButton);
    }

} // namespace

HBITMAP DrawStepScreen(const ScreenPlan& plan)
{
    HBITMAP screen = Bitmap::Create(kScreenWidth, kScreenHeight);
    if (!screen)
        return screen;
    Painter painter(screen);
    painter.Desktop(DesktopIconsOf(plan));
    // Windows stand over the taskbar where they reach down to it, as a dialog placed low does.
    DrawTaskbar(painter, plan);
    // In the plan's order: a window covers what was drawn before it, and what follows it lies in it.
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const ScreenItem& item = plan.items[i];
        if (IsFrame(item.kind))
            painter.Frame(item, HasOwnPane(plan, item));
        else if (const MenuBarPictures* bar = ApplicationBar(plan, item))
            painter.ApplicationBarItem(item, *bar, IsHot(plan, i), FrameHolding(plan, i));
        else if (item.kind == ScreenKind::StartMenu)
            painter.StartMenuItem(plan, item);
        else if (item.kind != ScreenKind::Task && item.kind != ScreenKind::Clock && item.kind != ScreenKind::Menu)
            painter.Item(item, IsHot(plan, i), OnDesktop(plan, ExtentOf(item)));
    }
    for (size_t i = 0; i < plan.items.size(); ++i)
        if (plan.items[i].kind == ScreenKind::Menu)
            painter.Item(plan.items[i], IsHot(plan, i), false);
    return screen;
}

std::string DescribePlan(const ScreenPlan& plan)
{
    std::string text;
    for (const ScreenItem& item : plan.items) {
        text += ScreenKindName(item.kind);
        if (item.place)
            text += " " + std::to_string(item.place->x) + "," + std::to_string(item.place->y) + ","
                + std::to_string(item.place->width) + "," + std::to_string(item.place->height);
        text += "\t" + item.text;
        if (item.carried)
            text += "\tcarried";
        if (const MenuBarPictures* bar = ApplicationBar(plan, item))
            text += "\tas " + bar->name + " " + std::to_string(bar->pitch);
        text += "\n";
    }
    if (plan.startButton)
        text += "start button as the shell's\n";
    if (plan.startMenu && std::any_of(plan.items.begin(), plan.items.end(), [](const ScreenItem& item) {
            return item.kind == ScreenKind::StartMenu;
        }))
        text += "start menu as the shell's\n";
    text += "hot";
    for (size_t index : plan.hot)
        text += " " + std::to_string(index);
    return text + "\n";
}

HBITMAP DrawButtonFace(int width, int height, const std::string& caption, bool hot)
{
    HBITMAP face = Bitmap::Create(std::max(width, 1), std::max(height, 1));
    if (!face)
        return face;
    Painter painter(face);
    painter.Button({ 0, 0, width, height }, caption, hot);
    return face;
}

std::string EncodeScreen(const HBITMAP& screen, const ScreenRect& part)
{
    if (!screen)
        return {};
    return EncodeSurfacePart(screen->Surface(), part.x, part.y, part.width, part.height);
}

std::string EncodeScreen(const HBITMAP& screen)
{
    return screen ? EncodeScreen(screen, { 0, 0, screen->Width(), screen->Height() }) : std::string();
}

} // namespace mkcourse
