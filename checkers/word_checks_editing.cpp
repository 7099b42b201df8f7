// The editing questions of the word-processor chapter: correct a misspelt word throughout, move
// paragraphs, add a title line, number paragraphs or save a passage as a new document.

#include "checkers/word_checks.h"
#include "checkers/word_checks_frame.h"
#include "checkers/word_checks_texts.h"

namespace {

// An item that passes when the text from paragraph 2 to the end holds word exactly count times.
void CorrectionItem(word::Document& document, CCheckPoint* item, const char* word, int count, const char* passText)
{
    // A missed correction and a surplus one both fail: question 2003 wants 8, so 7 and 9 fail
    // alike. Counting from paragraph 2 keeps the title out; in question 2011 the title 理解数字鸿沟
    // itself holds the word and would turn 6 into 7.
    if (CountOf(RangeToEnd(document, 2).Text(), word) == count)
        PassCheckPoint(item, passText);
    else
        FailCheckPoint(item, "未按要求完成错别字修改");
}

// An item that passes when each listed paragraph holds its passage after its start (a number before it).
struct ParagraphPassage {
    // Counts from 1 in the finished document, so an inserted title line moves the body down by
    // one.
    long paragraph;
    // Not owned: the string must outlive the item call.
    const char* passage;
};
void PassagesAfterStartItem(word::Document& document, CCheckPoint* item,
    std::initializer_list<ParagraphPassage> expected, const char* passText, const char* failText)
{
    // The text test stands left of &&, so the later paragraphs are still read after a failure.
    // With 一、 typed in front, a passage starts at byte 6 and passes; at byte 0 it fails.
    bool all = true;
    for (const ParagraphPassage& entry : expected)
        all = ContainsAfterStart(ParagraphRange(document, entry.paragraph).Text(), entry.passage) && all;
    if (all)
        PassCheckPoint(item, passText);
    else
        FailCheckPoint(item, failText);
}

// An item that passes when each listed paragraph contains its passage.
void PassagesItem(word::Document& document, CCheckPoint* item, std::initializer_list<ParagraphPassage> expected,
    const char* passText, const char* failText)
{
    bool all = true;
    for (const ParagraphPassage& entry : expected)
        all = Contains(ParagraphRange(document, entry.paragraph).Text(), entry.passage) && all;
    if (all)
        PassCheckPoint(item, passText);
    else
        FailCheckPoint(item, failText);
}

// An item on a second document that the learner saved: its first paragraph holds passage.
void SavedDocumentItem(WordCheck& check, CCheckPoint* item, const char* name, const char* passage)
{
    // Three cases are kept apart: no file gives a null pointer and the missing-file reason, an
    // unreadable file throws and leaves the whole item list, and a readable one is tested. The
    // document belongs to saved and is released on return.
    auto saved = check.OpenOther(name);
    if (!saved)
        FailCheckPoint(item, "未检测到答案文件");
    else if (Contains(ParagraphRange(*saved, 1).Text(), passage))
        PassCheckPoint(item, "按要求保存新的文档");
    else
        FailCheckPoint(item, "未按要求保存新的文档");
}

// Making a CString first gives + a class operand; two plain char pointers cannot be added.
CString Numbered(const char* number, const char* passage) { return CString(number) + passage; }

} // namespace

// Three items worth 3 + 2 + 3 = 8 points. Their ids derive from the question: 2003 * 100 + 1 =
// 200301 for the first, 200303 for the third.
int CheckWord2003(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2003, "\\word2003_01", "\\word1_C.doc", 3 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        CorrectionItem(doc, check.First(), "人事考试", 8, "按要求将出现错别字的“人?考试”改成正确的“人事考试”");
        PassagesItem(doc, check.Item(2, 2),
            { { 3, word_texts::k2003FirstNotice }, { 5, word_texts::k2003SecondNotice } }, "按要求完成段落移动",
            "未按要求完成段落移动");

        CCheckPoint* title = check.Item(3, 3);
        word::Range first = ParagraphRange(doc, 1);
        // Text and alignment share one reason; alignment 1 is centred. Size 三号 is 16 points, 160
        // after the factor of 10. The font is matched by part of its name, so 楷体_GB2312 passes
        // too.
        if (!Contains(first.Text(), "准考证安排") || first.ParagraphFormat().Alignment() != 1)
            FailCheckPoint(title, "未设置水平居中");
        else if (Trunc(first.Font().Size(), 10) != 160)
            FailCheckPoint(title, "为设置字号为三号字");
        else if (!Contains(first.Font().Name(), "楷体"))
            FailCheckPoint(title, "未设置字体为楷体");
        else
            PassCheckPoint(
                title, "按要求插入空行，并在该行中输入“准考证安排”作为标题行，居中对齐，并设置为楷体，三号字");
    });
}

