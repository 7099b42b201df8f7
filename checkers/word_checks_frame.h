#pragma once
// What every word-processor checker shares: the answer folder and document tests around its items, the
// read-only opening of the document, the guard that turns an error of the document model into one message
// box, and the text tests the item tables use.
//
//   int CheckWord2004(CString root)
//   {
//       return RunWordCheck(root, { 2004, "\\word2003_01", "\\word1_D.doc", 1 }, [](WordCheck& check) {
//           ParagraphItem(check, check.First(), 1, "...", "按要求输入指定文字", "第一段内容输入有误");
//       });
//   }

#include "checkers/check_point.h"
#include "checkers/office/word_model.h"
#include "platform/base/cstring.h"

#include <functional>
#include <memory>

namespace word = office::word;

struct WordQuestion {
    int id;
    const char* folder; // under the answer root, "\\word2003_01"
    const char* document; // in the folder, "\\word1_A.doc"
    int firstPoints;
    bool tableQuestion { false }; // stops with "结果文件中未找到表格" when the document holds no table
};

class WordCheck {
public:
    WordCheck(const WordQuestion& question, CString folder, word::Document& document, CCheckPoint* first)
        : m_question(question)
        , m_folder(std::move(folder))
        , m_document(document)
        , m_first(first)
    {
    }

    word::Document& Document() { return m_document; }
    // The first item, made before the document was tested.
    CCheckPoint* First() { return m_first; }
    // A new item numbered number (from 1) with its points, appended before its test runs.
    CCheckPoint* Item(int number, int points) { return AddCheckPoint(m_question.id * 100 + number, points); }
    // A second document of the answer folder, opened read-only; nullptr when it does not exist. A file
    // that cannot be read raises the model's error.
    std::unique_ptr<word::Document> OpenOther(const char* name) const;

private:
    const WordQuestion& m_question;
    CString m_folder;
    word::Document& m_document;
    CCheckPoint* m_first;
};

// The frame: no item without the folder; the first item, failed with "未检测到答案文件" when the document
// is missing; then the document opened and items run inside the guard. Returns 0.
int RunWordCheck(const CString& answerRoot, const WordQuestion& question, const std::function<void(WordCheck&)>& items);

// A value read as a float, widened, multiplied by factor and truncated toward zero, for exact comparison.
inline int Trunc(float value, int factor = 1) { return int(double(value) * factor); }

// An item's outcome where the first failing test gives the reason.
class Verdict {
public:
    // Records the reason when the test fails and nothing failed before.
    bool Require(bool passed, const char* reason)
    {
        if (!passed && m_passed) {
            m_passed = false;
            m_reason = reason;
        }
        return passed;
    }
    // Records the reason when the test fails, replacing an earlier one.
    void RequireLatest(bool passed, const char* reason)
    {
        if (!passed) {
            m_passed = false;
            m_reason = reason;
        }
    }
    bool Passed() const { return m_passed; }
    const char* Reason() const { return m_reason; }
    void Finish(CCheckPoint* item, const char* passText) const
    {
        if (m_passed)
            PassCheckPoint(item, passText);
        else
            FailCheckPoint(item, m_reason);
    }

private:
    bool m_passed { true };
    const char* m_reason { "" };
};

// Text tests, over UTF-8 texts, case-sensitive.
bool Contains(const CString& text, const char* expected);
// Whether expected is found at a position after the start of the text.
bool ContainsAfterStart(const CString& text, const char* expected);
// Occurrences of expected, each search resuming one character after the start of the previous hit.
int CountOf(const CString& text, const char* expected);

// Paragraph k's range, and the range from paragraph first to the end of the last paragraph.
word::Range ParagraphRange(word::Document& document, long k);
word::Range RangeToEnd(word::Document& document, long first);

// An item that passes when paragraph k's text contains expected.
void ParagraphContainsItem(word::Document& document, CCheckPoint* item, long k, const char* expected,
    const char* passText, const char* failText);
