// CStudioDlg: the video lessons. A question's demonstration video ("btn_video") and a static page's step
// video play in the window's own media graph, in a player window over the top-left 800 x 600 of the video
// page ".videoplay.htm", whose buttons play, pause, stop and return. The graph reports through
// WM_GRAPHNOTIFY; a lesson played to its end is rewound. What the learner watched goes into the lesson's
// video record, which the learner files keep.

#include "data/learner_store.h"
#include "ui/main/studio_dlg.h"

#include "data/course_records.h"
#include "data/km.h"
#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/media/media_graph.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/dialogs/desktop_open.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/list_pages.h"
#include "ui/main/page_file.h"
#include "ui/main/video_play_dlg.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr const char kNotPlayable[] = " 不存在，无法播放！";
constexpr const char kPlayedToEnd[] = "播放完毕";
constexpr int kPlayerId = 59657;
constexpr RECT kPlayerRect { 0, 0, 800, 600 };
constexpr std::int64_t kUnitsPerSecond = 10000000;
constexpr DWORD kStateWait = 500;

// The file name of a path, after its last separator.
CString FileNameOf(const CString& path)
{
    int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Mid(slash + 1);
}

} // namespace

// The hidden video-lesson panel of the window's video slot, kept for the whole run.
void CStudioDlg::CreateVideoPanel()
{
    auto* panel = new CVideoPlayDlg(nullptr);
    if (!panel->Create(CVideoPlayDlg::IDD, this)) {
        delete panel;
        return;
    }
    m_pVideoDlg = panel;
    panel->MoveWindow(1, 1, 1013, 602);
    panel->ShowWindow(SW_HIDE);
}

void CStudioDlg::MapVideoMessages()
{
    MapMessage(WM_GRAPHNOTIFY, [this](WPARAM wParam, LPARAM lParam) { return OnGraphNotify(wParam, lParam); });
}

HRESULT CStudioDlg::OnBtnVideo(const HtmlElement&)
{
    if (!m_pCurTM)
        return S_OK;
    if (!UseSystemVideo())
        ShowVideoPage();
    CString path;
    path.Format("%s\\video\\%d.wmv", g_appPath.GetString(), m_pCurTM->m_nId);
    m_nVideoSource = 1;
    PlayVideo(path);
    return S_OK;
}

void CStudioDlg::ShowVideoPage()
{
    WriteVideoPlayPage();
    RECT desktop {};
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    SetWindowPos(HWND_TOP, (RectWidth(desktop) - CHtmlPopupDlg::kVideoSize.cx) / 2, (RectHeight(desktop) - 720) / 2,
        CHtmlPopupDlg::kVideoSize.cx, CHtmlPopupDlg::kVideoSize.cy, 0);
}

int CStudioDlg::WriteVideoPlayPage()
{
    PageFile page(".videoplay.htm");
    if (!page.Open())
        return 1;
    WritePageStart(page,
        PageHead { .charset = "gb2312",
            .title = "Morvath-单元学习",
            .styleSheets = { "video.css" },
            .scripts = {},
            .preload = { "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png",
                "images/mn_in.png", "images/sc_in.png", "images/fx_in.png", "images/clearexercise_in.png",
                "images/toreview_in.png" } });
    page.Line("<div class=\"video_main\">");
    page.Line("<div class=\"video_center\"></div>");
    page.Line("<div class=\"fav_bot\">");
    page.Line("<div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div>");
    page.Line("<div class=\"starttoback\" id=\"btn_videostop\">停&nbsp;止</div>");
    page.Line("<div class=\"starttoback\" id=\"btn_videopause\">暂&nbsp;停</div>");
    page.Line("<div class=\"starttoback\" id=\"btn_videoplay\">播&nbsp;放</div>");
    page.Line("</div>");
    page.Line("</div>");
    WritePageEnd(page);
    page.Show(*this);
    return 0;
}

int CStudioDlg::PlayVideo(const CString& path)
{
    if (path.IsEmpty())
        return 1;
    std::string file = ResolvePath(path.view());
    if (!FileExists(file)) {
        AfxMessageBox(path + kNotPlayable);
        return 1;
    }
    if (UseSystemVideo()) {
        OpenInDesktop(path);
        return 0;
    }
    ReleaseGraph();
    if (m_pPlayer) {
        m_pPlayer->DestroyWindow();
        m_pPlayer.reset();
    }
    m_pPlayer = std::make_unique<CWnd>();
    m_pPlayer->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kPlayerRect, this, kPlayerId);

    // A graph that cannot render the file plays nothing, silently; the page stays with its buttons.
    auto graph = std::make_unique<media::MediaGraph>();
    graph->SetOwner(m_pPlayer->m_hWnd);
    if (graph->RenderFile(file) != media::kOk)
        return 0;
    m_pGraph = std::move(graph);
    m_pGraph->SetNotifyWindow(m_hWnd, WM_GRAPHNOTIFY, 0);
    m_pGraph->SetVisible(true);
    m_pPlayingVideo = FindVideoRecord(FileNameOf(path));
    m_pPlayer->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_pPlayer->SetFocus();
    RunGraph();
    return 0;
}

