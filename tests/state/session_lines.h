#pragma once
// What the session log of a start holds: its lines read back, and the lines a start writes in order.

#include "platform/base/gbk.h"

#include <sstream>
#include <string>
#include <vector>

namespace studiotest {

// The lines of the session log of the run, in UTF-8.
inline std::vector<std::string> LogLines(const std::string& gbk)
{
    std::vector<std::string> lines;
    std::string text = GbkToUtf8Lossy(gbk);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The lines every start writes up to the single-instance test, and those a full start writes after it.
inline const std::vector<std::string> kStartLines {
    "CStudioApp::CStudioApp exited ok!",
    "InitCommonControlsEx(&InitCtrls)!",
    "CWinApp::InitInstance()!",
    "AfxOleInit();!",
    "AfxEnableControlContainer()!",
    "SetRegistryKey(_T(morvath));",
    "GetModuleFileName(NULL,szExePath,MAX_PATH);",
    "Globals::OpenConnection()!",
};
inline const std::vector<std::string> kMainWindowLines {
    "isRunning()!",
    "CSplashWnd::EnableSplashScreen(TRUE)!",
    "CStudioDlg::Refresh()!",
    "Refresh();!",
    "Globals::LoadKMFromXML();!",
    "Globals::loadVideoStatus();!",
    "Globals::loadTMStatus();!",
    "Globals::loadTestStatus();!",
    "Globals::loadTestStatus();!",
};

} // namespace studiotest
