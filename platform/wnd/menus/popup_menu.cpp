/*
 * Shows a menu as a stack of windows, one level for each open submenu, and waits in a modal loop
 * until a command is chosen or the menu is dismissed. Track opens the first level, gives it the
 * mouse and runs the loop. Keys and presses outside go through Filter; other mouse messages reach
 * OnMouse through the level's window. OpenLevel adds to the end of m_levels and CloseLevelsFrom
 * takes from it, so the innermost level is the last. Choose and Dismiss just record the result and
 * set m_done, which ends the loop; Track then closes the windows.
 */
#include "platform/wnd/menus/popup_menu.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/control.h"
#include "platform/wnd/controls/xp_theme.h"
#include "platform/wnd/host.h"
#include "platform/wnd/window_system.h"

#include <algorithm>

namespace wnd {

namespace {

    constexpr const char* kMenuClass = "PopupMenu";
    constexpr int kFrame = 3;
    constexpr int kRowHeight = 19;
    constexpr int kSeparatorHeight = 9;
    constexpr int kCheckColumn = 19;
    constexpr int kArrowColumn = 17;
    constexpr int kShortcutGap = 16;
    constexpr UINT_PTR kHoverTimer = 1;
    // How long the pointer rests on an item before its submenu opens (or another one closes).
    constexpr UINT kHoverDelay = 400;

    const PopupMenu* g_current = nullptr;
    unsigned long g_trackedCount = 0;

    // A level's window: it paints through the menu and gives it the mouse (the first level holds it).
    class MenuWindow : public Control {
    public:
        explicit MenuWindow(HWND hwnd)
            : Control(hwnd)
        {
        }
        // Set by OpenLevel once the window exists and cleared by CloseLevelsFrom before the window
        // is destroyed; the handlers do nothing for the menu while it is null.
        PopupMenu* m_popup { nullptr };

    protected:
        void Paint(CDC& dc) override
        {
            if (m_popup)
                m_popup->PaintLevel(Hwnd(), dc);
        }
        void OnMouse(UINT message, UINT, CPoint pt) override
        {
            // With the capture, the first level's window also gets the mouse when it is over other
            // levels, so the point is passed on in screen coordinates, which all levels share.
            POINT screen = pt;
            ::ClientToScreen(Hwnd(), &screen);
            if (m_popup)
                m_popup->OnMouse(message, screen);
        }
        void OnTimer(UINT_PTR id) override
        {
            if (id == kHoverTimer && m_popup)
                m_popup->OnHoverTimer();
        }
        void OnCaptureLost() override
        {
            if (m_popup)
                m_popup->OnCaptureLost();
        }
        void OnFocus(bool) override { }
    };

    // What a menu shows of an item's text: the label without its "&" marks (a menu opened by the mouse does
    // not underline its keys) and the shortcut after a tab.
    void SplitText(const std::string& text, std::string& label, std::string& shortcut)
    {
        // A mark is dropped and the character after it kept, so "&&" shows one "&" and an "&" at
        // the very end stays. "&Save", a tab and "Ctrl+S" give the label "Save" and the shortcut
        // "Ctrl+S".
        std::string shown;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '&' && i + 1 < text.size())
                ++i;
            shown += text[i];
        }
        size_t tab = shown.find('\t');
        label = shown.substr(0, tab);
        shortcut = tab == std::string::npos ? std::string() : shown.substr(tab + 1);
    }

    // The lower-case character after the first single "&", or 0 for none. A pair "&&" is stepped
    // over whole: "A&&B&C" gives c.
    char Mnemonic(const std::string& text)
    {
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            if (text[i + 1] != '&')
                return AsciiToLower(text[i + 1]);
            ++i;
        }
        return 0;
    }

    void RegisterMenuClass()
    {
        if (GetClassInfo(kMenuClass, nullptr))
            return;
        WNDCLASS windowClass { CS_SAVEBITS, &ControlProc<MenuWindow>, LoadCursor(nullptr, IDC_ARROW), nullptr,
            kMenuClass };
        RegisterClass(&windowClass);
    }

} // namespace

PopupMenu::PopupMenu(HMENU menu, UINT flags, HWND owner, const RECT& bounds)
    : m_menu(menu)
    , m_flags(flags)
    , m_owner(owner)
    , m_bounds(bounds)
{
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    m_boldFont.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
}

PopupMenu::~PopupMenu() { CloseLevelsFrom(0); }

