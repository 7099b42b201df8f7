/*
 * Runs CheckAnswer on PowerPoint answers for questions 3001 to 3005 and compares three results:
 * the item lines, the score and the error box. CheckAnswer leaves its items in the global check
 * points, which Items and Score read afterwards, and its error boxes land in the headless host.
 * PptChecksTest goes through fixture presentations at three stages of completion; PptFrameTest
 * builds its own folders for absent, foreign and cut files. Since one test covers many answers,
 * the list has to be cleared before each CheckAnswer call.
 */
#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The closing slash is needed because the stage name is appended directly.
const std::string kFixtures = std::string(STUDIO_CHECKER_FIXTURES) + "/ppt/";

using check_results::Score;
// One line for each item: id, points, + or - for passed or failed, then the text. An item without
// text still has the space after its sign, as in "300106 3 - ".
std::string Items() { return check_results::ItemLines(); }

struct AnswerCase {
    const char* stage; // original, partial or full: the answer root under the fixtures
    int question;
    // The sum of the points on the + lines: the partial answer to 3001 passes three items of 3
    // points, which makes 9.
    int score;
    // When a slide is missing, the check stops at the item that needs it. For 3001 that is the
    // sixth, so five complete lines come before the cut one; for 3005 it is the first, so a single
    // line is left.
    const char* items;
    const char* box; // the error box the check shows, if any
};

