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