// Answers nullptr for a level or item out of range, so callers may pass -1, which as a level
// becomes a huge size_t. The pointer leads into the menu's own items and holds until they change.
const MenuItem* PopupMenu::ItemOf(size_t level, int item) const
{
    if (level >= m_levels.size())
        return nullptr;
    Menu* menu = FindMenu(m_levels[level].menu);
    return menu && item >= 0 && item < int(menu->items.size()) ? &menu->items[size_t(item)] : nullptr;
}

// Gives each item, separators included, a row of top and bottom within the window, so a row's
// index is the item's position. Item, separator, item make 3-22, 22-31 and 31-50; the closing
// frame makes the window 53 high.
void PopupMenu::Measure(Level& level) const
{
    level.rows.clear();
    Menu* menu = FindMenu(level.menu);
    int labels = 0;
    int shortcuts = 0;
    int y = kFrame;
    for (const MenuItem& item : menu ? menu->items : std::vector<MenuItem> {}) {
        int height = item.IsSeparator() ? kSeparatorHeight : kRowHeight;
        level.rows.emplace_back(y, y + height);
        y += height;
        if (item.IsSeparator())
            continue;
        std::string label;
        std::string shortcut;
        SplitText(item.text, label, shortcut);
        const CFont& font = (item.flags & MF_DEFAULT) ? m_boldFont : m_font;
        labels = std::max<int>(labels, font.MeasureText(label).cx + ((item.flags & MF_DEFAULT) ? 1 : 0));
        if (!shortcut.empty())
            shortcuts = std::max<int>(shortcuts, font.MeasureText(shortcut).cx);
    }
    // Labels of 60 and shortcuts of 40 give 6 + 19 + 60 + 56 + 17 = 158; without shortcuts their
    // gap goes too, leaving 102.
    level.width = 2 * kFrame + kCheckColumn + labels + (shortcuts ? kShortcutGap + shortcuts : 0) + kArrowColumn;
}

POINT PopupMenu::FirstLevelAt(POINT point, SIZE size) const
{
    // The first level stands at a point, aligned as the flags say, turned to the point's other side where it
    // would reach past the bounds.
    const int width = int(size.cx);
    const int height = int(size.cy);
    int x = int(point.x);
    int y = int(point.y);
    if (m_flags & TPM_RIGHTALIGN)
        x -= width;
    else if (m_flags & TPM_CENTERALIGN)
        x -= width / 2;
    if (m_flags & TPM_BOTTOMALIGN)
        y -= height;
    else if (m_flags & TPM_VCENTERALIGN)
        y -= height / 2;
    // With bounds 0 to 800 and a width of 150, a point at 700 reaches 850, so the menu turns to
    // 550. If the turned menu would pass the left edge instead, it is pushed against the right
    // edge.
    if (x + width > m_bounds.right)
        x = point.x - width >= m_bounds.left ? int(point.x) - width : int(m_bounds.right) - width;
    if (y + height > m_bounds.bottom)
        y = point.y - height >= m_bounds.top ? int(point.y) - height : int(m_bounds.bottom) - height;
    // Comes last, so a menu larger than the bounds keeps its left and top edges inside.
    return POINT { std::max(x, int(m_bounds.left)), std::max(y, int(m_bounds.top)) };
}

RECT PopupMenu::FirstLevelPlace(POINT point) const
{
    Level level;
    level.menu = m_menu;
    Measure(level);
    const SIZE size { level.width, (level.rows.empty() ? kFrame : level.rows.back().second) + kFrame };
    const POINT at = FirstLevelAt(point, size);
    return RECT { at.x, at.y, at.x + size.cx, at.y + size.cy };
}

