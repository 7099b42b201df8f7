#include "tools/mkcourse/folder_bars.h"

#include "tools/mkcourse/screen_look.h"

#include <algorithm>
#include <iterator>

namespace mkcourse {

namespace {

    // A folder window's toolbar as Windows XP lays it out from the menu bar's left end: Back and Forward
    // with their drop-downs, Up, Search, Folders and the View button, so that a question's hot-spot on one
    // of them lies on its picture.
    struct ToolbarButton {
        int offset, width;
        const char* name; // as the hints call it
        const char* label; // what the button writes beside its picture
        char icon;
        bool dropDown;
        int advance; // to the next button Windows XP puts after it
    };
    constexpr ToolbarButton kToolbar[]
        = { { 0, 70, "后退", "后退", '<', true, 72 }, { 72, 44, "前进", "", '>', true, 48 },
              { 120, 36, "向上", "", '^', false, 41 }, { 171, 58, "搜索", "搜索", 's', false, 60 },
              { 231, 68, "文件夹", "文件夹", 'f', false, 75 }, { 316, 40, "查看", "", 'v', true, 37 } };
    constexpr int kToolbarSeparators[] = { 162, 306 };
    constexpr int kToolbarSeparator = 10; // a separator's room in a toolbar the sheet lays out

    // Where a toolbar button stands in a folder frame; an empty rectangle where the window is too narrow.
    ScreenRect ToolbarButtonIn(const ScreenRect& frame, const ToolbarButton& button)
    {
        const ScreenRect r { frame.x + kMenuBarLeft + button.offset, frame.y + kToolbarTop + 1, button.width, 34 };
        return r.x + r.width <= frame.x + frame.width - 3 ? r : ScreenRect {};
    }

    const ToolbarButton* OwnButtonNamed(const std::string& name)
    {
        const ToolbarButton* own = nullptr;
        for (const ToolbarButton& button : kToolbar)
            own = button.name == name ? &button : own;
        return own;
    }

    // A button's picture where Windows XP has none of its own: Undo's curved arrow, Delete's cross, else a page.
    char ToolIconOf(const std::string& name)
    {
        if (name == "撤消")
            return 'u';
        return name == "删除" ? 'd' : 'g';
    }

