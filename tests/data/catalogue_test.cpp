/*
 * Tests loading the course catalogue: enciphered GBK text of one tagged record per line, turned
 * into linked subjects, chapters, points, questions, papers and videos. A test composes lines
 * after a common head, writes them as db/main.dll, loads them and looks at the global lists and
 * the current subject. Further tests cut or overwrite the enciphered bytes and expect one message
 * to the learner while the readable records are kept. Records, messages and the session log
 * outlive a load, so tests that load more than once clear them in between. The last test covers
 * the points of real-exam items.
 */
#include "data/data_file_cipher.h"
#include "data/globals.h"
#include "data/km.h"
#include "platform/base/gbk.h"
#include "tests/data/course_fixture.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <random>

namespace {

class CatalogueTest : public CourseFolderTest { };

// Subject 1 with two chapters, each holding a point whose id is 1, so a point is identified only
// by chapter and id together. The blanks inside the name and the first desc are there to be
// trimmed. In GBK this text takes 253 bytes, which the test of cut files relies on.
const char* const kHead = "<type:km><id:1><name: 中文Windows XP操作系统 ><version:20150402>\n"
                          "<type:zj><kmid:1><zjid:1><name:入门>\n"
                          "<type:zj><kmid:1><zjid:2><name:文件>\n"
                          "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc: 关机 >\n"
                          "<type:zsd><kmid:1><zjid:2><id:1><require:1><desc:文件夹>\n";

// Makes one question line for point 1 of the given chapter. The extra text stands in the place of
// the disabled tag, where 1 keeps the question; a caller that passes its own text must include
// that tag, or the question is dropped.
std::string Tm(int id, int chapter, const std::string& extra = "<disabled:1>")
{
    return "<type:tm><tmid:" + std::to_string(id) + "><leix:0><kmid:1><zjid:" + std::to_string(chapter)
        + "><zsdid:1><diff:1>" + extra + "<jifen:1><zsddesc:点><tmdesc:题" + std::to_string(id) + ">\n";
}

std::vector<CString> Numbers()
{
    std::vector<CString> numbers;
    for (CTM* tm : g_tmList)
        numbers.push_back(tm->m_strNo);
    return numbers;
}

// Finds the first paper with this id in the current subject, or nullptr. Ids can repeat among
// papers, so a test about such papers has to index the list itself.
CTest* Paper(int id)
{
    for (auto& paper : g_pCurKM->m_tests) {
        if (paper->m_nId == id)
            return paper.get();
    }
    return nullptr;
}

struct CatalogueCase {
    const char* name;
    std::string lines; // after kHead
    // Returns nothing because the ASSERT macros leave a function with a bare return. A failed one
    // ends only this check, not the test that calls it.
    std::function<void()> check;
};

const CatalogueCase kCases[] = {
    { "links the record tree", Tm(1001, 1) + Tm(1002, 2),
        [] {
            ASSERT_EQ(g_kmList.size(), 1u);
            CKM* km = g_kmList[0];
            EXPECT_EQ(g_pCurKM, km);
            EXPECT_EQ(km->m_strName, "中文Windows XP操作系统");
            EXPECT_EQ(km->m_nVersion, 20150402);
            ASSERT_EQ(km->m_chapters.size(), 2u);
            EXPECT_EQ(km->m_chapters[1]->m_pKM, km);
            CZSD* point = km->m_chapters[0]->m_points.at(0).get();
            EXPECT_EQ(point->m_strDesc, "关机");
            EXPECT_EQ(point->m_pZhangjie, km->m_chapters[0].get());
            ASSERT_EQ(g_tmList.size(), 2u);
            EXPECT_EQ(g_tmList[0]->m_pZSD, point);
            EXPECT_EQ(g_tmList[0]->m_pKM, km);
            // Question 1002 names point 1 as well, but in chapter 2, so it must not turn up in
            // this list.
            EXPECT_EQ(point->m_questions, std::vector<CTM*> { g_tmList[0] });
            EXPECT_EQ(g_tmList[1]->m_pZSD, km->m_chapters[1]->m_points.at(0).get());
            EXPECT_EQ(g_tmList[0]->m_strTmDesc, "题1001");
        } },
    { "a type written in capitals", "<TYPE:x><type:KM><id:7>\n",
        [] {
            // The subject from kHead comes first. In the added line <TYPE:x> is not taken for the
            // type tag, while the value KM is accepted in capitals.
            ASSERT_EQ(g_kmList.size(), 2u);
            EXPECT_EQ(g_kmList[1]->m_nId, 7);
        } },
    { "a subject id is looked for after the type tag", "<id:9><type:km><id:3>\n",
        [] { EXPECT_EQ(g_kmList.at(1)->m_nId, 3); } },
    { "disabled 0 or not a number drops the line but counts it",
        Tm(1001, 1, "<disabled:0>") + Tm(1002, 1, "<disabled:x>") + Tm(1003, 1, "<disabled: 1>") + Tm(1004, 1, ""),
        [] {
            ASSERT_EQ(g_tmList.size(), 1u);
            EXPECT_EQ(g_tmList[0]->m_nId, 1003);
            // The two questions dropped before it are counted, so 1003 is third in sequence, yet
            // its display number is 1-1 because only kept questions use those up.
            EXPECT_EQ(g_tmList[0]->m_nSeq, 3);
            EXPECT_EQ(g_tmList[0]->m_strNo, "1-1");
        } },
    { "a missing or leading kind tag gives an operation question",
        "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:b>\n"
        "<leix:3><type:tm><tmid:1002><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:b>\n"
        "<type:tm><leix:2><tmid:1003><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:b>\n",
        [] {
            ASSERT_EQ(g_tmList.size(), 3u);
            EXPECT_EQ(g_tmList[0]->m_nLeix, 0);
            // The second line has its <leix:3> in front of the type tag, where it is not looked
            // for, so the kind stays 0. In the third line the tag follows the type and gives 2.
            EXPECT_EQ(g_tmList[1]->m_nLeix, 0);
            EXPECT_EQ(g_tmList[2]->m_nLeix, 2);
        } },
    { "a real-file task names the answer folder",
        "<type:tm><tmid:1005><leix:4><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a>"
        "<tmdesc:在$home\\$tmid中建<b>$home</b>>\n",
        [] { EXPECT_EQ(g_tmList.at(0)->m_strTmDesc, "在/srv/Exam/1005中建<b>/srv/Exam</b>"); } },
    { "the answer folder's path is written with slashes up to where it ends",
        "<type:tm><tmid:1006><leix:4><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a>"
        "<tmdesc:打开$home\\$tmid\\文件夹\\a.txt，另存为$home\\b.txt 中的\\c>\n",
        [] {
            // Both $home paths get slashes, also behind the Chinese folder name, but the \c stands
            // beyond the end of the second path and keeps its backslash.
            EXPECT_EQ(g_tmList.at(0)->m_strTmDesc, "打开/srv/Exam/1006/文件夹/a.txt，另存为/srv/Exam/b.txt 中的\\c");
        } },
    { "display numbers count on within each chapter and kind, wherever its questions stand",
        Tm(1001, 1) + Tm(1002, 1) + Tm(1003, 2) + Tm(1004, 1)
            + "<type:wzt><tmid:9001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a>"
              "<tmdesc:ABC</tmdesc><leix:1><opt:A.甲&nbsp;B.乙/opt><ans:2/ans><fscore:2><pscore:1>\n",
        [] {
            // The third question of chapter 1 comes after one of chapter 2 and still gets 1-3. The
            // text question starts a count of its own, written with a dot, while m_nSeq runs on
            // over both kinds to 5.
            EXPECT_EQ(Numbers(), (std::vector<CString> { "1-1", "1-2", "2-1", "1-3", "1.1" }));
            CTM* text = g_tmList.back();
            // The task of a text question ends where "/tmdesc" begins, so in "ABC</tmdesc>" the
            // "<" still belongs to the text.
            EXPECT_EQ(text->m_strTmDesc, "ABC<");
            EXPECT_EQ(text->m_strOptions, "A.甲&nbsp;B.乙");
            EXPECT_EQ(text->m_strKey, "2");
            EXPECT_EQ(text->m_nLeix, 1);
            EXPECT_EQ(text->m_nFullScore, 2);
            EXPECT_EQ(text->m_nPartScore, 1);
            EXPECT_EQ(text->m_nSeq, 5);
        } },
    { "a missing required tag drops the record",
        "<type:zj><kmid:1><name:x>\n<type:zsd><kmid:1><zjid:1><id:2><desc:x>\n"
        "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:1><disabled:1><jifen:1><zsddesc:a><tmdesc:b>\n"
        "<type:tm><tmid:1002><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a>\n"
            + Tm(1003, 1),
        [] {
            // The added chapter lacks its zjid, the point its require, question 1001 its diff and
            // 1002 its tmdesc. None of them is loaded, though both questions still count in
            // m_nSeq, which makes 1003 the third.
            EXPECT_EQ(g_pCurKM->m_chapters.size(), 2u);
            EXPECT_EQ(g_pCurKM->m_chapters[0]->m_points.size(), 1u);
            ASSERT_EQ(g_tmList.size(), 1u);
            EXPECT_EQ(g_tmList[0]->m_nSeq, 3);
        } },
    { "a record without parents stays unlinked",
        "<type:zj><kmid:9><zjid:3>\n<type:zsd><kmid:1><zjid:7><id:1><require:1>\n"
        "<type:tm><tmid:1009><kmid:1><zjid:1><zsdid:5><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:b>\n",
        [] {
            // The chapter names a subject that does not exist and the point an unknown chapter, so
            // neither appears in the tree. The question is kept even so: only its point is null,
            // and code that follows m_pZSD has to allow for that.
            EXPECT_EQ(g_pCurKM->m_chapters.size(), 2u);
            ASSERT_EQ(g_tmList.size(), 1u);
            EXPECT_EQ(g_tmList[0]->m_pZSD, nullptr);
            EXPECT_EQ(g_tmList[0]->m_pKM, g_pCurKM);
        } },
    { "real-exam papers take their points by question id",
        "<type:testzt><kmid:1><testid:3><file:zt1><tms:4019>\n"
        "<type:testzt><kmid:1><testid:4><file:zt2><tms: 4001 ,4019,>\n<type:testzt><kmid:1><testid:5><file:z>\n"
        "<type:testzt><kmid:1><testid:6>\n",
        [] {
            // Four lines give three papers: the last one has neither file nor tms and makes none.
            ASSERT_EQ(g_pCurKM->m_tests.size(), 3u);
            CTest* one = Paper(3);
            EXPECT_EQ(one->m_nKind, CTest::kRealExam);
            // The number in the name is the paper's place in the list, not its id: paper 3 is read
            // first and is called 一.
            EXPECT_EQ(one->m_szName, "试卷一(全真)");
            EXPECT_EQ(one->m_strFile, "zt1");
            ASSERT_EQ(one->m_items.size(), 1u);
            EXPECT_EQ(one->m_items[0]->m_nScore, 8);
            EXPECT_EQ(one->m_nTotal, 8);
            CTest* two = Paper(4);
            // Blanks around an id are skipped, and the comma after the last one adds no third
            // item.
            ASSERT_EQ(two->m_items.size(), 2u);
            EXPECT_EQ(two->m_items[1]->m_nIndex, 2);
            // 4001 gives 7 points and 4019 gives 8. They come from the id alone, so the total is
            // right although neither question is in this catalogue.
            EXPECT_EQ(two->m_nTotal, 15);
            EXPECT_EQ(two->m_items[0]->m_pTM, nullptr);
            EXPECT_TRUE(Paper(5)->m_items.empty());
            EXPECT_EQ(Paper(5)->m_nScore, -1);
            EXPECT_EQ(Paper(5)->m_nTimeUsed, -1);
        } },
    { "paper items make and fill simulated and refined papers",
        Tm(1001, 1) + Tm(1002, 1) + Tm(1001, 2) + "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n"
            + "<type:test><kmid:1><testid:1><tmindex:2><tmid:1002>\n"
            + "<type:test_v><kmid:1><testid:2><tmindex:1><tmid:1002>\n"
            + "<type:test_v><kmid:1><testid:1><tmindex:3><tmid:7777>\n"
            + "<type:test><kmid:2><testid:1><tmindex:1><tmid:1001>\n",
        [] {
            // The line for subject 2 adds nothing, as there is no such subject.
            ASSERT_EQ(g_pCurKM->m_tests.size(), 2u);
            CTest* first = Paper(1);
            EXPECT_EQ(first->m_nKind, CTest::kSimulated);
            EXPECT_EQ(first->m_szName, "试卷一(模拟)");
            // The third item comes from a test_v line but names paper 1, so it joins the paper
            // that is there. The kind stays as the first line set it.
            ASSERT_EQ(first->m_items.size(), 3u);
            EXPECT_EQ(first->m_items[0]->m_pTM, g_tmList[2]); // the later record of 1001
            // An item whose question is unknown keeps its place in the paper with a null question.
            EXPECT_EQ(first->m_items[2]->m_pTM, nullptr);
            EXPECT_EQ(first->m_items[2]->m_nIndex, 3);
            EXPECT_EQ(first->m_items[0]->m_dScore, 2.5);
            EXPECT_EQ(Paper(2)->m_nKind, CTest::kRefined);
            EXPECT_EQ(Paper(2)->m_szName, "试卷二(精炼)");
            // Two records share the id 1001 and the paper took the later one, so the flag of the
            // earlier record stays 0.
            EXPECT_EQ(g_tmList[0]->m_bInPaper1, 0);
            EXPECT_EQ(g_tmList[1]->m_bInPaper1, 1);
            EXPECT_EQ(g_tmList[2]->m_bInPaper1, 1);
        } },
    { "an item joins every paper of its id, whatever their kind",
        Tm(1001, 1) + "<type:testzt><kmid:1><testid:3><file:a><tms:4001>\n<type:testzt><kmid:1><testid:3><file:b>\n"
            + "<type:test><kmid:1><testid:3><tmindex:2><tmid:1001>\n"
            + "<type:test><kmid:1><testid:4><tmindex:1><tmid:1001>\n"
            + "<type:test_v><kmid:1><testid:4><tmindex:2><tmid:1001>\n",
        [] {
            // Two papers have id 3, so they are reached by position; Paper(3) would return only
            // the first.
            const auto& papers = g_pCurKM->m_tests;
            ASSERT_EQ(papers.size(), 3u);
            ASSERT_EQ(papers[0]->m_items.size(), 2u);
            EXPECT_EQ(papers[0]->m_items[1]->m_pTM, g_tmList.at(0));
            ASSERT_EQ(papers[1]->m_items.size(), 1u);
            // The index comes from the tmindex tag and not from the place in the list: the only
            // item of this paper has index 2.
            EXPECT_EQ(papers[1]->m_items[0]->m_nIndex, 2);
            EXPECT_EQ(papers[1]->m_nKind, CTest::kRealExam);
            EXPECT_EQ(papers[2]->m_nKind, CTest::kSimulated);
            EXPECT_EQ(papers[2]->m_szName, "试卷三(模拟)");
            EXPECT_EQ(papers[2]->m_items.size(), 2u);
        } },
    { "videos join the current subject and keep what was read",
        "<type:video><kmid:1><zjid:2><filename:1001.wmv><length:120><jifen:1><desc:演示>\n"
        "<type:video><kmid:1><zjid:1><filename:a.wmv><jifen:3>\n",
        [] {
            ASSERT_EQ(g_pCurKM->m_videos.size(), 2u);
            EXPECT_EQ(g_pCurKM->m_videos[0]->m_strDesc, "演示");
            EXPECT_EQ(g_pCurKM->m_videos[0]->m_nLength, 120);
            EXPECT_EQ(g_pCurKM->m_videos[1]->m_strFileName, "a.wmv");
            // The second line has no length tag, and reading stops there. The file name read
            // before it is kept, while the <jifen:3> behind it is never reached.
            EXPECT_EQ(g_pCurKM->m_videos[1]->m_nJifen, 0);
        } },
    { "lines of any length are read whole",
        Tm(1001, 1, "<disabled:1>").insert(36, std::string(3000, ' ') + "<type:km><id:8>")
            + "<type:zj><kmid:1><zjid:3><name:" + std::string(5000, 'n') + ">\n",
        [] {
            // Offset 36 is just behind <kmid:1>, so the long run of blanks and a <type:km> stand
            // in the middle of the question line. A reader that took lines in pieces could meet
            // that tag at the start of a piece and make a second subject of it.
            EXPECT_EQ(g_kmList.size(), 1u);
            EXPECT_EQ(g_tmList.size(), 1u);
            EXPECT_EQ(g_pCurKM->m_chapters.at(2)->m_strName.GetLength(), 5000);
        } },
    { "zero bytes end a line", std::string("<type:zj><kmid:1><zjid:3>\0<type:km>", 35) + "\r\n" + Tm(1001, 1),
        [] {
            // The <type:km> behind the zero byte must not be read, and the question on the next
            // line must be.
            EXPECT_EQ(g_kmList.size(), 1u);
            EXPECT_EQ(g_pCurKM->m_chapters.size(), 3u);
            EXPECT_EQ(g_tmList.size(), 1u);
        } },
    { "zero bytes end each line they stand in, and only it",
        std::string("<type:zj><kmid:1><zjid:3><name:a\0b>\n", 36) + "<type:zj><kmid:1><zjid:4><name:c>\n"
            + std::string("<type:zj><kmid:1>\0\0<zjid:5>\r\n", 29) + std::string("\0<type:km><id:9>\n", 17)
            + Tm(1001, 1) + std::string("<type:zj><kmid:1><zjid:6><name:d\0", 33),
        [] {
            EXPECT_EQ(g_kmList.size(), 1u);
            const auto& chapters = g_pCurKM->m_chapters;
            // Two chapters come from kHead, and 3, 4 and 6 are added. The line for 5 has its zjid
            // behind the zeros, so it lacks a required tag and is dropped.
            ASSERT_EQ(chapters.size(), 5u);
            EXPECT_EQ(chapters[2]->m_nId, 3);
            EXPECT_EQ(chapters[2]->m_strName, ""); // the name's '>' stands after the zero
            EXPECT_EQ(chapters[3]->m_strName, "c");
            EXPECT_EQ(chapters[4]->m_nId, 6);
            EXPECT_EQ(chapters[4]->m_strName, "");
            EXPECT_EQ(g_tmList.size(), 1u);
        } },
};

class CatalogueCaseTest : public CatalogueTest, public ::testing::WithParamInterface<CatalogueCase> { };

TEST_P(CatalogueCaseTest, Loads)
{
    // The settings come before the load because $home in a task is replaced by ExamRoot while the
    // catalogue is being read.
    WriteProgramFile("cfg.ini", "[Settings]\r\nExamRoot=/srv/Exam\r\n");
    LoadCatalogue(kHead + GetParam().lines);
    // The checks use g_pCurKM without testing it, so a load that gave no subject has to stop here.
    ASSERT_NE(g_pCurKM, nullptr);
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Cases, CatalogueCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in these names and wants them
    // unique, so two cases must not differ in punctuation alone. The cast is needed because
    // isalnum is undefined for negative values.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST_F(CatalogueTest, AMissingCatalogueLoadsNothingAndIsLogged)
{
    BindSessionLog("mvtest");
    Globals::LoadKMFromXML();
    EXPECT_TRUE(g_kmList.empty());
    EXPECT_EQ(g_pCurKM, nullptr);
    // The log holds GBK bytes, so the expected text is converted before it is searched for.
    EXPECT_NE(m_dir.Read("resource/mvtest.txt").find(Utf8ToGbkLossy("main.dll 无法打开")), std::string::npos);
}

// A catalogue whose size is no multiple of 16 still gives the lines of its whole blocks.
TEST_F(CatalogueTest, ABrokenTailLosesOnlyTheTail)
{
    std::string text = std::string(kHead) + Tm(1001, 1);
    std::string enciphered = mkcourse::EncipherText(text);
    // The text takes 363 bytes and enciphers to 368. Without the last 20 bytes, 348 remain, of
    // which 21 whole blocks, 336 bytes, can be deciphered. The question line loses its last 27
    // bytes, its task among them, and is dropped.
    WriteProgramFile("db/main.dll", enciphered.substr(0, enciphered.size() - 20));
    Globals::LoadKMFromXML();
    EXPECT_EQ(g_pCurKM->m_chapters.size(), 2u);
    EXPECT_TRUE(g_tmList.empty());
    // The learner is told, once; a whole catalogue says nothing.
    EXPECT_EQ(Messages(), std::vector<std::string> { kCatalogueTruncatedMessage });
    // Drops the records of the first load so that the counts below belong to the second load
    // alone.
    FreeCourseRecords();
    WriteProgramFile("db/main.dll", enciphered);
    Globals::LoadKMFromXML();
    EXPECT_EQ(g_tmList.size(), 1u);
    EXPECT_EQ(Messages().size(), 1u);
}

// A file cut at a block boundary deciphers without a fault: a text whose last record has no line end is
// told as a cut file, in a box and in the session log, and the whole records before the cut are loaded. The
// lines are laid out so that every question line ends at a block boundary.
TEST_F(CatalogueTest, ACatalogueCutInsideARecordIsTold)
{
    constexpr size_t kHeadBytes = 256; // kHead and the filler line, in GBK
    constexpr size_t kLineBytes = 112; // a question line, in GBK
    constexpr int kQuestions = 40;
    // The filler line of two blanks and a line end brings the head from 253 to 256 bytes, 16
    // blocks. The two blanks added to each question bring it from 110 to 112 bytes, 7 blocks.
    std::string text = std::string(kHead) + "  \n";
    for (int id = 1001; id < 1001 + kQuestions; ++id)
        text += Tm(id, 1, "<disabled:1>  ");
    std::string enciphered = mkcourse::EncipherText(text);
    // Guards the byte counts the cases depend on: a change to kHead or Tm that shifts the layout
    // stops the test here instead of giving puzzling question counts below.
    ASSERT_EQ(enciphered.size(), kHeadBytes + kQuestions * kLineBytes); // no block of zeros to fill up
    // Half of the 4736 bytes is 2368. Less the head that leaves 2112, which holds 18 whole lines
    // of 112 bytes and part of a nineteenth. Taking off only the last block removes exactly the
    // task tag and line end of question 1040, so 39 remain.
    const struct {
        const char* name;
        std::string file;
        size_t questions;
        bool told;
    } cases[] = {
        { "whole, its text filling its last block", enciphered, kQuestions, false },
        { "whole, its last block filled up with zeros", mkcourse::EncipherText(text + "\n"), kQuestions, false },
        { "cut at half", enciphered.substr(0, enciphered.size() / 2 / 16 * 16), 18, true },
        { "one block short", enciphered.substr(0, enciphered.size() - 16), kQuestions - 1, true },
        { "cut inside a block", enciphered.substr(0, enciphered.size() - 20), kQuestions - 1, true },
        { "cut in the first question", enciphered.substr(0, kHeadBytes + 64), 0, true },
    };
    BindSessionLog("mvtest");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages and log both carry over from the previous case. Without clearing them, a case
        // that should be silent would find the notice of an earlier one.
        Messages().clear();
        std::filesystem::remove(m_dir / "resource/mvtest.txt");
        WriteProgramFile("db/main.dll", c.file);
        Globals::LoadKMFromXML();
        ASSERT_NE(g_pCurKM, nullptr);
        EXPECT_EQ(g_pCurKM->m_chapters.size(), 2u);
        EXPECT_EQ(g_tmList.size(), c.questions);
        // A load with nothing to report may leave no log file at all, which counts as an empty
        // log.
        std::string log
            = std::filesystem::exists(m_dir / "resource/mvtest.txt") ? m_dir.Read("resource/mvtest.txt") : "";
        if (c.told) {
            EXPECT_EQ(Messages(), std::vector<std::string> { kCatalogueTruncatedMessage });
            EXPECT_NE(log.find(Utf8ToGbkLossy(kCatalogueTruncatedMessage)), std::string::npos);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(log.find(Utf8ToGbkLossy(kCatalogueTruncatedMessage)), std::string::npos);
        }
        FreeCourseRecords();
    }
}

// A catalogue as large as the course's: its subject, chapters and points, questions with task texts in
// Chinese, a paper of forty items and videos.
std::string CourseSizedCatalogue(int questions)
{
    // Questions are numbered from 1001 and alternate between the two chapters of kHead.
    std::string text = kHead;
    for (int n = 0; n < questions; ++n) {
        std::string id = std::to_string(1001 + n);
        text += "<type:tm><tmid:" + id + "><leix:0><kmid:1><zjid:" + std::to_string(1 + n % 2)
            + "><zsdid:1><diff:" + std::to_string(1 + n % 3)
            + "><disabled:1><jifen:1><zsddesc:文件和文件夹管理><tmdesc:在“我的电脑”中打开C盘，" + "新建一个名为“练习"
            + id + "”的文件夹，再把它重命名为“作业”。>\n";
    }
    // The items name questions 1007 to 1280 in steps of seven, so the catalogue needs at least 280
    // questions for each item to find one.
    for (int item = 1; item <= 40; ++item)
        text += "<type:test><kmid:1><testid:1><tmindex:" + std::to_string(item)
            + "><tmid:" + std::to_string(1000 + item * 7) + ">\n";
    for (int video = 1; video <= 10; ++video)
        text += "<type:video><kmid:1><zjid:1><filename:" + std::to_string(video) + ".wmv><length:120><jifen:1>"
            + "<desc:视频讲解>\n";
    return text;
}

// Bytes written over in the enciphered catalogue (a failing disk, a bad copy) turn each block of the cipher they
// touch into sixteen bytes of noise, which drop a record, split it or garble its text. The load tells it once,
// naming db\main.dll, in a box and in the session log, and keeps every record it can read; the catalogue
// whole says nothing.
TEST_F(CatalogueTest, ACatalogueWithBytesWrittenOverIsTold)
{
    constexpr int kQuestions = 646;
    const std::string enciphered = mkcourse::EncipherText(CourseSizedCatalogue(kQuestions));
    const struct {
        const char* name;
        size_t at;
        size_t bytes;
    } overwrites[] = {
        { "256 bytes in the middle", enciphered.size() / 2, 256 },
        { "64 bytes at a quarter", enciphered.size() / 4, 64 },
        { "32 bytes at offset 100", 100, 32 },
        { "one byte at three quarters", enciphered.size() * 3 / 4, 1 },
    };
    BindSessionLog("mvtest");
    // Each call starts with no messages and no log, and frees the records before it returns. The
    // count therefore has to be taken first, while messages and log are left for the caller to
    // inspect.
    auto load = [&](const std::string& file) {
        Messages().clear();
        std::filesystem::remove(m_dir / "resource/mvtest.txt");
        WriteProgramFile("db/main.dll", file);
        Globals::LoadKMFromXML();
        size_t questions = g_tmList.size();
        FreeCourseRecords();
        return questions;
    };
    EXPECT_EQ(load(enciphered), size_t(kQuestions));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir / "resource/mvtest.txt")
        && m_dir.Read("resource/mvtest.txt").find(Utf8ToGbkLossy(kCatalogueDamagedMessage)) != std::string::npos);
    // The fixed seed gives the same fills on each run. The generator is shared by all overwrites,
    // so changing a size or the order changes the fills that follow. A one-byte fill equal to the
    // byte it replaces would do no damage, and the expectation below would then fail.
    std::mt19937 random(89);
    for (const auto& overwrite : overwrites) {
        // Zeros and twenty fills of random bytes each.
        for (int fill = 0; fill <= 20; ++fill) {
            SCOPED_TRACE(std::string(overwrite.name) + ", fill " + std::to_string(fill));
            std::string file = enciphered;
            for (size_t i = 0; i < overwrite.bytes; ++i)
                file[overwrite.at + i] = fill == 0 ? '\0' : char(random());
            // Only an upper bound is checked, because how many questions are lost depends on which
            // blocks become noise.
            EXPECT_LE(load(file), size_t(kQuestions));
            // One message however many records are spoiled, and not the one for a cut file, since
            // the end of the text is intact.
            EXPECT_EQ(Messages(), std::vector<std::string> { kCatalogueDamagedMessage });
            EXPECT_NE(
                m_dir.Read("resource/mvtest.txt").find(Utf8ToGbkLossy(kCatalogueDamagedMessage)), std::string::npos);
        }
    }
}