CVideo* CStudioDlg::FindVideoRecord(const CString& fileName) const
{
    if (!m_pCurKM)
        return nullptr;
    for (const auto& video : m_pCurKM->m_videos) {
        CString name = video->m_strFileName;
        if (name.Trim() == fileName)
            return video.get();
    }
    return nullptr;
}

HRESULT CStudioDlg::ReleaseGraph()
{
    HRESULT result = StopGraph();
    if (m_pGraph) {
        m_pGraph->SetNotifyWindow(nullptr, 0, 0);
        m_pGraph->SetVisible(false);
        m_pGraph->SetOwner(nullptr);
    }
    m_pGraph.reset();
    m_pPlayingVideo = nullptr;
    return result;
}

HRESULT CStudioDlg::StopGraph()
{
    if (!m_pGraph || m_nPlayState == kPlayStopped)
        return S_OK;
    NoteVideoProgress(false);
    HRESULT result = m_pGraph->Stop();
    if (result == media::kOk)
        m_nPlayState = kPlayStopped;
    return result;
}

HRESULT CStudioDlg::PauseGraph()
{
    if (!m_pGraph || m_nPlayState != kPlayRunning)
        return S_OK;
    NoteVideoProgress(false);
    HRESULT result = m_pGraph->Pause();
    if (result == media::kOk)
        m_nPlayState = kPlayPaused;
    return result;
}

HRESULT CStudioDlg::RunGraph()
{
    if (!m_pGraph)
        return S_OK;
    HRESULT result = m_pGraph->Run();
    if (result == media::kOk) {
        m_nPlayState = kPlayRunning;
        m_tRunSince = std::time(nullptr);
    }
    return result;
}

HRESULT CStudioDlg::OnBtnVideoPlay(const HtmlElement&)
{
    RunGraph();
    return S_OK;
}

HRESULT CStudioDlg::OnBtnVideoPause(const HtmlElement&)
{
    PauseGraph();
    return S_OK;
}

HRESULT CStudioDlg::OnBtnVideoStop(const HtmlElement&)
{
    StopGraph();
    if (m_pGraph) {
        media::GraphState state {};
        m_pGraph->GetState(kStateWait, &state);
        m_pGraph->SetCurrentPosition(0);
        m_pGraph->StopWhenReady();
    }
    return S_OK;
}

void CStudioDlg::ReturnFromVideo()
{
    OnBtnVideoStop(HtmlElement {});
    // The player window would cover the top-left of the next page: it goes with the video page.
    if (m_pPlayer)
        m_pPlayer->ShowWindow(SW_HIDE);
    if (m_pGraph)
        m_pGraph->SetVisible(false);
    if (m_nVideoSource == 1)
        WriteRealTaskPage();
    else
        Navigate(m_strVideoReturnUrl);
    SetWindowPos(HWND_NOTOPMOST, m_rcHome.left, m_rcHome.top, RectWidth(m_rcHome), RectHeight(m_rcHome), 0);
    ShowWindow(SW_SHOW);
}

LRESULT CStudioDlg::OnGraphNotify(WPARAM, LPARAM)
{
    long code = 0;
    while (m_pGraph && m_pGraph->GetEvent(&code) == media::kOk) {
        if (code != media::EC_COMPLETE)
            continue;
        NoteVideoProgress(true);
        StopGraph();
        UpdateData(TRUE);
        AfxMessageBox(kPlayedToEnd);
        if (m_pGraph)
            m_pGraph->SetCurrentPosition(0);
    }
    return 0;
}

// What the learner watched since the graph last ran: the time adds to the lesson's time used, the
// furthest position becomes its end position, and a lesson played to its end is watched completely (1);
// otherwise it is partly watched (-1) unless it was complete before.
void CStudioDlg::NoteVideoProgress(bool completed)
{
    if (!m_pPlayingVideo || !m_pGraph || m_nPlayState != kPlayRunning)
        return;
    CVideo& video = *m_pPlayingVideo;
    std::int64_t now = std::time(nullptr);
    std::int64_t position = 0;
    if (completed)
        m_pGraph->GetDuration(&position);
    else
        m_pGraph->GetCurrentPosition(&position);
    video.m_nTimeUsed += int(std::max<std::int64_t>(0, now - m_tRunSince));
    m_tRunSince = now;
    video.m_nEndPos = std::max(video.m_nEndPos, int((position + kUnitsPerSecond - 1) / kUnitsPerSecond));
    if (completed)
        video.m_nStatus = 1;
    else if (video.m_nStatus != 1)
        video.m_nStatus = -1;
    video.m_tLastChange = now;
    video.m_bChanged = 1;
    SaveLearnerState();
}
