#pragma once
// The simulated controls take the shared font of the simulated screens when they are created.

#include "engine/frame_mgr.h"
#include "platform/wnd/cwnd.h"

inline void UseSimFont(CWnd* wnd)
{
    if (g_pSimFont)
        wnd->SetFont(g_pSimFont, TRUE);
}
