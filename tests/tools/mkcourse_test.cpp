/*
 * Builds courses from text sources in temporary folders and checks what comes out, mostly by
 * reading it back. The example course goes through the program's own loaders, which work on global
 * state, so its fixture sets the program path before a test and clears the globals after it. Small
 * sources made in place cover refusals, table sheets and folders. The last tests call the picture
 * and menu sheet functions directly and look at decoded pixels, exactly for PNG and with a
 * tolerance for JPEG.
 */
#include "checkers/dbf/dbf_table.h"
#include "data/catalogue.h"
#include "data/contact.h"
#include "data/data_file_cipher.h"
#include "data/extract_files.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/question_files.h"
#include "platform/base/gbk.h"
#include "platform/base/profile.h"
#include "state/globals.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/menu_sheet.h"
#include "tools/mkcourse/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// The framework makes a new fixture object for each test, so each one gets its own folder and its
// own build, and nothing a test writes there reaches the next.
class ExampleCourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on a half-built folder, and the
        // message carries the builder's own reason.
        ASSERT_TRUE(mkcourse::BuildCourse(MKCOURSE_EXAMPLE_DIR, m_program.path(), m_report)) << m_report.error;
        // LoadKMFromXML and loadTMPos are given no path, so the global has to point at the new
        // folder before a test calls them.
        g_appPath = m_program.path();
        fs::create_directories(m_program / "resource");
    }
    void TearDown() override
    {
        // The records, the contact text and the path are globals that outlive the fixture, so they
        // are cleared lest the next test in the process see this course. The framework calls this
        // even when SetUp failed.
        FreeCourseRecords();
        g_contactText.Empty();
        g_appPath.Empty();
    }

    TempFolder m_program;
    mkcourse::BuildReport m_report;
};

TEST_F(ExampleCourseTest, WritesEveryFileOfTheProgramFolder)
{
    // Sorted, so that the order in which the builder writes its files does not matter, while a
    // missing or an extra file still fails.
    std::vector<std::string> written = m_report.written;
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
        (std::vector<std::string> { "cfg.ini", "contact.dat", "db/1001.dll", "db/main.dll", "db/share/menu_smenu.dll",
            "db/share/share.dll", "db/tmpos.dat", "resource/images/finish.bmp", "resource/images/mouse.bmp" }));
}

// The program's own readers understand everything the builder wrote.
TEST_F(ExampleCourseTest, TheDataLayerReadsTheBuiltCourse)
{
    // The catalogue is loaded first, then the positions. The checks below look at both in the same
    // records: g_tmList[0] must have its text and its m_posY.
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

    // The name is a container and a picture in it, joined by a backslash: menu_smenu is what the
    // builder wrote as db/share/menu_smenu.dll.
    HBITMAP button = g_pCurKM->GetImage("menu_smenu\\btn_start_out.jpg");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Width(), 100);
    EXPECT_NE(g_pCurKM->GetImage("share\\desktop.jpg"), nullptr);

    std::string path = m_program / "footer.htm";
    FILE* page = std::fopen(path.c_str(), "wb");
    WriteContactInfo(page);
    // Closing flushes the buffered page, so it has to come before Read opens the same file by its
    // path.
    std::fclose(page);
    // The page is GBK and the text looked for is UTF-8, so the page is converted before the
    // search.
    EXPECT_NE(GbkToUtf8Lossy(m_program.Read("footer.htm")).find("示例课程"), std::string::npos);
}

TEST_F(ExampleCourseTest, TheQuestionContainerHoldsScreensStepFileAndScript)
{
    CQuestionFiles question;
    // The reader is tied to the question it fills: ReadFileList gets the container's list, and
    // Extract, called with that list, hands the screens, the step file and the script to question.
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
    // The step file is kept encrypted, so it is decrypted first, then cut at the first zero byte,
    // and only then parsed as settings.
    IniDocument steps(UpToFirstZero(DecryptData(*question.m_stepFile)));
    EXPECT_EQ(steps.Get("Course", "backG_3"), "3.jpg");
    EXPECT_EQ(steps.Get("Course", "TISHI_1_LINE_2"), "(0,0,255),按<b>Ctrl+Esc</b>键");
    ASSERT_TRUE(question.m_demoScript.has_value());
    // Seven characters are compared, the six of "Goto 1" and the line break, so a script starting
    // with "Goto 10" would not pass.
    EXPECT_EQ(std::string(UpToFirstZero(DecryptData(*question.m_demoScript))).substr(0, 7), "Goto 1\n");
}

