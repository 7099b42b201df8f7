#pragma once
// One showing of a pop-up menu (TrackPopupMenu): a top-level window of the layer per open level, drawn in
// the XP look (white, a grey frame, the highlighted item in the selection colour, default items bold,
// check marks, submenu arrows, greyed items), held together by a modal loop of its own. The first level
// holds the mouse: moving highlights items and opens a submenu after a short rest, a press outside every
// level dismisses the menu and still reaches the window under the pointer, and a release on an enabled
// command chooses it (the right button too with TPM_RIGHTBUTTON). The keys move the highlight (Up, Down),
// open and close submenus (Right, Left, Enter, Esc), choose (Enter, an item's "&" letter) and dismiss
// (Esc on the first level, Alt); the keys the menu uses leave no character behind.

#include "platform/gfx/font.h"
#include "platform/wnd/menus/menu.h"
#include "platform/wnd/window_api.h"

#include <optional>
#include <string>
#include <vector>

namespace wnd {

class PopupMenu {
public:
    // bounds: the screen rectangle its levels keep within.
    PopupMenu(HMENU menu, UINT flags, HWND owner, const RECT& bounds);
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Shows the menu at a screen point, aligned by the flags, and runs until the user chooses or
    // dismisses; the chosen command, or 0.
    UINT_PTR Track(POINT at);

    // Where the menu's first level stands when it is shown at a point.
    RECT FirstLevelPlace(POINT point) const;

    // The screen rectangle of an item of an open level showing menu; false when none shows it.
    bool ItemRect(HMENU menu, UINT item, RECT* rect) const;
    HWND Owner() const { return m_owner; }
    // The menu being tracked now, if any.
    static const PopupMenu* Current();
    // How many menus have been tracked on this thread so far: a caller compares two readings to tell
    // whether a menu's loop ran in between.
    static unsigned long TrackedCount();

    // Called by the level windows.
    void PaintLevel(HWND window, CDC& dc);
    void OnMouse(UINT message, POINT screen);
    void OnHoverTimer();
    void OnCaptureLost();

private:
    POINT FirstLevelAt(POINT point, SIZE size) const;

    struct Level {
        HMENU menu { nullptr };
        HWND window { nullptr };
        int hot { -1 };
        // The item of the level before that opened this one.
        int parentItem { -1 };
        // The top and bottom of each item in the window.
        std::vector<std::pair<int, int>> rows;
        int width { 0 };
    };

    void Measure(Level& level) const;
    void OpenLevel(HMENU menu, int parentItem, RECT placeAround);
    void CloseLevelsFrom(size_t first);
    void SetHot(size_t level, int item, bool byMouse);
    void OpenSubmenu(size_t level, int item, bool selectFirst);
    // Enter on an item, or a click on it: opens its submenu or chooses its command.
    void Activate(size_t level, int item, bool byKeyboard);
    void Choose(UINT_PTR command);
    void Dismiss();
    bool Filter(MSG& msg);
    // Whether the menu used the key.
    bool OnKey(UINT vk);
    void OnCharacter(char32_t ch);
    int NextSelectable(size_t level, int from, int direction) const;
    // The deepest level whose window holds a screen point, and the item there; -1 for none.
    int LevelAt(POINT screen) const;
    int ItemAt(size_t level, POINT screen) const;
    const MenuItem* ItemOf(size_t level, int item) const;
    void Repaint(size_t level) const;

    HMENU m_menu { nullptr };
    UINT m_flags { 0 };
    HWND m_owner { nullptr };
    RECT m_bounds {};
    std::vector<Level> m_levels;
    CFont m_font;
    CFont m_boldFont;
    size_t m_hoverLevel { 0 };
    UINT_PTR m_result { 0 };
    bool m_done { false };
    bool m_ending { false };
    std::optional<MSG> m_pressOutside;
};

} // namespace wnd
