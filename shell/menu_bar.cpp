#include "shell/menu_bar.h"

#include "data/km.h"
#include "state/globals.h"

HBITMAP ShellImage(const CString& path) { return g_pCurKM ? g_pCurKM->GetImage(path) : nullptr; }

CBkDialog* CreateMenuPanel(CFrame* frame, PanelKind kind, const CString& background)
{
    auto* panel = new CBkDialog(frame);
    panel->Create(kind == PanelKind::Child ? 129 : 130, frame);
    panel->ShowWindow(SW_HIDE);
    panel->SetBackground(ShellImage(background), TRUE, TRUE, 0, 0);
    panel->SizeToBackground();
    return panel;
}

void AttachMenuPanel(CFrame* frame, CBkDialog* panel, PanelKind kind, int x, int y)
{
    if (kind == PanelKind::Child)
        frame->AddPopupWindow(panel, x, y);
    else
        frame->AddChildWindow(panel, x, y);
}

CButtonST* CreateMenuButton(CWnd* parent, int x, int y, const CString& stem, const MenuButtonSpec& shape)
{
    auto* button = new CButtonST;
    // The button draws no text: its text names its pictures, so that a tool describing the screen (the
    // course builder's hints) can tell the entries apart.
    button->Create(stem, shape.style, CRect(x, y, x + shape.width, y + shape.height), parent, shape.id);
    button->SetBitmaps(ShellImage(stem + shape.pressed), 0, ShellImage(stem + "_out.jpg"), 0);
    if (!(shape.style & BS_CHECKBOX))
        button->SizeToContent();
    button->m_pfnHover = shape.hover;
    button->m_pfnLDown = shape.click;
    if (auto* panel = dynamic_cast<CBkDialog*>(parent))
        panel->m_controls.push_back(button);
    return button;
}

void CreateMenuItems(CBkDialog* panel, int x, std::span<const int> ys, const CString& stem, UINT firstId,
    WndCallback hover, WndCallback click, std::span<CButtonST*> items)
{
    for (size_t n = 0; n < ys.size() && n < items.size(); ++n) {
        CString itemStem;
        itemStem.Format("%s_%02d", stem.GetString(), int(n + 1));
        items[n]
            = CreateMenuButton(panel, x, ys[n], itemStem, { .id = firstId + UINT(n), .hover = hover, .click = click });
    }
}

void ShowPanel(CWnd* panel)
{
    // An open menu lies over everything else on the step window, as a menu does: a hot-spot the question
    // made after the bar would otherwise paint over the drop-down and take its clicks.
    if (panel)
        panel->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void HidePanel(CWnd* panel)
{
    if (panel)
        panel->ShowWindow(SW_HIDE);
}