TEST_F(ExampleCourseTest, TheToolBuildsTheSameBytesAsTheLibrary)
{
    // The tool writes into a folder of its own beside the fixture's build, and each file the
    // library reported is then compared byte for byte.
    TempFolder out;
    std::string command = std::string(MKCOURSE_TOOL) + " " + MKCOURSE_EXAMPLE_DIR + " " + out.path() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string& file : m_report.written)
        EXPECT_EQ(out.Read(file), m_program.Read(file)) << file;
    // Called without its folders, the tool has to show the failure in its exit status.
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
    // The source folder holds the one bad file and nothing else, so the refusal can only come from
    // it.
    TempFolder source, program;
    source.Write(GetParam().file, GetParam().content);
    mkcourse::BuildReport report;
    EXPECT_FALSE(mkcourse::BuildCourse(source.path(), program.path(), report));
    // Only a part of the message is looked for, so the builder may put more around it, such as a
    // place in the source.
    EXPECT_NE(report.error.find(GetParam().reason), std::string::npos) << report.error;
}

// In the last two cases the width in the message follows from the sheet. An entry 75 pixels wide
// whose label starts at 28 leaves 75 - 28 = 47. One 184 wide whose label starts at 110 leaves 74,
// and the arrow asked for by the closing ">" takes 14 of them, which gives 60. Changing the room
// kept for the arrow changes that number.
INSTANTIATE_TEST_SUITE_P(Cases, BadSourceTest,
    ::testing::Values(BadSource { "a.jpg.img.txt", "fill #ffffff\n", "size" },
        BadSource { "a.jpg.img.txt", "size 10x10\nrect 1 2 3\n", "bad rect" },
        BadSource { "a.jpg.img.txt", "size 10x10\nformat gif\n", "unknown format" },
        BadSource { "a.png.img.txt", "size 10x10\ntext 0 0 10 10 8 #ffffff\n", "bad text" },
        BadSource { "a.png.img.txt", "size 10x10\nellipse 0 0 10 #ffffff\n", "bad ellipse" },
        BadSource { "db/main.dll.enc.txt", "<type:km><name:\xF0\x9F\x98\x80>\n", "GBK" },
        BadSource { "db/9.dll/MAGIC", "NOT A MAGIC", "unknown magic" },
        BadSource { "p.dll/m.menus.txt", "button btn_x plain 10x10 X\n", "unknown look plain" },
        BadSource { "p.dll/m.menus.txt", "look a #fff #000000 #000000 #ffffff 1 2 3\n", "bad look" },
        BadSource { "p.dll/m.menus.txt", "panel bk.jpg 10 #ffffff #000000\n", "bad panel" },
        BadSource { "p.dll/m.menus.txt", "panel bk.jpg 10x10 #ffffff #000000 4 x\n", "bad separator" },
        BadSource { "p.dll/m.menus.txt", "    a label\n", "indented line" },
        BadSource { "p.dll/m.menus.txt", "menu x\n", "unknown menu sheet line" },
        BadSource { "p.dll/m.menus.txt", "pitch 0\n", "bad pitch" },
        BadSource { "T.DBF.dbf.txt", "row\ta\n", "line 1: more cells than fields" },
        BadSource { "T.DBF.dbf.txt", "field\tname\tX\t4\n", "line 1: a field is" },
        BadSource { "T.DBF.dbf.txt", "field\ta\tC\t4\nrow\tx\nfield\tb\tC\t4\n", "line 3: a field after" },
        BadSource { "T.DBF.dbf.txt", "# only a comment\n", "a table needs a field" },
        // a label cut at its entry's edge, or where a submenu's arrow stands
        BadSource { "p.dll/m.menus.txt",
            "look b #ffffff #000000 #316ac5 #ffffff 28 12 20\nbuttons btn_s b 75x26\n    关闭计算机(U)\n",
            "\"关闭计算机(U)\" does not fit the 47 pixels" },
        BadSource { "p.dll/m.menus.txt",
            "look p #ffffff #000000 #316ac5 #ffffff 110 13 0\nbuttons btn_s p 184x26\n    所有程序(P) >\n",
            "\"所有程序(P)\" does not fit the 60 pixels" }));

