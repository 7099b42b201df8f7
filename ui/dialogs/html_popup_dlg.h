#pragma once
// CHtmlPopupDlg: the small caption-less HTML window that floats over the main window. One class serves
// every such window: the practice side panel, the exam control panel with the exam clock, the question
// lists, the candidate pages, the mini exam icon and every notice and confirmation. Each page is written
// by one of the panel's page writers into the learner folder and shown; the panel keeps no page kind of
// its own, so every handler decides by the name of the page file it shows. A notice that stands once at a
// time knows the writer of its page, by which it is found while it is open.
//
// A panel never runs modally. Its use ends with OnOK, which takes the page's values and hides it; a panel
// that its owner does not keep (see PanelOwner) is then destroyed and freed. Page writers answer false,
// after their message box, when the page could not be written; an opener then frees the new panel, so no
// empty panel that cannot be closed is left on the screen.
//
// The sources: html_popup_dlg.cpp (the window), notice_pages.cpp (notices and confirmations),
// practice_panel.cpp, exam_panel.cpp and exam_lists.cpp (the pages of practice and exam).

#include "ui/dialogs/panel_owner.h"

#include "platform/html/cdhtmldialog.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

class PageFile;
class CTestTM;

constexpr UINT_PTR TIMER_EXAM_CLOCK = 1004; // the exam panel's clock, every 5000 ms
constexpr UINT_PTR TIMER_COME_IN = 1006; // a centred panel comes to its place with its page drawn
constexpr UINT kComeInWait = 5000; // ms: the longest a centred panel waits for its page to complete
constexpr UINT kExamClockPeriod = 5000;
constexpr std::int64_t kExamSeconds = 3000;
constexpr UINT WM_POPUP_PLACE = 0x83eb; // wParam x, lParam y: the panel moves there at 800 x 600

class CHtmlPopupDlg : public CDHtmlDialog {
public:
    static constexpr UINT IDD = 130;
    // Sizes of the panels, in pixels.
    static constexpr SIZE kNoticeSize { 360, 240 };
    static constexpr SIZE kUpToDateSize { 550, 290 };
    static constexpr SIZE kProblemSize { 550, 540 };
    static constexpr SIZE kExamSize { 320, 243 };
    static constexpr SIZE kSideSize { 302, 553 };
    static constexpr SIZE kListSize { 800, 600 };
    static constexpr SIZE kCardSize { 546, 378 };
    static constexpr SIZE kMiniSize { 54, 58 };
    static constexpr SIZE kVideoSize { 802, 680 };

    explicit CHtmlPopupDlg(PanelOwner& owner);

    using Writer = std::function<bool(CHtmlPopupDlg&)>;
    // A new panel owned by the owner's window, sized, its page written by writer, then centred on the
    // screen and shown (top-most when asked). nullptr, and no panel left, when the page could not be
    // written.
    static CHtmlPopupDlg* OpenCentred(PanelOwner& owner, SIZE size, const Writer& writer, bool topmost);
    // A notice that stands once however often it is asked for (the exit confirmation, the hand-in-first
    // notice): while the one writer wrote is open, it is brought to the top and no other opens; otherwise a
    // new one of the notice size, as OpenCentred makes it. nullptr when its page could not be written.
    using NoticeWriter = bool (CHtmlPopupDlg::*)();
    static CHtmlPopupDlg* OpenOneNotice(PanelOwner& owner, NoticeWriter writer, bool topmost);
    // The exam control panel for the owner's paper: its clock starts now, the page shows item 1, and it
    // stands to the right of the screen's centre, top-most. The owner keeps it as its exam panel.
    static CHtmlPopupDlg* OpenExamControlPanel(PanelOwner& owner);
    // The left edge of the exam control panel on a screen of that width, and that of an exam question
    // (its screen is questionWidth wide) on the same screen: beside the panel where the screen has room for
    // both, else as near to it as the screen's left edge lets it come.
    static int ExamPanelLeft(int screenWidth);
    static int ExamQuestionLeft(int screenWidth, int questionWidth);
    // The practice side panel of the owner's record at (x, y), kept as the owner's side panel.
    static CHtmlPopupDlg* OpenPracticePanel(PanelOwner& owner, int x, int y);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override { }