void PopupMenu::OpenLevel(HMENU menu, int parentItem, RECT around)
{
    // Sent before Measure, so items the owner changes in answer are the ones measured and shown.
    if (!(m_flags & TPM_NONOTIFY) && ::IsWindow(m_owner))
        ::SendMessage(m_owner, WM_INITMENUPOPUP, WPARAM(menu), MAKELPARAM(WORD(std::max(parentItem, 0)), FALSE));
    Level level;
    level.menu = menu;
    level.parentItem = parentItem;
    Measure(level);
    int width = level.width;
    int height = (level.rows.empty() ? kFrame : level.rows.back().second) + kFrame;
    const RECT& bounds = m_bounds;
    int x = 0;
    int y = 0;
    if (parentItem < 0) {
        const POINT at = FirstLevelAt(POINT { around.left, around.top }, SIZE { width, height });
        x = int(at.x);
        y = int(at.y);
    } else {
        // A submenu opens beside its item, its first item level with it.
        x = around.right - kFrame;
        // Moves up by the frame, so the submenu's first row, kFrame below its top, meets the item:
        // for an item at 100 the window starts at 97.
        y = around.top - kFrame;
        if (x + width > bounds.right)
            x = around.left - width + kFrame;
        if (y + height > bounds.bottom)
            y = int(bounds.bottom) - height;
    }
    x = std::max(x, int(bounds.left));
    y = std::max(y, int(bounds.top));
    HWND parent = m_levels.empty() ? m_owner : m_levels.front().window;
    level.window = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kMenuClass, "", WS_POPUP, x, y,
        width, height, parent, 0, nullptr);
    // Paint does nothing without m_popup, and PaintLevel finds a level by its window in m_levels,
    // so both are set before the window is shown.
    if (MenuWindow* window = Control::Of<MenuWindow>(level.window))
        window->m_popup = this;
    m_levels.push_back(std::move(level));
    ::ShowWindow(m_levels.back().window, SW_SHOWNA);
    ::UpdateWindow(m_levels.back().window);
}

// Closes from the innermost level outwards. Each level leaves m_levels and loses its m_popup
// before its window is destroyed, so messages that arrive meanwhile see only the levels that
// remain.
void PopupMenu::CloseLevelsFrom(size_t first)
{
    while (m_levels.size() > first) {
        HWND window = m_levels.back().window;
        HMENU menu = m_levels.back().menu;
        m_levels.pop_back();
        if (!(m_flags & TPM_NONOTIFY) && ::IsWindow(m_owner))
            ::SendMessage(m_owner, WM_UNINITMENUPOPUP, WPARAM(menu), 0);
        if (MenuWindow* menuWindow = Control::Of<MenuWindow>(window))
            menuWindow->m_popup = nullptr;
        if (::IsWindow(window))
            ::DestroyWindow(window);
    }
}

void PopupMenu::Repaint(size_t level) const
{
    if (level < m_levels.size()) {
        ::InvalidateRect(m_levels[level].window, nullptr, FALSE);
        ::UpdateWindow(m_levels[level].window);
    }
}

// Item -1 clears the highlight. level must be open, as it is used as an index unchecked. An
// unchanged item returns at once, so moving the pointer within one item neither repaints nor
// restarts the hover delay.
void PopupMenu::SetHot(size_t level, int item, bool byMouse)
{
    Level& lv = m_levels[level];
    if (lv.hot == item)
        return;
    lv.hot = item;
    Repaint(level);
    if (!(m_flags & TPM_NONOTIFY) && ::IsWindow(m_owner)) {
        const MenuItem* hot = ItemOf(level, item);
        WORD id = hot ? ((hot->flags & MF_POPUP) ? WORD(item) : WORD(hot->id)) : 0;
        ::SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(id, hot ? WORD(hot->flags | MF_HILITE) : 0), LPARAM(lv.menu));
    }
    if (byMouse && !m_levels.empty()) {
        m_hoverLevel = level;
        ::SetTimer(m_levels.front().window, kHoverTimer, kHoverDelay, nullptr);
    }
}

void PopupMenu::OpenSubmenu(size_t level, int item, bool selectFirst)
{
    const MenuItem* parent = ItemOf(level, item);
    if (!parent || !(parent->flags & MF_POPUP) || !parent->IsEnabled())
        return;
    // Already open from this item: it is left as it is, so a hover after a press does not close
    // and reopen it.
    if (m_levels.size() > level + 1 && m_levels[level + 1].parentItem == item)
        return;
    // After this, level is the last one, so the submenu opened below becomes level + 1.
    CloseLevelsFrom(level + 1);
    SetHot(level, item, false);
    RECT window;
    ::GetWindowRect(m_levels[level].window, &window);
    auto [top, bottom] = m_levels[level].rows[size_t(item)];
    OpenLevel(parent->submenu, item, RECT { window.left, window.top + top, window.right, window.top + bottom });
    if (selectFirst)
        SetHot(level + 1, NextSelectable(level + 1, -1, 1), false);
}

// Separators, grayed and disabled items and no item at all do nothing, and the menu stays open.
void PopupMenu::Activate(size_t level, int item, bool byKeyboard)
{
    const MenuItem* chosen = ItemOf(level, item);
    if (!chosen || chosen->IsSeparator() || !chosen->IsEnabled())
        return;
    if (chosen->flags & MF_POPUP)
        OpenSubmenu(level, item, byKeyboard);
    else
        Choose(chosen->id);
}

