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
#include "engine/engine_types.h"
#include "engine/question_player.h"
#include "platform/html/cdhtmldialog.h"
#include "ui/dialogs/panel_owner.h"

#include <cstdint>
#include <memory>
#include <vector>

class CHtmlPopupDlg;
struct ExamAttempt;
class CVideo;
class UpdateChecker;
namespace media {
class MediaGraph;
}
class CKM;
class CTM;
class CTest;
class CTestTM;
class CVideoPlayDlg;

// The media graph's message to the main window: events wait in its queue.
constexpr UINT WM_GRAPHNOTIFY = 0x87D1;

// Timers of the main window and its hot key.
constexpr UINT_PTR TIMER_EXAM_LOADING = 1002; // the loading page before an exam, every 200 ms
constexpr UINT kExamLoadingPeriod = 200;
constexpr int kExamLoadingTicks = 11; // the exam begins at this tick
constexpr int HOTKEY_STOP_DEMO = 17; // F11 without modifiers: stops a demonstration
constexpr UINT_PTR TIMER_FIRST_PAGE = 1003; // the window comes to its place with its first page drawn
// ms: the longest wait for the first page to complete. The page view's own process may take seconds to start
// on a busy machine, and a window shown before its page is drawn shows white.
constexpr UINT kFirstPageWait = 15000;
constexpr UINT_PTR TIMER_SHARED_PICTURES = 1005; // the shared picture packs are read once the home page shows
constexpr UINT kSharedPicturesDelay = 100; // ms after the window came to its place
// What the learner did that a full disk or a busy record database refused is tried again this often (ms),
// so that it is stored soon after the disk has room or the database is free, whatever the learner does.
constexpr UINT_PTR TIMER_UNSTORED_RECORDS = 1006;
constexpr UINT kUnstoredRecordsPeriod = 5000;
constexpr UINT WM_STUDIO_END_SESSION = WM_APP + 0x235; // posted by EndSession, handled in the window's own loop

class CStudioDlg : public CDHtmlDialog, public QuestionPlayer, public PanelOwner {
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
    // The window is first seen with its first page drawn. The page view draws only in a window that is
    // shown, so the window is shown off the screen while the page loads, and comes to its place once the
    // page view reports the page complete, which it does once it has drawn it (or once the wait for it,
    // kFirstPageWait, ran out).
    BOOL IsInPlace() const { return !m_bComingIn; }
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Rewrites the start screen and gives the window back its home rectangle, not top-most, shown.
    void RestoreHome() override;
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
    // "btn_close": during an exam, the hand-in of a real-file paper or the notice to hand in first;
    // outside the home page, back to it; on the home page, the confirmation ".exit.htm", whose OK ends the
    // program the way the desktop's close ends it, with everything saved.
    HRESULT OnBtnClose(const HtmlElement& element);
    // The desktop session ends, or the program is told to stop (SIGTERM, SIGHUP): whatever the learner is
    // being asked goes unanswered, the paper of an exam is handed in and scored without asking, and the
    // window closes through its normal close, everything saved. Called from any of the program's loops.
    void EndSession();

    // The player of the questions it owns: the list the learner works through (m_listMode) decides which
    // status flag a finished question sets.
    int ListMode() const override { return m_listMode; }
    // The window was fitted around a newly shown step: the band above the step shows its chapter.
    void OnStepFitted() override { WriteQuestionListPanel(m_pCurTM); }
    // The step timer ticks on this window's clock (TIMER_NEXT_STEP, OnTimer shows the next step).
    void StartStepTimer() override { SetTimer(TIMER_NEXT_STEP, 1000); }
    void StopStepTimer() override { KillTimer(TIMER_NEXT_STEP); }
    // The learner's end of a question is handled from the queue, after the last step has been shown.
    void OnQuestionFinished() override { PostMessage(WM_QUESTION_DONE, 0, 0); }
    // A question's end known before its last screens have passed is stored at once (question_players.cpp).
    void StoreQuestionResult() override;

