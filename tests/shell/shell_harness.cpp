/*
 * Gives the shell tests a subject filled with the built image packs, a question whose steps a
 * test's own function builds, and mouse input aimed at windows. A click or rest takes the window's
 * rectangle in step coordinates from InStep and goes to its middle.
 */
#include "tests/shell/shell_harness.h"

#include <filesystem>

namespace shelltest {

using namespace enginetest;

void LoadCourseSharePacks(const TempFolder& folder, CKM& subject)
{
    // The build made the packs into its program folder; copying them spares each test process drawing them
    // again.
    std::error_code error;
    std::filesystem::create_directories(folder / "db/share", error);
    std::filesystem::copy(STUDIO_PROGRAM_FOLDER "/db/share", folder / "db/share",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << "the built shared packs: " << error.message();
    g_pCurKM = &subject;
    subject.LoadSharePacks(subject);
}

ShellTest::ShellTest() { LoadCourseSharePacks(folder, subject); }

ShellTest::~ShellTest()
{
    // The question closes while g_pCurKM still points at the subject; only then is the pointer
    // cleared.
    Close();
    g_pCurKM = nullptr;
}

CFrameMgr* ShellTest::OpenScripted(
    int steps, std::function<void(CFrame* frame, int step)> build, const PlayOptions& options)
{
    // The lambda below captures nothing, so the function is kept in a static, which also outlives
    // this call. The next OpenScripted replaces it.
    static std::function<void(CFrame*, int)> builder;
    builder = std::move(build);
    Install(kScriptedQuestion, Screens(std::vector<std::vector<std::string>>(size_t(steps), { "(0,0,255),menu" })));
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n >= 1)
            builder(q.StepFrame(n), n);
    });
    return Open(kScriptedQuestion, options);
}

RECT ShellTest::InStep(const CWnd* wnd) const
{
    CRect rc;
    wnd->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    return rc;
}

void ShellTest::ClickOn(const CWnd* wnd)
{
    RECT rc = InStep(wnd);
    Click((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void ShellTest::RestOn(const CWnd* wnd)
{
    RECT rc = InStep(wnd);
    MoveTo((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    Wait(10);
}

} // namespace shelltest
