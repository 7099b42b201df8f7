/*
 * Makes a dialog window from a template and runs it, modelessly or in a modal loop of its own.
 * Both ways install a creation hook that attaches this object to the window as it is made, so the
 * window's messages come through OnWndMsg and OnCommand. A modal EndDialog only records the result
 * and raises a flag; DoModal sees the flag, leaves its loop and destroys the window itself.
 */
#include "platform/wnd/cdialog.h"

#include "platform/wnd/cwinapp.h"
#include "platform/wnd/dialog_manager.h"
#include "platform/wnd/host.h"

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId)
    , m_pParentWnd(parent)
{
}

HWND CDialog::ParentForCreation(CWnd* parent) const
{
    if (parent)
        return parent->m_hWnd;
    // The main window may be this very dialog, which must not become its own parent.
    CWnd* main = AfxGetMainWnd();
    return main && main != this ? main->m_hWnd : nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    const DialogTemplate* found = FindDialogTemplate(templateId);
    if (!found || m_hWnd)
        return FALSE;
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    // A copy, so that the template may be replaced while the dialog is made.
    DialogTemplate copy = *found;
    wnd::SetCreationHook([](HWND hwnd, void* self) { static_cast<CDialog*>(self)->SubclassWindow(hwnd); }, this);
    HWND hwnd = CreateDialogIndirectParam(copy, parent ? parent->m_hWnd : nullptr, nullptr, 0);
    // The hook is cleared at once, or a window made later would be attached to this object too.
    wnd::SetCreationHook(nullptr, nullptr);
    return hwnd ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* found = FindDialogTemplate(m_nIDTemplate);
    if (!found || m_hWnd)
        return -1;
    DialogTemplate copy = *found;
    HWND parent = ParentForCreation(m_pParentWnd);
    HWND owner = ::GetAncestorTopLevel(parent);
    // Only an owner found enabled is disabled, and only that one is enabled again: a nested dialog
    // leaves alone an owner that an outer dialog disabled.
    bool disabled = owner && ::IsWindowEnabled(owner);
    if (disabled)
        ::EnableWindow(owner, FALSE);
    // The modal state is set before the window exists because OnInitDialog may already call
    // EndDialog. The loop is then skipped and the result kept.
    m_bModal = true;
    m_bEndModal = false;
    m_nModalResult = -1;
    wnd::SetCreationHook([](HWND hwnd, void* self) { static_cast<CDialog*>(self)->SubclassWindow(hwnd); }, this);
    HWND hwnd = CreateDialogIndirectParam(copy, parent, nullptr, 0, true);
    wnd::SetCreationHook(nullptr, nullptr);
    if (hwnd && !m_bEndModal) {
        bool shown = false;
        wnd::RunModalLoop([&] { return m_bEndModal || !::IsWindow(hwnd); }, true,
            [&] {
                if (shown || !::IsWindow(hwnd) || !ReadyToShow())
                    return;
                shown = true;
                if (!::IsWindowVisible(hwnd))
                    ::ShowWindow(hwnd, SW_SHOWNORMAL);
                ::UpdateWindow(hwnd);
            });
    }
    // The owner is enabled before the dialog goes away, because a disabled window cannot properly
    // take the activation back.
    if (disabled && ::IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    if (::IsWindow(hwnd)) {
        ::SetWindowPos(
            hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (owner && ::IsWindow(owner))
            ::SetActiveWindow(owner);
        ::DestroyWindow(hwnd);
    }
    m_bModal = false;
    return m_nModalResult;
}

void CDialog::EndDialog(int result)
{
    if (m_bModal) {
        m_nModalResult = result;
        m_bEndModal = true;
        return;
    }
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) { return ::IsDialogMessage(m_hWnd, msg); }

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange { saveAndValidate, this };
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class routes the command first, so a handler found there for IDOK or IDCANCEL takes
    // the place of OnOK or OnCancel.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}
