// Where each kind of item stands and writes its text, and what of a screen a learner sees besides what its rows
// act on.

#include "tools/mkcourse/screen_layout.h"

#include "platform/wnd/controls/xp_theme.h"
#include "tools/mkcourse/screen_look.h"

#include <algorithm>

namespace mkcourse {

namespace {

    namespace xp = wnd::xp;

    // The size a kind gives an item placed at a point, where the sheet gives none.
    ScreenRect SizedAtPoint(const ScreenItem& item, const ScreenRect& r)
    {
        // Items placed at a bare point are measured here: controls take fixed sizes, while
        // labelled ones grow with their text. A kind not listed keeps the rectangle it came with,
        // which may be empty.
        switch (item.kind) {
        case ScreenKind::Button:
            return { r.x, r.y, 75, 23 };
        case ScreenKind::Check:
        case ScreenKind::Radio:
            return { r.x, r.y, xp::kCheckBoxSize + 5 + TextWidth(item.Plain()), xp::kCheckBoxSize };
        case ScreenKind::Edit:
            return { r.x, r.y, 150, 20 };
        case ScreenKind::Combo:
            return { r.x, r.y, 150, 21 };
        case ScreenKind::Icon:
            return { r.x, r.y, kIconCellWidth, kIconCellHeight };
        case ScreenKind::Tabs: {
            int width = 0;
            for (const auto& tab : TabsOf(item))
                width += tab.second;
            return { r.x, r.y, width, kTabRow + 2 };
        }
        case ScreenKind::Task:
            // Only x comes from the sheet; the button's top is fixed 3 pixels into the taskbar,
            // whatever y the line gives.
            return { r.x, kTaskbarTop + 3, 160, 24 };
        case ScreenKind::TaskBox:
            // The first entry is the title, so only the rest add rows: a title with three links is
            // 24 + 12 + 51 = 87 high.
            return { r.x, r.y, 156, kTaskBoxTitle + 2 * kTaskBoxMargin + kListRow * int(item.Entries().size() - 1) };
        case ScreenKind::Text:
            return { r.x, r.y, TextWidth(item.text), 14 };
        default:
            return r;
        }
    }

    // Where an icon writes its name: at its right in a wide, low cell, else centred below it, on two lines where
    // it is wider than the cell; none where the cell has no room for it.
    ScreenRect IconNameArea(const ScreenItem& item, const ScreenRect& r)
    {
        if (HasSideName(r)) {
            const int left = r.height < kLargeIconCell ? 22 : 38;
            // The name is cut off at the cell's right edge and centred in its height: in a cell 24
            // high it starts 5 pixels down.
            return { r.x + left, r.y + (r.height - 14) / 2, std::min(TextWidth(item.Plain()), r.width - left), 14 };
        }
        if (!HasNameRoom(r))
            return {};
        // A name may overhang its cell by 5 pixels on each side. In a cell 75 wide, a text of 100
        // needs 104, is held to 85, starts 5 left of the cell and takes two lines, 29 high.
        const int width = std::min(TextWidth(item.Plain()) + 4, r.width + 10);
        const int lines = TextWidth(item.Plain()) + 4 > r.width + 10 ? 2 : 1;
        return { r.x + (r.width - width) / 2, r.y + 37, width, 14 * lines + 1 };
    }

} // namespace

// The rectangle an item really covers, from which the other measures here start. Some kinds work
// out their size from their content or a constant; the rest keep the sheet's size only if both
// width and height are positive, else SizedAtPoint supplies one. An item without a place is
// measured from 0, 0.
ScreenRect ExtentOf(const ScreenItem& item)
{
    const ScreenRect r = item.place.value_or(ScreenRect {});
    switch (item.kind) {
    case ScreenKind::File:
        return { r.x, r.y, 20 + TextWidth(item.Plain()), 16 };
    case ScreenKind::Menu:
        // A given width is kept, but the height always follows the entries, since the painter
        // steps through them by the same row heights: two entries and a separator take 6 + 44 + 8
        // = 58.
        return { r.x, r.y, r.width > 0 ? r.width : MenuWidth(item), MenuHeight(item) };
    case ScreenKind::MenuBar: {
        int width = 0;
        // Must add the same widths by which MenuBarItem and MenuBarTitlesOf advance, or the extent
        // would end off the last title.
        for (const std::string& entry : item.Entries())
            width += MenuTitleWidth(entry);
        return { r.x, r.y, width, 20 };
    }
    case ScreenKind::Monitor:
        return { r.x, r.y, 170, 130 };
    case ScreenKind::StartMenu:
        // Never lower than the shell's panel, so the stretch the painter inserts above the foot
        // cannot be negative. Without a place the menu stands on the taskbar at the screen's left
        // edge.
        return item.place ? ScreenRect { r.x, r.y, kStartMenuWidth, std::max(r.height, kStartMenuHeight) }
                          : ScreenRect { 0, kTaskbarTop - kStartMenuHeight, kStartMenuWidth, kStartMenuHeight };
    default:
        return r.width > 0 && r.height > 0 ? r : SizedAtPoint(item, r);
    }
}

// Built on ExtentOf, so the text follows an item whose size was worked out. Kinds without a case
// give an empty rectangle.
ScreenRect TextAreaOf(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    switch (item.kind) {
    case ScreenKind::Window:
    case ScreenKind::Dialog:
    case ScreenKind::Folder:
        return TitleTextOf(r, item.kind != ScreenKind::Dialog);
    case ScreenKind::Button:
    case ScreenKind::Text:
    case ScreenKind::Page:
        return r;
    case ScreenKind::Check:
    case ScreenKind::Radio:
        // A box given its size wraps its label within it, as a long option's label wraps in its dialog.
        if (item.place && item.place->width > 0 && item.place->height > 0)
            return { r.x + xp::kCheckBoxSize + 5, r.y - 1, r.width - xp::kCheckBoxSize - 5, r.height + 1 };
        return { r.x + xp::kCheckBoxSize + 5, r.y - 1, TextWidth(item.Plain()), 15 };
    case ScreenKind::Edit:
    case ScreenKind::Combo:
        // The page the field stands on goes before the frame as the bounds for its caption.
        return CaptionOfField(r, FieldCaption(item), item.page ? item.page : item.frame);
    case ScreenKind::Icon:
        return IconNameArea(item, r);
    case ScreenKind::File:
        return { r.x + 20, r.y, r.width - 20, 16 };
    case ScreenKind::Group:
        return { r.x + 8, r.y, TextWidth(item.Plain()), 14 };
    case ScreenKind::Task:
        return { r.x + 25, r.y, r.width - 30, r.height };
    case ScreenKind::TaskBox:
        return { r.x + 8, r.y, r.width - 12, kTaskBoxTitle };
    default:
        return {};
    }
}

// The page overlaps the tab row's last pixel line and ends where the item ends: tabs at y 10, 200
// high, give a page at 30, 180 high. The height is held to at least 2.
ScreenRect TabPageOf(const ScreenItem& tabs)
{
    const ScreenRect r = ExtentOf(tabs);
    return { r.x, r.y + kTabRow - 1, r.width, std::max(r.height - kTabRow + 1, 2) };
}

// An empty rectangle still counts by its corner, so a default one stretches the result to 0, 0.
ScreenRect Union(const ScreenRect& a, const ScreenRect& b)
{
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width);
    int bottom = std::max(a.y + a.height, b.y + b.height);
    return { left, top, right - left, bottom - top };
}

