/*
 * Builds answer folders for questions 5001 to 5006 under a temporary root, runs the check on them
 * and compares passed flags, messages and points. DoneAnswers holds a full-score folder for each
 * question; WriteDone puts one on disk, and the failure cases then move, drop or rewrite a file
 * before Check reads the folder. The check points are a global list, so the fixture clears it
 * around each test. Texts are converted to GBK before they are written, since the same sentence
 * stored as UTF-8 must fail.
 */
#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/base/gbk.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kPrinting = "活字印刷术，是一种古代印刷方法。";
const std::string kJourney = "Quendra欢迎您西游记（吴承恩著作小说）";
const std::string kMarsh
    = "全书描写北宋末年以宋江为首的一百零八位好汉在梁山起义，以及聚义之后接受招安、四处征战的故事。";

// The files of each finished answer in "考题", with the texts' contents in GBK.
struct DoneAnswer {
    int id;
    // Name and raw bytes of each file. The pictures have no bytes and still earn their points, so
    // they matter by name and place, while the contents of the .txt files are compared.
    std::vector<std::pair<std::string, std::string>> files;
};

const std::vector<DoneAnswer>& DoneAnswers()
{
    // The text of 5001 has a title and a tab before its sentence, and that of 5004 has a second
    // line after it. Both must score, so the sentence need not be the whole line or the whole
    // file.
    static const std::vector<DoneAnswer> answers = {
        { 5001,
            { { "file3.zip", "PK" }, { "文本.txt", Utf8ToGbkLossy("活字印刷术\t" + kPrinting + "\r\n") },
                { "banner_04.jpg", "" } } },
        { 5002, { { "file5.zip", "PK" }, { "xiyouji.txt", Utf8ToGbkLossy(kJourney) }, { "banner_01.jpg", "" } } },
        { 5003, { { "banner.jpg", "" }, { "file1.zip", "PK" }, { "renwu.html", "<html>" } } },
        { 5004,
            { { "file1.zip", "PK" }, { "shuihu.txt", Utf8ToGbkLossy(kMarsh + "\n第二行") }, { "banner_03.jpg", "" } } },
        { 5005, { { "quendra.zip", "PK" }, { "zuojia.htm", "<html>" }, { "简介.jpg", "" } } },
        { 5006, { { "guanggao.jpg", "" }, { "file1.zip", "PK" }, { "weixiaobao.htm", "<html>" } } },
    };
    return answers;
}

class InternetChecksTest : public ::testing::Test {
protected:
    // Results left in the global list by a test that ran earlier in the same process would
    // otherwise be counted here.
    void SetUp() override { ClearCheckPoints(); }
    void TearDown() override { ClearCheckPoints(); }

    // 5003 gives Internet_03. The fixed zero suits ids up to 5009; 5010 would give Internet_010.
    static std::string Folder(int id) { return "Internet_0" + std::to_string(id - 5000); }
    // Deletes the question's folder first, so that changes made for an earlier case on the same
    // question do not leak into the next. An id that is not in DoneAnswers ends up without a
    // folder.
    void WriteDone(int id)
    {
        std::filesystem::remove_all(root / Folder(id));
        for (const DoneAnswer& answer : DoneAnswers()) {
            for (const auto& [name, bytes] : answer.files) {
                if (answer.id == id)
                    root.Write(Folder(id) + "/考题/" + name, bytes);
            }
        }
    }
    void Write(int id, const std::string& name, const std::string& bytes)
    {
        root.Write(Folder(id) + "/" + name, bytes);
    }
    // The result of remove is dropped, and a path that does not exist is no error: a misspelt name
    // in a case would leave the finished answer as it was.
    void Remove(int id, const std::string& name) { std::filesystem::remove(root / (Folder(id) + "/" + name)); }
    // Entries are looked up by item number, counted from 1, and pair the passed flag (1 or 0) with
    // the message.
    check_results::Items Check(int id) { return check_results::Check(root.path(), id, 0); }

    HeadlessHost host;
    TempFolder root;
};