void PopupMenu::Choose(UINT_PTR command)
{
    m_result = command;
    m_done = true;
}

void PopupMenu::Dismiss()
{
    m_result = 0;
    m_done = true;
}

// Walks on from an item in direction 1 or -1, wrapping round; from -1 it starts at the near end.
// Of 4 items, 3 going down gives (3 + 1 + 4) % 4 = 0, and 0 going up gives 3. Grayed items count
// as stops, only separators are passed over; after count steps without a find the answer is -1.
int PopupMenu::NextSelectable(size_t level, int from, int direction) const
{
    Menu* menu = level < m_levels.size() ? FindMenu(m_levels[level].menu) : nullptr;
    int count = menu ? int(menu->items.size()) : 0;
    int at = from;
    for (int step = 0; step < count; ++step) {
        at = at < 0 ? (direction > 0 ? 0 : count - 1) : (at + direction + count) % count;
        if (!menu->items[size_t(at)].IsSeparator())
            return at;
    }
    return -1;
}

// Searches the innermost level first, because a submenu overlaps its parent by the frame and lies
// over it.
int PopupMenu::LevelAt(POINT screen) const
{
    for (size_t i = m_levels.size(); i-- > 0;) {
        RECT rc;
        if (::GetWindowRect(m_levels[i].window, &rc) && PtInRect(rc, screen))
            return int(i);
    }
    return -1;
}

int PopupMenu::ItemAt(size_t level, POINT screen) const
{
    RECT rc;
    if (level >= m_levels.size() || !::GetWindowRect(m_levels[level].window, &rc))
        return -1;
    int x = screen.x - rc.left;
    int y = screen.y - rc.top;
    if (x < kFrame || x >= RectWidth(rc) - kFrame)
        return -1;
    const auto& rows = m_levels[level].rows;
    for (size_t i = 0; i < rows.size(); ++i)
        if (y >= rows[i].first && y < rows[i].second)
            return ItemOf(level, int(i)) && ItemOf(level, int(i))->IsSeparator() ? -1 : int(i);
    return -1;
}

void PopupMenu::OnMouse(UINT message, POINT screen)
{
    int level = LevelAt(screen);
    int item = level >= 0 ? ItemAt(size_t(level), screen) : -1;
    switch (message) {
    case WM_MOUSEMOVE:
        if (level < 0) {
            // Off the menu, the last level lets its highlight go (a level with an open submenu keeps it).
            SetHot(m_levels.size() - 1, -1, false);
            return;
        }
        SetHot(size_t(level), item, true);
        return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
        // A press opens a submenu at once, without the hover delay; a command waits for the
        // release.
        if (const MenuItem* pressed = ItemOf(size_t(level), item); pressed && (pressed->flags & MF_POPUP))
            OpenSubmenu(size_t(level), item, false);
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        bool rightChooses = (m_flags & TPM_RIGHTBUTTON) != 0;
        const MenuItem* released = level >= 0 ? ItemOf(size_t(level), item) : nullptr;
        // The release on a submenu item does nothing, since the press has opened it. The right
        // button chooses only under TPM_RIGHTBUTTON.
        if (released && !(released->flags & MF_POPUP) && (message == WM_LBUTTONUP || rightChooses))
            Activate(size_t(level), item, false);
        return;
    }
    default:
        return;
    }
}

void PopupMenu::OnHoverTimer()
{
    // The timer would repeat, so it is stopped at its first tick.
    if (!m_levels.empty())
        ::KillTimer(m_levels.front().window, kHoverTimer);
    size_t level = m_hoverLevel;
    if (level >= m_levels.size())
        return;
    int hot = m_levels[level].hot;
    // Also closes the submenu when the pointer rests on a plain command or on no item, for which
    // nothing opens below.
    if (m_levels.size() > level + 1 && m_levels[level + 1].parentItem != hot)
        CloseLevelsFrom(level + 1);
    if (const MenuItem* item = ItemOf(level, hot); item && (item->flags & MF_POPUP))
        OpenSubmenu(level, hot, false);
}

void PopupMenu::OnCaptureLost()
{
    // Track sets m_ending before it releases the capture itself; without the test that release
    // would wipe out the choice just made.
    if (!m_ending)
        Dismiss();
}