// The right and bottom edges are outside: a rectangle at x 5, 10 wide, holds 5 to 14. One without
// width or height holds no point.
bool Contains(const ScreenRect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Rectangles that merely share an edge do not intersect.
bool Intersects(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Parts come in the plan's order and are not merged, so they may overlap. Kinds without a case,
// such as frames, icons and menus, add nothing.
std::vector<ScreenRect> ShownParts(const ScreenPlan& plan)
{
    std::vector<ScreenRect> parts;
    for (const ScreenItem& item : plan.items) {
        if (item.carried)
            continue;
        switch (item.kind) {
        case ScreenKind::Paint:
            if (item.place) {
                const PaintLayout layout = PaintLayoutOf(item);
                // A paint line counts as three separate parts, leaving out whatever lies between
                // them.
                parts.insert(parts.end(), { layout.tools, layout.colours, layout.canvas });
            }
            break;
        case ScreenKind::Button:
        case ScreenKind::Check:
        case ScreenKind::Radio:
        case ScreenKind::Edit:
        case ScreenKind::Combo:
        case ScreenKind::List:
        case ScreenKind::Slider:
            parts.push_back(ExtentOf(item));
            break;
        case ScreenKind::Tabs: { // the tabs, not their page
            const ScreenRect r = ExtentOf(item);
            parts.push_back({ r.x, r.y, r.width, kTabRow });
            break;
        }
        default:
            break;
        }
    }
    return parts;
}

int PageRowOf(const ScreenItem& page)
{
    const ScreenRect r = ExtentOf(page);
    const int lines = int(page.Entries().size());
    // Ten lines in 200 pixels get 20 each. Thirty lines in 300 would get 10, are raised to 12 and
    // so run past the page's foot. Without a height or lines the row is kPageRow.
    return r.height > 0 && lines > 0 ? std::max(r.height / lines, kLeastPageRow) : kPageRow;
}

int LetterHeightOf(const ScreenItem& item)
{
    switch (item.kind) {
    case ScreenKind::Window:
    case ScreenKind::Dialog:
    case ScreenKind::Folder:
        return kTitleTextHeight;
    case ScreenKind::Page:
        // The default row of 19 gives letters of 12, the screens' own text height; the least row
        // of 12 gives 8.
        return PageRowOf(item) * 2 / 3;
    case ScreenKind::Figure:
        // Only a figure whose first entry is this word has letters: 20 high in a figure 30 high,
        // and never below kTextHeight.
        return item.Entries().front() == "文字" ? std::max(ExtentOf(item).height * 2 / 3, kTextHeight) : 0;
    case ScreenKind::Name:
    case ScreenKind::Hint:
    case ScreenKind::ScrollBar:
    case ScreenKind::Slider:
    case ScreenKind::Paint:
        return 0;
    default:
        return kTextHeight;
    }
}

} // namespace mkcourse
