// A generated step screen as the learner sees it, written as a picture under the build folder
// (snapshots/generated_step.png) for a person to look at: the step window of a dialog step written as a
// rule table, on the screen made from its record, with its hot-spots and its hint.

#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "tests/engine/question_harness.h"
#include "tools/mkcourse/question_generator.h"

#include <filesystem>

namespace {

using namespace enginetest;

constexpr int kDialogQuestion = 9101;

// Tick the box, then OK; or double-click the icon; Cancel stays.
class CDialogQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(1);
        CWnd* keep = CheckBox(frame, { 240, 200, 253, 213 });
        Rules(frame, 1,
            {
                { .on = On::Click,
                    .hotSpot = { 400, 380, "btn_ok" },
                    .when = { { keep, Gate::Checked } },
                    .lead = MethodNext(1) },
                { .on = On::Click, .hotSpot = { 490, 380, "btn_qx" }, .lead = ShowStep(1) },
                { .on = On::DoubleClick, .area = { Span("[260,330]", "[240,300]") }, .lead = MethodNext(2) },
            });
    }
};

CFrameMgr* MakeDialogQuestion() { return new CDialogQuestion; }

COLORREF Rgb(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

class GeneratedScreen : public QuestionTest { };

TEST_F(GeneratedScreen, ShowsTheDialogFrameItsButtonsTheOutlinedAreaAndTheHint)
{
    Install(kDialogQuestion, mkcourse::GeneratedQuestionSource(kDialogQuestion, MakeDialogQuestion));
    ASSERT_TRUE(Open(kDialogQuestion, { .autoHint = true, .make = MakeDialogQuestion }));
    HBITMAP step = host.Snapshot(CurrentFrame()->m_hWnd);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->GetPixel(258, 270), Rgb(0xFF0000)); // the double-click area, outlined
    EXPECT_EQ(step->GetPixel(408, 388), Rgb(0xF4F3EE)); // OK, the hot-spot's own picture: a push button
    EXPECT_EQ(step->GetPixel(232, 240), Rgb(0xECE9D8)); // the dialog around them
    EXPECT_EQ(step->GetPixel(400, 590), Rgb(0x245EDB)); // the taskbar below
    std::filesystem::create_directories(STUDIO_SNAPSHOT_DIR);
    EXPECT_TRUE(host.SavePng(STUDIO_SNAPSHOT_DIR "/generated_step.png", owner.m_hWnd));
}

} // namespace
