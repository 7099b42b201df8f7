#pragma once
// What every menu of the simulated shell is made of: panels (image dialogs hidden until opened) and image
// buttons on them, with the pictures of the subject's shared image packs. A panel is a child of the step
// window, clipped by it and beneath every pop-up, or a pop-up it owns, above it and free to reach beyond
// it. The menus find their object only through a hook function a question sets, so a menu of a step
// that shows none stays inert.

#include "engine/bk_dialog.h"
#include "engine/controls/button_st.h"
#include "engine/frame.h"
#include "engine/step_menu.h"
#include "platform/base/cstring.h"

#include <span>

enum class PanelKind {
    Child, // dialog 129, placed at a point of the step window
    Popup, // dialog 130, placed at an offset from the step window's corner on the screen
};

constexpr DWORD kMenuButtonStyle = 0x54000000; // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS
constexpr DWORD kMenuCheckStyle = 0x54000002; // the same with BS_CHECKBOX

// A picture of the current subject's shared packs ("menu_smenu\bk_smenu.jpg"); nullptr when missing.
HBITMAP ShellImage(const CString& path);

// A hidden panel of the step window with its background, sized to it. Not placed yet.
CBkDialog* CreateMenuPanel(CFrame* frame, PanelKind kind, const CString& background);
// Puts the panel in the step window's attachment lists, so that LayoutChildren places it at (x, y).
void AttachMenuPanel(CFrame* frame, CBkDialog* panel, PanelKind kind, int x, int y);

// An image button on parent at (x, y), first of the given size, with the pictures stem + shape.pressed
// (pointer over it or pressed) and stem + "_out.jpg" (at rest); a plain button is then sized to its
// picture. Added to the parent's controls when the parent is a panel. Its window text is stem.
struct MenuButtonSpec {
    int width { 60 };
    int height { 20 };
    DWORD style { kMenuButtonStyle };
    UINT id { 1001 };
    WndCallback hover { nullptr };
    WndCallback click { nullptr };
    const char* pressed { "_in.jpg" }; // the suffix of the picture under the pointer or pressed
};
CButtonST* CreateMenuButton(CWnd* parent, int x, int y, const CString& stem, const MenuButtonSpec& shape);

// Items at x on a panel, one per y, with the pictures stem + "_NN" (NN from 01), ids counting up from
// firstId; stored in items, which holds one slot per y.
void CreateMenuItems(CBkDialog* panel, int x, std::span<const int> ys, const CString& stem, UINT firstId,
    WndCallback hover, WndCallback click, std::span<CButtonST*> items);

// Shows or hides a panel; nothing for a panel not built.
void ShowPanel(CWnd* panel);
void HidePanel(CWnd* panel);

// Named slots. A menu keeps the buttons of its titles and of each panel's items in arrays, which the kit fills
// from the menu's table, and gives every slot the name the question steps use for it: a reference into the
// array, so that the name and the slot are one button. Each declares its members empty; a use ends with ";".
//
//   MENU_TITLES(5, File, Edit, Format, View, Help);   CButtonST* m_titles[5], m_pTitleFile .. m_pTitleHelp
//   MENU_TITLES(4, 01, 02, 03, 04);                   CButtonST* m_titles[4], m_pTitle01 .. m_pTitle04
//   MENU_ITEMS(m_items, m_pItem, 11);                 CButtonST* m_items[11], m_pItem01 .. m_pItem11
//   MENU_PANEL(m_pPanelFile, m_fileItems, m_pItemFile, 7);
//       CBkDialog* m_pPanelFile, CButtonST* m_fileItems[7], m_pItemFile01 .. m_pItemFile07
//
// Item names count from 01 in two digits, up to 26 items; a bar has up to seven titles.
#define MENU_TITLES(count, ...)                                                                                        \
    CButtonST* m_titles[count] {};                                                                                     \
    MENU_TITLES_##count##_(0, __VA_ARGS__)
#define MENU_ITEMS(slots, name, count)                                                                                 \
    CButtonST* slots[count] {};                                                                                        \
    MENU_NAMES_##count##_(slots, name)
#define MENU_PANEL(panel, slots, name, count)                                                                          \
    CBkDialog* panel { nullptr };                                                                                      \
    MENU_ITEMS(slots, name, count)

