/*
 * Tests how finished, partly finished and untouched answer folders of the seven questions 1001 to
 * 1007 are checked and scored. The fixture lays out a tree on disk from a shared table, tests
 * remove, add or relink paths in it, and the check reads that folder and returns its items,
 * numbered from 1, each with a pass flag and a text. The same check fills the global g_checkPoints
 * list, which is indexed from 0 and also feeds the score. A test therefore has to compare items,
 * points and score before it checks the next question.
 */
#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "checkers/shell_link.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"
#include "tests/checkers/shell_link_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// A finished answer tree of each question: the paths it holds, folders and files alike (only their
// existence is checked), and its shortcut with the target it names.
struct DoneTree {
    int id;
    std::vector<std::string> paths;
    // Relative to the answer folder. It is empty for a question without a shortcut item in this
    // table (1004, 1006, 1007), and Build then writes no link.
    std::string shortcut;
    // The Windows path stored inside the link. It is only text here: its drive and folders need
    // not exist on the machine that runs the tests.
    std::string target;
};

const std::vector<DoneTree>& DoneTrees()
{
    static const std::vector<DoneTree> trees = {
        { 1001,
            { "数码设备/手机", "数码设备/摄影摄像/相机/数码相机/家用数码相机", "Photo/照片记录.doc",
                "WINXP/SHORTCUT1.wps" },
            "WinA/快捷1.lnk", "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.wps" },
        { 1002,
            { "Computer/应用技术", "Computer/实践课程", "Computer/软件工程/编程思想", "文件整理/1STBOOT.BMP",
                "文件整理/INTERNET.txt", "文件整理/NETWORK.txt", "文件整理/pate.txt", "文件整理/xiaoli.zip", "duoduo",
                "Files/演示文稿1.xls", "FolderF/FolderB", "FolderD/xiaoli.wav" },
            "FolderG/美丽的花.lnk", "C:\\Exam\\xp_2\\Files\\flower.wps" },
        { 1003,
            { "音乐/古典音乐/音频1.wav", "音乐/流行音乐/国内歌手/女歌手", "wink/edu2014.AS", "音乐/考试A",
                "wink/Folder1" },
            "音乐/位图1.lnk", "C:\\Exam\\xp_3\\wink\\快捷1.bmp" },
        { 1004,
            { "中国/湖南/长沙", "中国/石家庄/桥西区", "天津/CNNTROL.DLL", "天津/DB3TRNV3.ZIP", "天津/Status.AVI",
                "天津/SUDTEST.AVI", "wind", "江苏省会", "家乡/House.txt", "河北/石家庄", "中国/复杂多样的地形.doc",
                "中国/山.jpg", "中国/隐居.jpg" },
            "", "" },
        { 1005,
            { "度假/马来西亚", "度假/三亚/亚龙湾/龙虾", "FolderA/1STBOOT.BMP", "FolderA/ISUN0804.LGD", "music",
                "FolderB/flower.wps", "大海/fish.txt", "度假/三亚/海南三亚天涯海角.doc", "度假/三亚/三亚.jpg",
                "Files/egg.wps" },
            "食品/鸡蛋.lnk", "D:\\考试\\xp_5\\Files\\egg.wps" },
        { 1006, { "考试B/试卷2", "考试B/试卷1/试卷4/试卷3", "program/Edu2014.AS", "考试B/考试D", "program/Folder1" },
            "", "" },
        { 1007,
            { "FolderA/湖南省", "FolderA/湖北省", "FolderA/河北省/石家庄", "FolderC/1STBOOT.BMP", "FolderC/BOTTOM.TXT",
                "FolderC/INTERNET.txt", "FolderC/NETWORK.TXT", "China", "program", "FolderF/FolderB",
                "FolderC/duoduo.txt" },
            "", "" },
    };
    return trees;
}

class XpChecksTest : public ::testing::Test {
protected:
    // The check points are global and outlive a test object, so they are emptied before each test
    // and again after it, leaving nothing for other suites in the same program.
    void SetUp() override { ClearCheckPoints(); }
    void TearDown() override { ClearCheckPoints(); }

    // The folder number is the question id less 1000, so question 1003 has its answers in
    // root/xp_3. WriteLink has to build the same name.
    std::string Folder(int id) const { return root / ("xp_" + std::to_string(id - 1000)); }

