#pragma once
// A menu bar written as a table: its titles, its panels (drop-downs, submenus and a third level) with
// their pictures, places, item rows and the items that open lower panels, its leaf click and its hook.
// MenuBarKit<Bar> reads the table and gives the behaviour the bars share, so that a bar's own file holds
// its table, its named builders and only the callbacks in which it goes its own way.
//
// A bar class derives from CMenuBarOf<itself> (menu mode, origin, step window, registration, hook) and
// provides an array m_titles and a static kTable. Every callback of the kit asks the table's hook for the
// bar it works on and does nothing without one.

#include "shell/menu_bar.h"

#include "engine/frame_mgr.h"
#include "state/globals.h"

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// The rows of a panel's items: the first at y0 plus its extra offset, each next one a pitch lower plus
// its own extra offset.
template <size_t N> constexpr std::array<int, N> MenuRows(int y0, int pitch, const int (&extra)[N])
{
    std::array<int, N> rows {};
    int y = y0;
    for (size_t n = 0; n < N; ++n) {
        y += extra[n];
        rows[n] = y;
        y += pitch;
    }
    return rows;
}

// Where a bar keeps a panel's items, for a row: MenuItems<&Bar::m_fileItems>.
template <auto Items, class Bar> std::span<CButtonST*> MenuItems(Bar& bar) { return bar.*Items; }

// An item (from 0) that opens a lower panel, on hover and on click.
struct MenuOpener {
    size_t item;
    WndCallback open;
};

template <class Bar> struct MenuPanelRow {
    CBkDialog* Bar::*panel;
    const char* background;
    const char* itemStem; // item NN has the pictures itemStem + "_NN"
    int dx; // where the panel stands from the bar's origin
    int dy;
    std::span<const int> ys; // the items' rows, top down
    std::span<CButtonST*> (*items)(Bar&); // where the bar keeps the items; nullptr: on the panel only
    WndCallback hover; // the hover of the panel's items
    int itemX { 4 };
    int level { 0 }; // 0 drop-down, 1 submenu, 2 third level
    std::span<const MenuOpener> openers {};
};

// The hook a question sets to give the bar a menu's callbacks act on, read and cleared through the variable.
template <class Bar> struct MenuBarHook {
    using Get = Bar* (*)();
    constexpr MenuBarHook(Get* hook)
        : variable(hook)
    {
    }
    Bar* operator()() const { return *variable ? (*variable)() : nullptr; }
    void Clear() const { *variable = nullptr; }

    Get* variable;
};

template <class Bar> struct MenuTitleRow {
    const MenuPanelRow<Bar>* dropDown;
    WndCallback hover { nullptr }; // nullptr: the hover of the table's kind
    WndCallback click { nullptr }; // nullptr: the kit's title click
    // The title's pictures are stem + "_in.jpg" and stem + "_out.jpg"; nullptr: the stem of its drop-down's
    // items, the name a title shares with its drop-down in every pack but one.
    const char* stem { nullptr };
};

enum class TitleHover {
    // Close everything; in menu mode check the title and show its drop-down.
    CloseThenOpen,
    // Hide every panel and build the title's drop-down when missing; in menu mode show it. Nothing is
    // checked.
    BuildAndSwitch,
    // Outside menu mode close everything; in it check the title, close everything (the title's check
    // with it) and show its drop-down, built first when missing.
    CloseAllThenShow,
};

enum class MenuPanels {
    Child, // children of the step window at a point of it
    PopupUnlessDemo, // pop-ups at a point from its screen corner, children while a demonstration runs
};

template <class Bar> struct MenuBarTable {
    std::span<const MenuTitleRow<Bar>> titles;
    std::span<const MenuPanelRow<Bar>> panels; // CloseAll hides them in this order
    WndCallback leafClick; // the click of every item that opens nothing
    MenuBarHook<Bar> hooked; // the bar the callbacks act on, through the class's hook
    TitleHover titleHover;
    // Check-box titles of a fixed size, one width apart; a width of 0 gives plain titles sized to their
    // pictures, each one pixel right of the one before.
    int titleWidth;
    int titleHeight;
    MenuPanels panelKind { MenuPanels::Child };
    const char* titlePressed { "_in.jpg" }; // the suffix of a title's picture when pressed or checked
    int titlePitch { 0 }; // plain titles this far apart, left to left; 0: one pixel right of the one before
};

