#include "app/globals.h"
#include "data/catalogue.h"
#include "data/contact.h"
#include "data/data_file_cipher.h"
#include "data/extract_files.h"
#include "data/km.h"
#include "data/question_files.h"
#include "platform/base/gbk.h"
#include "platform/base/profile.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ExampleCourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mkcourse::BuildCourse(MKCOURSE_EXAMPLE_DIR, m_program.path(), m_report)) << m_report.error;
        g_appPath = m_program.path();
        fs::create_directories(m_program / "resource");
    }
    void TearDown() override
    {
        FreeCourseRecords();
        g_contactText.Empty();
        g_appPath.Empty();
    }

    TempFolder m_program;
    mkcourse::BuildReport m_report;
};

TEST_F(ExampleCourseTest, WritesEveryFileOfTheProgramFolder)
{
    std::vector<std::string> written = m_report.written;
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
        (std::vector<std::string> { "cfg.ini", "contact.dat", "db/1001.dll", "db/main.dll", "db/share/menu_smenu.dll",
            "db/share/share.dll", "db/tmpos.dat", "resource/images/finish.bmp", "resource/images/mouse.bmp" }));
}

// The program's own readers understand everything the builder wrote.
TEST_F(ExampleCourseTest, TheDataLayerReadsTheBuiltCourse)
{
    Globals::LoadKMFromXML();
    Globals::loadTMPos();
    ASSERT_NE(g_pCurKM, nullptr);
    EXPECT_EQ(g_pCurKM->m_strName, "中文Windows XP操作系统");
    ASSERT_EQ(g_tmList.size(), 3u);
    EXPECT_EQ(g_tmList[0]->m_strTmDesc, "请使用“开始”菜单关闭计算机。");
    EXPECT_EQ(g_tmList[0]->m_posY, -6);
    EXPECT_EQ(g_tmList[1]->m_posY, -10);
    EXPECT_EQ(g_pCurKM->m_tests.size(), 2u);
    EXPECT_EQ(g_pCurKM->m_tests[1]->m_nTotal, 15);

    HBITMAP button = g_pCurKM->GetImage("menu_smenu\\btn_start_out.jpg");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Width(), 100);
    EXPECT_NE(g_pCurKM->GetImage("share\\desktop.jpg"), nullptr);

    std::string path = m_program / "footer.htm";
    FILE* page = std::fopen(path.c_str(), "wb");
    WriteContactInfo(page);
    std::fclose(page);
    EXPECT_NE(GbkToUtf8Lossy(m_program.Read("footer.htm")).find("示例课程"), std::string::npos);
}

TEST_F(ExampleCourseTest, TheQuestionContainerHoldsScreensStepFileAndScript)
{
    CQuestionFiles question;
    CExtractFiles reader(g_appPath + "\\db\\1001.dll", &question);
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    ASSERT_TRUE(reader.Extract(list, "notused"));
    for (const char* name : { "1.jpg", "2.jpg", "3.jpg" }) {
        HBITMAP screen = question.FindImage(name);
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->Width(), 800);
        EXPECT_EQ(screen->Height(), 600);
    }
    ASSERT_TRUE(question.m_stepFile.has_value());
    IniDocument steps(UpToFirstZero(DecryptData(*question.m_stepFile)));
    EXPECT_EQ(steps.Get("Course", "backG_3"), "3.jpg");
    EXPECT_EQ(steps.Get("Course", "TISHI_1_LINE_2"), "(0,0,255),按<b>Ctrl+Esc</b>键");
    ASSERT_TRUE(question.m_demoScript.has_value());
    EXPECT_EQ(std::string(UpToFirstZero(DecryptData(*question.m_demoScript))).substr(0, 7), "Goto 1\n");
}

TEST_F(ExampleCourseTest, TheToolBuildsTheSameBytesAsTheLibrary)
{
    TempFolder out;
    std::string command = std::string(MKCOURSE_TOOL) + " " + MKCOURSE_EXAMPLE_DIR + " " + out.path() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string& file : m_report.written)
        EXPECT_EQ(out.Read(file), m_program.Read(file)) << file;
    EXPECT_NE(std::system((std::string(MKCOURSE_TOOL) + " 2> /dev/null").c_str()), 0);
}

struct BadSource {
    const char* file;
    const char* content;
    const char* reason; // part of the error
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> { };

TEST_P(BadSourceTest, IsRefusedWithItsReason)
{
    TempFolder source, program;
    source.Write(GetParam().file, GetParam().content);
    mkcourse::BuildReport report;
    EXPECT_FALSE(mkcourse::BuildCourse(source.path(), program.path(), report));
    EXPECT_NE(report.error.find(GetParam().reason), std::string::npos) << report.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSourceTest,
    ::testing::Values(BadSource { "a.jpg.img.txt", "fill #ffffff\n", "size" },
        BadSource { "a.jpg.img.txt", "size 10x10\nrect 1 2 3\n", "bad rect" },
        BadSource { "a.jpg.img.txt", "size 10x10\nformat gif\n", "unknown format" },
        BadSource { "a.png.img.txt", "size 10x10\ntext 0 0 10 10 8 #ffffff\n", "bad text" },
        BadSource { "a.png.img.txt", "size 10x10\nellipse 0 0 10 #ffffff\n", "bad ellipse" },
        BadSource { "db/main.dll.enc.txt", "<type:km><name:\xF0\x9F\x98\x80>\n", "GBK" },
        BadSource { "db/9.dll/MAGIC", "NOT A MAGIC", "unknown magic" }));

TEST(PictureTest, DrawsItsRectanglesInItsFormat)
{
    std::optional<mkcourse::Picture> picture
        = mkcourse::ParsePicture("size 20x10\nfill #000000\nrect 10 0 10 10 #ff0000\nformat png\n");
    ASSERT_TRUE(picture);
    std::string bytes = mkcourse::EncodePicture(*picture);
    ASSERT_EQ(bytes.substr(1, 3), "PNG");
    HBITMAP bitmap = Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetPixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(bitmap->GetPixel(15, 5), RGB(255, 0, 0));
}

// Labels and round shapes of the web images: drawn over the rectangles, the text inside its box only.
TEST(PictureTest, DrawsEllipsesAndTextsOverTheRectangles)
{
    std::optional<mkcourse::Picture> picture = mkcourse::ParsePicture("size 120x60\nfill #000000\n"
                                                                      "rect 0 0 60 60 #0000ff\n"
                                                                      "ellipse 0 0 60 60 #ff0000\n"
                                                                      "bold 60 0 60 60 40 #00ff00 学\n"
                                                                      "format png\n");
    ASSERT_TRUE(picture);
    std::string bytes = mkcourse::EncodePicture(*picture);
    HBITMAP bitmap = Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetPixel(30, 30), RGB(255, 0, 0));
    EXPECT_EQ(bitmap->GetPixel(1, 1), RGB(0, 0, 255)); // the corner the ellipse leaves
    // The glyph stands in the middle of its box, about as large as asked.
    int green = 0, left = 120, right = 0, top = 60, bottom = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 62; x < 120; ++x) {
            if (bitmap->GetPixel(x, y) == RGB(0, 0, 0))
                continue;
            green += bitmap->GetPixel(x, y) == RGB(0, 255, 0);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(green, 100);
    EXPECT_NEAR((left + right) / 2.0, 90, 2);
    EXPECT_NEAR((top + bottom) / 2.0, 30, 2);
    EXPECT_NEAR(right - left, 38, 6);
}

} // namespace
