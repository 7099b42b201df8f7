#pragma once
// A menu bar written as a table: its titles, its panels (drop-downs and submenus) with their pictures,
// places and item rows, its leaf click and its hook. MenuBarKit<Bar> reads the table and gives the
// behaviour the bars share, so that a bar's own file holds its table, its named builders and only
// the callbacks in which it goes its own way.
//
// The bar class provides m_bOpen, m_x, m_y, m_pFrame, an array m_titles and a static kTable. Every
// callback of the kit asks the table's hook for the bar it works on and does nothing without one.

#include "shell/menu_bar.h"

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

template <class Bar> struct MenuTitleRow {
    const char* stem; // pictures stem + "_in.jpg" and stem + "_out.jpg"
    CBkDialog* Bar::*dropDown;
    WndCallback hover { nullptr }; // nullptr: the kit's own title hover
};

template <class Bar> struct MenuPanelRow {
    CBkDialog* Bar::*panel;
    const char* background;
    const char* itemStem; // item NN has the pictures itemStem + "_NN"
    int dx; // where the panel stands from the bar's origin
    int dy;
    std::span<const int> ys; // the items' rows, top down, all at x 4
    std::span<CButtonST*> (*items)(Bar&); // where the bar keeps the items
    WndCallback hover; // the hover of the panel's items
};

template <class Bar> struct MenuBarTable {
    std::span<const MenuTitleRow<Bar>> titles;
    std::span<const MenuPanelRow<Bar>> panels;
    WndCallback leafClick; // the click of every item that opens nothing
    Bar* (*hooked)(); // the bar the callbacks act on, through the class's hook
    int titleWidth; // check-box titles of a fixed size, side by side
    int titleHeight;
};

template <class Bar> class MenuBarKit {
public:
    static const MenuBarTable<Bar>& Table() { return Bar::kTable; }
    static Bar* Hooked() { return Table().hooked(); }

    // Builds the panel of the row hidden, with its items, and attaches it at its place; the step
    // window's next layout moves it there.
    static void Build(Bar& bar, const MenuPanelRow<Bar>& row)
    {
        CBkDialog* panel = CreateMenuPanel(bar.m_pFrame, PanelKind::Child, row.background);
        bar.*row.panel = panel;
        AttachMenuPanel(bar.m_pFrame, panel, PanelKind::Child, bar.m_x + row.dx, bar.m_y + row.dy);
        CreateMenuItems(panel, 4, row.ys, row.itemStem, 1001, row.hover, Table().leafClick, row.items(bar));
    }

    // The check-box titles from the bar's origin, one title width apart.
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

    // Checks title k and shows its drop-down.
    static void OpenTitle(Bar& bar, size_t k)
    {
        bar.m_titles[k]->SetCheck(1, TRUE);
        ShowPanel(bar.*Table().titles[k].dropDown);
    }

    // Hovering a title closes everything and, in menu mode, opens that title.
    template <size_t K> static int HoverTitle(CWnd*)
    {
        Bar* bar = Hooked();
        if (!bar)
            return 0;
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

    template <size_t... K> static void CreateTitles(Bar& bar, std::index_sequence<K...>)
    {
        const MenuBarTable<Bar>& table = Table();
        ((bar.m_titles[K]
             = CreateMenuButton(bar.m_pFrame, bar.m_x + table.titleWidth * int(K), bar.m_y, table.titles[K].stem,
                 { .width = table.titleWidth,
                     .height = table.titleHeight,
                     .style = kMenuCheckStyle,
                     .hover = table.titles[K].hover ? table.titles[K].hover : &HoverTitle<K>,
                     .click = &ClickTitle<K> })),
            ...);
    }
};