TEST_F(InternetChecksTest, EveryFinishedAnswerScoresFive)
{
    for (const DoneAnswer& answer : DoneAnswers()) {
        SCOPED_TRACE(answer.id);
        WriteDone(answer.id);
        Check(answer.id);
        ASSERT_EQ(g_checkPoints.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The item id is the question id times 100 plus the item number: the second item of
            // 5003 is 500302.
            EXPECT_EQ(g_checkPoints[i]->m_itemId, answer.id * 100 + int(i) + 1);
            EXPECT_EQ(g_checkPoints[i]->m_passed, 1);
        }
        EXPECT_EQ(check_results::Score(), 5);
    }
    EXPECT_EQ(Check(5001)[2], std::make_pair(1, std::string("读取并比较考题\\文本.txt,考生正确保存")));
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(InternetChecksTest, AMissingFolderGivesNoItemAndAnEmptyOneFailsEveryItem)
{
    for (int id = 5001; id <= 5006; ++id)
        EXPECT_TRUE(Check(id).empty());
    // Just the outer folder is made, without 考题 inside it. That is enough for the check to report
    // its three items, each failed with a text of its own.
    std::filesystem::create_directories(root / Folder(5001));
    auto items = Check(5001);
    EXPECT_EQ(items[1], std::make_pair(0, std::string("未按要求下载文件")));
    EXPECT_EQ(items[2], std::make_pair(0, std::string("未检测到考题\\文本.txt,考生未正确保存")));
    EXPECT_EQ(items[3], std::make_pair(0, std::string("未正确保存图片")));
}

TEST_F(InternetChecksTest, EachItemFailsWithItsOwnText)
{
    struct Case {
        const char* what;
        int id;
        std::vector<std::pair<std::string, std::string>> write; // below the question folder
        std::vector<std::string> remove;
        int item;
        int passed;
        std::string message;
    };
    // The sentence takes 32 bytes in GBK. After 2040 filler bytes only its first 6 fall within the
    // first 2046, so it is not found. The passing case further down pads with 2046 - 32 = 2014
    // bytes, which puts the last byte of the sentence exactly at the limit.
    const std::string longLine = std::string(2040, 'x') + Utf8ToGbkLossy(kPrinting);
    const Case cases[] = {
        { "download left at the top", 5001, { { "file3.zip", "PK" } }, { "考题/file3.zip" }, 1, 0, "" },
        { "picture left at the top", 5003, { { "banner.jpg", "" } }, { "考题/banner.jpg" }, 1, 0, "" },
        { "picture missing", 5003, {}, { "考题/banner.jpg" }, 1, 0, "未按要求保存图片" },
        { "archive missing", 5003, {}, { "考题/file1.zip" }, 2, 0, "未按要求未正确保存图片" },
        { "page saved as .htm", 5003, { { "考题/renwu.htm", "" } }, { "考题/renwu.html" }, 3, 1, "按要求保存网页" },
        { "page saved as .html", 5005, { { "考题/zuojia.html", "" } }, { "考题/zuojia.htm" }, 2, 0,
            "未按要求保存网页" },
        { "sentence on the second line", 5001, { { "考题/文本.txt", Utf8ToGbkLossy("标题\n" + kPrinting) } }, {}, 2, 0,
            "读取并比较考题\\文本.txt,内容不为“活字印刷术，是一种古代印刷方法" },
        { "saved as UTF-8", 5001, { { "考题/文本.txt", kPrinting } }, {}, 2, 0,
            "读取并比较考题\\文本.txt,内容不为“活字印刷术，是一种古代印刷方法" },
        { "beyond the first 2046 bytes", 5001, { { "考题/文本.txt", longLine } }, {}, 2, 0,
            "读取并比较考题\\文本.txt,内容不为“活字印刷术，是一种古代印刷方法" },
        { "just within the first 2046 bytes", 5001,
            { { "考题/文本.txt",
                std::string(2046 - Utf8ToGbkLossy(kPrinting).size(), 'x') + Utf8ToGbkLossy(kPrinting) } },
            {}, 2, 1, "读取并比较考题\\文本.txt,考生正确保存" },
        { "an empty text", 5002, { { "考题/xiyouji.txt", "" } }, {}, 2, 0, "读取并比较考题\\xiyouji.txt,内容不正确" },
        { "text missing", 5004, {}, { "考题/shuihu.txt" }, 2, 0, "未检测到考题\\shuihu.txt,考生未正确保存" },
        { "another leader", 5004, { { "考题/shuihu.txt", Utf8ToGbkLossy("全书描写北宋末年以晁盖为首") } }, {}, 2, 0,
            "读取并比较考题\\shuihu.txt,未正确保存文件" },
        { "a text in place of a saved page", 5006, { { "考题/weixiaobao.txt", "" } }, { "考题/weixiaobao.htm" }, 3, 0,
            "未按要求保存网页" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDone(c.id);
        for (const std::string& name : c.remove)
            Remove(c.id, name);
        for (const auto& [name, bytes] : c.write)
            Write(c.id, name, bytes);
        // Compares the one item the case is about; what the change does to the other items is not
        // asserted.
        EXPECT_EQ(Check(c.id)[c.item], std::make_pair(c.passed, c.message));
    }
}

TEST_F(InternetChecksTest, TheSentenceIsFoundByCharactersOrByBytesAsEachItemSays)
{
    std::string gbkPrinting = Utf8ToGbkLossy(kPrinting);
    std::string gbkJourney = Utf8ToGbkLossy(kJourney);
    // A lead byte before each sentence makes its first byte the second half of a character: a search by
    // characters no longer sees the sentence, a search by bytes still does.
    for (auto [id, name, sentence, passes] : { std::tuple(5001, "考题/文本.txt", gbkPrinting, false),
             std::tuple(5002, "考题/xiyouji.txt", gbkJourney, true) }) {
        WriteDone(id);
        // 0x81 pairs with the byte after it, even with the ASCII Q that opens the text of 5002. In
        // 5001 the sentence is all two-byte characters, so the pairing stays shifted by one byte
        // to its end.
        std::string text = "\x81" + sentence;
        Write(id, name, text);
        EXPECT_EQ(Check(id)[2].first, passes ? 1 : 0) << id;
    }
}

} // namespace
