// The help entries and the static pages' commands in the running trainer, headless: the software
// introduction from the home page's help button, from the main menu of a list page and from its own
// navigation; scoring, materials, standard answers and leaving on a course's static real-exam pages.

#include "tests/app/studio_fixture.h"

#include "ui/dialogs/desktop_open.h"

#include <filesystem>

namespace {

using namespace studiotest;

class IntroPage : public StudioTest {
protected:
    IntroPage() { WriteCourse(); }
};

TEST_F(IntroPage, HelpShowsTheIntroductionFromEveryPage)
{
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
    } cases[] = {
        { "home page", { "#btn_help" } },
        { "main menu of the unit-study page", { "#btn_dyxx", "#btn_help" } },
        { "its own navigation", { "#btn_help", "#btn_rjjs" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        Run([&](CStudioDlg& dialog) {
            for (const char* selector : c.clicks)
                Click(dialog, selector);
            shown = Shows(dialog, "rjjs.htm");
        });
        EXPECT_TRUE(shown);
    }
}

// The static real-exam pages a course ships: scoring an exercise by its check points, its materials copied
// once into the answer root, a missing standard answer, and leaving the page.
class StaticPage : public IntroPage {
protected:
    StaticPage()
    {
        WriteCourse(kCatalogue, "[Settings]\nExamRoot=" + folder / "Exam" + "\n");
        folder.Write("db/zhenti.htm",
            "<html><body><a href=\"#\" class=\"judge\" id=\"1001\">评分</a>"
            "<a href=\"#\" class=\"dkbt\" id=\"xp_1\">打开</a><a href=\"#\" class=\"bzda\" id=\"xp_9\">答案</a>"
            "<a href=\"#\" class=\"exit\" id=\"exit\">退出</a></body></html>");
        folder.Write("db/other.htm", "<html><body><a href=\"#\" class=\"judge\" id=\"1001\">评分</a></body></html>");
        folder.Write("db/SRC/xp_1/WinC/readme.txt", "source");
        std::filesystem::create_directories(folder / "Exam/xp_1/数码设备/手机");
        std::filesystem::create_directories(folder / "Exam/xp_1/数码设备/摄影摄像/相机/数码相机");
        SetDesktopOpener([this](const std::string& path) { opened.push_back(path); });
    }
    ~StaticPage() override { SetDesktopOpener(nullptr); }
    void Show(CStudioDlg& dialog, const char* page)
    {
        dialog.Navigate((folder / page).c_str());
        host.Pump();
        ASSERT_TRUE(Shows(dialog, page));
    }
    std::vector<std::string> opened;
};

TEST_F(StaticPage, JudgeReportsEachCheckPointAndTheTotalOnlyOnTheRealExamPage)
{
    Run([&](CStudioDlg& dialog) {
        Show(dialog, "db/other.htm");
        Click(dialog, ".judge");
        Show(dialog, "db/zhenti.htm");
        Click(dialog, ".judge");
    });
    std::vector<std::string> boxes = MessageBoxTexts();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2], "总共得分为0分");
    const std::string report = boxes.back();
    EXPECT_TRUE(report.starts_with("评分项100101:按要求建立目录结构\\数码设备\\手机，\\数码设备\\摄影摄像\\相机\\数码"
                                   "相机,操作正确，得分4分。\r\n"))
        << report;
    EXPECT_NE(report.find("评分项100102:"), std::string::npos);
    EXPECT_NE(report.find(",操作错误，不得分。\r\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("总共得分为5分")) << report;
}

TEST_F(StaticPage, MaterialsAreCopiedOnceAndTheLearnersWorkStays)
{
    std::vector<std::string> boxes;
    Run([&](CStudioDlg& dialog) {
        std::filesystem::remove_all(folder / "Exam/xp_1");
        Show(dialog, "db/zhenti.htm");
        Click(dialog, ".dkbt");
        EXPECT_EQ(folder.Read("Exam/xp_1/WinC/readme.txt"), "source");
        folder.Write("Exam/xp_1/WinC/readme.txt", "the learner's work");
        Click(dialog, ".dkbt");
        Click(dialog, ".bzda");
        Click(dialog, ".exit");
        EXPECT_TRUE(Shows(dialog, ".dyxx.htm"));
        EXPECT_EQ(dialog.m_chapterFilter, 0);
    });
    EXPECT_EQ(folder.Read("Exam/xp_1/WinC/readme.txt"), "the learner's work");
    EXPECT_EQ(opened, (std::vector<std::string> { folder / "Exam/xp_1", folder / "Exam/xp_1" }));
    EXPECT_EQ(MessageBoxTexts().back(), "该题目目前尚无标准答案，请加好友课程客服咨询");
}

} // namespace