// Works on the innermost level; at least one must be open. True means that the menu uses the key,
// even where it changes nothing, as VK_RIGHT on a plain command.
bool PopupMenu::OnKey(UINT vk)
{
    size_t level = m_levels.size() - 1;
    int hot = m_levels[level].hot;
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
        SetHot(level, NextSelectable(level, hot, vk == VK_DOWN ? 1 : -1), false);
        return true;
    case VK_RIGHT:
        OpenSubmenu(level, hot, true);
        return true;
    case VK_LEFT:
        if (level > 0)
            CloseLevelsFrom(level);
        return true;
    case VK_ESCAPE:
        if (level > 0)
            CloseLevelsFrom(level);
        else
            Dismiss();
        return true;
    case VK_RETURN:
        Activate(level, hot, true);
        return true;
    case VK_MENU:
    case VK_F10:
        Dismiss();
        return true;
    default:
        return false;
    }
}

void PopupMenu::OnCharacter(char32_t ch)
{
    if (ch >= 128)
        return;
    char key = AsciiToLower(char(ch));
    size_t level = m_levels.size() - 1;
    Menu* menu = FindMenu(m_levels[level].menu);
    // Mnemonic answers 0 for an item without a mark, so a key of 0 would match all of those.
    if (!menu || !key)
        return;
    std::vector<int> matches;
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (!menu->items[i].IsSeparator() && Mnemonic(menu->items[i].text) == key)
            matches.push_back(int(i));
    // A single match acts like Enter on it: a command is chosen, a submenu opens, and a grayed
    // item is just highlighted.
    if (matches.size() == 1) {
        SetHot(level, matches.front(), false);
        Activate(level, matches.front(), true);
        return;
    }
    // Several items share the letter: each press moves to the next of them.
    auto next = std::upper_bound(matches.begin(), matches.end(), m_levels[level].hot);
    // matches is in ascending order, as upper_bound needs: with 1, 4 and 6, a highlight at 4 moves
    // to 6, and at 6 back to 1.
    if (!matches.empty())
        SetHot(level, next == matches.end() ? matches.front() : *next, false);
}

// Returns true for messages it deals with itself. A press on a level is let through, so that it
// reaches OnMouse by way of the level's window.
bool PopupMenu::Filter(MSG& msg)
{
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A key the menu uses makes no character: nothing of it may reach the window with the focus
        // once the menu has closed. Other keys make characters for the items' letters.
        if (!OnKey(UINT(msg.wParam)))
            TranslateMessage(&msg);
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (LevelAt(msg.pt) >= 0)
            return false;
        // A press outside closes the menu and still goes to the window under the pointer.
        m_pressOutside = msg;
        Dismiss();
        return true;
    case WM_CHAR:
    case WM_SYSCHAR:
        OnCharacter(char32_t(msg.wParam));
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return true;
    default:
        return false;
    }
}

UINT_PTR PopupMenu::Track(POINT at)
{
    ++g_trackedCount;
    RegisterMenuClass();
    // The owner hears of the menu before its first level is measured, so it can still change the
    // items.
    if (!(m_flags & TPM_NONOTIFY)) {
        ::SendMessage(m_owner, WM_ENTERMENULOOP, TRUE, 0);
        ::SendMessage(m_owner, WM_INITMENU, WPARAM(m_menu), 0);
    }
    OpenLevel(m_menu, -1, RECT { at.x, at.y, at.x, at.y });
    HWND first = m_levels.front().window;
    ::SetCapture(first);
    Sys().menuOwner = m_owner;
    // Ends also when the first level's window or the owner is destroyed; m_done may then be false
    // and the result is 0.
    RunModalLoop([&] { return m_done || !::IsWindow(first) || !::IsWindow(m_owner); }, false, nullptr,
        [this](MSG& msg) { return Filter(msg); });
    m_ending = true;
    Sys().menuOwner = nullptr;
    if (::GetCapture() == first)
        ::ReleaseCapture();
    CloseLevelsFrom(0);
    if (!(m_flags & TPM_NONOTIFY) && ::IsWindow(m_owner)) {
        ::SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        ::SendMessage(m_owner, WM_EXITMENULOOP, TRUE, 0);
    }
    // Last, when the levels are closed and the owner knows the menu has ended, so the press finds
    // no menu window in its way.
    if (m_pressOutside)
        ReplayPress(*m_pressOutside);
    return m_done ? m_result : 0;
}

const PopupMenu* PopupMenu::Current() { return g_current; }

unsigned long PopupMenu::TrackedCount() { return g_trackedCount; }