template <class Bar> class MenuBarKit {
public:
    static const MenuBarTable<Bar>& Table() { return Bar::kTable; }
    static Bar* Hooked() { return Table().hooked(); }

    // Builds the panel of the row hidden, with its items and openers, and attaches it at its place; the
    // step window's next layout moves it there.
    static void Build(Bar& bar, const MenuPanelRow<Bar>& row)
    {
        const PanelKind kind
            = Table().panelKind == MenuPanels::PopupUnlessDemo && !g_bDemoMode ? PanelKind::Popup : PanelKind::Child;
        CBkDialog* panel = CreateMenuPanel(bar.m_pFrame, kind, row.background);
        bar.*row.panel = panel;
        AttachMenuPanel(bar.m_pFrame, panel, kind, bar.m_x + row.dx, bar.m_y + row.dy);
        std::vector<CButtonST*> panelOnly(row.items ? 0 : row.ys.size());
        std::span<CButtonST*> items = row.items ? row.items(bar) : std::span<CButtonST*>(panelOnly);
        CreateMenuItems(panel, row.itemX, row.ys, row.itemStem, 1001, row.hover, Table().leafClick, items);
        for (const MenuOpener& opener : row.openers) {
            items[opener.item]->m_pfnHover = opener.open;
            items[opener.item]->m_pfnLDown = opener.open;
        }
    }

    // Builds the panel and lays the step window out, so that it stands at its place at once.
    static void BuildPlaced(Bar& bar, const MenuPanelRow<Bar>& row)
    {
        Build(bar, row);
        bar.m_pFrame->LayoutChildren();
    }

    // The titles, each at its place on the bar.
    static void CreateTitles(Bar& bar) { CreateTitles(bar, std::make_index_sequence<kTitleCount>()); }

    // Unchecks this bar's titles and hides the panels of the bar the hook gives.
    static void CloseAll(Bar& bar)
    {
        for (CButtonST* title : bar.m_titles)
            if (title)
                title->SetCheck(0, TRUE);
        if (Bar* hooked = Hooked())
            for (const MenuPanelRow<Bar>& row : Table().panels)
                HidePanel(hooked->*row.panel);
    }

    // Unchecks this bar's titles and hides its own panels, whatever the hook gives.
    static void CloseOwn(Bar& bar)
    {
        for (CButtonST* title : bar.m_titles)
            if (title)
                title->SetCheck(0, TRUE);
        for (const MenuPanelRow<Bar>& row : Table().panels)
            HidePanel(bar.*row.panel);
    }

    // The step the bar stands on is left: menu mode ends, the titles are unchecked and the bar's own
    // panels hidden.
    static void PutAway(Bar& bar)
    {
        bar.m_bOpen = FALSE;
        CloseOwn(bar);
    }

    // The default leaf click: closes the bar and leaves menu mode.
    static int CloseMenu(CWnd*)
    {
        if (Bar* bar = Hooked()) {
            bar->CloseAll();
            bar->m_bOpen = FALSE;
        }
        return 0;
    }

    // An item hover that changes nothing.
    static int Inert(CWnd*)
    {
        Hooked();
        return 0;
    }

    // An item hover that hides the panels from the given level down.
    template <int Level> static int HideFrom(CWnd*)
    {
        if (Bar* bar = Hooked())
            HideLevels(*bar, Level);
        return 0;
    }

    // The opener of the row's panel: hides the panels of its level and below, then shows it, built first
    // when missing. Menu mode and the panels above stay as they are.
    static int Open(const MenuPanelRow<Bar>& row)
    {
        if (Bar* bar = Hooked()) {
            HideLevels(*bar, row.level);
            ShowBuilt(*bar, row);
        }
        return 0;
    }

    // Shows the row's panel, built first when missing; every other panel stays as it is.
    static int Show(const MenuPanelRow<Bar>& row)
    {
        if (Bar* bar = Hooked())
            ShowBuilt(*bar, row);
        return 0;
    }

    // Checks title k and shows its drop-down, built first when missing.
    static void OpenTitle(Bar& bar, size_t k)
    {
        bar.m_titles[k]->SetCheck(1, TRUE);
        ShowBuilt(bar, *Table().titles[k].dropDown);
    }

    template <size_t K> static int HoverTitle(CWnd*)
    {
        Bar* bar = Hooked();
        if (!bar)
            return 0;
        if (Table().titleHover == TitleHover::CloseAllThenShow) {
            if (!bar->m_bOpen) {
                bar->CloseAll();
                return 0;
            }
            bar->m_titles[K]->SetCheck(1, TRUE);
            const MenuPanelRow<Bar>& row = *Table().titles[K].dropDown;
            BuildMissing(*bar, row);
            bar->CloseAll();
            ShowPanel(bar->*row.panel);
            return 0;
        }
        if (Table().titleHover == TitleHover::BuildAndSwitch) {
            HideLevels(*bar, 0);
            const MenuPanelRow<Bar>& row = *Table().titles[K].dropDown;
            BuildMissing(*bar, row);
            if (bar->m_bOpen)
                ShowPanel(bar->*row.panel);
            return 0;
        }
        bar->CloseAll();
        if (bar->m_bOpen)
            OpenTitle(*bar, K);
        return 0;
    }

    // A click on a title opens it outside menu mode and closes the bar in it.
    template <size_t K> static int ClickTitle(CWnd*)
    {
        Bar* bar = Hooked();
        if (!bar)
            return 0;
        if (bar->m_bOpen) {
            bar->m_bOpen = FALSE;
            bar->CloseAll();
            return 0;
        }
        bar->m_bOpen = TRUE;
        OpenTitle(*bar, K);
        return 0;
    }

private:
    static constexpr size_t kTitleCount = std::extent_v<decltype(Bar::m_titles)>;

    static void HideLevels(Bar& bar, int level)
    {
        for (const MenuPanelRow<Bar>& row : Table().panels)
            if (row.level >= level)
                HidePanel(bar.*row.panel);
    }

    // A missing panel is built and the step window laid out, so that it stands at its place at once.
    static void BuildMissing(Bar& bar, const MenuPanelRow<Bar>& row)
    {
        if (!(bar.*row.panel))
            BuildPlaced(bar, row);
    }

    static void ShowBuilt(Bar& bar, const MenuPanelRow<Bar>& row)
    {
        BuildMissing(bar, row);
        ShowPanel(bar.*row.panel);
    }

    template <size_t K> static CButtonST* CreateTitle(Bar& bar, int x)
    {
        const MenuBarTable<Bar>& table = Table();
        const bool check = table.titleWidth > 0;
        const MenuTitleRow<Bar>& title = table.titles[K];
        return CreateMenuButton(bar.m_pFrame, x, bar.m_y, title.stem ? title.stem : title.dropDown->itemStem,
            { .width = check ? table.titleWidth : 60,
                .height = check ? table.titleHeight : 20,
                .style = check ? kMenuCheckStyle : kMenuButtonStyle,
                .hover = title.hover ? title.hover : &HoverTitle<K>,
                .click = title.click ? title.click : &ClickTitle<K>,
                .pressed = table.titlePressed });
    }

    // Check-box titles stand one title width apart; plain ones the table's pitch apart, or one pixel right
    // of the one before.
    template <size_t... K> static void CreateTitles(Bar& bar, std::index_sequence<K...>)
    {
        int x = bar.m_x;
        auto next = [&x](CButtonST* title) {
            CRect rc;
            title->GetWindowRect(&rc);
            x += Table().titleWidth > 0  ? Table().titleWidth
                : Table().titlePitch > 0 ? Table().titlePitch
                                         : rc.Width() + 1;
            return title;
        };
        ((bar.m_titles[K] = next(CreateTitle<K>(bar, x))), ...);
    }
};

// What every bar of the kit is made of: menu mode, its origin on the step window and the step window. A bar
// registers with the current question when it is made, which deletes it, and clears its hook when deleted.
template <class Bar> class CMenuBarOf : public CObject, public CStepMenu {
public:
    ~CMenuBarOf() override { Bar::kTable.hooked.Clear(); }

    // Unchecks this bar's titles and hides the panels of the bar the hook gives.
    void CloseAll() { MenuBarKit<Bar>::CloseAll(static_cast<Bar&>(*this)); }
    void PutAway() override { MenuBarKit<Bar>::PutAway(static_cast<Bar&>(*this)); }

    BOOL m_bOpen { FALSE };
    int m_x { 0 };
    int m_y { 0 };
    CFrame* m_pFrame { nullptr };

protected:
    CMenuBarOf(CFrame* frame, int x, int y)
        : CStepMenu(frame)
        , m_x(x)
        , m_y(y)
        , m_pFrame(frame)
    {
        RegisterWithCurrentQuestion(this);
    }
};