// A table sheet of the course's material becomes a table file that the checkers read back field for field
// and record for record, its Chinese names and texts in the table's code page.
TEST(CourseBuilderTest, BuildsATableSheetIntoATableFileTheCheckersRead)
{
    TempFolder source;
    TempFolder program;
    // The second row stops after two cells although there are three fields, which is allowed; its
    // price is checked at the end.
    source.Write("db/zt/SRC/vfor/KSTK/T.DBF.dbf.txt",
        "# the enterprises\n"
        "field\t企业编号\tC\t4\nfield\t企业名称\tC\t20\nfield\t零售价\tN\t10\t2\n"
        "row\t0005\t明华服装厂\t3580.50\nrow\t0001\t新星纺织厂\n");
    mkcourse::BuildReport report;
    ASSERT_TRUE(mkcourse::BuildCourse(source.path(), program.path(), report)) << report.error;
    EXPECT_EQ(report.written, std::vector<std::string> { "db/zt/SRC/vfor/KSTK/T.DBF" });
    std::string bytes = program.Read("db/zt/SRC/vfor/KSTK/T.DBF");
    // The span only points into bytes, so the string has to stay alive while the table is read.
    dbf::ReadResult read
        = dbf::ReadTable(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), std::nullopt);
    ASSERT_TRUE(read.table) << read.error;
    const dbf::Table& table = *read.table;
    ASSERT_EQ(table.fields.size(), 3u);
    EXPECT_EQ(table.fields[1].name, "企业名称");
    EXPECT_EQ(table.fields[2].type, 'N');
    EXPECT_EQ(table.fields[2].decimals, 2);
    ASSERT_EQ(table.records.size(), 2u);
    // A character field is padded with blanks to its width in bytes: five Chinese characters take
    // ten bytes in GBK, and ten blanks fill up the 20.
    EXPECT_EQ(table.records[0][1].text, "明华服装厂          ");
    // 3580.5 has an exact binary value, so it can be compared without a tolerance.
    EXPECT_EQ(table.records[0][2].number, 3580.5);
    EXPECT_EQ(table.records[1][0].text, "0001");
    EXPECT_EQ(table.records[1][2].number, 0); // a missing cell is blank
}

// The sheets of the generated questions stay out of the program folder, and a folder kept only by its mark
// is made empty (an answer folder the learner is to make).
TEST(CourseBuilderTest, LeavesTheSheetsOutAndMakesAFolderKeptByItsMarkEmpty)
{
    TempFolder source;
    TempFolder program;
    for (const char* file : { "tasks/a.txt", "screens/a.txt", "db/1005/KEY/练习/.folder", "db/1005/SRC/.folder" }) {
        const fs::path path = fs::path(source.path()) / file;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(mkcourse::WriteFileBytes(path.string(), "# x\n"));
    }
    mkcourse::BuildReport report;
    ASSERT_TRUE(mkcourse::BuildCourse(source.path(), program.path(), report)) << report.error;
    // The report lists files only: two folders are made from their marks, and it still stays
    // empty.
    EXPECT_TRUE(report.written.empty());
    EXPECT_TRUE(fs::is_directory(program / "db/1005/KEY/练习"));
    EXPECT_TRUE(fs::is_empty(program / "db/1005/KEY/练习"));
    EXPECT_TRUE(fs::is_directory(program / "db/1005/SRC"));
    EXPECT_FALSE(fs::exists(program / "tasks"));
    EXPECT_FALSE(fs::exists(program / "screens"));
}

