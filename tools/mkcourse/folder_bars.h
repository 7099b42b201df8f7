#pragma once
// A folder window's bars under its title: the menu bar, the toolbar and the address bar as Windows XP lays them
// out, or as the folder's line changes them, and its status bar; where each part stands, for the painter
// (screen_frames.cpp) and for the hints that name them (FolderToolbarButtonsOf, FolderAddressBarOf).

#include "tools/mkcourse/step_screen.h"

#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

constexpr int kToolbarRow = 36;
constexpr int kSmallToolbarRow = 26; // the row of a toolbar with small icons
constexpr int kStatusBar = 22;
constexpr int kAddressBar = 24;
constexpr int kFolderMenuBar = 22;

// What a folder window's line says of its bars after its title, each in a field of its own: "按钮=后退,前进,
// -,查看,撤消" the toolbar's buttons in order ('-' a separator), "无文字标签" the buttons without their
// labels, "小图标" with their small pictures, "无标准按钮" no toolbar, "无地址栏" no address bar, "状态栏=6 个
// 对象" a status bar at the window's foot with that text. Without them, Windows XP's own bars.
struct FolderLook {
    std::vector<std::string> buttons; // empty: Windows XP's own
    bool labels { true };
    bool smallIcons { false };
    bool toolbar { true };
    bool addressBar { true };
    std::optional<std::string> status;
    bool OwnToolbar() const { return buttons.empty() && labels && !smallIcons; }
};
FolderLook FolderLookOf(const ScreenItem& folder);

struct PlacedToolButton {
    ScreenRect rect;
    std::string name; // as the hints call it
    std::string label; // drawn beside its picture
    char icon; // its picture (Painter::ToolIcon)
    bool dropDown;
    int inset { 4 }; // from the button's left to its picture
    int labelLeft { 30 }; // and to its label
};

// A folder window's toolbar: its row's height (0 where the window shows none), its buttons and the x of
// each separator's line.
struct ToolbarLayout {
    int height { 0 };
    int iconSize { 24 };
    std::vector<PlacedToolButton> buttons;
    std::vector<int> separators;
};
ToolbarLayout ToolbarLayoutOf(const ScreenItem& folder);

// A folder window's address bar: its field and where its caption "地址(D)" is written; nullopt where the
// window shows none.
struct AddressBar {
    ScreenRect field;
    ScreenRect caption;
};
std::optional<AddressBar> AddressBarOf(const ScreenItem& folder);

} // namespace mkcourse
