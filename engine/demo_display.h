#pragma once
// CDemoDisplay: what the main window shows of a running demonstration, on the user-interface thread. The
// replay thread asks the main window by message to switch steps, to type a text into the focused field,
// to show and remove a click ring at a replayed click and to move and remove a fake pointer; the main
// window hands each of those messages to the handler of the same name here, which keeps the one ring and
// the one pointer.
//
// A goto-step or input-text message names the question it was meant for (lParam, its serial; 0 for the
// current question) and does nothing when that question is no longer current. The ring and the pointer
// belong to the question they were made on, which deletes them when it ends; the display then forgets
// them without touching them.

#include "platform/base/win_types.h"

class CTransCycleWnd;
class CTransMouseWnd;

class CDemoDisplay {
public:
    // The half side of the ring window the display makes.
    static constexpr int kRingHalfSide = 12;

    CDemoDisplay() = default;
    CDemoDisplay(const CDemoDisplay&) = delete;
    CDemoDisplay& operator=(const CDemoDisplay&) = delete;

    // WM_DEMO_GOTO_STEP: the pointer goes, then step wParam (signed; 0 or less: the next step). A step
    // beyond the question's last ends the demonstration and leaves the question where it is.
    LRESULT OnDemoGotoStep(WPARAM wParam, LPARAM lParam);
    // WM_DEMO_INPUT_TEXT: wParam is a CString* this handler deletes. The window with the keyboard focus
    // takes the text; an edit control gets its caret after the last character.
    LRESULT OnDemoInputText(WPARAM wParam, LPARAM lParam);
    // WM_DEMO_RING_SHOW: makes the ring at the screen point x * 10000 + y on the current step window,
    // unless one is up, raises it and has it draw its circles for radius lParam.
    LRESULT OnDemoRingShow(WPARAM wParam, LPARAM lParam);
    LRESULT OnDemoRingHide(WPARAM wParam, LPARAM lParam);
    // WM_DEMO_POINTER_MOVE: moves the pointer to the screen point (wParam, lParam), making it on the
    // current step window when there is none.
    LRESULT OnDemoPointerMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnDemoPointerHide(WPARAM wParam, LPARAM lParam);

    // The handler of a demonstration message, if it is one; FALSE for any other message.
    BOOL Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    CTransCycleWnd* m_pRing { nullptr };
    CTransMouseWnd* m_pFakePointer { nullptr };

private:
    void ForgetOverlaysOfEndedQuestion();
    void RemovePointer();

    unsigned m_nOverlayQuestion { 0 }; // the serial of the question the ring and pointer were made on
};

// Whether a demonstration message naming a question (its serial; 0 for whichever is current) is for the
// current question.
bool IsForCurrentQuestion(LPARAM serial);
