#pragma once
// CFrameMgr: one operation question on the screen, the base of every question class CTMnnnn. It owns
// everything the question shows: its own images (from its container), its steps with one hidden step
// window each, and every window and object made while it is the current question. It shows one step at a
// time, builds each step on its first show (BuildStep), records the methods the learner performs, marks
// the question's catalogue record at the first and the last step, shows step hints, and tells its player
// when the learner has brought it to its end.
//
// Exactly one question is current (g_pCurQuestion); the players delete it before they make the next one,
// and deleting it tears its whole screen down. The factory (question_factory.h) is the one way a question
// is made ready to play: it hands the question its owner window and its player.

#include "data/question_files.h"
#include "data/step_hint_view.h"
#include "engine/engine_types.h"
#include "engine/rec_event.h"
#include "platform/base/cstring.h"
#include "platform/gfx/font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CFrame;
class CFrameInfo;
class CRuleBook;
class CHelpLine;
class CTM;
class CWnd;
class QuestionPlayer;
struct MSG;

class CFrameMgr : public CQuestionFiles, public StepHintView {
public:
    // Makes the shared font of the simulated screens (g_pSimFont).
    CFrameMgr();
    // Destroys and deletes every registered window, then every registered object, then lets go of the
    // images and the font.
    ~CFrameMgr() override;

    // Builds the widgets and slots of step n on its window; called once with 0 when all step windows
    // exist, and with n the first time step n is shown.
    virtual void BuildStep(int n);
    virtual void ReservedHook() { }

    // Shows step n (1-based): see the source for what the first and the last step mark.
    void GotoStep(int n);
    void NextStep();
    // The learner's last action has started the step timer: the steps left pass by themselves and end the
    // question. Its record is marked finished and stored now; the passing steps only show it, and a kill
    // while they pass keeps it. A step shown before the current one (the learner cancelled the run) takes
    // the marks back. Nothing in a demonstration, on the last step, or twice in one run.
    void FinishAhead();
    // Shows step n's hint window as GotoStep does with automatic hints (made on first need, navigated to
    // its page, blinking); for the practice commands and the side panel. Nothing for a step that does not
    // exist or has no hint lines.
    void ShowHint(int n);
    void FirstStep() { GotoStep(1); }
    // Records that method number method (the hint line of that number) of step was performed: 1, or 0
    // while a demonstration runs.
    int RecordMethod(int step, int method);
    void SetOwnerWnd(CWnd* owner) { m_pOwner = owner; }
    void SetShowHelpButton(BOOL show) { m_bShowHelpButton = show; }
    // The current step's hint window, shown at once and blinking, as the learner's hint command shows
    // it; nothing on the last step, which has no hint.
    void ShowCurrentHint();
    // Hides the current step's hint window and stops its blink, leaving the figures and marked buttons
    // unlit whatever the phase was.
    void HideCurrentHint();
    // The step hints as the panels turn them on and off. On: every later step shows its hint by itself and
    // the current step's hint shows now; false, with nothing changed, on the last step (it has no hint) or
    // with no step shown. Off: no later step shows its hint by itself, and the current one is hidden with
    // its blink stopped. Shown: whether the current step's hint was turned on, and not off, since the step
    // came.
    bool TurnStepHintsOn();
    void TurnStepHintsOff();
    bool StepHintShown() const;
    // Places the windows attached to the current step window again (the owner moved).
    void LayoutCurrentStep();
    // The question's own image of that name (any case), else the subject's shared image "share\name";
    // nullptr when neither exists.
    HBITMAP GetImageByName(const char* name);
    void FreeImages();
    // g_appPath\db\<id>.dll
    CString ContainerPath() const;

    // The loading sequence the factory runs: the container, then the step file, which builds the step
    // windows. A container that is missing or cannot be read whole is told, naming it, and answers false.
    bool LoadQuestionFiles();
    void ReadStepFile();
    void BuildFrames();

    // Registries: the question owns a window or object registered while it is current.
    void AdoptWindow(CWnd* wnd);
    void AdoptObject(CObject* object);
    // Takes a registered window off the registry without destroying it: a window that deletes itself
    // when it is done (the overlays) leaves this way, and the question no longer deletes it.
    void ReleaseWindow(CWnd* wnd);

    // Reads the demonstration script the container brought ("slide.dat") into m_demoEvents, once: the
    // script is used up, as the extracted file was. A word that is not a command word shows the rest of
    // its line in a message box.
    void LoadDemoScript();

    // Step n (1-based) and its window; nullptr outside 1..step count.
    CFrameInfo* StepInfo(int n) const;
    CFrame* StepFrame(int n) const;

    // The window that plays the question, handed in by the factory; nullptr for a question object the
    // factory has not loaded.
    QuestionPlayer* Player() const { return m_pPlayer; }

