#pragma once
// The harness of the shell tests: the question harness of the engine with the sample course's shared
// image packs loaded into the subject, so that menus are built with the pictures the program ships, and
// the scripted question whose steps each test builds (a menu on its step window, a hook of its own).
// Input goes through the real path: synthetic mouse input at the centre of a menu's buttons.

#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

namespace shelltest {

// Copies the sample course's shared image packs, as the build made them, into the test's program folder
// and loads them into the subject, which becomes the current one.
void LoadCourseSharePacks(const TempFolder& folder, CKM& subject);

class ShellTest : public enginetest::QuestionTest {
protected:
    ShellTest();
    ~ShellTest() override;

    // Opens the scripted question of steps screens; build runs on each step's first show.
    CFrameMgr* OpenScripted(
        int steps, std::function<void(CFrame* frame, int step)> build, const enginetest::PlayOptions& options = {});

    // A window's rectangle in client pixels of the current step window.
    RECT InStep(const CWnd* wnd) const;
    // Left click on the centre of a button, and the pointer coming to rest on it.
    void ClickOn(const CWnd* wnd);
    void RestOn(const CWnd* wnd);
    static bool Shown(const CWnd* wnd) { return wnd && wnd->IsWindowVisible(); }
};

} // namespace shelltest