    // True when the page shown is the named page file (a plain substring test of its address). While a
    // page the panel wrote is still loading it counts as shown: the browser may hand over a click on the
    // page it already draws before it reports the page complete.
    bool Shows(const char* pageName) const
    {
        return (m_strCurrentUrl.IsEmpty() ? m_strPendingPage : m_strCurrentUrl).Find(pageName) != -1;
    }
    // True while this panel is the notice writer wrote and its use has not ended: shown, or coming in.
    bool IsOpenNotice(NoticeWriter writer) const;
    // Closes a page the panel's writer has written and navigates the panel to it.
    void ShowPage(PageFile& page);
    // The exam clock's time: whole seconds of the window layer's clock, which never steps back.
    static std::int64_t ClockNow();

    // ---- Page writers: each writes its page and shows it; false (after a message box) when it could not.
    // Notices and confirmations (notice_pages.cpp).
    bool WriteTipPage(const CString& image, const CString& text);
    bool WriteExitPage();
    bool WriteClearFavoritesPage();
    bool WriteClearErrorsPage();
    bool WriteDemoRunningPage();
    bool WriteHandInFirstPage();
    bool WriteNetworkFailPage();
    bool WriteVersionFailPage();
    bool WriteUpToDatePage();
    bool WriteVideoDemoPage();
    bool WriteProblemReportPage();
    bool WriteMinPage();
    // The practice side panel (practice_panel.cpp).
    bool WritePracticePanelPage(CTM* record);
    // The exam control panel (exam_panel.cpp).
    bool WriteExamControlPage();
    // The lists and candidate pages (exam_lists.cpp).
    bool WriteExamItemGridPage();
    bool WriteExamCandidatePage();
    bool WriteCandidateInfoPage();
    bool WriteCandidateNoticePage();
    bool WriteExamSelectPage(int part);
    bool WritePracticeSelectPage(int unused = 0);

    // Opens item n of the paper from the exam panel.
    void ShowExamItem(int n);

    // The pop-up on top of the screen that Esc closes (a notice, a confirmation, a list, a form), or nullptr:
    // the exam panel, the practice panel and the mini icon are never closed that way.
    static CHtmlPopupDlg* TopmostClosable();
    // Esc on a pop-up: it closes as its close mark closes it.
    void CloseFromKeyboard();

    // ---- Page events
    HRESULT OnBtnPrevTm(const HtmlElement& element);
    HRESULT OnBtnNextTm(const HtmlElement& element);
    HRESULT OnBtnRedo(const HtmlElement& element);
    HRESULT OnBtnFav(const HtmlElement& element);
    HRESULT OnBtnFinish(const HtmlElement& element);
    HRESULT OnBtnTestSbs(const HtmlElement& element);
    HRESULT OnBtnTestSlide(const HtmlElement& element);
    HRESULT OnImeSel(const HtmlElement& element);
    HRESULT OnItemButton(const HtmlElement& element);
    HRESULT OnBtnOpen(const HtmlElement& element);
    HRESULT OnBtnShowAnswer(const HtmlElement& element);
    HRESULT OnBtnShowSmp(const HtmlElement& element);
    HRESULT OnBtnVideo(const HtmlElement& element);
    HRESULT OnPracticeCommand(const HtmlElement& element);
    HRESULT OnBtnSelect(const HtmlElement& element);
    HRESULT OnBtnKsxx(const HtmlElement& element);
    HRESULT OnBtnJsKsxx(const HtmlElement& element);
    HRESULT OnBtnJsKsxz(const HtmlElement& element);
    HRESULT OnHbSelTm(const HtmlElement& element);
    HRESULT OnBtnMin(const HtmlElement& element);
    HRESULT OnBtnRestore(const HtmlElement& element);
    HRESULT OnBtnOk(const HtmlElement& element);
    HRESULT OnBtnClose(const HtmlElement& element);
    HRESULT OnBtnReturn(const HtmlElement& element);
    HRESULT OnBtnSubmit(const HtmlElement& element);

