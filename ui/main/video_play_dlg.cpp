/*
 * Builds the video-lesson panel when its dialog is initialised: a seek bar, a status line, a child
 * window for the video and a set of picture buttons. Button places and pictures come from one
 * table, and the pictures are loaded from the learner folder.
 */
#include "ui/main/video_play_dlg.h"

#include "data/picture_file.h"
#include "state/globals.h"

namespace {

struct PanelButton {
    int x;
    int y;
    const char* normal;
    const char* active; // pressed and under the pointer
};

// Matched to m_buttons by index, so the table needs a row for each element there.
constexpr PanelButton kButtons[] = {
    { 825, 470, "\\images\\btn_play_out.jpg", "\\images\\btn_play_in.jpg" },
    { 915, 470, "\\images\\btn_pause_out.jpg", "\\images\\btn_pause_in.jpg" },
    { 825, 510, "\\images\\btn_stop_out.jpg", "\\images\\btn_stop_in.jpg" },
    { 915, 510, "\\images\\btn_return_out.jpg", "\\images\\btn_return_in.jpg" },
};

constexpr RECT kVideoArea { 0, 0, 800, 600 };

// A picture of the learner folder; nullptr when it is missing or unreadable.
HBITMAP LearnerPicture(const char* name)
{
    // name brings its own leading separator.
    CString path = g_appPath + "\\" + g_resourceDir + name;
    return LoadPictureFile(path);
}

} // namespace

CVideoPlayDlg::CVideoPlayDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

BOOL CVideoPlayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // These two calls attach to controls the dialog already has; the video area and the buttons
    // are created here.
    m_seekBar.SubclassDlgItem(kSeekBarId, this);
    m_status.SubclassDlgItem(kStatusId, this);
    m_videoArea.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kVideoArea, this, kVideoAreaId);
    m_seekBar.SetRange(0, 100, TRUE);
    m_seekBar.SetTicFreq(10);
    if (HBITMAP background = LearnerPicture("\\images\\bk_videoplay.jpg"))
        m_background.Attach(background);
    CreateButtons();
    m_statusFont.CreateFont(12, 0, 0, 0, 300, FALSE, FALSE, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "宋体");
    // The font must outlive this method because the control goes on using it, hence a member.
    m_status.SetFont(&m_statusFont);
    m_status.SetBkColor(kStatusBackground);
    m_status.SetTextColor(RGB(255, 255, 255));
    return TRUE;
}

// A missing picture leaves its button without picture and of no size; nothing is reported.
void CVideoPlayDlg::CreateButtons()
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const PanelButton& place = kButtons[i];
        CButtonST& button = m_buttons[i];
        // An empty rectangle, such as 825, 470, 825, 470: SizeToContent gives the button its size
        // later.
        RECT at { place.x, place.y, place.x, place.y };
        // The buttons share one id, so the id does not tell them apart.
        button.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, at, this, kButtonId);
        HBITMAP active = LearnerPicture(place.active);
        HBITMAP normal = LearnerPicture(place.normal);
        if (active || normal) {
            button.SetBitmaps(active, CButtonST::kTransparent, normal, CButtonST::kTransparent);
            button.SizeToContent();
        }
        button.SetTooltipText("");
    }
}
