/*
 * Runs one question's items against a learner's document and supplies the text tests they use.
 * RunWordCheck finds the answer file, opens it and hands a WordCheck to the question's callback,
 * which adds further items as it goes. Text positions are byte offsets into UTF-8, while paragraph
 * numbers start at 1. Errors that the document model throws inside the callback, OpenOther's
 * included, end it and are caught in RunWordCheck.
 */
#include "checkers/word_checks_frame.h"

#include "checkers/checker.h"
#include "platform/base/files.h"
#include "platform/base/path.h"

namespace {

constexpr const char* kMissingAnswer = "未检测到答案文件";
constexpr const char* kUnreadableAnswer = "无法打开答案文件，文件可能已损坏、加密或不是Word 97-2003文档。";

// One UTF-8 character's length from its first byte.
int CharacterLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

} // namespace

std::unique_ptr<word::Document> WordCheck::OpenOther(const char* name) const
{
    CString path = m_folder + name;
    if (!FileExists(path.view()))
        return nullptr;
    std::string error;
    auto document = word::Documents::Open(ResolvePath(path.view()), &error);
    if (!document)
        throw word::AutomationError(kUnreadableAnswer);
    return document;
}

int RunWordCheck(const CString& answerRoot, const WordQuestion& question, const std::function<void(WordCheck&)>& items)
{
    auto start = StartAnswerFileCheck(
        answerRoot, question.folder, question.document, question.id * 100 + 1, question.firstPoints, kMissingAnswer);
    if (!start)
        return 0;
    CCheckPoint* first = start->first;
    std::string error;
    auto document = word::Documents::Open(start->path, &error);
    if (!document) {
        // The first item stays failed; the learner learns why from the box, or from its row on a score page.
        TellCheckProblem(kUnreadableAnswer);
        return 0;
    }
    if (question.tableQuestion && document->Tables().Count() == 0) {
        FailCheckPoint(first, "结果文件中未找到表格");
        return 0;
    }
    WordCheck check(question, start->folder, *document, first);
    try {
        // An error skips the items that the callback had not yet added; those finished before it
        // keep their results.
        items(check);
    } catch (const word::AutomationError& failure) {
        TellCheckProblem(failure.what());
    }
    return 0;
}

bool Contains(const CString& text, const char* expected) { return text.Find(expected) >= 0; }

bool ContainsAfterStart(const CString& text, const char* expected)
{
    // Find gives -1 for no hit and 0 for a hit at the very start, so both fail; only the first hit
    // is looked at.
    int at = text.Find(expected);
    return at >= 1;
}

int CountOf(const CString& text, const char* expected)
{
    int count = 0;
    // Stepping by a whole character keeps the search off the middle of a UTF-8 sequence, three
    // bytes for a character such as 沙, and lets hits overlap: aa occurs twice in aaa.
    for (int at = text.Find(expected); at >= 0; at = text.Find(expected, at + CharacterLength(text[at])))
        ++count;
    return count;
}

word::Range ParagraphRange(word::Document& document, long k) { return document.Paragraphs().Item(k).Range(); }

word::Range RangeToEnd(word::Document& document, long first)
{
    word::Paragraphs paragraphs = document.Paragraphs();
    word::Range range = paragraphs.Item(first).Range();
    range.SetEnd(paragraphs.Item(paragraphs.Count()).Range().End());
    return range;
}

void ParagraphContainsItem(word::Document& document, CCheckPoint* item, long k, const char* expected,
    const char* passText, const char* failText)
{
    if (Contains(ParagraphRange(document, k).Text(), expected))
        PassCheckPoint(item, passText);
    else
        FailCheckPoint(item, failText);
}