// A line that holds something but is no record, or text that is no text, is damage; a question the course
// switched off, a blank line and the zeros that fill the last block are not.
TEST_F(CatalogueTest, ALineThatIsNoRecordIsDamage)
{
    const struct {
        const char* name;
        std::string lines; // after kHead
        // Says whether damage is reported, which is a separate matter from whether the record is
        // kept: a real-exam paper without its tms tag still becomes an empty paper, as Paper(5)
        // above shows, yet it counts as damage here.
        bool told;
    } cases[] = {
        { "a type no record has", "<type:tmx><tmid:1001>\n", true },
        { "a chapter without its id", "<type:zj><kmid:1><name:x>\n", true },
        { "a question without its task", "<type:tm><tmid:1001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1>\n", true },
        { "a text question without its answer",
            "<type:wzt><tmid:9001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a>"
            "<tmdesc:ABC/tmdesc><leix:1><opt:A/opt><fscore:2><pscore:1>\n",
            true },
        { "a video without its length", "<type:video><kmid:1><zjid:2><filename:1.wmv><jifen:1><desc:d>\n", true },
        { "a real-exam paper without its questions", "<type:testzt><kmid:1><testid:3><file:zt1>\n", true },
        { "a paper item without its question", "<type:test><kmid:1><testid:1><tmindex:1>\n", true },
        { "the rest of a record after a line end", Tm(1001, 1).insert(40, "\n"), true },
        { "a control byte in a task", Tm(1001, 1).insert(Tm(1001, 1).find("<tmdesc:") + 8, "\x07"), true },
        { "a zero byte inside the text", std::string("<type:zj><kmid:1><zjid:3><name:a\0b>\n", 36) + Tm(1001, 1),
            true },
        { "a DEL in a chapter's name", "<type:zj><kmid:1><zjid:3><name:a\x7F>\n", true },
        { "a question switched off", Tm(1001, 1, "<disabled:0>"), false },
        { "tabs between tags", "<type:zj>\t<kmid:1>\t<zjid:3>\t<name:\t章\t>\n", false },
        { "blank lines and line ends of both kinds", "\n  \t\r\n" + Tm(1001, 1) + "\r\n", false },
        { "a record with tags no record reads", "<type:zj><kmid:1><zjid:3><note:x>\n", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messages().clear();
        LoadCatalogue(kHead + c.lines);
        ASSERT_NE(g_pCurKM, nullptr);
        EXPECT_GE(g_pCurKM->m_chapters.size(), 2u); // the records before the damage
        // The whole list is compared, so a damaged line must give exactly one message, and a
        // harmless one none of any sort.
        EXPECT_EQ(
            Messages(), c.told ? std::vector<std::string> { kCatalogueDamagedMessage } : std::vector<std::string> {});
        FreeCourseRecords();
    }
}

TEST_F(CatalogueTest, PapersPastTheTwentiethAreNumberedInDecimal)
{
    // The lines carry no tms tag, so the papers have no items. Their names are all this test
    // needs.
    std::string lines;
    for (int id = 1; id <= 21; ++id)
        lines += "<type:testzt><kmid:1><testid:" + std::to_string(id) + "><file:f>\n";
    LoadCatalogue(kHead + lines);
    ASSERT_EQ(g_pCurKM->m_tests.size(), 21u);
    // The list counts from 0 and the names from 1, so index 19 is the twentieth paper and the last
    // one named with Chinese numerals.
    EXPECT_EQ(g_pCurKM->m_tests[9]->m_szName, "试卷十(全真)");
    EXPECT_EQ(g_pCurKM->m_tests[10]->m_szName, "试卷十一(全真)");
    EXPECT_EQ(g_pCurKM->m_tests[19]->m_szName, "试卷二十(全真)");
    EXPECT_EQ(g_pCurKM->m_tests[20]->m_szName, "试卷21(全真)");
}

// The catalogue's bytes are GBK; a damaged sequence reads as '?' for its first byte and reading goes on
// with the next byte, as the lossy conversion does, and never runs into the next line: every byte below
// 0x40 (line ends, zero bytes) stands for itself after any lead byte.
TEST_F(CatalogueTest, DamagedGbkReadsAsQuestionMarksLineByLine)
{
    struct Case {
        std::string gbk; // a chapter's name as stored
        std::string name; // as read
        // Stray bytes placed here stand outside any tag. They must neither spoil the name before
        // them nor take the line end or zero byte after them.
        std::string end; // what the line ends with after the name's '>'
    };
    const Case kCases[] = {
        { "\xD6\xD0\xCE\xC4", "中文", "\n" }, // whole characters
        { "\x80", "€", "\n" }, // a one-byte character
        { "a\xFF!", "a?!", "\r\n" }, // a byte that is no character
        { "\xD6 \xD6", "? ?", "\xB0\n" }, // a lead byte before a blank or '>', and as the line's last byte
        { "\xA1\x40\xD7\xFA", "?@??", "\xB0\r\n" }, // pairs with no character
        { "\xFE\xA1\x81\x7F", "???\x7F", std::string("\xB0\0<type:km>\n", 12) }, // a lead byte before a zero
        { "\xA1\xA1\xA6\xE0", "　︵", "\xD6" }, // the last line ends in a lead byte
    };
    std::string gbk = *Utf8ToGbk(kHead);
    // The ids start at 10 to stay clear of chapters 1 and 2 in kHead, so each chapter can be
    // traced back to its case.
    for (size_t n = 0; n < std::size(kCases); ++n)
        gbk += "<type:zj><kmid:1><zjid:" + std::to_string(10 + n) + "><name:" + kCases[n].gbk + ">" + kCases[n].end;
    // The text is already GBK and broken on purpose, so it is enciphered directly: EncipherText
    // takes the UTF-8 text the other tests pass and would not carry these bytes through.
    WriteProgramFile("db/main.dll", EncryptData(gbk));
    Globals::LoadKMFromXML();
    ASSERT_EQ(g_kmList.size(), 1u);
    const auto& chapters = g_pCurKM->m_chapters;
    // One chapter for each case shows that no line ran into the next. The single subject above
    // shows that the <type:km> behind a zero byte was not read.
    ASSERT_EQ(chapters.size(), 2 + std::size(kCases));
    for (size_t n = 0; n < std::size(kCases); ++n) {
        EXPECT_EQ(chapters[2 + n]->m_nId, int(10 + n));
        EXPECT_EQ(chapters[2 + n]->m_strName, kCases[n].name) << n;
    }
}

TEST(RealExamItemScoreTest, FollowsThePointTable)
{
    // Ids without an entry give 0. Rows such as 1008, 2021 and 4020 stand directly behind the ids
    // 1007, 2020 and 4019, which still have points, and so fix where those runs end.
    const std::pair<int, int> kPoints[] = { { 1001, 15 }, { 1007, 15 }, { 1008, 0 }, { 2001, 15 }, { 2002, 12 },
        { 2018, 12 }, { 2019, 8 }, { 2020, 5 }, { 2017, 15 }, { 2021, 0 }, { 3005, 15 }, { 4001, 7 }, { 4002, 5 },
        { 4003, 3 }, { 4004, 5 }, { 4005, 6 }, { 4007, 2 }, { 4008, 4 }, { 4010, 7 }, { 4012, 5 }, { 4016, 8 },
        { 4018, 6 }, { 4019, 8 }, { 4020, 0 }, { 5006, 5 }, { 6001, 6 }, { 6007, 0 } };
    for (auto [id, points] : kPoints)
        EXPECT_EQ(RealExamItemScore(id), points) << id;
}

} // namespace
