#pragma once
// The Recycle Bin's Properties: a right-click on the desktop icon opens it (menu 196, 属性(R)), and the
// questions that set the bin's maximum size keep its slider and the field beside it, which shows the
// slider's percentage after every movement. Only the slider's position is ever read; text typed into the
// field is overwritten by the next movement.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/folder_question.h"

// The right-click on the Recycle Bin icon in box that opens the Properties (method 1, step 2).
Rule RecycleBinProperties(Box box);

// The Properties' OK, Cancel and Apply along y 537, 81 pixels apart from OK's x (the screenshots draw the
// dialog a few pixels to either side), and its close box.
constexpr DialogFoot RecycleBinFoot(int okX, Box close)
{
    return { { okX, 537, "btn_ok" }, { okX + 81, 537, "btn_qx" }, { okX + 162, 537, "btn_app" }, close };
}

class CRecycleBinSizeQuestion : public CFrameMgr {
public:
    CSliderCtrlEx* m_pSlider { nullptr };
    CEditEx* m_pPercent { nullptr };

protected:
    // The slider (0 to 100, at start) and the field showing "start%"; the step window's scroll slots keep
    // the field up to date.
    void BuildSizeSlider(CFrame* frame, RECT slider, RECT field, int start);
    // The slider stands at percent.
    Gate SizeIs(int percent) const { return { .control = m_pSlider, .test = Gate::PosIs, .value = percent }; }
};
