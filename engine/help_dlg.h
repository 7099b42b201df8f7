#pragma once
// CHelpDlg: the step-hint window. A borderless pop-up over its step window holding a browser that shows
// one line per way of doing the step, each ticked once its method is done. It writes its page into the
// learner folder (".help<n>.htm") when it is created and shows it; it stays, hidden or shown, until the
// question is deleted. A demonstration hands the hidden window of a step it left to the next step it shows
// (TakeStep), which writes that step's page.
//
// Where a step file places it, it may lie over what the learner must click (an item of the Start menu, a
// menu, a button of the screen). So it never takes the mouse: clicks go to the windows below it, and while
// the pointer is over it, it stands aside (draws nothing) so that the learner sees what lies there. Nor
// does it take the keyboard: it is shown without activation, and the step window keeps the keys.

#include "engine/bk_dialog.h"
#include "platform/html/cwebbrowser2.h"

#include <memory>

#include <vector>

class CFrameInfo;
class HintPage;

// The size of a hint window whose step file gives none, for these lines (each its HTML text, no tick yet):
// the width and rows by the hint rule, grown to the height the lines take as drawn. The course builder
// places its boxes by it, so that a box set low on the screen stays above the taskbar.
SIZE HintWindowSize(const std::vector<CString>& lines);

class CHelpDlg : public CBkDialog {
public:
    static constexpr UINT kBrowserId = 1034;

    CHelpDlg(CFrameInfo* step, CWnd* parent);
    ~CHelpDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Writes the page, shows it, sizes the window and attaches it to the step window at the box's offset.
    void WriteHintPage();
    // Becomes the hint window of another step, hidden, as one made for it now would be: its page, size
    // and place. The caller hands it over from the step window that had it.
    void TakeStep(CFrameInfo* step);
    // g_appPath\resource\.help<n>.htm
    CString PagePath() const;
    // The page of the step's lines as they are now.
    CString PageText() const;

    CWebBrowser2 m_browser;
    CFrameInfo* m_pStep { nullptr };

    // Whether it stands aside now, for the pointer over it.
    bool StandsAside() const { return m_bStandingAside; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

private:
    // The lines as the window shows them: the ticks as the methods were done when it was made.
    HintPage PageAsShown() const;
    // The box's size, else the size worked out from the lines, grown to the height the lines take.
    SIZE WindowSize() const;
    SIZE SizeByRule() const;
    // Stands aside while the pointer is over the window, and comes back once it left.
    void FollowPointer();

    bool m_bStandingAside { false };
    std::unique_ptr<HintPage> m_page;
    // The page shown, the size the rule gave for it and the size it took: a step showing the same lines in
    // the same box keeps the size measured for them.
    CString m_strPageShown;
    SIZE m_sizeByRuleShown {};
    SIZE m_sizeShown {};
};

constexpr UINT_PTR TIMER_HINT_POINTER = 104; // hint window: where the pointer is, every 100 ms
constexpr UINT kHintPointerPeriod = 100;