    // ---- The list pages (list_pages.cpp)
    // ".dyxx.htm": rebuilds m_questionList from the catalogue by the chapter, search and mastery filters and
    // shows it; 1 when the page could not be written, else 0.
    int WriteUnitStudyPage(int unused = 0);
    HRESULT WriteUnitStudyPage(const HtmlElement& element);
    HRESULT OnChapterFilter(const HtmlElement& element);
    // ".fav.htm": m_questionList becomes the favourites that pass m_favFilter; 1 when not written.
    int WriteFavoritesPage(int unused = 0);
    HRESULT WriteFavoritesPage(const HtmlElement& element);
    // ".error.htm": m_questionList becomes the wrong questions that pass m_errFilter.
    void WriteErrorBookPage();
    HRESULT OnBtnMyError(const HtmlElement& element);
    HRESULT OnFavoritesCommand(const HtmlElement& element);
    // The error book's filters and its clear button, with its confirmation.
    HRESULT OnErrorBookCommand(const HtmlElement& element);
    // The favourite mark off every listed question; the error book emptied of every listed question.
    void ClearFavorites() override;
    void ClearErrorBook() override;
    // "btn_return": back to the home page.
    HRESULT OnBtnReturn(const HtmlElement& element);

    // ---- The practice player's pages (practice_pages.cpp)
    // ".exerplay.htm" for an operation or a real-file question; no page for other kinds.
    void WritePracticePage(CTM* record);
    void WritePracticePage() override { WritePracticePage(m_pCurTM); }
    // ".exerplay_left.htm": the band with the chapter above the step window.
    void WriteQuestionListPanel(CTM* record);
    // ".exerselect.htm": the list's questions in a table.
    void WriteQuestionSelectPage(int unused = 0);
    // The text-question pages of the current item: ".exersingle.htm", ".exermulti.htm", ".exerfill.htm".
    void WriteSingleChoicePage();
    void WriteMultiChoicePage();
    void WriteFillInPage();
    // ".exerrealtm.htm", after the window is back on its home rectangle and the side panel gone.
    void WriteRealTaskPage();

    // ---- The practice player and its commands (practice_commands.cpp, question_players.cpp)
    HRESULT OnBtnExerStart(const HtmlElement& element);
    HRESULT OnPracticeCommand(const HtmlElement& element);
    HRESULT OnBtnExerSelect(const HtmlElement& element);
    HRESULT OnBtnOk(const HtmlElement& element);
    // Records and deletes the question on screen, then opens item n of m_questionList (nothing outside
    // the list). A text item left from its own page is graded first.
    void ShowListQuestion(int item) override;
    // The same item's question again from step 1 (or from the step a demonstration starts at), its hints
    // off, the practice page written first.
    void ShowPracticeQuestion(int item) override;
    void LeaveQuestion() override;
    void ReturnToListPage() override;

    // ---- The information pages, the learning analysis and the study reports (info_commands.cpp)
    // "btn_rjjs", "btn_ksjs", "btn_ksdg", "btn_cjwt": writes and shows the information page of the button.
    HRESULT OnIntroPage(const HtmlElement& element);
    // "btn_help": the software introduction.
    HRESULT OnBtnHelp(const HtmlElement& element);
    void WriteExamIntroPage();
    void WriteSyllabusPage();
    void WriteFaqPage();
    // "btn_ana": the learning analysis; S_FALSE when nothing was shown (file mode, or no page file).
    HRESULT OnBtnAna(const HtmlElement& element);
    // Class "btnAna": the report selector; the leading number of the element's id chooses the report.
    HRESULT OnBtnReport(const HtmlElement& element);