// Every answer presentation as handed out, partly done and fully done (made by make_ppt_fixtures.py).
const AnswerCase kAnswers[] = {
    // slide 5 is missing: its item is cut short by the error box
    { "original", 3001, 0,
        "300101 3 - 未按要求插入文本框“讲文明  树新风”\n"
        "300102 3 - 未按要求设置自定义动画\n"
        "300103 3 - 未按要求设置幻灯片背景的填充效果\n"
        "300104 3 - 未按要求插入剪贴画\n"
        "300105 3 - 未按要求插入剪贴画\n"
        "300106 3 - \n",
        "演示文稿只有4张幻灯片，没有第5张。" },
    { "partial", 3001, 9,
        "300101 3 + 按要求插入文本框“讲文明  树新风”\n"
        "300102 3 - 未按要求设置自定义动画\n"
        "300103 3 - 未按要求设置幻灯片背景的填充效果\n"
        "300104 3 - 未按要求插入剪贴画\n"
        "300105 3 + 按要求插入剪贴画\n"
        "300106 3 + 按要求插入第四张幻灯片的副本\n",
        nullptr },
    // the clip art's name is not kept by the suite that made the file
    { "full", 3001, 15,
        "300101 3 + 按要求插入文本框“讲文明  树新风”\n"
        "300102 3 + 按要求设置自定义动画\n"
        "300103 3 + 按要求设置幻灯片背景的填充效果\n"
        "300104 3 - 未按要求插入剪贴画\n"
        "300105 3 + 按要求插入剪贴画\n"
        "300106 3 + 按要求插入第四张幻灯片的副本\n",
        nullptr },
    { "original", 3002, 0,
        "300201 3 - 未按要求为文本框文字设置链接\n"
        "300202 3 - 未按要求设置幻灯片切换方式\n"
        "300203 3 - 未按要求设置“环保时装”字体\n"
        "300204 3 - 未按要求设置第四张幻灯片纹理背景\n"
        "300205 3 - 未按要求插入幻灯片和艺术字\n",
        nullptr },
    { "partial", 3002, 3,
        "300201 3 - 未按要求为文本框文字设置链接\n"
        "300202 3 - 未按要求设置幻灯片切换方式\n"
        "300203 3 + 按要求设置“环保时装”字体\n"
        "300204 3 - 未按要求设置第四张幻灯片纹理背景\n"
        "300205 3 - 未按要求插入幻灯片和艺术字\n",
        nullptr },
    // the suite keeps no transition speed and no texture name
    { "full", 3002, 9,
        "300201 3 + 按要求为文本框文字设置链接\n"
        "300202 3 - 未按要求设置幻灯片切换方式\n"
        "300203 3 + 按要求设置“环保时装”字体\n"
        "300204 3 - 未按要求设置第四张幻灯片纹理背景\n"
        "300205 3 + 按要求插入幻灯片和艺术字\n",
        nullptr },
    { "original", 3003, 0,
        "300301 2 - 未按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向\n"
        "300302 3 - 未按要求在第二张幻灯片插入文本框\n"
        "300303 2 - 未按要求在第三张幻灯片插入图片\n"
        "300304 2 - 未按要求设置幻灯片背景的填充效果\n"
        "300305 3 - 未按要求添加动作按钮\n"
        "300306 3 - 未按要求插入文本框和艺术字\n",
        nullptr },
    { "partial", 3003, 8,
        "300301 2 + 按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向\n"
        "300302 3 + 按要求在第二张幻灯片插入文本框\n"
        "300303 2 - 未按要求在第三张幻灯片插入图片\n"
        "300304 2 - 未按要求设置幻灯片背景的填充效果\n"
        "300305 3 + 按要求添加动作按钮\n"
        "300306 3 - 未按要求插入文本框和艺术字\n",
        nullptr },
    // the suite locks every picture's aspect ratio
    { "full", 3003, 13,
        "300301 2 + 按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向\n"
        "300302 3 + 按要求在第二张幻灯片插入文本框\n"
        "300303 2 - 未按要求在第三张幻灯片插入图片\n"
        "300304 2 + 按要求设置幻灯片背景的填充效果\n"
        "300305 3 + 按要求添加动作按钮\n"
        "300306 3 + 按要求插入文本框和艺术字\n",
        nullptr },
    { "original", 3004, 0,
        "300401 3 - 未按要求插入幻灯片并设置标题\n"
        "300402 3 - 未按要求在第三张幻灯片插入图片\n"
        "300403 3 - 未按要求设置幻灯片切换方式\n"
        "300404 3 - 未按要求设置幻灯片背景的填充效果\n"
        "300405 3 - 未按要求设置自定义动画\n",
        nullptr },
    { "partial", 3004, 6,
        "300401 3 + 按要求插入幻灯片并设置标题\n"
        "300402 3 + 按要求在第三张幻灯片插入图片\n"
        "300403 3 - 未按要求设置幻灯片切换方式\n"
        "300404 3 - 未按要求设置幻灯片背景的填充效果\n"
        "300405 3 - 未按要求设置自定义动画\n",
        nullptr },
    { "full", 3004, 12,
        "300401 3 + 按要求插入幻灯片并设置标题\n"
        "300402 3 + 按要求在第三张幻灯片插入图片\n"
        "300403 3 - 未按要求设置幻灯片切换方式\n"
        "300404 3 + 按要求设置幻灯片背景的填充效果\n"
        "300405 3 + 按要求设置自定义动画\n",
        nullptr },
    { "original", 3005, 0, "300501 4 - \n", "演示文稿只有4张幻灯片，没有第5张。" },
    { "partial", 3005, 8,
        "300501 4 + 按要求插入幻灯片和图片\n"
        "300502 3 - 未按要求设置第二张幻灯片纹理背景\n"
        "300503 4 - 未按要求设置自定义动画\n"
        "300504 4 + 按要求添加动作按钮\n",
        nullptr },
    { "full", 3005, 12,
        "300501 4 + 按要求插入幻灯片和图片\n"
        "300502 3 - 未按要求设置第二张幻灯片纹理背景\n"
        "300503 4 + 按要求设置自定义动画\n"
        "300504 4 + 按要求添加动作按钮\n",
        nullptr },
};

class PptChecksTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCheckPoints(); }
    void TearDown() override { ClearCheckPoints(); }

    // Collects the message boxes so that the tests can read them. The fixture is constructed anew
    // for each test, so the collection starts empty, but it grows over the rounds of a loop inside
    // one test.
    HeadlessHost host;
};

TEST_F(PptChecksTest, EachAnswerPresentationScoresItsItemsWithTheirTextsAndPoints)
{
    for (const AnswerCase& answer : kAnswers) {
        SCOPED_TRACE(std::string(answer.stage) + " " + std::to_string(answer.question));
        // SetUp runs once for the whole loop, so the items of the previous answer must be dropped
        // here.
        ClearCheckPoints();
        // Boxes of earlier rounds stay in the host, so the new ones are counted as a difference.
        std::size_t boxes = host.MessageBoxes().size();
        // The return value is 0 even when an error box cuts the check short, so failure has to be
        // read from the items and boxes.
        EXPECT_EQ(CheckAnswer((kFixtures + answer.stage).c_str(), answer.question), 0);
        EXPECT_EQ(Items(), answer.items);
        EXPECT_EQ(Score(), answer.score);
        // An ASSERT, because back() below must not be called on an empty list.
        ASSERT_EQ(host.MessageBoxes().size() - boxes, answer.box ? 1u : 0u);
        if (answer.box) {
            EXPECT_EQ(host.MessageBoxes().back().text.str(), answer.box);
        }
    }
}

