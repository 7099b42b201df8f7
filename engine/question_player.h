#pragma once
// QuestionPlayer: what a question needs of the window that plays it. The player hands itself to the
// question when the question is made (CreateQuestion, LoadQuestion in question_factory.h), and the
// question keeps it as long as it lives (CFrameMgr::Player); the engine never looks for it.
//
// - the list the learner is working through, which decides the status flag a finished question sets;
// - a fresh practice page once the owner has been fitted around a newly shown step;
// - the step timer: a one-second timer on the player's own clock whose every tick the player turns into
//   NextStep of the current question (the main window's TIMER_NEXT_STEP);
// - "question done": the learner brought the question to its end in practice (the main window posts
//   itself WM_QUESTION_DONE with wParam 0 and lParam 0, and handles it after the step has been shown).
//
// Every question the factory makes has a player: a window that plays no list of the learner's (the course
// builder's workbench, a test's window) hands the question a WindowPlayer.

class CWnd;

// List modes of the player.
constexpr int kListUnitStudy = 1;
constexpr int kListFavourites = 2;
constexpr int kListMockExam = 3;
constexpr int kListWrongQuestions = 4;

class QuestionPlayer {
public:
    virtual ~QuestionPlayer() = default;

    virtual int ListMode() const = 0;
    // The owner was fitted around a newly shown step: it rewrites its practice side page.
    virtual void OnStepFitted() = 0;
    // Starts (again, from now) and stops the step timer.
    virtual void StartStepTimer() = 0;
    virtual void StopStepTimer() = 0;
    // The learner brought the current question to its end (not in an exam, not in a demonstration).
    virtual void OnQuestionFinished() = 0;
    // The current question's record changed for good and is to be stored now, so that a kill does not lose
    // it: its end is known before its last step shows (its last steps pass by themselves), that end was
    // taken back, or an exam's item was brought to its end. A player of the learner's lists stores it (in
    // an exam with the attempt being sat); the engine stores no result itself.
    virtual void StoreQuestionResult() { }
};

// The plainest player: a window that owns the step windows and plays no list. The step timer runs on
// that window (TIMER_NEXT_STEP, 1000 ms; the window turns its ticks into NextStep itself) and the end
// is posted to it as WM_QUESTION_DONE (0, 0). For the course builder's workbench and for tests whose
// window is no main window of the program.
class WindowPlayer : public QuestionPlayer {
public:
    explicit WindowPlayer(CWnd* wnd)
        : m_pWnd(wnd)
    {
    }

    int ListMode() const override { return 0; }
    void OnStepFitted() override { }
    void StartStepTimer() override;
    void StopStepTimer() override;
    void OnQuestionFinished() override;

private:
    CWnd* m_pWnd { nullptr };
};