    // Build only adds. create_directories makes missing parents and accepts folders that are
    // already there, so building a tree twice does no harm, but anything extra an earlier case
    // left stays until the caller removes it.
    void Build(const DoneTree& tree)
    {
        std::filesystem::create_directories(Folder(tree.id));
        for (const std::string& path : tree.paths)
            std::filesystem::create_directories(Folder(tree.id) + "/" + path);
        // The link's own folder, such as WinA for 1001, is not among the tree's paths, so the
        // write has to make that folder as well.
        if (!tree.shortcut.empty())
            WriteLink(tree.id, tree.shortcut, tree.target, {});
    }
    // Writes the link's bytes over any file already at that path. An empty names list gives a link
    // that carries only the long target path.
    void WriteLink(int id, const std::string& at, const std::string& target, const std::vector<std::string>& names)
    {
        root.Write("xp_" + std::to_string(id - 1000) + "/" + at, test_lnk::ShellLink(target, names));
    }
    void Add(int id, const std::string& path) { std::filesystem::create_directories(Folder(id) + "/" + path); }
    // remove_all takes a whole subtree and does not fail on a path that is missing. An empty path
    // stands for the entire answer folder.
    void Remove(int id, const std::string& path) { std::filesystem::remove_all(Folder(id) + "/" + path); }

    check_results::Items Check(int id) { return check_results::Check(root.path(), id, 0); }
    static int Score() { return check_results::Score(); }

    HeadlessHost host;
    TempFolder root;
};

