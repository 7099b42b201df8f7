#pragma once
// The harness of the question tests: a headless screen with a program folder of its own, a main window
// that plays questions (the owner of their step windows) and a catalogue record with its subject. A test
// installs a question's container built by the course builder, opens the question through the factory as
// a player does, drives it with synthetic input at client points of the current step window, and reads
// back the current step, the methods done (hint lines), the record's result and status, and the messages
// the question posted to its owner.

#include "data/course_records.h"
#include "data/km.h"
#include "engine/demo_display.h"
#include "engine/frame.h"
#include "engine/frame_info.h"
#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "engine/question_player.h"
#include "platform/host/headless/headless_host.h"
#include "platform/wnd/cdialog.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/question_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

// Where the main window stands on the 1024 x 768 screen.
constexpr POINT kOwnerAt { 10, 20 };

// The main window of the tests, a dialog as the program's is: it plays the list the test chooses, notes
// the messages posted to it, advances the current question on the next-step timer, and shows a running
// demonstration as the program's main window does.
class PlayerWindow : public CDialog, public QuestionPlayer {
public:
    PlayerWindow();

    int ListMode() const override { return listMode; }
    void OnStepFitted() override { ++stepsFitted; }
    void StartStepTimer() override { SetTimer(TIMER_NEXT_STEP, 1000); }
    void StopStepTimer() override { KillTimer(TIMER_NEXT_STEP); }
    void OnQuestionFinished() override { PostMessage(WM_QUESTION_DONE, 0, 0); }
    void StoreQuestionResult() override { ++resultsStored; }
    // A key-down that reaches the main window goes to the current question's key callback, as the
    // program's main window passes it on: a step with no hint to show leaves the keyboard focus here.
    BOOL PreTranslateMessage(MSG* msg) override;

    int listMode { kListUnitStudy };
    int stepsFitted { 0 };
    int resultsStored { 0 }; // StoreQuestionResult calls
    std::vector<std::pair<WPARAM, LPARAM>> questionDone; // WM_QUESTION_DONE received
    // Each demonstration's step switch received: the step the current question stood on, the step asked.
    std::vector<std::pair<int, int>> demoGotos;
    CDemoDisplay demo;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

struct PlayOptions {
    bool autoHint { false };
    bool exam { false };
    bool demo { false }; // a demonstration runs from the first step
    POINT origin {}; // where the factory places the step windows in the owner
    QuestionMaker make { nullptr }; // a question class outside the bank, opened under the id given
};

class QuestionTest : public ::testing::Test {
protected:
    static constexpr int kSubjectId = 1;

    QuestionTest();
    ~QuestionTest() override;

    // A question's screens: steps of 800 x 600 with the given hint lines ("(0,0,255),text"), and images
    // named "<n>.jpg".
    static mkcourse::QuestionSource Screens(const std::vector<std::vector<std::string>>& hintLines);
    // Writes the container "db\<id>.dll".
    void Install(int id, const mkcourse::QuestionSource& source);
    // Writes container, made earlier, as "db\<id>.dll".
    void InstallContainer(int id, const std::string& container);
    // Creates the question through the factory and shows step 1, as the practice player (or with
    // options.exam the exam player) does; a question outside the bank (the engine's test questions,
    // options.make) is made by its maker and loaded the same way. The record of the id is the harness's
    // record.
    CFrameMgr* Open(int id, const PlayOptions& options = {});
    // Deletes the question as the players do.
    void Close();

    // Input at client points of the current step window. Each action lets the double-click time pass
    // afterwards, so that two actions never make a double click.
    POINT At(int x, int y) const;
    void Click(int x, int y);
    void RightClick(int x, int y);
    void DoubleClick(int x, int y);
    void MoveTo(int x, int y);
    void DragFromTo(POINT from, POINT to, MouseButton button = MouseButton::Left);
    // A key press where the focus is (the current step window when the focus is outside it).
    void Key(UINT virtualKey);
    void KeyWith(UINT modifier, UINT virtualKey);
    // A key pressed with every modifier of mods held (kCtrl, kShift, kAlt), let go in the reverse order.
    void KeyWithMods(unsigned mods, UINT virtualKey);
    // A click made with every modifier of mods held.
    void ClickWithMods(unsigned mods, int x, int y);
    // A drag made with every modifier of mods held.
    void DragWithMods(unsigned mods, POINT from, POINT to);
    // Answers the next pop-up menu the question opens: a click on the item of that command (first on the
    // submenu that holds it), or Esc when the menu has no such item or it is greyed. The answer waits
    // until the menu shows.
    void ChooseCommand(UINT command);
    void DismissMenu();
    // Forgets the answers given for menus that have not opened, so that an action that opened none
    // leaves no answer behind for the next menu.
    void DropMenuAnswers() { ++m_menuAnswers; }
    void Type(const std::string& utf8);
    void Wait(DWORD ms) { host.Advance(ms); }

    // What the question shows and did.
    int Step() const { return question ? question->m_nCurStep : 0; }
    CFrame* Frame(int step) const { return question ? question->StepFrame(step) : nullptr; }
    CFrame* CurrentFrame() const { return Frame(Step()); }
    // The hint lines done, "step.line" each, in order ("1.2 2.1").
    std::string MethodsDone() const;
    std::string MethodLog() const;
    std::vector<std::string> MessageBoxTexts() const;

    // Presses, or lets go in the reverse order, every modifier of mods (kCtrl, kShift, kAlt).
    void HoldMods(unsigned mods);
    void LetGoMods(unsigned mods);

    HeadlessHost host { SIZE { 1024, 768 } };
    // Told of each level of a pop-up menu answered with ChooseCommand, while it shows, before the answer.
    std::function<void(HMENU)> onMenuShown;
    TempFolder folder;
    CWinApp app { "Studio" };
    PlayerWindow owner;
    CKM subject;
    CTM record;
    CFrameMgr* question { nullptr };

private:
    void EnsureFocusInStep();
    void AnswerMenu(HMENU menu, UINT command, int answers, int levels);

    int m_menuAnswers { 0 }; // the answers queued under another number are dropped
};

} // namespace enginetest