    // The names of a "按钮=" field's list, split at its commas.
    std::vector<std::string> ButtonNames(const std::string& list)
    {
        std::vector<std::string> names;
        for (size_t start = 0; start <= list.size();) {
            const size_t comma = std::min(list.find(',', start), list.size());
            if (comma > start)
                names.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        return names;
    }

    // Windows XP's own toolbar, its buttons where Windows XP puts them, as many as the window's width holds.
    void LayOutOwnToolbar(const ScreenRect& frame, ToolbarLayout& layout)
    {
        for (int separator : kToolbarSeparators)
            if (separator < frame.width - 8)
                layout.separators.push_back(frame.x + kMenuBarLeft + separator);
        for (const ToolbarButton& button : kToolbar) {
            const ScreenRect r = ToolbarButtonIn(frame, button);
            if (r.width == 0)
                break;
            layout.buttons.push_back({ r, button.name, button.label, button.icon, button.dropDown });
        }
    }

    // A button of a toolbar the sheet lays out, and how far on from its left the next one stands.
    struct SheetButton {
        PlacedToolButton button;
        int advance;
    };

    // The button named name at x, top: Windows XP's own keep their widths where they show their labels and
    // large pictures.
    SheetButton SheetButtonAt(const std::string& name, const FolderLook& look, const ToolbarLayout& row, int x, int top)
    {
        const ToolbarButton* own = OwnButtonNamed(name);
        const std::string label = !look.labels ? "" : own ? own->label : name;
        const bool dropDown = own && own->dropDown;
        const bool asOwn = own && look.labels && !look.smallIcons;
        // A button added to Windows XP's own writes its name right after its picture (whose own margin
        // parts them), where the others write theirs; without it, it is as wide as the View button.
        const int inset = own ? 4 : label.empty() ? 8 : 0;
        const int labelLeft = inset + row.iconSize + (own ? 2 : 0);
        const int width = asOwn ? own->width
            : label.empty()     ? inset + row.iconSize + (own ? 4 : 8) + (dropDown ? 10 : 0)
                                : labelLeft + TextWidth(label) + 4 + (dropDown ? 10 : 0);
        return { { { x, top, width, row.height - 2 }, name, label, own ? own->icon : ToolIconOf(name), dropDown, inset,
                     labelLeft },
            asOwn ? own->advance : width + 2 };
    }

    // The sheet's buttons one after the other, as many as the window's width holds.
    void LayOutSheetToolbar(const ScreenRect& frame, const FolderLook& look, ToolbarLayout& layout)
    {
        const std::vector<std::string> names = look.buttons.empty()
            ? std::vector<std::string> { "后退", "前进", "向上", "-", "搜索", "文件夹", "-", "查看" }
            : look.buttons;
        const int right = frame.x + frame.width - 3;
        int x = frame.x + kMenuBarLeft;
        for (const std::string& name : names) {
            if (name == "-") {
                if (x + kToolbarSeparator > right)
                    break;
                layout.separators.push_back(x + 1);
                x += kToolbarSeparator;
                continue;
            }
            const SheetButton placed = SheetButtonAt(name, look, layout, x, frame.y + kToolbarTop + 1);
            if (x + placed.button.rect.width > right)
                break;
            layout.buttons.push_back(placed.button);
            x += placed.advance;
        }
    }

} // namespace

FolderLook FolderLookOf(const ScreenItem& folder)
{
    FolderLook look;
    const std::vector<std::string> entries = folder.Entries();
    for (size_t i = 1; i < entries.size(); ++i) {
        const std::string& field = entries[i];
        if (field.starts_with("按钮=")) {
            const std::vector<std::string> names = ButtonNames(field.substr(std::string("按钮=").size()));
            look.buttons.insert(look.buttons.end(), names.begin(), names.end());
        } else if (field.starts_with("状态栏=")) {
            look.status = field.substr(std::string("状态栏=").size());
        } else {
            look.labels = look.labels && field != "无文字标签";
            look.smallIcons = look.smallIcons || field == "小图标";
            look.toolbar = look.toolbar && field != "无标准按钮";
            look.addressBar = look.addressBar && field != "无地址栏";
        }
    }
    return look;
}

ToolbarLayout ToolbarLayoutOf(const ScreenItem& folder)
{
    const ScreenRect frame = ExtentOf(folder);
    const FolderLook look = FolderLookOf(folder);
    ToolbarLayout layout;
    if (!look.toolbar)
        return layout;
    layout.height = look.smallIcons ? kSmallToolbarRow : kToolbarRow;
    layout.iconSize = look.smallIcons ? 16 : 24;
    if (look.OwnToolbar())
        LayOutOwnToolbar(frame, layout);
    else
        LayOutSheetToolbar(frame, look, layout);
    return layout;
}

std::optional<AddressBar> AddressBarOf(const ScreenItem& folder)
{
    if (!FolderLookOf(folder).addressBar)
        return std::nullopt;
    const ScreenRect frame = ExtentOf(folder);
    const int x = frame.x + 3;
    const int width = frame.width - 6;
    const int y = frame.y + kTitleBarHeight + kFolderMenuBar + ToolbarLayoutOf(folder).height;
    return AddressBar { { x + 60, y + 2, width - 110, 20 }, { x + 6, y + 5, TextWidth("地址(D)"), 14 } };
}

std::vector<std::pair<ScreenRect, std::string>> FolderToolbarButtonsOf(const ScreenItem& folder)
{
    std::vector<std::pair<ScreenRect, std::string>> buttons;
    for (const PlacedToolButton& button : ToolbarLayoutOf(folder).buttons)
        buttons.emplace_back(button.rect, button.name);
    return buttons;
}

std::optional<std::pair<ScreenRect, ScreenRect>> FolderAddressBarOf(const ScreenItem& folder)
{
    if (const std::optional<AddressBar> address = AddressBarOf(folder))
        return std::pair { address->field, address->caption };
    return std::nullopt;
}

std::vector<std::pair<ScreenRect, std::string>> FolderMenuTitlesOf(const ScreenRect& frame)
{
    const char* const titles[] = { "文件(F)", "编辑(E)", "查看(V)", "收藏(A)", "工具(T)", "帮助(H)" };
    std::vector<std::pair<ScreenRect, std::string>> placed;
    for (int i = 0; i < int(std::size(titles)); ++i)
        placed.emplace_back(
            ScreenRect { frame.x + kMenuBarLeft + i * kMenuBarTitle, frame.y + kTitleBarHeight + 1, kMenuBarTitle, 20 },
            titles[i]);
    return placed;
}

} // namespace mkcourse