    // StepHintView: the hint lines of the steps, for the learner store.
    int StepCount() const override { return int(m_steps.size()); }
    int HintLineCount(int step) const override;
    bool IsHintLineRecorded(int step, int line) const override;
    void SetHintLineDone(int step, int line) override;
    void SetHintLineRecorded(int step, int line) override;

    CString m_strId;
    int m_nId { 0 };
    int m_nSteps { 0 };
    CTM* m_pRecord { nullptr }; // the catalogue record; not owned
    BOOL m_bExam { FALSE }; // played as an exam item
    int m_nCurStep { 0 }; // 0: no step shown
    std::vector<CFrameInfo*> m_steps; // step n at n - 1; owned through m_objects
    std::vector<std::unique_ptr<CObject>> m_objects;
    std::vector<std::unique_ptr<CWnd>> m_windows;
    std::vector<std::unique_ptr<CRecEvent>> m_demoEvents; // the demonstration script's commands
    // Names this question object among all made in the run of the program (from 1), so that a message
    // meant for it can tell when it arrives after the question was deleted.
    const unsigned m_nSerial;
    // Parent of the step windows, fitted around each practice step shown. Only a window: what the
    // question tells of its progress (the step timer, a fitted step, its end) goes to its player.
    CWnd* m_pOwner { nullptr };
    POINT m_ptOrigin {}; // where the step windows stand in the owner
    BOOL m_bShowHelpButton { FALSE }; // kept; no step window has a help button
    std::int64_t m_tStart { 0 }; // the learner's attempt, seconds since 1970; the start names its rows
    std::int64_t m_tEnd { 0 };
    BOOL m_bAutoHint { FALSE }; // show each step's hint by itself
    KeyCallback m_pfnKey { nullptr };
    // The rows of the steps written as rule tables, made by the first table; nullptr before.
    std::unique_ptr<CRuleBook> m_rules;

private:
    // The factory's one creation path hands the question its player.
    friend CFrameMgr* LoadQuestion(
        CFrameMgr* question, CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id);

    void PutAway(CFrame* frame);
    // Decodes the screens of the steps after the first in the background, in step order.
    void PrefetchScreens();
    // The message of a container entry that could not be read, for a step whose screen turns out
    // damaged when the step first comes.
    void ReportDamagedScreens(const CFrame* frame);
    void FitOwnerAround(CFrame* frame);
    void MarkRecord(int n);
    void FinishQuestion();
    // The end's count in the record: an exam item answered, else a practice pass.
    void CountFinish();
    void TakeBackFinishAhead();
    CHelpLine* HintLine(int step, int line) const;

    // The record's marks as they were before FinishAhead, while its run of timed steps has not reached the
    // last step.
    struct RecordMarks {
        int result, status, favStatus, errStatus, paperStatus, practiceCount, examAnswered;
    };
    std::optional<RecordMarks> m_marksBeforeFinish;
    bool m_bFinishCounted { false }; // FinishAhead counted the end the last step brings

    QuestionPlayer* m_pPlayer { nullptr };
    std::unique_ptr<CFont> m_simFont;
    std::unique_ptr<BitmapPrefetch> m_prefetch;
};

extern CFrame* g_pCurFrame; // the window of the current step
extern CFont* g_pSimFont; // the shared font of the simulated screens, owned by the current question

// Whether the screen is tall enough for the 36-pixel band above a practice step of that height: the step
// then stands below it, and the owner's page shows the band.
bool ScreenHasRoomForBand(int stepHeight);

// Hands a new engine window or object to the current question, which deletes it with itself. Without a
// current question nothing happens and its maker keeps it.
void RegisterWithCurrentQuestion(CWnd* wnd);
void RegisterWithCurrentQuestion(CObject* object);

// The end of a window that deletes itself when it is done (the overlays), registered with question when
// it was made (or with none): the question lets go of it, then it is destroyed and deleted.
void EndSelfDeletingWindow(CWnd* wnd, CFrameMgr* question);

// Calls the current question's key callback, if it has one, with (key, 0, 0).
void CallKeyCallback(UINT key);
// Whether a key message is Alt+F4 that no key row of the current question's step waits for: the desktop's
// close request, which the window's default handling turns into its close. A step that takes Alt+F4 (a
// folder window closed by the keyboard) has it as its key.
bool IsDesktopClose(const MSG& msg);

// Told of every image name a question asks for and has neither of its own nor among the shared ones; the
// course builder learns from it which pictures a class names. nullptr: nobody is told.
using MissingImageListener = void (*)(const char* name);
void SetMissingImageListener(MissingImageListener listener);

// NextStep of the current question; 0. Question callbacks call it to advance, and store it as a slot.
int NextStepCallback(CWnd* raiser);
// The pointer in screen coordinates: the demonstration's virtual cursor while one runs, else the cursor.
BOOL GetSimCursorPos(POINT* pt);
// The step timer of the current question's player, which advances the question once a second (the main
// window's TIMER_NEXT_STEP); 0.
int StartNextStepTimer();
int StopNextStepTimer();
