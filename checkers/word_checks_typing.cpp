// The typing questions of the word-processor chapter: the learner types given paragraphs, and each item
// looks for one expected passage in its paragraph.

#include "checkers/word_checks.h"
#include "checkers/word_checks_frame.h"
#include "checkers/word_checks_texts.h"

#include <iterator>
#include <span>

namespace {

// Checks typed text by searching the answer document for expected passages, one check point per
// paragraph. Questions whose later items all ask for 1 go through CheckTypedParagraphs; the others
// run their own lambda under RunWordCheck. The passages come from word_texts, and a paragraph may
// hold more than its passage and still pass.
constexpr const char* kTypedPass = "按要求输入指定文字";
// Indexed with the same k - 1 as the passages, so a question may have at most five paragraphs
// unless an entry is added here.
constexpr const char* kParagraphFail[]
    = { "第一段内容输入有误", "第二段内容输入有误", "第三段内容输入有误", "第四段内容输入有误", "第五段内容输入有误" };

// Item k (from 1) passes when paragraph k contains the k-th expected paragraph; the first item is the
// frame's.
int CheckTypedParagraphs(const CString& root, const WordQuestion& question, std::span<const char* const> expected)
{
    return RunWordCheck(root, question, [&](WordCheck& check) {
        for (std::size_t k = 1; k <= expected.size(); ++k) {
            CCheckPoint* item = k == 1 ? check.First() : check.Item(int(k), 1);
            ParagraphContainsItem(check.Document(), item, long(k), expected[k - 1], kTypedPass, kParagraphFail[k - 1]);
        }
    });
}

// A paragraph's text as the biography test reads it: trimmed, without ASCII spaces.
CString Prepared(const CString& text)
{
    CString prepared = text;
    prepared.Trim();
    // The stored biography passages hold no ASCII space, so spaces typed between characters have
    // to go before the search.
    prepared.Remove(' ');
    return prepared;
}

// Neither the order of the passages nor what stands between them is tested; an empty list gives
// true.
bool ContainsAll(const CString& text, std::span<const char* const> passages)
{
    for (const char* passage : passages) {
        if (!Contains(text, passage))
            return false;
    }
    return true;
}

} // namespace

int CheckWord2004(CString answerRoot)
{
    return CheckTypedParagraphs(answerRoot, { 2004, "\\word2003_01", "\\word1_D.doc", 1 }, word_texts::k2004);
}

int CheckWord2008(CString answerRoot)
{
    return CheckTypedParagraphs(answerRoot, { 2008, "\\word2003_02", "\\word2_D.doc", 1 }, word_texts::k2008);
}

int CheckWord2012(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2012, "\\word2003_03", "\\word3_D.doc", 1 }, [](WordCheck& check) {
        // Paragraph 2 asks for 2, which the shared loop with its fixed 1 cannot express. points[0]
        // only keeps the index in step, since k = 1 takes check.First().
        const int points[] = { 1, 2, 1, 1 };
        for (int k = 1; k <= 4; ++k) {
            CCheckPoint* item = k == 1 ? check.First() : check.Item(k, points[k - 1]);
            ParagraphContainsItem(
                check.Document(), item, k, word_texts::k2012[k - 1], kTypedPass, kParagraphFail[k - 1]);
        }
    });
}

int CheckWord2016(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2016, "\\word2003_04", "\\IT.doc", 5 }, [](WordCheck& check) {
        ParagraphContainsItem(check.Document(), check.First(), 1, word_texts::k2016, kTypedPass, "内容输入有误");
    });
}

int CheckWord2020(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2020, "\\word2003_05", "\\word5_D.doc", 3 }, [](WordCheck& check) {
        // The first piece breaks off after 人民艺术家 and the next begins at 称号, so the kind of closing
        // quotation mark between them does not matter.
        if (ContainsAll(Prepared(ParagraphRange(check.Document(), 1).Text()), word_texts::k2020First))
            PassCheckPoint(check.First(), kTypedPass);
        else
            FailCheckPoint(check.First(), "第一段内容输入有误");
        CCheckPoint* second = check.Item(2, 2);
        if (ContainsAll(Prepared(ParagraphRange(check.Document(), 2).Text()), word_texts::k2020Second))
            PassCheckPoint(second, kTypedPass);
        else
            FailCheckPoint(second, "第二段内容输入有误");
    });
}