TEST(PictureTest, DrawsItsRectanglesInItsFormat)
{
    std::optional<mkcourse::Picture> picture
        = mkcourse::ParsePicture("size 20x10\nfill #000000\nrect 10 0 10 10 #ff0000\nformat png\n");
    ASSERT_TRUE(picture);
    std::string bytes = mkcourse::EncodePicture(*picture);
    // A PNG file starts with one byte that is no letter, followed by the letters PNG, hence the
    // offset of 1.
    ASSERT_EQ(bytes.substr(1, 3), "PNG");
    HBITMAP bitmap = Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_NE(bitmap, nullptr);
    // The rectangle starts at x 10 and is 10 wide, so x 5 still shows the fill and x 15 lies
    // inside it. PNG loses nothing, which lets the colours be compared exactly.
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
    // The ellipse has the same 60x60 box as the blue rectangle and is drawn over it, so the middle
    // of the box is red.
    EXPECT_EQ(bitmap->GetPixel(30, 30), RGB(255, 0, 0));
    EXPECT_EQ(bitmap->GetPixel(1, 1), RGB(0, 0, 255)); // the corner the ellipse leaves
    // The glyph stands in the middle of its box, about as large as asked.
    int green = 0, left = 120, right = 0, top = 60, bottom = 0;
    // The scan starts at 62, clear of the shapes that end at 60. The extents start out reversed,
    // left at 120 and right at 0, so that the first inked pixel sets both.
    for (int y = 0; y < 60; ++y) {
        for (int x = 62; x < 120; ++x) {
            if (bitmap->GetPixel(x, y) == RGB(0, 0, 0))
                continue;
            // Only pure green is counted, but the blended pixels at the glyph's edge widen the
            // extents too.
            green += bitmap->GetPixel(x, y) == RGB(0, 255, 0);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(green, 100);
    // The box runs from 60 to 120 across and 0 to 60 down, so its middle is (90, 30). The width
    // may lie between 32 and 44 for the size of 40 asked for, which leaves room for differences
    // between fonts.
    EXPECT_NEAR((left + right) / 2.0, 90, 2);
    EXPECT_NEAR((top + bottom) / 2.0, 30, 2);
    EXPECT_NEAR(right - left, 38, 6);
}

// A menu sheet: a panel with its border and separators, and entries numbered on across two looks, each
// Entries after a "pressed" line name their picture under the pointer with its word; a bad one fails.
TEST(MenuSheetTest, APressedLineRenamesThePictureUnderThePointerOfTheEntriesBelow)
{
    auto pictures = mkcourse::ExpandMenuSheet("look t #ffffff #000000 #0000ff #ffffff 8 12 0\n"
                                              "button btn_a t 30x20 甲\n"
                                              "pressed ro\n"
                                              "button btn_b t 30x20 乙\n");
    ASSERT_TRUE(pictures);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : *pictures)
        names.push_back(name);
    // Pictures come in the order of the sheet, each entry's picture under the pointer before the
    // one at rest. The word ro takes the place of "in" for btn_b alone, and "out" stays as it is.
    EXPECT_EQ(names, (std::vector<std::string> { "btn_a_in.jpg", "btn_a_out.jpg", "btn_b_ro.jpg", "btn_b_out.jpg" }));
    std::string error;
    EXPECT_FALSE(mkcourse::ExpandMenuSheet("pressed\n", &error));
    // The line takes exactly one word: none, as above, and two are both refused.
    EXPECT_FALSE(mkcourse::ExpandMenuSheet("pressed ro in\n", &error));
}

// with its picture at rest and under the pointer, its label from the left and a submenu's arrow.
TEST(MenuSheetTest, DrawsEveryPanelAndBothPicturesOfEveryEntry)
{
    // Indented lines belong to the line above them: the rect to the panel, each label to its
    // buttons line. The second buttons line repeats the prefix btn_m with another look, so its
    // entry is numbered 02 and not 01 again, and the 50x10 before its label overrides the group's
    // 90x20.
    auto pictures = mkcourse::ExpandMenuSheet("# a menu\n"
                                              "look white #ffffff #000000 #0000ff #ffffff 20 12 0\n"
                                              "look pale #ccccff #000000 #0000ff #ffffff 20 12 8\n"
                                              "panel bk_m.jpg 100x60 #ffffff #808080 30\n"
                                              "    rect 1 50 98 9 #00ff00\n"
                                              "buttons btn_m white 90x20\n"
                                              "    打开 >\n"
                                              "buttons btn_m pale 90x20\n"
                                              "    50x10 关闭\n"
                                              "button btn_go pale 50x30 开始\n");
    ASSERT_TRUE(pictures);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : *pictures)
        names.push_back(name);
    // The decode calls below pick pictures by their place in this list, so a changed order would
    // make them look at the wrong ones.
    EXPECT_EQ(names,
        (std::vector<std::string> { "bk_m.jpg", "btn_m_01_in.jpg", "btn_m_01_out.jpg", "btn_m_02_in.jpg",
            "btn_m_02_out.jpg", "btn_go_in.jpg", "btn_go_out.jpg" }));
    auto decode = [&](size_t n) {
        const std::string& bytes = (*pictures)[n].second;
        return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    };
    // JPEG pictures: colours compared with a tolerance.
    auto near = [](COLORREF a, COLORREF b) {
        // Each channel may differ by up to 23. The channels are made int first, because an
        // unsigned difference below zero would wrap round.
        return std::abs(int(GetRValue(a)) - int(GetRValue(b))) < 24
            && std::abs(int(GetGValue(a)) - int(GetGValue(b))) < 24
            && std::abs(int(GetBValue(a)) - int(GetBValue(b))) < 24;
    };
    HBITMAP panel = decode(0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(GetBitmapSize(panel).cx, 100);
    EXPECT_TRUE(near(panel->GetPixel(0, 10), RGB(128, 128, 128))); // border
    // The 30 that ends the panel line is the separator's height in the panel. Its grey stands
    // nowhere in the sheet; the builder supplies it.
    EXPECT_TRUE(near(panel->GetPixel(50, 30), RGB(0xac, 0xa8, 0x99))); // separator
    EXPECT_TRUE(near(panel->GetPixel(50, 20), RGB(255, 255, 255)));
    // The rect line covers x 1 to 98 and y 50 to 58, which keeps it inside the border, and this
    // point lies within it.
    EXPECT_TRUE(near(panel->GetPixel(50, 55), RGB(0, 255, 0))); // its own lines
    // Places 1 and 2 are the first entry under the pointer and at rest; place 4 is the second
    // entry at rest, the one with a size of its own.
    HBITMAP in = decode(1), out = decode(2), small = decode(4);
    ASSERT_TRUE(in && out && small);
    EXPECT_EQ(GetBitmapSize(in).cx, 90);
    EXPECT_EQ(GetBitmapSize(small).cx, 50);
    EXPECT_EQ(GetBitmapSize(small).cy, 10);
    // A look gives its ground and text colours at rest, then the pair under the pointer, so
    // "white" turns from #ffffff to #0000ff. The points lie near a corner, away from the label
    // that starts at 20.
    EXPECT_TRUE(near(in->GetPixel(2, 2), RGB(0, 0, 255)));
    EXPECT_TRUE(near(out->GetPixel(2, 2), RGB(255, 255, 255)));
    EXPECT_TRUE(near(small->GetPixel(1, 1), RGB(0xcc, 0xcc, 0xff)));
    // The label starts at its offset and the arrow stands at the right edge.
    auto inked = [&](int from, int to) {
        // Counts the pixels in columns from up to but not including to that differ from the white
        // ground, over the entry's full height of 20.
        int count = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < 20; ++y)
                count += !near(out->GetPixel(x, y), RGB(255, 255, 255));
        return count;
    };
    // The look starts the label at 20, so columns 0 to 18 must be blank; column 19, right beside
    // the label, is left unchecked. The arrow is looked for in columns 76 to 85 of the 90.
    EXPECT_EQ(inked(0, 19), 0);
    EXPECT_GT(inked(20, 50), 10);
    EXPECT_GT(inked(76, 86), 5);
}