    // ---- window.external
    void onmousedown();
    void ondblclick();
    void showtip(const CString& image, const CString& text);
    void showpart(const CString& part);
    void opentm(const CString& id);
    void updatedata();

    CString m_strLeftTime;
    RECT m_rcRestore {};
    CTest* m_pPaper { nullptr };
    int m_nCurItem { 0 };
    std::int64_t m_tDeadline { 0 };

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const override;
    const std::vector<DispatchEntry>& GetDispatchMap() const override;
    void OnTimer(UINT_PTR id) override;
    void OnDocumentComplete(const CString& url) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnDestroy() override;
    void PostNcDestroy() override { delete this; }

private:
    // A paper item's text as the question lists show it (exam_lists.cpp).
    CString ItemDescription(const CTestTM& item) const;
    // Creates the hidden window owned by the owner's window and sizes it, keeping its position.
    bool CreatePanel(SIZE size);
    // Moves the window to (x, y), shown, top-most or at the top.
    void PlaceAt(int x, int y, bool topmost);
    void PlaceCentred(bool topmost);
    // Shows the window where no screen reaches while its page loads, so that it is never seen empty and no
    // click lands on it before its buttons are there; it comes to the middle of the screen once its page
    // completed (or kComeInWait ran out).
    void ComeInCentred(bool topmost);
    void ComeIn();
    // Ends the panel's use: hidden; destroyed and freed unless its owner keeps it.
    void EndPanel();
    bool IsKept() const;
    void RestoreFromMini();
    void EndExamAtDeadline();
    void OnExamClockTick();
    // The click guard of the navigation buttons: false, and nothing changes, within g_clickInterval.
    static bool AcceptGuardedClick();
    // A new centred panel with the demonstration-running notice; true while a demonstration runs.
    bool NoticeWhileDemoRuns();
    void OpenListItem(int item);
    void ToggleStepHints();
    void ToggleDemonstration();
    void BackToList();
    bool ConfirmAnswerViewing();
    void OpenSampleDialog();
    void OpenAnswerKeyFolder();
    CTestTM* ExamItem(int n) const;
    // The record item n shows: its question, or for a paper of real files its task in the owner's list.
    const CTM* ExamRecord(int n) const;
    bool RealFilePaper() const;
    // The clock row shared by the control page, the item grid and the candidate data.
    void WriteClockRow(PageFile& page);
    void WriteExamTitleBar(PageFile& page, int titleLimit);

    PanelOwner& m_owner;
    bool m_bEnding { false };
    bool m_bComingIn { false };
    bool m_bComingInTopmost { false };
    CString m_strPendingPage; // the page last navigated to
    NoticeWriter m_noticeWriter { nullptr }; // what wrote the page of a notice that stands once
};

// Pieces every panel page is made of (notice_pages.cpp).
// The XHTML 1.0 Transitional document type and the html element.
void WriteXhtmlStart(PageFile& page);
// The head from its start to the style sheet: the content type, the title and the rollover script.
void WritePageHead(PageFile& page, const char* charset, const char* title, const char* styleSheet);
// A body that shows no context menu and lets nothing be dragged or selected, preloading pictures.
void WriteQuietBody(PageFile& page, std::initializer_list<const char*> preload, const char* extra = "");
// An image button: a link around a picture named id, its hover picture swapped in under the pointer.
void WriteImageButton(
    PageFile& page, const char* id, const char* picture, const char* hoverPicture, int width, int height);

// "剩余%d分钟" and the clock bar's width for the remaining minutes of an exam.
CString LeftTimeText(std::int64_t minutes);
int ClockBarWidth(std::int64_t minutes);
// The remaining minutes until deadline at now, rounded up; 0 in the deadline's own second.
std::int64_t MinutesLeft(std::int64_t deadline, std::int64_t now);
// Opens a script block with the clock bar's script: the bar grows 2.64 pixels a minute from the width it
// has at minutes left.
void WriteClockBarScript(PageFile& page, std::int64_t minutes);
// The module's title, or its identifier when the title's GBK form is limit bytes or longer.
CString ModuleTitleOrId(size_t limit);
// The Chinese numeral of item n for 1..40 ("一" .. "四十"), else n in digits.
CString ItemNumeral(int n);
