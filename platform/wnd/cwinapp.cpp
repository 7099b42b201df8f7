/*
 * Holds the one current application object and runs its life: InitInstance, the message loop,
 * ExitInstance. The constructor publishes the object in g_app, where AfxGetApp, AfxGetMainWnd and
 * AfxMessageBox find it, so it must exist before they can give more than a null or an ownerless
 * box.
 */
#include "platform/wnd/cwinapp.h"

#include "platform/wnd/host.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

namespace {

std::atomic<CWinApp*> g_app { nullptr };

} // namespace

CWinApp::CWinApp(const char* appName)
    : m_pszAppName(appName ? appName : "Studio")
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    // Clears the pointer only if it still names this object, so an application constructed later
    // stays current.
    CWinApp* self = this;
    g_app.compare_exchange_strong(self, nullptr);
}

int CWinApp::Run()
{
    MSG msg;
    while (::GetMessage(&msg, nullptr, 0, 0))
        wnd::ProcessMessage(msg, true);
    // WM_QUIT carries the exit code in wParam; it is stored first because the base ExitInstance
    // returns it.
    m_exitCode = int(msg.wParam);
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* msg)
{
    return CWnd::WalkPreTranslateTree(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, msg);
}

int CWinApp::RunApplication()
{
    if (!InitInstance()) {
        // InitInstance may fail after it has created the main window.
        if (m_pMainWnd && m_pMainWnd->m_hWnd)
            m_pMainWnd->DestroyWindow();
        return ExitInstance();
    }
    return Run();
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd()
{
    CWinApp* app = g_app;
    return app ? app->m_pMainWnd : nullptr;
}

int CWinApp::DoMessageBox(const char* text, UINT type, UINT)
{
    return ::MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, text, m_pszAppName.GetString(), type);
}

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    CWinApp* app = g_app;
    return app ? app->DoMessageBox(text, type, helpId) : ::MessageBox(nullptr, text, "", type);
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background)
{
    static std::mutex mutex;
    static std::set<std::string> names;
    // Equal attributes give an equal name and so share one class.
    std::string name = "Afx:" + std::to_string(classStyle) + ":" + std::to_string(reinterpret_cast<UINT_PTR>(cursor))
        + ":" + std::to_string(reinterpret_cast<UINT_PTR>(background));
    const char* stable = nullptr;
    {
        std::lock_guard lock(mutex);
        // Set nodes don't move and no name is erased, so the pointer stays valid after the lock
        // ends.
        stable = names.insert(name).first->c_str();
    }
    WNDCLASS windowClass { classStyle, nullptr, cursor, background, stable };
    if (!GetClassInfo(stable, nullptr))
        RegisterClass(&windowClass);
    return stable;
}
