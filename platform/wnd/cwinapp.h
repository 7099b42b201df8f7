#pragma once
// The application object: InitInstance and ExitInstance around the message loop, and the first
// pre-translation of every message of the framework's loops (the main loop and every DoModal).

#include "platform/wnd/cwnd.h"

class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return m_exitCode; }
    // The main message loop: until WM_QUIT, then ExitInstance.
    virtual int Run();
    // Walks the filters of the message's window and its parents, up to the main window.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // InitInstance, then Run; ExitInstance alone when InitInstance fails (a dialog-based program runs its
    // main dialog inside InitInstance and returns FALSE).
    int RunApplication();
    // Shows AfxMessageBox's box: owned by the main window, with the program's name as caption.
    virtual int DoMessageBox(const char* text, UINT type, UINT helpId);

    CWnd* m_pMainWnd { nullptr };
    CString m_pszAppName;

private:
    int m_exitCode { 0 };
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// A message box owned by the main window with the program's name as caption; from any thread.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The name of a window class with these attributes, registered on first use.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr);
