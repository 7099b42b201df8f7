#pragma once
// CDialog: a window made from a dialog template, modeless (Create) or modal (DoModal runs its own message
// loop, with the program's pre-translation, until EndDialog). Its pre-translation hands keyboard and
// mouse messages for itself and its controls to the dialog manager, which ends the walk.

#include "platform/wnd/cwnd.h"

class CDialog;

struct CDataExchange {
    BOOL m_bSaveAndValidate { FALSE };
    CDialog* m_pDlgWnd { nullptr };
};

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Not virtual, as CWnd's Create: a dialog class may have a Create of its own shape.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Runs the dialog modally: its owner is disabled meanwhile, the dialog is shown when the loop first
    // finds the queue empty. Returns the EndDialog result, or -1 when it could not be made or WM_QUIT
    // ended the loop.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    bool IsModal() const { return m_bModal; }

    virtual BOOL OnInitDialog();
    // Whether the modal loop may show the dialog now, once it is idle; asked at each idle moment until the
    // dialog is shown. A dialog that waits for something before it is seen answers FALSE meanwhile.
    virtual BOOL ReadyToShow() { return TRUE; }
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange*) { }
    void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
    DWORD GetDefID() const { return DWORD(SendMessage(DM_GETDEFID)); }
    void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
    void GotoDlgCtrl(CWnd* control) const
    {
        SendMessage(WM_NEXTDLGCTL, WPARAM(control ? control->m_hWnd : nullptr), 1);
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate { 0 };
    CWnd* m_pParentWnd { nullptr };

private:
    HWND ParentForCreation(CWnd* parent) const;

    bool m_bModal { false };
    bool m_bEndModal { false };
    INT_PTR m_nModalResult { -1 };
};
