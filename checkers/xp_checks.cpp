// The desktop's folder and file checks: each item asks whether fixed paths exist under the question's
// answer folder, or where a shortcut there points.

#include "checkers/check_point.h"
#include "checkers/families.h"
#include "checkers/shell_link.h"
#include "platform/base/files.h"

#include <vector>

namespace {

// "has P" or "lacks P", P below the answer folder.
struct PathTest {
    // The answer FileExists has to give for the test to hold.
    bool present;
    // Starts with a backslash, because it is appended to the folder's path without a separator.
    const char* path;
};

// A reason text and the tests of which any one, holding, makes it the reason. Where several reasons hold,
// the last one stands.
struct FailReason {
    // Joined by "or", unlike passWhen, whose tests are joined by "and".
    std::vector<PathTest> anyOf;
    const char* text;
};

// One item: either a shortcut to check (against its tails in turn) or paths that must all test true.
struct FolderItem {
    int points;
    // Shortcut items leave this empty; they are sorted out by their shortcut field before it would
    // be read.
    std::vector<PathTest> passWhen;
    const char* passText;
    std::vector<FailReason> reasons;
    // Null marks an item of paths. A set value sends the item to CheckShortcutItem, which reads
    // neither passWhen nor reasons.
    const char* shortcut = nullptr;
    // A match with any one of these is enough.
    std::vector<const char*> tails = {};
};

// One exercise as data: the folder to look in and what to ask there. The points add up to 15 in
// each of the seven tables below, for example 4 + 3 + 1 + 3 + 4 in kXp1001, so a change to one
// item's points has to be balanced in another to keep that total.
struct FolderQuestion {
    int id;
    const char* folder;
    // The position in this list becomes part of the check point's number, so an item inserted in
    // the middle renumbers those after it.
    std::vector<FolderItem> items;
};

PathTest Has(const char* path) { return { true, path }; }
PathTest Lacks(const char* path) { return { false, path }; }

// Leaves the path fields empty and passText null, since the texts for shortcuts are fixed in
// CheckShortcutItem.
FolderItem Shortcut(int points, const char* shortcut, std::vector<const char*> tails)
{
    return { points, {}, nullptr, {}, shortcut, std::move(tails) };
}

// Comparing with present serves both kinds of test: Lacks on \WinC holds when FileExists returns
// false. The tables use it for folders and files alike.
bool Holds(const CString& folder, const PathTest& test)
{
    return FileExists((folder + test.path).view()) == test.present;
}

// Tries the tails until one gives 0. After a miss on all of them, result is that of the last call,
// and it chooses the text: -1 for a shortcut that was not created, any other value for one with
// the wrong target.
void CheckShortcutItem(const CString& folder, const FolderItem& item, CCheckPoint* point)
{
    // Also the outcome for an item without tails, which then reads as not created.
    int result = -1;
    for (const char* tail : item.tails) {
        result = CheckShortcutTarget(folder + item.shortcut, tail);
        if (result == 0)
            break;
    }
    if (result == 0)
        PassCheckPoint(point, "按要求创建快捷方式");
    else
        FailCheckPoint(point, result == -1 ? "未创建快捷方式" : "创建的快捷方式对象不正确");
}

// passWhen alone decides between pass and fail. The reasons are looked at only after a failure and
// choose nothing but the text; if none of them holds, the text stays empty.
void CheckPathItem(const CString& folder, const FolderItem& item, CCheckPoint* point)
{
    bool passed = true;
    // passed stands on the left, so no further path is looked up once a test has failed.
    for (const PathTest& test : item.passWhen)
        passed = passed && Holds(folder, test);
    if (passed) {
        PassCheckPoint(point, item.passText);
        return;
    }
    CString reason;
    for (const FailReason& candidate : item.reasons) {
        for (const PathTest& test : candidate.anyOf) {
            if (Holds(folder, test)) {
                reason = candidate.text;
                // Leaves the inner loop only, so later reasons are still tried and can replace
                // this one. In item 2 of kXp1001, with \WinC not renamed and no document made, the
                // first reason is set and then overwritten by the one about 照片记录.doc.
                break;
            }
        }
    }
    FailCheckPoint(point, reason);
}

// Runs a whole exercise: finds the answer folder, makes one check point per item in table order,
// and lets the item's kind choose the routine that settles it. The return value is 0 on both
// paths; the results are in the check points.
int CheckFolderQuestion(const CString& answerRoot, const FolderQuestion& question)
{
    CString folder = AnswerFolder(answerRoot, question.folder);
    // Without the folder no check point is added at all, rather than a row of failed ones.
    if (!AnswerFolderExists(folder))
        return 0;
    int number = 0;
    for (const FolderItem& item : question.items) {
        // number is raised before use, so items count from 1: the third item of question 1001 gets
        // 1001 * 100 + 3 = 100103. The factor leaves room for 99 items before the numbers reach
        // those of the next question.
        CCheckPoint* point = AddCheckPoint(question.id * 100 + ++number, item.points);
        if (item.shortcut)
            CheckShortcutItem(folder, item, point);
        else
            CheckPathItem(folder, item, point);
    }
    return 0;
}

// Several items fail with one text per missing path, each naming the path in a message of the same form.
std::vector<FailReason> EachMissing(std::vector<std::pair<const char*, const char*>> pathsAndTexts)
{
    std::vector<FailReason> reasons;
    // Each path gets a reason with a single Lacks test. As the last reason that holds stands, a
    // learner who made none of the paths sees the text of the last pair.
    for (auto [path, text] : pathsAndTexts)
        reasons.push_back({ { Lacks(path) }, text });
    return reasons;
}

std::vector<PathTest> AllPresent(std::vector<const char*> paths)
{
    std::vector<PathTest> tests;
    for (const char* path : paths)
        tests.push_back(Has(path));
    return tests;
}

const FolderQuestion kXp1001 { 1001, "\\xp_1",
    {
        { 4, AllPresent({ "\\数码设备\\手机", "\\数码设备\\摄影摄像\\相机\\数码相机" }),
            "按要求建立目录结构\\数码设备\\手机，\\数码设备\\摄影摄像\\相机\\数码相机",
            EachMissing({ { "\\数码设备\\手机", "未按要求建立文件夹“\\数码设备\\手机”" },
                { "\\数码设备\\摄影摄像\\相机\\数码相机",
                    "未按要求建立文件夹“\\数码设备\\摄影摄像\\相机\\数码相机”" } }) },
        { 3, { Lacks("\\WinC"), Has("\\Photo"), Has("\\Photo\\照片记录.doc") },
            "WinC目录重命名为Photo，创建了文件照片记录.doc",
            { { { Has("\\WinC"), Lacks("\\Photo") }, "WinC目录未重命名为Photo！" },
                { { Lacks("\\Photo\\照片记录.doc") }, "文件“照片记录.doc”未创建！" } } },
        { 1, { Lacks("\\WinE") }, "WinE文件删除成功", { { { Has("\\WinE") }, "WinE文件夹未删除！" } } },
        { 3,
            { Lacks("\\数码设备\\摄影摄像\\相机\\数码相机\\WinF"),
                Has("\\数码设备\\摄影摄像\\相机\\数码相机\\家用数码相机") },
            "按要求将WinF文件夹复制到“数码相机”文件夹中并重命名为“家用数码相机”",
            { { { Has("\\数码设备\\摄影摄像\\相机\\数码相机\\WinF"),
                    Lacks("\\数码设备\\摄影摄像\\相机\\数码相机\\家用数码相机") },
                "未按要求将WinF文件夹重命名为家用数码相机" } } },
        Shortcut(4, "\\WinA\\快捷1.lnk", { "\\WINXP\\SHORTC~1.wps", "\\WINXP\\SHORTCUT1.wps" }),
    } };

// Item 2 goes by a third character t in either case: 1STBOOT, INTERNET, NETWORK, pate. Only the
// copies are looked for, as copying leaves the originals in place. Item 5 is a cut, so FolderB
// must be gone from the top level and present in FolderF.
const FolderQuestion kXp1002 { 1002, "\\xp_2",
    {
        { 3, AllPresent({ "\\Computer\\应用技术", "\\Computer\\实践课程", "\\Computer\\软件工程\\编程思想" }),
            "按要求建立目录结构\\Computer\\应用技术，\\Computer\\实践课程，\\Computer\\软件工程\\编程思想",
            EachMissing({ { "\\Computer\\应用技术", "未按要求建立文件夹“\\Computer\\应用技术”" },
                { "\\Computer\\实践课程", "未按要求建立文件夹“\\Computer\\实践课程”" },
                { "\\Computer\\软件工程\\编程思想", "未按要求建立文件夹“\\Computer\\软件工程\\编程思想”" } }) },
        { 3,
            AllPresent({ "\\文件整理\\1STBOOT.BMP", "\\文件整理\\INTERNET.txt", "\\文件整理\\NETWORK.txt",
                "\\文件整理\\pate.txt" }),
            "按要求将第3个字符为t的文件复制到“文件整理”文件夹中",
            EachMissing({ { "\\文件整理\\1STBOOT.BMP", "未按要求复制文件“\\文件整理\\1STBOOT”" },
                { "\\文件整理\\INTERNET.txt", "未按要求复制文件“\\文件整理\\INTERNET”" },
                { "\\文件整理\\NETWORK.txt", "未按要求复制文件“\\文件整理\\NETWORK”" },
                { "\\文件整理\\pate.txt", "未按要求复制文件“\\文件整理\\pate”" } }) },
        { 1, { Lacks("\\FolderE"), Has("\\duoduo") }, "FolderE目录重命名为duoduo",
            { { { Has("\\FolderE"), Lacks("\\duoduo") }, "FolderE目录未重命名为duoduo！" } } },
        { 1, { Lacks("\\Files\\演示文稿1.ppt"), Has("\\Files\\演示文稿1.xls") }, "删除演示文稿1.ppt和新增演示文稿1.xls",
            { { { Has("\\Files\\演示文稿1.ppt"), Lacks("\\Files\\演示文稿1.xls") },
                "演示文稿1.ppt文件未删除，未创建演示文稿1.xls！" } } },
        { 3, { Lacks("\\FolderB"), Has("\\FolderF\\FolderB") }, "FolderB文件剪切到FolderF文件夹",
            { { { Has("\\FolderB"), Lacks("\\FolderF\\FolderB") }, "未成功剪切文件到\\FolderF\\FolderB！" } } },
        { 1, AllPresent({ "\\FolderD\\xiaoli.wav", "\\文件整理\\xiaoli.zip" }),
            "按要求创建\\FolderD\\xiaoli.wav和剪切文件至\\文件整理\\xiaoli.zip",
            EachMissing({ { "\\FolderD\\xiaoli.wav", "未成功创建\\FolderD\\xiaoli.wav！" } }) },
        Shortcut(3, "\\FolderG\\美丽的花.lnk", { "\\Files\\flower.wps" }),
    } };

// Item 2 tests four named files, one of them inside Folder1, so a deletion that skips the
// subfolder fails. Each file left over has its own reason; with Compare.cmf and Menu.cmf both
// still there, the text about Menu.cmf stands.
const FolderQuestion kXp1003 { 1003, "\\xp_3",
    {
        { 4, AllPresent({ "\\音乐\\古典音乐", "\\音乐\\流行音乐\\国内歌手\\女歌手" }),
            "按要求建立目录结构\\音乐\\古典音乐，\\音乐\\流行音乐\\国内歌手\\女歌手",
            EachMissing({ { "\\音乐\\古典音乐", "未按要求建立文件夹“\\音乐\\古典音乐”" } }) },
        { 3,
            { Lacks("\\wink\\CSSSET.CMF"), Lacks("\\wink\\Compare.cmf"), Lacks("\\wink\\Menu.cmf"),
                Lacks("\\wink\\Folder1\\TCL_CN.CMF") },
            "按要求建删除扩展名是cmf的文件",
            { { { Has("\\wink\\Compare.cmf") }, "未按要求删除扩展名是cmf的文件“\\wink\\Compare.cmf”" },
                { { Has("\\wink\\CSSSET.CMF") }, "未按要求删除扩展名是cmf的文件“\\wink\\CSSSET.CMF”" },
                { { Has("\\wink\\Menu.cmf") }, "未按要求删除扩展名是cmf的文件“\\wink\\Menu.cmf”" },
                { { Has("\\wink\\Folder1\\TCL_CN.CMF") },
                    "未按要求删除扩展名是cmf的文件“\\wink\\Folder1\\TCL_CN.CMF”" } } },
        { 1, { Lacks("\\wink\\更名1.AS"), Has("\\wink\\edu2014.AS") }, "更名1.AS重命名为edu2014.AS",
            { { { Has("\\wink\\更名1.AS"), Lacks("\\wink\\edu2014.AS") }, "更名1.AS未重命名为edu2014.AS！" } } },
        { 1, { Lacks("\\考试A"), Has("\\音乐\\考试A") }, "按要求移动文件",
            { { { Has("\\考试A"), Lacks("\\音乐\\考试A") }, "未按要求移动文件" } } },
        { 1, { Lacks("\\考试C") }, "考试C文件删除成功", { { { Has("\\考试C") }, "考试C文件夹未删除" } } },
        Shortcut(4, "\\音乐\\位图1.lnk", { "\\wink\\快捷1.bmp" }),
        { 1, { Has("\\音乐\\古典音乐\\音频1.wav") }, "按要求解压文件",
            { { { Lacks("\\音乐\\古典音乐\\音频1.wav") }, "未按要求解压文件" } } },
    } };

// In item 1, a missing \中国 makes all four reasons hold, and the text for 桥西区 is shown. Item 2
// moves the files with t as fourth character, so passing takes two tests for each of the four:
// gone from \wind and present in \天津.
const FolderQuestion kXp1004 { 1004, "\\xp_4",
    {
        { 4, AllPresent({ "\\中国\\湖南", "\\中国\\湖南\\长沙", "\\中国\\石家庄", "\\中国\\石家庄\\桥西区" }),
            "按要求建立目录结构",
            EachMissing({ { "\\中国\\湖南", "未按要求建立文件夹“\\中国\\湖南”" },
                { "\\中国\\湖南\\长沙", "未按要求建立文件夹“\\中国\\湖南\\长沙”" },
                { "\\中国\\石家庄", "未按要求建立文件夹“\\中国\\石家庄”" },
                { "\\中国\\石家庄\\桥西区", "未按要求建立文件夹“\\中国\\石家庄\\桥西区”" } }) },
        { 4,
            { Lacks("\\wind\\CNNTROL.DLL"), Lacks("\\wind\\DB3TRNV3.ZIP"), Lacks("\\wind\\Status.AVI"),
                Lacks("\\wind\\SUDTEST.AVI"), Has("\\天津\\CNNTROL.DLL"), Has("\\天津\\DB3TRNV3.ZIP"),
                Has("\\天津\\Status.AVI"), Has("\\天津\\SUDTEST.AVI") },
            "按要求将第4个字符为t的文件移动到“天津”文件夹中",
            EachMissing({ { "\\天津\\CNNTROL.DLL", "未按要求移动文件“\\天津\\CNNTROL.DLL”" },
                { "\\天津\\DB3TRNV3.ZIP", "未按要求移动文件“\\天津\\DB3TRNV3.ZIP”" },
                { "\\天津\\Status.AVI", "未按要求移动文件“\\天津\\Status.AVI”" },
                { "\\天津\\SUDTEST.AVI", "未按要求移动文件“\\天津\\SUDTEST.AVI”" } }) },
        { 2, { Lacks("\\南京"), Has("\\江苏省会") }, "南京目录重命名为江苏省会",
            { { { Has("\\南京"), Lacks("\\江苏省会") }, "南京目录未重命名为江苏省会" } } },
        { 2, { Has("\\家乡\\House.txt") }, "按要求创建文本文档",
            EachMissing({ { "\\家乡\\House.txt", "未按要求创建“\\家乡\\House.txt”" } }) },
        { 1, { Lacks("\\沈阳") }, "按要求删除文件“沈阳”", { { { Has("\\沈阳") }, "未按要求删除文件“沈阳”" } } },
        { 1, { Lacks("\\石家庄"), Has("\\河北\\石家庄") }, "按要求移动文件",
            { { { Has("\\石家庄"), Lacks("\\河北\\石家庄") }, "未按要求移动文件“\\河北\\石家庄”" } } },
        { 1, AllPresent({ "\\中国\\复杂多样的地形.doc", "\\中国\\山.jpg", "\\中国\\隐居.jpg" }), "按要求解压文件",
            { { { Lacks("\\中国\\复杂多样的地形.doc"), Lacks("\\中国\\山.jpg"), Lacks("\\中国\\隐居.jpg") },
                "未按要求解压文件" } } },
    } };

// Item 2 goes by the second character, s, which gives 1STBOOT.BMP and ISUN0804.LGD. The unpacking
// item puts both files into one reason, so either one missing gives the same text.
const FolderQuestion kXp1005 { 1005, "\\xp_5",
    {
        { 4, AllPresent({ "\\度假\\马来西亚", "\\度假\\三亚\\亚龙湾\\龙虾" }), "按要求建立目录结构",
            EachMissing({ { "\\度假\\马来西亚", "未按要求建立文件夹“\\度假\\马来西亚”" },
                { "\\度假\\三亚\\亚龙湾\\龙虾", "未按要求建立文件夹“\\度假\\三亚\\亚龙湾\\龙虾”" } }) },
        { 4, AllPresent({ "\\FolderA\\1STBOOT.BMP", "\\FolderA\\ISUN0804.LGD" }),
            "按要求复制第2个字符是s的文件到FolderA文件夹中",
            EachMissing({ { "\\FolderA\\1STBOOT.BMP", "未按要求复制文件夹“\\FolderA\\1STBOOT.BMP”" },
                { "\\FolderA\\ISUN0804.LGD", "未按要求复制文件夹“\\FolderA\\ISUN0804.LGD”" } }) },
        { 1, { Lacks("\\音乐"), Has("\\music") }, "音乐目录重命名为music",
            { { { Has("\\音乐"), Lacks("\\music") }, "音乐目录未重命名为music" } } },
        { 1, { Lacks("\\Files\\flower.wps"), Has("\\FolderB\\flower.wps") }, "按要求移动文件",
            { { { Has("\\Files\\flower.wps"), Lacks("\\FolderB\\flower.wps") },
                "未按要求移动文件“\\FolderB\\flower.wps”" } } },
        { 1, { Has("\\大海\\fish.txt") }, "按要求创建文本文档",
            EachMissing({ { "\\大海\\fish.txt", "未按要求创建“\\大海\\fish.txt”" } }) },
        Shortcut(2, "\\食品\\鸡蛋.lnk", { "\\Files\\egg.wps" }),
        { 2, AllPresent({ "\\度假\\三亚\\海南三亚天涯海角.doc", "\\度假\\三亚\\三亚.jpg" }), "按要求解压文件",
            { { { Lacks("\\度假\\三亚\\海南三亚天涯海角.doc"), Lacks("\\度假\\三亚\\三亚.jpg") },
                "未按要求解压文件" } } },
    } };

// Item 4 looks for 考试D inside \考试B, the folder whose structure item 1 tests, so without that
// folder both fail. The one deep path \考试B\试卷1\试卷4\试卷3 proves its parent folders as well.
const FolderQuestion kXp1006 { 1006, "\\xp_6",
    {
        { 5, AllPresent({ "\\考试B\\试卷2", "\\考试B\\试卷1\\试卷4\\试卷3" }), "按要求建立目录结构",
            EachMissing({ { "\\考试B\\试卷2", "未按要求建立文件夹“\\考试B\\试卷2”" },
                { "\\考试B\\试卷1\\试卷4\\试卷3", "未按要求建立文件夹“\\考试B\\试卷1\\试卷4\\试卷3”" } }) },
        { 5, { Lacks("\\program\\Menu.cmf"), Lacks("\\program\\Folder1\\Folder6\\TCL_CN.CMF") },
            "按要求建删除扩展名是cmf的文件",
            { { { Has("\\program\\Menu.cmf") }, "未按要求删除扩展名是cmf的文件“\\program\\Menu.cmf”" },
                { { Has("\\program\\Folder1\\Folder6\\TCL_CN.CMF") },
                    "未按要求删除扩展名是cmf的文件“\\program\\Folder1\\Folder6\\TCL_CN.CMF”" } } },
        { 2, { Lacks("\\program\\更名1.AS"), Has("\\program\\Edu2014.AS") }, "更名1.AS重命名为Edu2014.AS",
            { { { Has("\\program\\更名1.AS"), Lacks("\\program\\Edu2014.AS") }, "更名1.AS未重命名为Edu2014.AS" } } },
        { 2, { Lacks("\\考试D"), Has("\\考试B\\考试D") }, "按要求移动文件",
            { { { Has("\\考试D"), Lacks("\\考试B\\考试D") }, "未按要求移动文件“\\考试B\\考试D”" } } },
        { 1, { Lacks("\\考试E") }, "按要求删除文件夹", { { { Has("\\考试E") }, "未按要求删除文件夹“\\考试E”" } } },
    } };

// Item 2 goes by a third character t: 1STBOOT, BOTTOM, INTERNET, NETWORK. Item 5 is a copy, so
// only the target is tested, while the renaming in item 3 also needs the old name to be gone.
const FolderQuestion kXp1007 { 1007, "\\xp_7",
    {
        { 4, AllPresent({ "\\FolderA\\湖南省", "\\FolderA\\湖北省", "\\FolderA\\河北省\\石家庄" }),
            "按要求建立目录结构",
            EachMissing({ { "\\FolderA\\湖南省", "未按要求建立文件夹“\\FolderA\\湖南省”" },
                { "\\FolderA\\湖北省", "未按要求建立文件夹“\\FolderA\\湖北省”" },
                { "\\FolderA\\河北省\\石家庄", "未按要求建立文件夹“\\FolderA\\河北省\\石家庄”" } }) },
        { 4,
            AllPresent({ "\\FolderC\\1STBOOT.BMP", "\\FolderC\\BOTTOM.TXT", "\\FolderC\\INTERNET.txt",
                "\\FolderC\\NETWORK.TXT" }),
            "按要求复制第3个字符是t的文件到FolderC文件夹中",
            EachMissing({ { "\\FolderC\\1STBOOT.BMP", "未按要求复制文件夹“\\FolderC\\1STBOOT.BMP”" },
                { "\\FolderC\\BOTTOM.TXT", "未按要求复制文件夹“\\FolderC\\BOTTOM.TXT”" },
                { "\\FolderC\\INTERNET.txt", "未按要求复制文件夹“\\FolderC\\INTERNET.txt”" },
                { "\\FolderC\\NETWORK.TXT", "未按要求复制文件夹“\\FolderC\\NETWORK.TXT”" } }) },
        { 1, { Lacks("\\FolderD"), Has("\\China") }, "FolderD文件夹重命名为China",
            { { { Has("\\FolderD"), Lacks("\\China") }, "FolderD文件夹未重命名为China" } } },
        { 2, { Lacks("\\program\\演示文稿2.ppt") }, "按要求删除文件",
            { { { Has("\\program\\演示文稿2.ppt") }, "未按要求删除文件“\\program\\演示文稿2.ppt”" } } },
        { 2, { Has("\\FolderF\\FolderB") }, "按要求复制文件夹",
            EachMissing({ { "\\FolderF\\FolderB", "未按要求复制文件夹“\\FolderF\\FolderB”" } }) },
        { 2, { Has("\\FolderC\\duoduo.txt") }, "按要求创建文本文档",
            EachMissing({ { "\\FolderC\\duoduo.txt", "未按要求创建文本文档“\\FolderC\\duoduo.txt”" } }) },
    } };

// These wrappers bind each table to a plain function taking only the answer root, the form in
// which kCheckers lists it.
int CheckXp1001(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1001); }
int CheckXp1002(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1002); }
int CheckXp1003(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1003); }
int CheckXp1004(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1004); }
int CheckXp1005(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1005); }
int CheckXp1006(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1006); }
int CheckXp1007(CString answerRoot) { return CheckFolderQuestion(answerRoot, kXp1007); }
// Questions 1008 and 1009 have no table: the answer root is ignored and ShowNoAutomaticScoring
// supplies the return value.
int CheckXp1008(CString) { return ShowNoAutomaticScoring(); }
int CheckXp1009(CString) { return ShowNoAutomaticScoring(); }

// Pairs each question's id with its function. For 1001 to 1007 the id is written again in the
// question's table, where the check point numbers come from, so the two have to agree.
constexpr CheckerEntry kCheckers[] = {
    { 1001, CheckXp1001 },
    { 1002, CheckXp1002 },
    { 1003, CheckXp1003 },
    { 1004, CheckXp1004 },
    { 1005, CheckXp1005 },
    { 1006, CheckXp1006 },
    { 1007, CheckXp1007 },
    { 1008, CheckXp1008 },
    { 1009, CheckXp1009 },
};

} // namespace

// The span takes its length from the array, so a new entry needs no change here, and it stays
// valid as long as the program runs because the array is static.
std::span<const CheckerEntry> XpCheckers() { return kCheckers; }