    // ---- PanelOwner: what the pop-up panels use of the window.
    CWnd* OwnerWindow() override { return this; }
    CHtmlPopupDlg* Panel(PanelRole role) const override;
    void SetPanel(PanelRole role, CHtmlPopupDlg* panel) override;
    const std::vector<CTM*>& QuestionList() const override { return m_questionList; }
    int CurItem() const override { return m_curItem; }
    CTM* CurRecord() const override { return m_pCurTM; }
    BOOL ExamRunning() const override { return m_bExamRunning; }
    void SetExamRunning(BOOL running) override { m_bExamRunning = running; }
    BOOL StepByStep() const override { return m_bStepByStep; }
    void SetStepByStep(BOOL on) override { m_bStepByStep = on; }
    CTest* CurTest() const override { return m_pCurTest; }
    CString Seat() const override { return m_seat; }
    CString IdNumber() const override { return m_idNumber; }
    // The exam road's: scoring, the banner over an exam question and its control panel.
    void ScorePaperExam() override;
    // The paper handed in scored by its kind: a paper of real files by its check points, with its times
    // stamped; any other by its questions.
    void ScoreHandedInPaper() override;
    void WriteExamBannerPage() override;
    void OpenExamPanel() override;

    // ---- The exam road (exam_commands.cpp, exam_pages.cpp, exam_scoring.cpp)
    // "btn_mnkc": the mock-exam hall.
    HRESULT OnBtnMnkc(const HtmlElement& element);
    // The hall's, the login's, the score page's and the error book's commands, by the element's id.
    HRESULT OnMockExamCommand(const HtmlElement& element);
    // "deltest<id>" on the history: the random paper goes, with its rows.
    HRESULT OnDeleteRandomPaper(const HtmlElement& element);
    // The buttons of an exam's text item and "problem".
    HRESULT OnBtnJiaojuan(const HtmlElement& element);
    HRESULT OnBtnSelect(const HtmlElement& element);
    HRESULT OnBtnIdentify(const HtmlElement& element);
    HRESULT OnBtnKsxx(const HtmlElement& element);
    HRESULT OnBtnCompute(const HtmlElement& element);
    HRESULT OnProblem(const HtmlElement& element);
    // A paper of up to 40 operation questions drawn at random, then its login.
    void CreateRandomPaper();
    void WriteMockExamHallPage();
    void WriteRandomPaperPage();
    void WriteRandomHistoryPage();
    void WriteExamLoginPage();
    void WriteExamLoadingPage();
    // ".testsingle.htm", ".testmulti.htm" or ".testfill.htm" for the current item of the exam.
    void WriteExamTextPage();
    // Scores a paper answered in real files through its check points and shows the score page.
    void ScoreRealExam();
    // ".testrealtm.htm": the current item of a paper answered in real files: the paper and its file, the
    // item's task, where the answers go, the remaining time and the exam's buttons.
    void WriteExamRealTaskPage();
    // "剩余%d分钟" of the running exam's clock; empty when no clock runs.
    CString ExamTimeLeft() const;
    // Whether the paper being sat is answered in real files.
    bool SittingRealExam() const;
    // The paper item on screen during an exam or a review of the paper; none for another list.
    CTestTM* CurrentPaperItem() const;
    // During an exam, the item on screen counts as opened for the item grid, as one opened from the panel does;
    // a mark stays.
    void MarkPaperItemOpened();
    CTest* FindPaper(int id) const;

    // window.external
    void onmousedown();
    void updatedata();
    // Starts the practice player at the 0-based row of the list page shown.
    void JSMoveTo(const CString& row);
    // The question-selection page again.
    void showpart(const CString& part);
    void opentm(const CString& text);