// Answers in screen coordinates, without the frame at the sides. When no open level shows the menu
// or it has no such row, rect stays untouched.
bool PopupMenu::ItemRect(HMENU menu, UINT item, RECT* rect) const
{
    for (const Level& level : m_levels) {
        RECT window;
        if (level.menu != menu || item >= level.rows.size() || !::GetWindowRect(level.window, &window))
            continue;
        auto [top, bottom] = level.rows[item];
        *rect = RECT { window.left + kFrame, window.top + top, window.right - kFrame, window.top + bottom };
        return true;
    }
    return false;
}

void PopupMenu::PaintLevel(HWND window, CDC& dc)
{
    auto level = std::find_if(m_levels.begin(), m_levels.end(), [&](const Level& l) { return l.window == window; });
    Menu* menu = level == m_levels.end() ? nullptr : FindMenu(level->menu);
    RECT client;
    ::GetClientRect(window, &client);
    dc.FillSolidRect(client, GetSysColor(COLOR_MENU));
    dc.Draw3dRect(client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    if (!menu)
        return;
    dc.SetBkMode(TRANSPARENT);
    // The rows date from the opening of the level; items added since have none and are not drawn.
    for (size_t i = 0; i < menu->items.size() && i < level->rows.size(); ++i) {
        const MenuItem& item = menu->items[i];
        auto [top, bottom] = level->rows[i];
        RECT row { kFrame, top, client.right - kFrame, bottom };
        if (item.IsSeparator()) {
            dc.FillSolidRect(
                RECT { row.left + 1, top + kSeparatorHeight / 2, row.right - 1, top + kSeparatorHeight / 2 + 1 },
                GetSysColor(COLOR_BTNSHADOW));
            continue;
        }
        bool hot = int(i) == level->hot;
        if (hot)
            dc.FillSolidRect(row, GetSysColor(COLOR_HIGHLIGHT));
        COLORREF colour
            = !item.IsEnabled() ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        dc.SetTextColor(colour);
        dc.SelectObject((item.flags & MF_DEFAULT) ? &m_boldFont : &m_font);
        std::string label;
        std::string shortcut;
        SplitText(item.text, label, shortcut);
        RECT text { row.left + kCheckColumn, top, row.right - kArrowColumn, bottom };
        // DT_NOPREFIX because SplitText has removed the marks: an "&" left in the label is meant
        // to be seen.
        dc.DrawText(label.c_str(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (item.flags & MF_DEFAULT) {
            // The screens' font has no bold face: the default item is struck twice, a pixel apart.
            RECT again { text.left + 1, text.top, text.right + 1, text.bottom };
            dc.DrawText(label.c_str(), &again, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        if (!shortcut.empty())
            dc.DrawText(shortcut.c_str(), &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        if (item.flags & MF_CHECKED)
            xp::CheckGlyph(dc, RECT { row.left, top, row.left + kCheckColumn, bottom }, colour);
        if (item.flags & MF_POPUP)
            xp::ArrowGlyph(dc, RECT { row.right - kArrowColumn, top, row.right, bottom }, xp::Arrow::Right, colour);
    }
    dc.SelectStockObject(DEFAULT_GUI_FONT);
}

} // namespace wnd

using namespace wnd;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT* bounds)
{
    wnd::RequireUiThread(__func__);
    if (!IsMenu(menu) || !IsWindow(owner) || !IsUiThread() || g_current)
        return FALSE;
    // Lives outside the block, so that the popup is gone before the command is posted.
    UINT_PTR chosen = 0;
    {
        const RECT screen { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
        PopupMenu popup(menu, flags, owner, bounds ? *bounds : screen);
        g_current = &popup;
        chosen = popup.Track(POINT { x, y });
        g_current = nullptr;
    }
    if (flags & TPM_RETURNCMD)
        return BOOL(chosen);
    // Posted, so the owner handles it after this call has returned; the id is cut to 16 bits.
    if (chosen)
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
    return chosen ? TRUE : FALSE;
}

RECT PopupMenuPlace(HMENU menu, UINT flags, POINT at, const RECT& bounds)
{
    if (!IsMenu(menu))
        return RECT {};
    return PopupMenu(menu, flags, nullptr, bounds).FirstLevelPlace(at);
}

BOOL GetMenuItemRect(HWND, HMENU menu, UINT item, RECT* rect)
{
    // Null while no menu is tracked, which makes the answer FALSE; the window argument is not
    // used.
    const PopupMenu* current = PopupMenu::Current();
    return rect && current && current->ItemRect(menu, item, rect) ? TRUE : FALSE;
}
