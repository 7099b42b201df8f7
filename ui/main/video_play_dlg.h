#pragma once
// CVideoPlayDlg: the video-lesson panel the main window makes while it starts and keeps hidden in its
// video slot for the whole run: a video area, a seek bar, a status line and the play, pause, stop and
// return picture buttons over its background picture. Lessons are played by the main window's own
// player (video_lessons.cpp); nothing shows this panel.

#include "engine/controls/button_st.h"
#include "engine/controls/static_trans.h"

#include "platform/gfx/font.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/wnd/cdialog.h"
#include "platform/wnd/controls/ccontrols.h"

#include <array>

class CVideoPlayDlg : public CDialog {
public:
    static constexpr UINT IDD = 149;
    static constexpr UINT kSeekBarId = 1067;
    static constexpr UINT kStatusId = 1130;
    static constexpr UINT kVideoAreaId = 59657;
    static constexpr UINT kButtonId = 1001;
    static constexpr COLORREF kStatusBackground = RGB(16, 84, 157);

    explicit CVideoPlayDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CSliderCtrl m_seekBar;
    CStaticTrans m_status;
    CWnd m_videoArea;
    CBitmap m_background;
    // Play, pause, stop and return.
    std::array<CButtonST, 4> m_buttons;
    CFont m_statusFont;

protected:
    void PostNcDestroy() override { delete this; }

private:
    void CreateButtons();
};