// A reader that wants a few of a sheet's pictures has them alone, the same bytes as the whole sheet's; the
// others are not drawn (an entry whose label would not fit its picture is no fault of theirs).
TEST(MenuSheetTest, PicturesAskedForByNameAreTheWholeSheetsAndNoOthersAreDrawn)
{
    const std::string fitting = "look t #ffffff #000000 #0000ff #ffffff 8 12 0\n"
                                "panel bk_t.jpg 60x40 #ffffff #808080\n"
                                "buttons btn_t t 40x20\n"
                                "    甲\n"
                                "    乙\n";
    const std::set<std::string> asked { "btn_t_02_in.jpg", "bk_t.jpg" };
    // The added comment line changes the sheet's text but none of its pictures. So the first
    // request below is for a text not expanded before in this test, and the second for one that
    // was.
    auto whole = mkcourse::ExpandMenuSheet(fitting + "# the whole sheet, drawn first\n");
    ASSERT_TRUE(whole);
    std::vector<std::pair<std::string, std::string>> expected;
    // Filtering the whole result keeps the sheet's order, panel first, and the requests below must
    // return their pictures in that order too.
    for (const auto& picture : *whole)
        if (asked.contains(picture.first))
            expected.push_back(picture);
    // Without this, a wrong name in asked could leave expected short and weaken both comparisons.
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(mkcourse::MenuSheetPictures(fitting, asked), expected); // drawn alone
    EXPECT_EQ(mkcourse::MenuSheetPictures(fitting + "# the whole sheet, drawn first\n", asked), expected);

    // The label starts at 8 in an entry 12 wide, which leaves 4 pixels, too few for even one
    // character of size 12.
    const std::string tooNarrow = fitting + "button btn_x t 12x20 一个放不下的标签\n";
    std::string error;
    EXPECT_FALSE(mkcourse::ExpandMenuSheet(tooNarrow, &error));
    EXPECT_NE(error.find("does not fit"), std::string::npos) << error;
    // The narrow entry is not among the names asked for, so its label is not measured against its
    // picture and the request succeeds where the whole sheet fails.
    EXPECT_EQ(mkcourse::MenuSheetPictures(tooNarrow + "# not drawn whole\n", asked), expected);
    // Leaving pictures undrawn does not excuse a line that cannot be read: a look cut off after
    // one colour fails the request.
    EXPECT_FALSE(mkcourse::MenuSheetPictures("look t #ffffff\n", asked));
}

} // namespace