int CheckWord2007(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2007, "\\word2003_02", "\\word2_C.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        word::Range opening = ParagraphRange(doc, 1);
        // Stretches the range from paragraph 1 to the end of paragraph 4, so the count of 3 and
        // the italics are judged over four paragraphs together.
        opening.SetEnd(ParagraphRange(doc, 4).End());
        if (CountOf(opening.Text(), "艾滋病") != 3)
            FailCheckPoint(check.First(), "未按要求完成错别字修改");
        else if (opening.Font().Italic() == 0)
            FailCheckPoint(check.First(), "未按要求将字体设置为倾斜");
        else
            PassCheckPoint(check.First(), "按要求将出现错别字的“爱滋病”改成正确的“艾滋病”，并设置为倾斜");

        PassagesItem(
            doc, check.Item(2, 1), { { 1, word_texts::k2007FirstParagraph } }, "按要求删除句子", "未按要求删除句子");
        PassagesItem(doc, check.Item(3, 2), { { 3, word_texts::k2007PassageA }, { 4, word_texts::k2007PassageB } },
            "按要求插入内容", "未按要求插入内容");
        // Comes last, so an unreadable saved file ends the list with the other three items already
        // decided.
        SavedDocumentItem(check, check.Item(4, 3), "\\xin.doc", word_texts::k2007PassageC);
    });
}

int CheckWord2011(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2011, "\\word2003_03", "\\word3_C.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        CorrectionItem(doc, check.First(), "数字鸿沟", 6, "按要求将文章中的“梳子虹构”全部改为“数字鸿沟”");
        PassagesAfterStartItem(
            doc, check.Item(2, 2), { { 5, word_texts::k2011D } }, "按要求完成修改段落内容", "未按要求完成修改段落内容");
        PassagesAfterStartItem(doc, check.Item(3, 2), { { 2, word_texts::k2011A }, { 3, word_texts::k2011B } },
            "按要求完成段落移动", "未按要求完成段落移动");
        PassagesItem(doc, check.Item(4, 1), { { 1, "理解数字鸿沟" } },
            "按要求插入空行，并在该行中输入“理解数字鸿沟”作为标题行", "未按要求输入标题");
        // Named strings, because the list below holds only pointers into them.
        CString a = Numbered("一、", word_texts::k2011A), b = Numbered("二、", word_texts::k2011B);
        CString c = Numbered("三、", word_texts::k2011C), d = Numbered("四、", word_texts::k2011D);
        // Here the number is part of the passage. Item 3 takes any text in front, so "2." before
        // k2011B passes there and fails here, where 二、 must stand directly before it.
        PassagesItem(doc, check.Item(5, 1), { { 2, a }, { 3, b }, { 4, c }, { 5, d } }, "按要求完成填写段落序号",
            "未按要求完成填写段落序号");
    });
}

int CheckWord2015(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2015, "\\word2003_04", "\\WDBJA08.doc", 3 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        CorrectionItem(doc, check.First(), "沙尘暴", 6, "按要求将出现错别字的“沙×暴”改成正确的“沙尘暴”");
        PassagesItem(doc, check.Item(2, 2), { { 3, word_texts::k2015E }, { 5, word_texts::k2015F } },
            "按要求完成段落移动", "未按要求完成段落移动");
        PassagesItem(doc, check.Item(3, 2), { { 1, "卫星遥感预测天气" } },
            "按要求插入空行，并在该行中输入“卫星遥感预测天气”作为标题行", "未按要求输入标题");
        SavedDocumentItem(check, check.Item(4, 1), "\\new2.doc", word_texts::k2015G);
    });
}

int CheckWord2019(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2019, "\\word2003_05", "\\word5_C.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        CorrectionItem(doc, check.First(), "艾滋病", 6, "按要求将出现错别字的“艾×病”改成正确的“艾滋病”");
        PassagesAfterStartItem(doc, check.Item(2, 2), { { 3, word_texts::k2019B }, { 4, word_texts::k2019C } },
            "按要求完成段落移动", "未按要求完成段落移动");
        PassagesItem(doc, check.Item(3, 1), { { 1, "艾滋病介绍" } },
            "按要求插入空行，并在该行中输入“艾滋病介绍”作为标题行", "未按要求输入标题");
        CString b = Numbered("二、", word_texts::k2019B), c = Numbered("三、", word_texts::k2019C);
        PassagesItem(doc, check.Item(4, 3),
            { { 2, word_texts::k2019A }, { 3, b }, { 4, c }, { 5, word_texts::k2019D }, { 6, word_texts::k2019E } },
            "按要求完成填写段落序号", "未按要求完成填写段落序号");
    });
}
