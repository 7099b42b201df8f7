// Menus: open pop-up menus, menu bars drawn in text or as an application's live bar draws them, and the Start
// menu's main panel as the shell shows it.

#include "tools/mkcourse/menu_sheet.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include "platform/wnd/controls/xp_theme.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>

namespace mkcourse {

namespace {

    namespace xp = wnd::xp;

    // An entry of the Start menu's main panel where a `startmenu` line draws it: the entries its text lists are
    // left out, and those below one of them in its column move up into its place, as the shell closes the gap
    // of an entry the learner took off the menu; the foot keeps to the panel's lower edge.
    struct PlacedStartMenuEntry {
        ScreenRect rect;
        const StartMenuPictures::Entry* entry;
    };

    std::vector<PlacedStartMenuEntry> PlacedStartMenuEntries(const ScreenPlan& plan, const ScreenItem& item)
    {
        std::vector<PlacedStartMenuEntry> placed;
        if (item.kind != ScreenKind::StartMenu || !plan.startMenu)
            return placed;
        const ScreenRect r = ExtentOf(item);
        const int top = kStartMenuHeight - kStartMenuFoot;
        const int stretch = r.height - kStartMenuHeight;
        const std::vector<std::string> leftOut = item.Entries();
        auto isLeftOut = [&](const StartMenuPictures::Entry& entry) {
            return !entry.label.empty() && std::find(leftOut.begin(), leftOut.end(), entry.label) != leftOut.end();
        };
        for (const StartMenuPictures::Entry& entry : plan.startMenu->entries) {
            if (!entry.picture || isLeftOut(entry))
                continue;
            int y = entry.at.y >= top ? entry.at.y + stretch : entry.at.y;
            if (entry.at.y < top)
                for (const StartMenuPictures::Entry& gone : plan.startMenu->entries)
                    if (gone.picture && isLeftOut(gone) && gone.at.x == entry.at.x && gone.at.y < entry.at.y)
                        y -= gone.picture->Height();
            placed.push_back(
                { { r.x + entry.at.x, r.y + y, entry.picture->Width(), entry.picture->Height() }, &entry });
        }
        return placed;
    }

