#pragma once
// CHelpDlg: the step-hint window. A borderless pop-up over its step window holding a browser that shows
// one line per way of doing the step, each ticked once its method is done. It writes its page into the
// learner folder (".help<n>.htm") when it is created and shows it; it stays, hidden or shown, until the
// question is deleted.

#include "engine/bk_dialog.h"
#include "platform/html/cwebbrowser2.h"

class CFrameInfo;

class CHelpDlg : public CBkDialog {
public:
    static constexpr UINT kBrowserId = 1034;

    CHelpDlg(CFrameInfo* step, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Writes the page, shows it, sizes the window and attaches it to the step window at the box's offset.
    void WriteHintPage();
    // g_appPath\resource\.help<n>.htm
    CString PagePath() const;
    // The page of the step's lines as they are now.
    CString PageText() const;

    CWebBrowser2 m_browser;
    CFrameInfo* m_pStep { nullptr };

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    SIZE WindowSize() const;
};