    int m_nWantedKmId { 1 };
    CKM* m_pCurKM { nullptr };
    CVideoPlayDlg* m_pVideoDlg { nullptr }; // made by the video lessons' start
    CHtmlPopupDlg* m_pSidePanel { nullptr };
    std::vector<CTM*> m_questionList; // the records belong to the catalogue
    int m_chapterFilter { 0 };
    int m_masteryFilter { 0 };
    int m_favFilter { 0 };
    int m_errFilter { 0 }; // error book: 0 all, 1 not yet reviewed, 2 reviewed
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
    // The items of a paper answered in real files as the list shows them: each a record of kind 4 with the
    // item's id and task, made when the paper begins and kept until the next such paper begins.
    std::vector<std::unique_ptr<CTM>> m_realTasks;
    CString m_seat { "01" };
    CString m_idNumber { "110101199001010000" };
    CString m_leftTime;
    int m_nLoadTicks { 0 };
    RECT m_rcHome {};
    int m_bExamRunning { 0 };
    int m_bStepByStep { 0 };
    CHtmlPopupDlg* m_pSelectPanel { nullptr };
    CHtmlPopupDlg* m_pExamPanel { nullptr };
    BOOL m_bComingIn { FALSE }; // shown off the screen while the page view draws the first page
    BOOL m_bEndingSession { FALSE }; // EndSession was called: the window closes without asking
    POINT m_ptPlace {}; // where it comes to then

