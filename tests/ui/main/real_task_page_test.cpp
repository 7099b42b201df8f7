// The practice page of a question answered in a real file, in the running trainer, headless: its tips on the
// office suite of this computer, and its buttons that open the question's folders where the desktop can, and
// say where the folder lies where it cannot. The desktop's opener is a script of the test's own on PATH.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace studiotest;

constexpr const char kRealFileCatalogue[] = "<type:tm><tmid:1005><leix:4><kmid:7><zjid:2><zsdid:1><diff:1>"
                                            "<disabled:1><jifen:1><zsddesc:新建文件夹><tmdesc:新建一个文件夹。>\n";

// Programs of the test's own, found first on PATH while it lives.
class ProgramsOnPath {
public:
    ProgramsOnPath()
        : m_saved(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        ::setenv("PATH", (m_bin.path() + ":" + m_saved).c_str(), 1);
    }
    ~ProgramsOnPath() { ::setenv("PATH", m_saved.c_str(), 1); }

    void Add(const std::string& name, const std::string& script)
    {
        std::string path = m_bin.Write(name, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    const TempFolder& Folder() const { return m_bin; }

private:
    TempFolder m_bin;
    std::string m_saved;
};

class RealTaskPage : public StudioTest {
protected:
    RealTaskPage()
    {
        WriteCourse(std::string(kCatalogue) + kRealFileCatalogue, "[Settings]\nExamRoot=" + folder / "Exam" + "\n");
        folder.Write("db/1005/SRC/题目.txt", "material");
        folder.Write("db/1005/KEY/答案.txt", "key");
    }
};

TEST_F(RealTaskPage, TheTipsSpeakOfTheOfficeSuiteThisComputerHas)
{
    const struct {
        const char* suite; // a program put on PATH, or nullptr
        const char* tip;
    } cases[] = {
        { "soffice", "本机已安装LibreOffice" },
        { "libreoffice", "本机已安装LibreOffice" },
        { nullptr, "本机没有找到办公软件，请先安装LibreOffice" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suite ? c.suite : "no suite");
        ProgramsOnPath programs;
        if (c.suite)
            programs.Add(c.suite, "exit 0");
        // Whatever this machine has installed: only the test's folder and the system's own tools count.
        ::setenv("PATH", (programs.Folder().path() + ":/bin").c_str(), 1);
        CString tips;
        Run([&](CStudioDlg& dialog) {
            OpenRealFileQuestion(dialog);
            tips = Page(dialog).Text(".single_center");
        });
        EXPECT_NE(tips.Find(c.tip), -1) << tips;
        EXPECT_NE(tips.Find("保存时选择原来的格式（.doc、.ppt、.xls）"), -1) << tips;
        EXPECT_NE(tips.Find("在文件管理器中为对象创建链接"), -1) << tips;
        for (const char* stale : { "Office 2003", "Foxpro", "FoxPro" })
            EXPECT_EQ(tips.Find(stale), -1) << stale;
    }
}

// 打开本题 and 查看答案 open the question's folders where the desktop has a program for them, and say where
// the folder lies where it has none.
TEST_F(RealTaskPage, TheFoldersOpenWhereTheDesktopCanAndTheLearnerIsToldWhereTheyAreWhereItCannot)
{
    const std::string opened = folder / "opened.txt";
    const struct {
        const char* opener;
        const char* script; // of xdg-open
        bool told;
    } cases[] = {
        { "a file manager", "echo \"$1\" >> 'OPENED'; exit 0", false },
        { "no program for folders", "exit 3", true },
        { "no opener at all", "exit 127", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        std::filesystem::remove(opened);
        ProgramsOnPath programs;
        std::string script = c.script;
        if (auto at = script.find("OPENED"); at != std::string::npos)
            script.replace(at, 6, opened);
        programs.Add("xdg-open", script);
        size_t before = host.MessageBoxes().size();
        Run([&](CStudioDlg& dialog) {
            OpenRealFileQuestion(dialog);
            Click(dialog, "#btn_open");
            Click(dialog, "#btn_showanswer");
        });
        const std::string work = folder / "Exam/1005";
        const std::string key = folder / "db/1005/KEY";
        EXPECT_TRUE(std::filesystem::exists(work + "/题目.txt")); // the material is there either way
        std::vector<std::string> texts = MessageBoxTexts();
        std::vector<std::string> told(texts.begin() + long(before), texts.end());
        if (!c.told) {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(folder.Read("opened.txt"), work + "\n" + key + "\n");
            continue;
        }
        ASSERT_EQ(told.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(told[i].find("本机没有能打开文件夹的程序（文件管理器）。"), 0u) << told[i];
            EXPECT_TRUE(told[i].ends_with(i == 0 ? work : key)) << told[i];
        }
    }
}

// The favourite button of the page says what its next click does, as on the other question pages: the
// mark taken shows at once, and a second click takes it off again.
TEST_F(RealTaskPage, TheFavouriteButtonShowsTheMarkTakenAndTakesItOffAgain)
{
    std::vector<std::pair<int, std::string>> seen; // the record's mark and the button's label, click by click
    Run([&](CStudioDlg& dialog) {
        OpenRealFileQuestion(dialog);
        for (int click = 0; click < 3; ++click) {
            if (click > 0)
                Click(dialog, "#btn_exerplay_fav");
            ASSERT_TRUE(Shows(dialog, ".exerrealtm.htm"));
            seen.emplace_back(dialog.m_pCurTM->m_bFavorite, Page(dialog).Value("#btn_exerplay_fav").str());
        }
    });
    EXPECT_EQ(
        seen, (std::vector<std::pair<int, std::string>> { { 0, "收藏本题" }, { 1, "取消收藏" }, { 0, "收藏本题" } }));
}

} // namespace
