// The web page and download checks: files the learner saved into the question's "考题" folder, and for the
// saved texts the sentence their first line must hold.

#include "checkers/check_point.h"
#include "checkers/families.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"

#include <fstream>
#include <vector>

namespace {

enum class ItemKind {
    Download, // the file in "考题"; one left at the top of the question folder fails without a reason
    Saved, // the file, under one of its names, in "考题"
    SavedText, // a text file in "考题" whose first line holds a sentence
};

struct InternetItem {
    int points;
    ItemKind kind;
    std::vector<const char*> names;
    const char* passText;
    const char* failText;
    const char* missingText = nullptr; // SavedText: the file is not there
    const char* sentence = nullptr; // SavedText
    bool byBytes = false; // SavedText: the sentence may start inside a character
};

struct InternetQuestion {
    int id;
    const char* folder;
    std::vector<InternetItem> items;
};

constexpr std::size_t kFirstLineLimit = 2046;

// The first line of a file as the C library reads it into its buffer: up to and including the first line
// feed, at most kFirstLineLimit bytes, as they stand. nullopt when the file cannot be opened.
std::optional<std::string> FirstLine(const CString& path)
{
    std::ifstream in(ResolvePath(path.view()), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string line;
    char ch;
    while (line.size() < kFirstLineLimit && in.get(ch)) {
        if (ch == '\n')
            break;
        line += ch;
    }
    return line;
}

// Whether gbkText holds sentence starting at a character boundary, walking the text one GBK character
// at a time.
bool ContainsAtCharacter(std::string_view gbkText, std::string_view sentence)
{
    for (std::size_t at = 0; at < gbkText.size();) {
        if (gbkText.size() - at >= sentence.size() && gbkText.compare(at, sentence.size(), sentence) == 0)
            return true;
        unsigned char lead = static_cast<unsigned char>(gbkText[at]);
        at += (lead >= 0x81 && lead <= 0xFE && at + 1 < gbkText.size()) ? 2 : 1;
    }
    return false;
}

void CheckSavedText(const CString& path, const InternetItem& item, CCheckPoint* point)
{
    if (!FileExists(path.view())) {
        FailCheckPoint(point, item.missingText);
        return;
    }
    std::optional<std::string> line = FirstLine(path);
    if (!line)
        return; // stays failed, without a reason
    std::string sentence = Utf8ToGbkLossy(item.sentence);
    bool found = item.byBytes ? line->find(sentence) != std::string::npos : ContainsAtCharacter(*line, sentence);
    if (found)
        PassCheckPoint(point, item.passText);
    else
        FailCheckPoint(point, item.failText);
}

void CheckItem(const CString& folder, const InternetItem& item, CCheckPoint* point)
{
    const CString saved = folder + "\\考题\\";
    if (item.kind == ItemKind::SavedText) {
        CheckSavedText(saved + item.names[0], item, point);
        return;
    }
    for (const char* name : item.names) {
        if (FileExists((saved + name).view())) {
            PassCheckPoint(point, item.passText);
            return;
        }
    }
    bool leftAtTop = item.kind == ItemKind::Download && FileExists((folder + "\\" + item.names[0]).view());
    FailCheckPoint(point, leftAtTop ? "" : item.failText);
}

int CheckInternetQuestion(const CString& answerRoot, const InternetQuestion& question)
{
    CString folder = AnswerFolder(answerRoot, question.folder);
    if (!FileExists(folder.view()))
        return 0;
    int number = 0;
    for (const InternetItem& item : question.items)
        CheckItem(folder, item, AddCheckPoint(question.id * 100 + ++number, item.points));
    return 0;
}

InternetItem Download(
    int points, const char* name, const char* passText = "按要求下载文件", const char* failText = "未按要求下载文件")
{
    return { points, ItemKind::Download, { name }, passText, failText };
}

InternetItem Picture(const char* name) { return { 2, ItemKind::Saved, { name }, "正确保存图片", "未正确保存图片" }; }

InternetItem Page(std::vector<const char*> names)
{
    return { 2, ItemKind::Saved, std::move(names), "按要求保存网页", "未按要求保存网页" };
}

InternetItem SavedText(const char* name, const char* passText, const char* failText, const char* missingText,
    const char* sentence, bool byBytes)
{
    return { 2, ItemKind::SavedText, { name }, passText, failText, missingText, sentence, byBytes };
}

const InternetQuestion kInternet5001 { 5001, "\\Internet_01",
    {
        Download(1, "file3.zip"),
        SavedText("文本.txt", "读取并比较考题\\文本.txt,考生正确保存",
            "读取并比较考题\\文本.txt,内容不为“活字印刷术，是一种古代印刷方法", "未检测到考题\\文本.txt,考生未正确保存",
            "活字印刷术，是一种古代印刷方法。", false),
        Picture("banner_04.jpg"),
    } };

const InternetQuestion kInternet5002 { 5002, "\\Internet_02",
    {
        Download(1, "file5.zip"),
        SavedText("xiyouji.txt", "读取并比较考题\\xiyouji.txt,考生正确保存", "读取并比较考题\\xiyouji.txt,内容不正确",
            "未检测到考题\\xiyouji.txt,考生未正确保存", "Quendra欢迎您西游记（吴承恩著作小说）", true),
        Picture("banner_01.jpg"),
    } };

const InternetQuestion kInternet5003 { 5003, "\\Internet_03",
    {
        Download(1, "banner.jpg", "按要求保存图片", "未按要求保存图片"),
        { 2, ItemKind::Saved, { "file1.zip" }, "按要求正确保存文件", "未按要求未正确保存图片" },
        Page({ "renwu.htm", "renwu.html" }),
    } };

const InternetQuestion kInternet5004 { 5004, "\\Internet_04",
    {
        Download(1, "file1.zip"),
        SavedText("shuihu.txt", "读取并比较考题\\shuihu.txt,正确保存文件", "读取并比较考题\\shuihu.txt,未正确保存文件",
            "未检测到考题\\shuihu.txt,考生未正确保存",
            "全书描写北宋末年以宋江为首的一百零八位好汉在梁山起义，以及聚义之后接受招安、四处征战的故事。", false),
        Picture("banner_03.jpg"),
    } };

const InternetQuestion kInternet5005 { 5005, "\\Internet_05",
    {
        Download(1, "quendra.zip"),
        Page({ "zuojia.htm" }),
        Picture("简介.jpg"),
    } };

const InternetQuestion kInternet5006 { 5006, "\\Internet_06",
    {
        Download(1, "guanggao.jpg", "按要求保存图片", "未按要求保存图片"),
        Download(2, "file1.zip"),
        Page({ "weixiaobao.htm" }),
    } };

int CheckInternet5001(CString answerRoot) { return CheckInternetQuestion(answerRoot, kInternet5001); }
int CheckInternet5002(CString answerRoot) { return CheckInternetQuestion(answerRoot, kInternet5002); }
int CheckInternet5003(CString answerRoot) { return CheckInternetQuestion(answerRoot, kInternet5003); }
int CheckInternet5004(CString answerRoot) { return CheckInternetQuestion(answerRoot, kInternet5004); }
int CheckInternet5005(CString answerRoot) { return CheckInternetQuestion(answerRoot, kInternet5005); }
int CheckInternet5006(CString answerRoot) { return CheckInternetQuestion(answerRoot, kInternet5006); }

constexpr CheckerEntry kCheckers[] = {
    { 5001, CheckInternet5001 },
    { 5002, CheckInternet5002 },
    { 5003, CheckInternet5003 },
    { 5004, CheckInternet5004 },
    { 5005, CheckInternet5005 },
    { 5006, CheckInternet5006 },
};

} // namespace

std::span<const CheckerEntry> InternetCheckers() { return kCheckers; }