TEST_F(XpChecksTest, EveryFinishedTreeScoresFifteenWithItsItemsInOrder)
{
    // All seven trees run in one test without a clearing in between, so the ids below match only
    // if each check starts the list afresh: with points of 1001 left over, index 0 would hold
    // 100101 where 1002 expects 100201.
    for (const DoneTree& tree : DoneTrees()) {
        SCOPED_TRACE(tree.id);
        Build(tree);
        auto items = Check(tree.id);
        ASSERT_FALSE(items.empty());
        for (size_t i = 0; i < g_checkPoints.size(); ++i) {
            // An item id is the question id times 100 plus the item's number from 1, so the third
            // item of 1004 is 100403.
            EXPECT_EQ(g_checkPoints[i]->m_itemId, tree.id * 100 + int(i) + 1);
            EXPECT_EQ(g_checkPoints[i]->m_passed, 1) << g_checkPoints[i]->m_itemId;
        }
        EXPECT_EQ(Score(), 15);
    }
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(XpChecksTest, AMissingAnswerFolderGivesNoItem)
{
    for (int id = 1001; id <= 1007; ++id) {
        EXPECT_TRUE(Check(id).empty());
    }
}

TEST_F(XpChecksTest, AnUntouchedTreeFailsEachItemWithItsReason)
{
    // The prepared tree before the learner's work, as far as the items look at it.
    for (const char* path : { "WinC", "WinE", "数码设备/摄影摄像/相机/数码相机/WinF", "WinA" })
        Add(1001, path);
    // Here WinE still stands and WinF still has its old name, while the new folder, the document
    // and the shortcut were never made. Each of these gives its own text.
    auto items = Check(1001);
    EXPECT_EQ(items[1], std::make_pair(0, std::string("未按要求建立文件夹“\\数码设备\\手机”")));
    EXPECT_EQ(items[2], std::make_pair(0, std::string("文件“照片记录.doc”未创建！")));
    EXPECT_EQ(items[3], std::make_pair(0, std::string("WinE文件夹未删除！")));
    EXPECT_EQ(items[4], std::make_pair(0, std::string("未按要求将WinF文件夹重命名为家用数码相机")));
    EXPECT_EQ(items[5], std::make_pair(0, std::string("未创建快捷方式")));
    EXPECT_EQ(Score(), 0);
}

TEST_F(XpChecksTest, PartlyDoneTreesFailTheItemsTheyMissWithTheirTexts)
{
    struct Case {
        int id;
        std::vector<std::string> add, remove;
        // Counts from 1, as the item ids do, so the matching entry of g_checkPoints is one lower.
        int item;
        int passed;
        // Empty when the item fails without giving a reason.
        std::string message;
    };
    const Case cases[] = {
        // A rename done as a copy keeps the old name: the rename text.
        { 1002, { "FolderE" }, {}, 3, 0, "FolderE目录未重命名为duoduo！" },
        { 1003, { "wink/更名1.AS" }, {}, 3, 0, "更名1.AS未重命名为edu2014.AS！" },
        { 1002, {}, { "文件整理/NETWORK.txt" }, 2, 0, "未按要求复制文件“\\文件整理\\NETWORK”" },
        // Several copies missing: the last one named stands.
        { 1002, {}, { "文件整理/1STBOOT.BMP", "文件整理/pate.txt" }, 2, 0, "未按要求复制文件“\\文件整理\\pate”" },
        { 1003, { "wink/Folder1/TCL_CN.CMF" }, {}, 2, 0, "未按要求删除扩展名是cmf的文件“\\wink\\Folder1\\TCL_CN.CMF”" },
        { 1003, {}, { "音乐/流行音乐/国内歌手/女歌手" }, 1, 0, "" },
        { 1003, {}, { "音乐/古典音乐/音频1.wav" }, 7, 0, "未按要求解压文件" },
        // A move done as a copy fails with no reason; a copy done as a move passes.
        { 1004, { "wind/CNNTROL.DLL" }, {}, 2, 0, "" },
        { 1004, {}, { "天津/Status.AVI" }, 2, 0, "未按要求移动文件“\\天津\\Status.AVI”" },
        { 1007, {}, { "FolderC/1STBOOT.BMP" }, 2, 0, "未按要求复制文件夹“\\FolderC\\1STBOOT.BMP”" },
        { 1005, {}, { "食品" }, 6, 0, "未创建快捷方式" },
        { 1002, {}, { "FolderD/xiaoli.wav" }, 6, 0, "未成功创建\\FolderD\\xiaoli.wav！" },
        { 1002, {}, { "文件整理/xiaoli.zip" }, 6, 0, "" },
        { 1004, { "石家庄" }, {}, 6, 0, "未按要求移动文件“\\河北\\石家庄”" },
        { 1006, { "program/Folder1/Folder6/TCL_CN.CMF" }, {}, 2, 0,
            "未按要求删除扩展名是cmf的文件“\\program\\Folder1\\Folder6\\TCL_CN.CMF”" },
        { 1006, { "考试E" }, {}, 5, 0, "未按要求删除文件夹“\\考试E”" },
        { 1007, { "program/演示文稿2.ppt" }, {}, 4, 0, "未按要求删除文件“\\program\\演示文稿2.ppt”" },
        // A name typed in another case is found, as the Windows shell finds it.
        { 1005, { "folderb/FLOWER.WPS" }, { "FolderB" }, 4, 1, "按要求移动文件" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Several cases use the same question, and Build removes nothing: without this, the
        // FolderE added by the first case would still fail the later cases of 1002.
        std::filesystem::remove_all(Folder(c.id));
        for (const DoneTree& tree : DoneTrees()) {
            if (tree.id == c.id)
                Build(tree);
        }
        // Removing goes before adding. The last case replaces FolderB by folderb, and on a file
        // system that ignores case the other order would delete the folder just added.
        for (const std::string& path : c.remove)
            Remove(c.id, path);
        for (const std::string& path : c.add)
            Add(c.id, path);
        auto items = Check(c.id);
        EXPECT_EQ(items[c.item], std::make_pair(c.passed, c.message));
        // The score loses exactly the points of the one failed item, which also shows that the
        // other items of the tree still pass.
        EXPECT_EQ(Score(), 15 - (c.passed ? 0 : g_checkPoints[size_t(c.item - 1)]->m_points));
    }
}

TEST_F(XpChecksTest, AShortcutPassesWhenItsTargetEndsWithTheExpectedPath)
{
    struct Case {
        int id;
        std::string link;
        std::string target;
        // The names held in the link's item list, one for each step of the path from the drive
        // down. The last one may be a short name.
        std::vector<std::string> primaryNames;
        std::string message;
    };
    // Drive and leading folders do not count, nor does case: E:\别处\FILES\FLOWER.WPS ends as
    // Files\flower.wps does. The target "ps" is shorter than the expected ending and has to fail
    // without being read past its start.
    const Case cases[] = {
        { 1002, "FolderG/美丽的花.lnk", "E:\\别处\\FILES\\FLOWER.WPS", {}, "按要求创建快捷方式" },
        { 1002, "FolderG/美丽的花.lnk", "C:\\Exam\\xp_2\\Files\\flower.doc", {}, "创建的快捷方式对象不正确" },
        { 1002, "FolderG/美丽的花.lnk", "ps", {}, "创建的快捷方式对象不正确" },
        { 1003, "音乐/位图1.lnk", "C:\\Exam\\xp_3\\wink\\快捷1.bmp", { "C:\\", "Exam", "xp_3", "wink", "快捷1.bmp" },
            "按要求创建快捷方式" },
        // On a volume with short names the short form is compared; without them, the long one.
        { 1001, "WinA/快捷1.lnk", "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.wps",
            { "C:\\", "Exam", "xp_1", "WINXP", "SHORTC~1.WPS" }, "按要求创建快捷方式" },
        { 1001, "WinA/快捷1.lnk", "C:\\Exam\\xp_1\\winxp\\shortcut1.wps", {}, "按要求创建快捷方式" },
        { 1005, "食品/鸡蛋.lnk", "C:\\Exam\\xp_5\\Files\\egg.wps", { "C:\\", "Exam", "xp_5", "Files", "EGG~1.WPS" },
            "创建的快捷方式对象不正确" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        for (const DoneTree& tree : DoneTrees()) {
            if (tree.id == c.id)
                Build(tree);
        }
        // Replaces the link Build has just written, which had no names, with the one this case is
        // about.
        WriteLink(c.id, c.link, c.target, c.primaryNames);
        auto items = Check(c.id);
        // The shortcut's item number differs by question: 5 in 1001, 7 in 1002 and 6 in both 1003
        // and 1005.
        int item = c.id == 1001 ? 5 : c.id == 1002 ? 7 : 6;
        EXPECT_EQ(items[item], std::make_pair(c.message == "按要求创建快捷方式" ? 1 : 0, c.message));
    }
}

TEST_F(XpChecksTest, ASymbolicLinkAFileManagerMadeIsTheShortcut)
{
    struct Case {
        std::string link;
        std::string target; // relative to the link's folder, or absolute under the answer folder
        bool absolute;
        std::string message;
    };
    const Case cases[] = {
        { "WinA/快捷1", "../WINXP/SHORTCUT1.wps", false, "按要求创建快捷方式" },
        { "WinA/快捷1.lnk", "WINXP/shortcut1.WPS", true, "按要求创建快捷方式" },
        { "WinA/快捷1", "../Photo/照片记录.doc", false, "创建的快捷方式对象不正确" },
        { "WinA/快捷", "../WINXP/SHORTCUT1.wps", false, "未创建快捷方式" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link + " -> " + c.target);
        // A copy, because the shortcut is cleared next and the shared table must keep its own for
        // the other tests.
        DoneTree tree = DoneTrees()[0];
        tree.shortcut.clear();
        // Clears the whole folder. Two cases use the name WinA/快捷1, and create_symlink throws when
        // something already stands at the link's path.
        Remove(1001, "");
        Build(tree);
        std::filesystem::create_directories(Folder(1001) + "/WinA");
        // A relative target is stored as given and counts from WinA, where the link lies, which is
        // why those targets begin with "../".
        std::filesystem::create_symlink(
            c.absolute ? Folder(1001) + "/" + c.target : c.target, Folder(1001) + "/" + c.link);
        EXPECT_EQ(Check(1001)[5], std::make_pair(c.message == "按要求创建快捷方式" ? 1 : 0, c.message));
    }
}

TEST_F(XpChecksTest, AMissingOrDamagedShortcutIsNoShortcut)
{
    const DoneTree& tree = DoneTrees()[1];
    std::string good = test_lnk::ShellLink(tree.target, { "C:\\", "Exam", "xp_2", "Files", "flower.wps" });
    // The header of a shell link takes 76 bytes (0x4C), so the cut at 60 falls inside it and the
    // cut at 100 behind it. The two bytes FF 7F at 0x4C read, low byte first, as a list of 32767
    // bytes.
    const std::string damaged[] = {
        "", "just some text", good.substr(0, 60), good.substr(0, 100),
        std::string(good).replace(4, 1, "\x02"), // another class id
        std::string(good).replace(0x4C, 2, "\xFF\x7F"), // an item list longer than the file
    };
    for (const std::string& bytes : damaged) {
        Build(tree);
        root.Write("xp_2/" + tree.shortcut, bytes);
        EXPECT_EQ(Check(1002)[7], std::make_pair(0, std::string("未创建快捷方式"))) << bytes.size();
    }
    // The file has to go before a folder can take its name below, since create_directories fails
    // where a plain file stands.
    Remove(1002, tree.shortcut);
    EXPECT_EQ(Check(1002)[7], std::make_pair(0, std::string("未创建快捷方式")));
    Add(1002, tree.shortcut); // a folder of that name
    EXPECT_EQ(Check(1002)[7], std::make_pair(0, std::string("未创建快捷方式")));
}

} // namespace