// Title k named m_pTitle + word; item NN (tens, ones) of slots named name + NN. One line each, so that the
// chains read as the counts they are.
// clang-format off
#define MENU_TITLE_(k, word) CButtonST*& m_pTitle##word { m_titles[k] }
#define MENU_NAME_(slots, name, tens, ones) CButtonST*& name##tens##ones { slots[tens * 10 + ones - 1] }
#define MENU_TITLES_1_(k, word) MENU_TITLE_(k, word)
#define MENU_TITLES_2_(k, word, ...) MENU_TITLE_(k, word); MENU_TITLES_1_(k + 1, __VA_ARGS__)
#define MENU_TITLES_3_(k, word, ...) MENU_TITLE_(k, word); MENU_TITLES_2_(k + 1, __VA_ARGS__)
#define MENU_TITLES_4_(k, word, ...) MENU_TITLE_(k, word); MENU_TITLES_3_(k + 1, __VA_ARGS__)
#define MENU_TITLES_5_(k, word, ...) MENU_TITLE_(k, word); MENU_TITLES_4_(k + 1, __VA_ARGS__)
#define MENU_TITLES_6_(k, word, ...) MENU_TITLE_(k, word); MENU_TITLES_5_(k + 1, __VA_ARGS__)
#define MENU_TITLES_7_(k, word, ...) MENU_TITLE_(k, word); MENU_TITLES_6_(k + 1, __VA_ARGS__)
#define MENU_NAMES_1_(slots, name) MENU_NAME_(slots, name, 0, 1)
#define MENU_NAMES_2_(slots, name) MENU_NAMES_1_(slots, name); MENU_NAME_(slots, name, 0, 2)
#define MENU_NAMES_3_(slots, name) MENU_NAMES_2_(slots, name); MENU_NAME_(slots, name, 0, 3)
#define MENU_NAMES_4_(slots, name) MENU_NAMES_3_(slots, name); MENU_NAME_(slots, name, 0, 4)
#define MENU_NAMES_5_(slots, name) MENU_NAMES_4_(slots, name); MENU_NAME_(slots, name, 0, 5)
#define MENU_NAMES_6_(slots, name) MENU_NAMES_5_(slots, name); MENU_NAME_(slots, name, 0, 6)
#define MENU_NAMES_7_(slots, name) MENU_NAMES_6_(slots, name); MENU_NAME_(slots, name, 0, 7)
#define MENU_NAMES_8_(slots, name) MENU_NAMES_7_(slots, name); MENU_NAME_(slots, name, 0, 8)
#define MENU_NAMES_9_(slots, name) MENU_NAMES_8_(slots, name); MENU_NAME_(slots, name, 0, 9)
#define MENU_NAMES_10_(slots, name) MENU_NAMES_9_(slots, name); MENU_NAME_(slots, name, 1, 0)
#define MENU_NAMES_11_(slots, name) MENU_NAMES_10_(slots, name); MENU_NAME_(slots, name, 1, 1)
#define MENU_NAMES_12_(slots, name) MENU_NAMES_11_(slots, name); MENU_NAME_(slots, name, 1, 2)
#define MENU_NAMES_13_(slots, name) MENU_NAMES_12_(slots, name); MENU_NAME_(slots, name, 1, 3)
#define MENU_NAMES_14_(slots, name) MENU_NAMES_13_(slots, name); MENU_NAME_(slots, name, 1, 4)
#define MENU_NAMES_15_(slots, name) MENU_NAMES_14_(slots, name); MENU_NAME_(slots, name, 1, 5)
#define MENU_NAMES_16_(slots, name) MENU_NAMES_15_(slots, name); MENU_NAME_(slots, name, 1, 6)
#define MENU_NAMES_17_(slots, name) MENU_NAMES_16_(slots, name); MENU_NAME_(slots, name, 1, 7)
#define MENU_NAMES_18_(slots, name) MENU_NAMES_17_(slots, name); MENU_NAME_(slots, name, 1, 8)
#define MENU_NAMES_19_(slots, name) MENU_NAMES_18_(slots, name); MENU_NAME_(slots, name, 1, 9)
#define MENU_NAMES_20_(slots, name) MENU_NAMES_19_(slots, name); MENU_NAME_(slots, name, 2, 0)
#define MENU_NAMES_21_(slots, name) MENU_NAMES_20_(slots, name); MENU_NAME_(slots, name, 2, 1)
#define MENU_NAMES_22_(slots, name) MENU_NAMES_21_(slots, name); MENU_NAME_(slots, name, 2, 2)
#define MENU_NAMES_23_(slots, name) MENU_NAMES_22_(slots, name); MENU_NAME_(slots, name, 2, 3)
#define MENU_NAMES_24_(slots, name) MENU_NAMES_23_(slots, name); MENU_NAME_(slots, name, 2, 4)
#define MENU_NAMES_25_(slots, name) MENU_NAMES_24_(slots, name); MENU_NAME_(slots, name, 2, 5)
#define MENU_NAMES_26_(slots, name) MENU_NAMES_25_(slots, name); MENU_NAME_(slots, name, 2, 6)
// clang-format on
