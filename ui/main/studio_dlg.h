#pragma once
// CStudioDlg: the trainer's one main window, a caption-less HTML dialog. Every screen the learner sees is
// a page it writes to a file of the learner folder and shows in its browser; the pages draw the title
// band with the minimise and close buttons, and their scripts call back through window.external. It owns
// the current question's step windows, receives the engine's, the demonstration's and the workers'
// messages, and holds what the page writers and command handlers share.
//
// The frame (construction, start, keyboard, timers, close) is studio_dlg.cpp; each page writer with its
// commands has a source file of its own (home_page.cpp for the start screen).

#include "engine/demo_display.h"
#include "engine/question_player.h"
#include "platform/html/cdhtmldialog.h"

#include <vector>

class CHtmlPopupDlg;
class CKM;
class CTM;
class CTest;
class CVideoPlayDlg;

// Timers of the main window and its hot key.
constexpr UINT_PTR TIMER_EXAM_LOADING = 1002; // the loading page before an exam, every 200 ms
constexpr UINT kExamLoadingPeriod = 200;
constexpr int kExamLoadingTicks = 11; // the exam begins at this tick
constexpr int HOTKEY_STOP_DEMO = 17; // F11 without modifiers: stops a demonstration
constexpr UINT_PTR TIMER_FIRST_PAGE = 1003; // the window's first show waits for its first page
constexpr UINT kFirstPageWait = 5000; // ms: the longest wait for the first page to complete
constexpr UINT kFirstPagePaint = 300; // ms from the completion to the show: the page view draws it meanwhile

class CStudioDlg : public CDHtmlDialog, public QuestionPlayer {
public:
    static constexpr UINT IDD = 102;
    static constexpr UINT IDM_ABOUTBOX = 16;
    // The size of the window and the screen below which the start warns.
    static constexpr int kWidth = 1002;
    static constexpr int kHeight = 682;
    static constexpr int kLowHeight = 550; // on screens 600 pixels high or less
    static constexpr int kCentreRaise = 40; // the window stands half of this above the screen's centre
    static constexpr COLORREF kFrameColour = RGB(64, 86, 122);

    // Loads the versions and practice options of the settings file into their globals.
    explicit CStudioDlg(CWnd* parent = nullptr);
    ~CStudioDlg() override;

    BOOL OnInitDialog() override;
    // The window is first seen with its first page drawn: a moment (kFirstPagePaint) after that page
    // completed, as the page view draws it then, or once the wait for it (kFirstPageWait) ran out.
    BOOL ReadyToShow() override { return !m_bWaitingForFirstPage; }
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Rewrites the start screen and gives the window back its home rectangle, not top-most, shown.
    void RestoreHome();
    // Keeps the window rectangle as the home rectangle and covers the whole screen, top-most.
    void FillScreen();

    // The start screen ".index.html" (home_page.cpp): resets the unit-study filters, writes the page and
    // shows it.
    void Refresh();
    // "btn_news": writes every question's demonstration offset to ".tmpos.txt"; 0, or -1 when the file
    // cannot be made.
    HRESULT OnBtnNews(const HtmlElement& element);
    // "btn_min": minimises the main window where the pointer is.
    HRESULT OnBtnMin(const HtmlElement& element);
    // "btn_close": outside the home page, back to it; on the home page, the program ends the way the
    // desktop's close ends it, with everything saved. The exam's hand-in comes with the exam road.
    HRESULT OnBtnClose(const HtmlElement& element);

    // The player of the questions it owns: the list the learner works through (m_listMode) decides which
    // status flag a finished question sets.
    int ListMode() const override { return m_listMode; }
    // The practice side panel (m_pSidePanel) rewrites its page here once it exists.
    void OnStepFitted() override { }

    // window.external
    void onmousedown();
    void updatedata();
    void opentm(const CString& text);

    int m_nWantedKmId { 1 };
    CKM* m_pCurKM { nullptr };
    CVideoPlayDlg* m_pVideoDlg { nullptr }; // made by the video lessons' start
    CHtmlPopupDlg* m_pSidePanel { nullptr };
    std::vector<CTM*> m_questionList; // the records belong to the catalogue
    int m_chapterFilter { 0 };
    int m_masteryFilter { 0 };
    int m_favFilter { 0 };
    CString m_match;
    int m_curItem { 1 };
    int m_curPage { 1 };
    CTM* m_pCurTM { nullptr };
    int m_listMode { 0 }; // 1 unit study, 2 favourites review, 3 mock-exam review, 4 wrong-question review
    int m_bKnown1 { 0 };
    int m_answer { -1 };
    int m_ans[6] {};
    CString m_key[6];
    CTest* m_pCurTest { nullptr };
    CString m_seat { "01" };
    CString m_idNumber { "110101199001010000" };
    CString m_leftTime;
    int m_nLoadTicks { 0 };
    RECT m_rcHome {};
    int m_bExamRunning { 0 };
    int m_bStepByStep { 0 };
    BOOL m_bWaitingForFirstPage { FALSE };

    // ---- The demonstration (studio_dlg_demo.cpp)
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuestionDone(WPARAM wParam, LPARAM lParam);
    CDemoDisplay m_demoDisplay; // the click ring (m_pRing) and the fake pointer (m_pFakePointer)

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const override;
    const std::vector<DispatchEntry>& GetDispatchMap() const override;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    int OnCreate(LPCREATESTRUCT create) override;
    void OnDocumentComplete(const CString& url) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnMove(int x, int y) override;
    void OnDestroy() override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnClose() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void MapDemoMessages();
    // The 1-pixel frame around the whole window.
    void DrawFrame();
    void OnExamLoadingTick();
    void ChooseSubject();
};
