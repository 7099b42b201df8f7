/*
 * Shows a message box through the host and returns the user's answer, on the user-interface thread
 * whichever thread asks. Without a running system the text goes to stderr and the answer is IDYES
 * or IDOK.
 */
#include "platform/wnd/window_system.h"

#include <cstdio>

using namespace wnd;

int MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    std::shared_ptr<System> s = Shared();
    int fallback = (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    if (!s) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
        return fallback;
    }
    // A worker's box is shown by the user-interface thread; the worker waits for the answer.
    if (!IsUiThread())
        return int(RunOnUiThread([=] { return LRESULT(MessageBox(owner, text, caption, type)); }));
    HWND top = GetAncestorTopLevel(owner);
    // Only a window this call disabled is enabled again, so one already disabled stays so.
    bool disable = top && IsWindowEnabled(top);
    if (disable)
        EnableWindow(top, FALSE);
    MessageBoxRequest request { owner, text ? text : "", caption ? caption : "", type };
    int answer = s->host->RunMessageBox(request);
    if (disable && IsWindow(top)) {
        EnableWindow(top, TRUE);
        SetActiveWindow(top);
    }
    return answer;
}
