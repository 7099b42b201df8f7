// A generated step screen as the learner sees it, written as a picture under the build folder
// (snapshots/generated_step.png) for a person to look at: the step window of a dialog step written as a
// rule table and named by no screen sheet, on the screen made from its record alone: its hot-spots as push
// buttons with their captions in a dialog around them and its controls, and its hint.

#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "platform/gfx/bitmap.h"
#include "tests/engine/question_harness.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/question_generator.h"

#include <cstdlib>
#include <filesystem>
#include <span>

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

// How many pixels of the rectangle are dark: the strokes of a caption written there.
int DarkPixels(const Bitmap& picture, RECT rc)
{
    int dark = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const COLORREF pixel = picture.GetPixel(x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 200)
                ++dark;
        }
    return dark;
}

TEST_F(GeneratedScreen, ShowsTheDialogAroundItsControlsAndItsButtonsWithTheirCaptionsAndTheHint)
{
    Install(kDialogQuestion, mkcourse::GeneratedQuestionSource(kDialogQuestion, MakeDialogQuestion));
    ASSERT_TRUE(Open(kDialogQuestion, { .autoHint = true, .make = MakeDialogQuestion }));
    HBITMAP step = host.Snapshot(CurrentFrame()->m_hWnd);
    ASSERT_TRUE(step);
    // OK and Cancel, the hot-spots' own pictures: push buttons with their captions in the middle, not
    // at their rims.
    for (int left : { 400, 490 }) {
        EXPECT_GT(DarkPixels(*step, { left + 25, 384, left + 50, 399 }), 10) << left;
        EXPECT_EQ(DarkPixels(*step, { left + 3, 384, left + 12, 399 }), 0) << left;
    }
    EXPECT_EQ(step->GetPixel(232, 240), Rgb(0xECE9D8)); // the dialog's face around the check box and the buttons
    EXPECT_EQ(step->GetPixel(232, 140), Rgb(0x3A6EA5)); // the desktop above it
    std::filesystem::create_directories(STUDIO_SNAPSHOT_DIR);
    EXPECT_TRUE(host.SavePng(STUDIO_SNAPSHOT_DIR "/generated_step.png", owner.m_hWnd));
}

// How far two pictures' parts of the same size lie apart: the mean difference of a channel of a pixel.
double MeanDifference(const Bitmap& a, POINT inA, const Bitmap& b, POINT inB, SIZE size)
{
    long total = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF p = a.GetPixel(inA.x + x, inA.y + y);
            const COLORREF q = b.GetPixel(inB.x + x, inB.y + y);
            total += std::abs(int(GetRValue(p)) - int(GetRValue(q))) + std::abs(int(GetGValue(p)) - int(GetGValue(q)))
                + std::abs(int(GetBValue(p)) - int(GetBValue(q)));
        }
    return double(total) / (3.0 * size.cx * size.cy);
}

// The Start button looks the same on every screen: on the step with the live Start menu the shell shows its
// own picture of it, and the generated screens of the other steps draw that picture, not a button of their own.
class GeneratedShellScreen : public QuestionTest {
protected:
    GeneratedShellScreen() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~GeneratedShellScreen() override { g_pCurKM = nullptr; }
};

TEST_F(GeneratedShellScreen, DrawsTheStartButtonAsTheLiveShellShowsIt)
{
    const mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(1001);
    ASSERT_EQ(generated.error, "");
    Install(1001, generated.source);
    ASSERT_TRUE(Open(1001));
    HBITMAP live = host.Snapshot(CurrentFrame()->m_hWnd); // step 1: the live Start button
    ASSERT_TRUE(live);
    for (const char* name : { "2.jpg", "3.jpg" }) {
        auto image = std::find_if(generated.source.images.begin(), generated.source.images.end(),
            [name](const mkcourse::NamedFile& file) { return file.name == name; });
        ASSERT_NE(image, generated.source.images.end()) << name;
        std::shared_ptr<Bitmap> screen = Bitmap::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(image->bytes.data()), image->bytes.size()));
        ASSERT_TRUE(screen) << name;
        EXPECT_LT(MeanDifference(*live, { 0, 570 }, *screen, { 0, 570 }, { 100, 30 }), 6.0) << name;
    }
}

// What no screen sheet names on the dialog step is reported with its step and place; the buttons are named
// by their pictures' names.
TEST(GeneratedHints, WhatNoSheetNamesIsReportedWithItsStepAndPlace)
{
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(kDialogQuestion, MakeDialogQuestion);
    ASSERT_EQ(generated.error, "");
    std::string untold;
    for (const std::string& fault : generated.untold)
        untold += fault + "\n";
    for (const char* fault : {
             "question 9101, step 1: the control at (240,200) has no text in the screen sheet",
             "question 9101, step 1: the box at (260,240) has no text in the screen sheet",
             "question 9101, step 1: the hint of method 2 names nothing to act on: \"双击\"",
             "question 9101, step 1: the dialog at (224,154) has no title",
             "question 9101: no task sheet gives its task text",
         })
        EXPECT_NE(untold.find(fault), std::string::npos) << fault << "\nin:\n" << untold;
    EXPECT_EQ(untold.find("btn_ok"), std::string::npos) << untold;
    EXPECT_EQ(untold.find("btn_qx"), std::string::npos) << untold;
}

// The paragraph dialog's OK and Cancel, one step: OK is drawn from its row, Cancel by the sheet.
class CParagraphQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        Rules(StepFrame(1), 1,
            {
                { .on = On::Click, .hotSpot = { 468, 232, "btn_ok" }, .lead = MethodNext(1) },
                { .on = On::Click, .hotSpot = { 468, 258, "btn_qx" }, .lead = ShowStep(1) },
            });
    }
};

CFrameMgr* MakeParagraphQuestion() { return new CParagraphQuestion; }

// A push button the class puts beyond the dialog its sheet draws stands half off the dialog on the learner's
// screen: the builder reports it, whether the sheet draws it or the hot-spot's row does, and not a button the
// sheet narrows to keep inside.
TEST(GeneratedHints, AButtonReachingOutOfItsDialogIsReported)
{
    TempFolder course;
    course.Write("screens/fixture.txt",
        "1560\t1\tdialog\t272,187,260,200\t段落\n"
        "1560\t1\tbutton\t468,258,60,23\t取消\n"
        "1560\t1\tbutton\t360,370\t制表符(T)...\n");
    // The course's own shared packs, which every screen is drawn with; only the sheet is the fixture's.
    std::filesystem::create_directories(course / "db");
    std::filesystem::create_directory_symlink(STUDIO_COURSE_DIR "/db/share", course / "db/share");
    mkcourse::SetCourseSource(course.path());
    const mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(1560, MakeParagraphQuestion);
    mkcourse::SetCourseSource(STUDIO_COURSE_DIR);
    ASSERT_EQ(generated.error, "");
    std::string untold;
    for (const std::string& fault : generated.untold)
        untold += fault + "\n";
    for (const char* fault : {
             "question 1560, step 1: the button \"确定\" at (468,232,75,23) reaches out of its frame at "
             "(272,187,260,200)",
             "question 1560, step 1: the button \"制表符(T)...\" at (360,370,75,23) reaches out of its frame at "
             "(272,187,260,200) (fixture.txt:3)",
         })
        EXPECT_NE(untold.find(fault), std::string::npos) << fault << "\nin:\n" << untold;
    EXPECT_EQ(untold.find("\"取消\""), std::string::npos) << untold;
}

} // namespace