    // ---- Online update checks (update_check.cpp)
    // 0 when the Internet session exists or was opened now, -1 otherwise.
    int OpenInternetSession();
    // "btn_update": the update command, unless a check runs already.
    HRESULT OnBtnUpdate(const HtmlElement& element);
    LRESULT OnUpdateResult(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateFailed(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateNotice(WPARAM wParam, LPARAM lParam);
    // True while an update worker runs.
    bool UpdateBusy() const;
    std::unique_ptr<UpdateChecker> m_pUpdate; // the session and the workers

    // ---- The real-file practice page's answer files and the static pages' commands (static_pages.cpp)
    HRESULT OnBtnOpen(const HtmlElement& element);
    HRESULT OnBtnShowAnswer(const HtmlElement& element);
    HRESULT OnBtnSample(const HtmlElement& element);
    HRESULT OnOpenMaterials(const HtmlElement& element);
    HRESULT OnStandardAnswer(const HtmlElement& element);
    HRESULT OnJudge(const HtmlElement& element);
    HRESULT OnStepGuide(const HtmlElement& element);
    HRESULT OnExit(const HtmlElement& element);

    // ---- Video lessons (video_lessons.cpp)
    static constexpr int kPlayStopped = 0;
    static constexpr int kPlayPaused = 1;
    static constexpr int kPlayRunning = 2;
    HRESULT OnBtnVideo(const HtmlElement& element);
    // ".videoplay.htm"; 1 when the page could not be written.
    int WriteVideoPlayPage();
    // The video page in an 802 x 680 window, 20 pixels above the screen's centre.
    void ShowVideoPage();
    // Plays the file in the player window (or the desktop's player with SystemVideo); 1 when the path is
    // empty or names no file.
    int PlayVideo(const CString& path);
    HRESULT ReleaseGraph();
    HRESULT StopGraph();
    HRESULT PauseGraph();
    HRESULT RunGraph();
    HRESULT OnBtnVideoPlay(const HtmlElement& element);
    HRESULT OnBtnVideoPause(const HtmlElement& element);
    HRESULT OnBtnVideoStop(const HtmlElement& element);
    // "btn_return" on the video page: stopped and rewound, back to the page the video came from.
    void ReturnFromVideo();
    LRESULT OnGraphNotify(WPARAM wParam, LPARAM lParam);
    int m_nVideoSource { 0 }; // 1 a question's video, 2 a static page's step video
    CString m_strVideoReturnUrl;
    std::unique_ptr<CWnd> m_pPlayer;
    std::unique_ptr<media::MediaGraph> m_pGraph;
    int m_nPlayState { kPlayStopped };
    CVideo* m_pPlayingVideo { nullptr }; // the lesson's record in the subject, if it has one
    std::int64_t m_tRunSince { 0 };

    // ---- The demonstration (studio_dlg_demo.cpp) and the end of a question (question_players.cpp)
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam);
    // (0, serial): a demonstration ended; (n, 0): show item n; (kRecordItemOnScreen, 0): grade and record the
    // item on screen, open none; (0, 0): the learner finished the question.
    LRESULT OnQuestionDone(WPARAM wParam, LPARAM lParam);
    CDemoDisplay m_demoDisplay; // the click ring (m_pRing) and the fake pointer (m_pFakePointer)

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const override;
    const std::vector<DispatchEntry>& GetDispatchMap() const override;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    int OnCreate(LPCREATESTRUCT create) override;
    void OnDocumentComplete(const CString& url) override;
    void PlaceOffScreenForFirstPage();
    void ComeToPlace();
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnMove(int x, int y) override;
    void OnDestroy() override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnClose() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void MapDemoMessages();
    void MapUpdateMessages();
    void MapVideoMessages();
    void StartUpdateCheck();
    void CreateVideoPanel();
    CVideo* FindVideoRecord(const CString& fileName) const;
    void NoteVideoProgress(bool completed);
    // Takes the page's values and grades the current item when it is a text question on its own page.
    void GradeShownTextItem();
    // The text page of the current item, by its kind; false for an operation question.
    bool WriteTextPage();
    // Where the side panel stands beside an 800 x 600 question on this screen.
    POINT SidePanelPosition() const;
    // The throttle of the practice commands; false when the click comes too soon.
    static bool AcceptCommandClick();
    void OpenDemoRunningNotice();
    void ToggleStepByStep();
    void ToggleDemonstration();
    void ToggleFavourite();
    // Back to the list the player was started from; ClosePlayer alone ends the question (its attempt
    // stored) and closes the side panel, the window staying where it is.
    void LeavePlayer();
    void ClosePlayer();
    void PlayListFrom(int listMode, int item);
    // The 1-pixel frame around the whole window.
    void DrawFrame();
    void OnExamLoadingTick();
    // The exam road's parts of the frame: the loading's last tick, the close button during an exam and
    // the score page's OK and return (false when not theirs).
    void BeginExam();
    // A paper of real files begins: its items become the list, and its materials are copied into the
    // answer root, each folder fresh.
    void PrepareRealExam(CTest& paper);
    // A close request during an exam, whatever its origin (the page's close button, the desktop's close,
    // Alt+F4): the real-file paper's hand-in questions, or the notice to hand in first. True when an exam
    // was running, so that the window does not close.
    bool CloseDuringExam();
    // The desktop's close (its close button, the window menu, a taskbar, Alt+F4 that no step takes): the
    // exam's road during an exam, else the question whether to end the program, asked once at a time.
    void CloseFromDesktop();
    // Hands the paper in and scores it, the item on screen graded first.
    void HandInPaper();
    // At the start: the attempt a killed session left stored is handed in and scored as the end of a
    // session hands a paper in, and the learner is told once, with its score.
    void HandInInterruptedExam();
    // A random paper the attempt names, made again from its items when the subject lacks it (file mode
    // keeps no random papers); none for another kind of paper.
    CTest* RemakeRandomPaper(const ExamAttempt& attempt);
    // When the paper being handed in ends: now, or the time a recovered attempt was stored last.
    std::int64_t HandInTime() const;
    std::int64_t m_tHandIn { 0 };
    void FinishSession();
    bool LeaveScorePage();
    void EndExamRun();
    void OfferExamLogin(CTest* paper);
    void Login();
    void ReviewWrongQuestionsOf(CTest* paper);
    void ReviewPaperItems(bool wrongOnly);
    // A random paper leaves the subject, with its rows.
    void DeleteRandomPaper(CTest& paper);
    // Makes room for one more random paper in a history of at most kRandomPapersKept.
    void KeepRoomForRandomPaper();
    void ChooseSubject();
};