// The frame around the items: no answer folder, no answer file, a file that is no presentation.
class PptFrameTest : public PptChecksTest {
protected:
    // Overriding hides the base version, so it is called explicitly to clear the check points. The
    // folder is emptied before use in case a run that ended early left one under the same process
    // id.
    void SetUp() override
    {
        PptChecksTest::SetUp();
        root = fs::temp_directory_path() / ("ppt-frame-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override
    {
        fs::remove_all(root);
        PptChecksTest::TearDown();
    }

    fs::path root;
};

// Where each question looks for its answer: the folder below the root and the file inside it.
struct Question {
    int id;
    const char* folder;
    const char* file;
    // Points of the first item, needed because that item is still listed with its points when the
    // file is absent or cannot be opened: 2 for 3003, 4 for 3005.
    int firstPoints;
};
const Question kQuestions[] = {
    { 3001, "ppt2003_01", "小学生文明礼仪.ppt", 3 },
    { 3002, "ppt2003_02", "环保宣传.ppt", 3 },
    { 3003, "ppt2003_03", "消防知识讲座.ppt", 2 },
    { 3004, "ppt2003_04", "父母如何与孩子沟通.ppt", 3 },
    { 3005, "ppt2003_05", "课程目标.ppt", 4 },
};

TEST_F(PptFrameTest, AMissingFolderGivesNoItemAndAMissingFileOnlyTheFirstItemFailed)
{
    for (const Question& question : kQuestions) {
        SCOPED_TRACE(question.id);
        ClearCheckPoints();
        EXPECT_EQ(CheckAnswer(root.c_str(), question.id), 0);
        EXPECT_EQ(Items(), "");
        // The same question is checked again, now with an empty folder. One item is expected: for
        // 3003 the line begins "300301 2 - ".
        fs::create_directories(root / question.folder);
        ClearCheckPoints();
        EXPECT_EQ(CheckAnswer(root.c_str(), question.id), 0);
        EXPECT_EQ(Items(),
            std::to_string(question.id * 100 + 1) + " " + std::to_string(question.firstPoints)
                + " - 未检测到答案文件\n");
    }
    // A missing folder or file is told through the items alone; boxes are kept for files that
    // exist but cannot be read.
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(PptFrameTest, AFileThatIsNoPresentationShowsOneBoxAndLeavesTheFirstItemWithoutText)
{
    // Some text that is no compound file, and a file of zero bytes.
    const char* kContents[] = { "not a compound file", "" };
    for (const char* content : kContents) {
        for (const Question& question : kQuestions) {
            SCOPED_TRACE(std::to_string(question.id) + " '" + content + "'");
            fs::create_directories(root / question.folder);
            // Opening for output truncates, so in the second round the text of the first is
            // replaced by an empty file. The temporary stream closes here, before the check opens
            // the file.
            std::ofstream(root / question.folder / question.file) << content;
            ClearCheckPoints();
            std::size_t boxes = host.MessageBoxes().size();
            EXPECT_EQ(CheckAnswer(root.c_str(), question.id), 0);
            EXPECT_EQ(
                Items(), std::to_string(question.id * 100 + 1) + " " + std::to_string(question.firstPoints) + " - \n");
            ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
            // The box names the file, not the folder it lies in.
            EXPECT_EQ(host.MessageBoxes().back().text.str(), std::string("无法打开演示文稿“") + question.file + "”。");
        }
    }
}

TEST_F(PptFrameTest, ACutPresentationIsAFileThatCannotBeOpened)
{
    fs::path answer = root / "ppt2003_01" / "小学生文明礼仪.ppt";
    fs::create_directories(answer.parent_path());
    // This fixture scores 15 when whole, so halving it is the one reason for the failure expected
    // here.
    fs::copy_file(kFixtures + "full/ppt2003_01/小学生文明礼仪.ppt", answer);
    fs::resize_file(answer, fs::file_size(answer) / 2);
    EXPECT_EQ(CheckAnswer(root.c_str(), 3001), 0);
    EXPECT_EQ(Items(), "300101 3 - \n");
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    std::string text = host.MessageBoxes().back().text.str();
    // Looks for the quoted file name and the absence of the root path instead of the full wording.
    EXPECT_NE(text.find("“小学生文明礼仪.ppt”"), std::string::npos) << text;
    EXPECT_EQ(text.find(root.string()), std::string::npos) << text;
}

} // namespace
