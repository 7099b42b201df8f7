// A watched question, a class that puts no rows on any step, as the course builder makes it from its sheet: the
// steps the sheet draws, a hint and its frame on every step before the last, and a demonstration that points at
// what each hint names and shows the next step, to the finish.

#include "engine/frame_mgr.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/question_generator.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

CFrameMgr* MakeWatched() { return new CFrameMgr; }

// The generated question of a data-only class drawn by sheet (fixture.txt), with the course's own shared packs.
mkcourse::GeneratedQuestion GenerateWatched(const std::string& sheet)
{
    TempFolder course;
    course.Write("screens/fixture.txt", sheet);
    std::filesystem::create_directories(course / "db");
    std::filesystem::create_directory_symlink(STUDIO_COURSE_DIR "/db/share", course / "db/share");
    mkcourse::SetCourseSource(course.path());
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(1086, MakeWatched);
    mkcourse::SetCourseSource(STUDIO_COURSE_DIR);
    return generated;
}

const std::string kWindow = "1086\t1-2\twindow\t130,60,560,420\t我的文档\n"
                            "1086\t1-2\tname\t641,65,21,21\t最大化\n"
                            "1086\t3\twindow\t0,0,800,570\t我的文档\n";

TEST(WatchedQuestion, ItsStepsAreThoseItsSheetDrawsEachPointedAtByTheDemonstration)
{
    const mkcourse::GeneratedQuestion generated = GenerateWatched(kWindow
        + "1086\t1\thint\t1\t将鼠标指向“最大化”按钮\n"
          "1086\t2\thint\t1\t单击“关闭”按钮\n");
    ASSERT_EQ(generated.error, "");
    ASSERT_EQ(generated.steps, 3);
    const std::vector<mkcourse::StepSource>& steps = generated.source.steps;
    EXPECT_EQ(steps[0].lines, std::vector<std::string> { "(0,0,255),将鼠标指向“最大化”按钮" });
    EXPECT_EQ(steps[1].lines, std::vector<std::string> { "(0,0,255),单击“关闭”按钮" });
    EXPECT_TRUE(steps[2].lines.empty());
    // The frames around the name line's place and around the window's close button.
    EXPECT_EQ(steps[0].focus, "<(255,0,0),4,639,63,664,88>");
    EXPECT_EQ(steps[1].focus, "<(255,0,0),4,664,65,685,86>");
    EXPECT_EQ(steps[2].focus, "");
    const std::string& script = generated.source.demoScript;
    EXPECT_EQ(script.rfind("Goto 1\r\n", 0), 0u) << script;
    for (const char* line : { "MoveTo 651,75\r\n", "Goto 2\r\n", "MoveTo 674,75\r\n" })
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    EXPECT_TRUE(script.ends_with("Goto 0\r\n")) << script;
}

// The screens leave it untold: the bank fails on the class.
TEST(WatchedQuestion, AStepWithoutAHintOrWhoseHintNamesNothingDrawnIsToldOf)
{
    const struct {
        const char* hints;
        const char* fault;
    } cases[] = {
        { "1086\t1\thint\t1\t将鼠标指向“最大化”按钮\n1086\t2\thint\t1\t单击“还原”按钮\n",
            "question 1086, step 2: its hint names nothing the screen draws: the demonstration has nothing to point "
            "at" },
        { "1086\t1\thint\t1\t将鼠标指向“最大化”按钮\n",
            "question 1086, step 2: no hint line tells what the watched step shows" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hints);
        const mkcourse::GeneratedQuestion generated = GenerateWatched(kWindow + c.hints);
        EXPECT_EQ(generated.error, "");
        EXPECT_NE(std::find(generated.untold.begin(), generated.untold.end(), c.fault), generated.untold.end());
        // Its demonstration still shows every step to the finish.
        EXPECT_TRUE(generated.source.demoScript.ends_with("Goto 2\r\nDelay 600\r\nDelay 1500\r\nGoto 0\r\n"))
            << generated.source.demoScript;
    }
}

} // namespace
