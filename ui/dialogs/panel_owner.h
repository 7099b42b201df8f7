#pragma once
// PanelOwner: what the pop-up panels need of the window that owns them (the main window): the list the
// learner works through, the exam being sat, the panels it keeps for reuse, and the commands of the
// practice and exam roads that a panel's buttons start. The main window implements it; tests put a
// double of their own in its place.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"

#include <vector>

class CHtmlPopupDlg;
class CTM;
class CTest;
class CWnd;

// WM_QUESTION_DONE as a panel sends it to its owner. Beside the engine's own meaning (wParam 0: the
// learner finished the question) a panel sends wParam n, from 1 to the list's size, to have item n
// opened, and this wParam before the paper is scored: the item on screen is graded and recorded (an
// operation question deleted), and no item opens.
constexpr WPARAM kRecordItemOnScreen = 1000;

// The panels an owner keeps and reuses while it holds them; every other panel (a notice) is new each time.
enum class PanelRole { Side, Select, Exam };

class PanelOwner {
public:
    virtual ~PanelOwner() = default;

    // The window that owns every panel; it receives WM_QUESTION_DONE and WM_CLOSE from them.
    virtual CWnd* OwnerWindow() = 0;

    virtual CHtmlPopupDlg* Panel(PanelRole role) const = 0;
    virtual void SetPanel(PanelRole role, CHtmlPopupDlg* panel) = 0;

    // The question list (entry n is item n, 1-based), the item on screen and its record.
    virtual const std::vector<CTM*>& QuestionList() const = 0;
    virtual int CurItem() const = 0;
    virtual CTM* CurRecord() const = 0;
    virtual int ListMode() const = 0; // 1 unit study, 2 favourites, 3 mock-exam review, 4 wrong questions
    virtual BOOL ExamRunning() const = 0;
    virtual void SetExamRunning(BOOL running) = 0;
    // The step hints of the question on screen are on (the "手把手" state).
    virtual BOOL StepByStep() const = 0;
    virtual void SetStepByStep(BOOL on) = 0;
    // The paper being sat, and what the learner typed at the exam login.
    virtual CTest* CurTest() const = 0;
    virtual CString Seat() const = 0;
    virtual CString IdNumber() const = 0;

    // Opens item n of the list: the question on screen is recorded and deleted first.
    virtual void ShowListQuestion(int item) = 0;
    // Builds item n's question again from its first step, the hints off.
    virtual void ShowPracticeQuestion(int item) = 0;
    // The start screen and the window's home rectangle.
    virtual void RestoreHome() = 0;
    // Records the learner's attempt at the question on screen and deletes it (no question afterwards).
    virtual void LeaveQuestion() = 0;
    // The list page of the list mode, and the window back at its home rectangle, not top-most.
    virtual void ReturnToListPage() = 0;
    // The practice page of the record on screen.
    virtual void WritePracticePage() = 0;
    virtual void ClearFavorites() = 0;
    virtual void ClearErrorBook() = 0;
    // Scores the paper being sat and shows the score page.
    virtual void ScorePaperExam() = 0;
    // Scores the paper handed in by its kind (real files by their check points, any other by its
    // questions) and shows the score page.
    virtual void ScoreHandedInPaper() = 0;
    // The exam banner over the question, and the exam panel made when there is none.
    virtual void WriteExamBannerPage() = 0;
    virtual void OpenExamPanel() = 0;
};