    // A menu sheet's picture named file, decoded; none where the sheet has no such picture.
    HBITMAP DecodedPicture(const std::vector<std::pair<std::string, std::string>>& pictures, const std::string& file)
    {
        for (const auto& [picture, bytes] : pictures)
            if (picture == file)
                return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return HBITMAP();
    }

} // namespace

int MenuHeight(const ScreenItem& item)
{
    int height = 6;
    for (const std::string& entry : item.Entries())
        height += entry == "-" ? kMenuSeparator : kMenuRow;
    return height;
}

int MenuWidth(const ScreenItem& item)
{
    int width = 0;
    for (const std::string& entry : item.Entries())
        width = std::max(width, TextWidth(entry) + 60);
    return width;
}

int MenuTitleWidth(const std::string& entry) { return TextWidth(Unmarked(entry)) + 14; }

const MenuBarPictures* ApplicationBar(const ScreenPlan& plan, const ScreenItem& item)
{
    if (item.kind != ScreenKind::MenuBar || !plan.menuBars)
        return nullptr;
    std::vector<std::string> titles;
    for (const std::string& entry : item.Entries())
        titles.push_back(Unmarked(entry));
    for (const MenuBarPictures& bar : *plan.menuBars)
        if (bar.labels == titles)
            return &bar;
    return nullptr;
}

std::vector<ScreenRect> MenuBarTitlesOf(const ScreenPlan& plan, const ScreenItem& item)
{
    std::vector<ScreenRect> titles;
    if (item.kind != ScreenKind::MenuBar || !item.place)
        return titles;
    const ScreenRect r = ExtentOf(item);
    if (const MenuBarPictures* bar = ApplicationBar(plan, item)) {
        for (size_t n = 0; n < bar->resting.size(); ++n) {
            const HBITMAP& picture = bar->resting[n];
            titles.push_back(
                { r.x + int(n) * bar->pitch, r.y, picture ? std::min(picture->Width(), bar->pitch) : bar->pitch,
                    picture ? picture->Height() : r.height });
        }
        return titles;
    }
    int x = r.x;
    for (const std::string& entry : item.Entries()) {
        const int width = MenuTitleWidth(entry);
        titles.push_back({ x, r.y, width, r.height });
        x += width;
    }
    return titles;
}

std::optional<MenuBarPictures> MenuBarPicturesOf(std::string_view sheet, const std::string& name)
{
    std::optional<MenuBarTitles> titles = MenuBarTitlesOf(sheet);
    if (!titles)
        return std::nullopt;
    std::set<std::string> names(titles->resting.begin(), titles->resting.end());
    names.insert(titles->pressed.begin(), titles->pressed.end());
    auto pictures = MenuSheetPictures(sheet, names);
    if (!pictures)
        return std::nullopt;
    MenuBarPictures bar { .name = name,
        .labels = titles->labels,
        .resting = {},
        .pressed = {},
        .pitch = titles->pitch,
        .fill = RGB(titles->fill >> 16, (titles->fill >> 8) & 0xFF, titles->fill & 0xFF) };
    for (size_t n = 0; n < titles->labels.size(); ++n) {
        bar.resting.push_back(DecodedPicture(*pictures, titles->resting[n]));
        bar.pressed.push_back(DecodedPicture(*pictures, titles->pressed[n]));
        if (!bar.resting.back() || !bar.pressed.back())
            return std::nullopt;
    }
    return bar;
}

std::vector<std::pair<ScreenRect, std::string>> StartMenuEntriesOf(const ScreenPlan& plan, const ScreenItem& item)
{
    std::vector<std::pair<ScreenRect, std::string>> entries;
    for (const PlacedStartMenuEntry& placed : PlacedStartMenuEntries(plan, item))
        entries.push_back({ placed.rect, placed.entry->label });
    return entries;
}

void Painter::MenuItem(const ScreenItem& item, bool hot)
{
    const ScreenRect r = ExtentOf(item);
    Fill(r, kWhite);
    Outline(r, kMenuBorder);
    int y = r.y + 3;
    for (const std::string& entry : item.Entries()) {
        if (entry == "-") {
            Fill({ r.x + 4, y + kMenuSeparator / 2, r.width - 8, 1 }, kMenuBorder);
            y += kMenuSeparator;
            continue;
        }
        const bool selected = entry.starts_with("*") || (hot && y == r.y + 3);
        MenuEntry(Unmarked(entry), { r.x + 3, y, r.width - 6, kMenuRow }, selected);
        y += kMenuRow;
    }
}

// An entry of an open menu: its name, on the selection's blue where it is selected, and the arrow of a
// submenu (" >" after its name).
void Painter::MenuEntry(std::string name, const ScreenRect& row, bool selected)
{
    const bool submenu = name.ends_with(" >");
    if (submenu)
        name.erase(name.size() - 2);
    if (selected)
        Fill(row, kSelection);
    const COLORREF ink = selected ? kWhite : kBlack;
    Text(name, { row.x + 24, row.y, row.width - 40, row.height }, ink);
    if (submenu)
        xp::ArrowGlyph(m_dc, RECT { row.x + row.width - 14, row.y, row.x + row.width - 4, row.y + row.height },
            xp::Arrow::Right, ink);
}

void Painter::MenuBarItem(const ScreenItem& item, bool hot)
{
    const ScreenRect r = ExtentOf(item);
    int x = r.x;
    for (const std::string& entry : item.Entries()) {
        const bool selected = entry.starts_with("*") || (hot && x == r.x);
        const ScreenRect title { x, r.y, MenuTitleWidth(entry), 20 };
        if (selected)
            Fill(title, kSelection);
        Text(Unmarked(entry), title, selected ? kWhite : kBlack, DT_CENTER | DT_VCENTER);
        x += title.width;
    }
}

// The titles as the application's live bar draws them, each picture where the live bar puts it; in a
// window the bar's face runs on to the window's right border, as the live window's bar does past its
// last title.
void Painter::ApplicationBarItem(
    const ScreenItem& item, const MenuBarPictures& bar, bool hot, const std::optional<ScreenRect>& frame)
{
    const ScreenRect r = ExtentOf(item);
    const int height = !bar.resting.empty() && bar.resting[0] ? bar.resting[0]->Height() : 20;
    const int titlesEnd = r.x + bar.pitch * int(bar.resting.size());
    const int end = frame ? std::max(titlesEnd, frame->x + frame->width - kFrameBorder) : titlesEnd;
    Fill({ r.x, r.y, end - r.x, height }, bar.fill);
    for (size_t n = 0; n < bar.resting.size(); ++n) {
        const bool selected = item.Entries()[n].starts_with("*") || (hot && n == 0);
        const HBITMAP& picture = selected ? bar.pressed[n] : bar.resting[n];
        if (picture)
            DrawPicture(picture, r.x + int(n) * bar.pitch, r.y);
    }
}

// The Start menu's main panel: the shell's background with its entries' pictures at rest where the shell puts
// them, its foot moved down where the line makes it taller (the rows between drawn as the row above the foot);
// without the pictures, the panel's colours alone.
void Painter::StartMenuItem(const ScreenPlan& plan, const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    const int top = kStartMenuHeight - kStartMenuFoot; // the foot's first row on the shell's panel
    const int stretch = r.height - kStartMenuHeight;
    const StartMenuPictures* menu = plan.startMenu.get();
    if (!menu || !menu->panel) {
        Fill(r, RGB(36, 94, 219));
        Fill({ r.x + 1, r.y + 66, 189, r.height - 66 - 45 }, kWhite);
        Fill({ r.x + 190, r.y + 66, r.width - 191, r.height - 66 - 45 }, RGB(211, 229, 250));
        return;
    }
    // Paints the panel's rows from..to at y.
    auto rows = [&](int from, int to, int y) {
        cairo_save(m_cr);
        ClipTo({ r.x, y, r.width, to - from });
        DrawPicture(menu->panel, r.x, y - from);
        cairo_restore(m_cr);
    };
    rows(0, top, r.y);
    for (int y = 0; y < stretch; ++y)
        rows(top, top + 1, r.y + top + y);
    rows(top, kStartMenuHeight, r.y + top + stretch);
    for (const PlacedStartMenuEntry& placed : PlacedStartMenuEntries(plan, item))
        DrawPicture(placed.entry->picture, placed.rect.x, placed.rect.y);
}

} // namespace mkcourse
