#pragma once
// CFrame: the window of one step of a question, a background dialog showing the step's screenshot. The
// learner's mouse actions on the free parts of the screenshot become calls of the step slots the
// question's BuildStep filled (hot-spots and controls on it report through their own slots). Two click
// modes: in double-click mode a press is delivered late, once it is known not to start a double click;
// in n-click mode presses are counted within a time window. Its keyboard filter gives every key-down to
// the question's key callback once and keeps Enter and Esc from the focused control.
//
// CFinishDlg: the banner the last step shows when the question is finished.

#include "engine/bk_dialog.h"

#include <vector>

class CFrameInfo;
class CFrameMgr;
class CHelpDlg;
class CFinishDlg;
class CStepMenu;

class CFrame : public CBkDialog {
public:
    explicit CFrame(CWnd* owner);

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    // Called just before the step's hint window is shown.
    virtual void BeforeShowHint() { }
    // Makes the last step's finish banner: hidden, centred on the background, with the learner folder's
    // "images\finish.bmp".
    void AddFinishBanner();

    CFrameMgr* m_pQuestion { nullptr };
    CFrameInfo* m_pStep { nullptr };
    CHelpDlg* m_pHintDlg { nullptr }; // made the first time the step's hint is needed
    CFinishDlg* m_pFinishDlg { nullptr }; // on the last step's window only
    BOOL m_bHintShown { FALSE }; // the learner's hint command opened the hint window
    BOOL m_bDblClickMode { FALSE };
    BOOL m_bMultiClickMode { FALSE };
    int m_nMultiClickTime { 0 }; // ms the n-click window stays open after the first press
    int m_nClickCount { 0 };
    int m_nClicksNeeded { 0 };
    // The menus standing on this window, put away when its step is left; owned by the question.
    std::vector<CStepMenu*> m_menus;

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnTimer(UINT_PTR id) override;

private:
    void CountPress();
};

class CFinishDlg : public CBkDialog {
public:
    explicit CFinishDlg(CWnd* parent);

    BOOL OnInitDialog() override;
};
