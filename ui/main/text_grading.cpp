/*
 * Compares a learner's answer with the key in a question record and writes the outcome back into
 * that record. GradeTextItem picks a grader by the record's kind; a right answer ends in MarkRight
 * with result 2, while SetResult stores 1 for partly right or -1 for wrong. The multiple-choice
 * grader and KeyLetters read key digits through the same OptionOf.
 */
#include "ui/main/text_grading.h"

#include "data/course_records.h"
#include "engine/question_player.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kSeparator = "&nbsp;";

void MarkRight(CTM& record, int listMode)
{
    record.m_result = 2;
    record.m_bChanged = 1;
    switch (listMode) {
    case kListUnitStudy:
        record.m_status = 1;
        break;
    case kListFavourites:
        record.m_favStatus = 1;
        break;
    case kListMockExam:
        record.m_paperStatus = 1;
        break;
    case kListWrongQuestions:
        record.m_errStatus = 1;
        break;
    default:
        break;
    }
}

// Leaves the list flags alone, so one set by an earlier right answer outlasts a later wrong one.
void SetResult(CTM& record, int result)
{
    record.m_result = result;
    record.m_bChanged = 1;
}

// The option a digit names, 0 for A; -1 for a character that names none of the six.
int OptionOf(char digit) { return digit >= '1' && digit <= '6' ? digit - '1' : -1; }

void GradeSingleChoice(CTM& record, const TextAnswer& given, int listMode)
{
    if (given.answer >= 0)
        record.m_strAnswer = CString(std::string(1, char('A' + given.answer)));
    // A key that names no option is never matched, not even by an item left unanswered.
    int key = std::atoi(record.m_strKey.GetString());
    // With nothing chosen, answer + 1 is 0, which is also what atoi gives for a key without a
    // number; the range checks stop that match. Key "3" matches answer 2, option C.
    if (given.answer >= 0 && key >= 1 && key <= 6 && key == given.answer + 1)
        MarkRight(record, listMode);
    else
        SetResult(record, -1);
}

void GradeMultipleChoice(CTM& record, const TextAnswer& given, int listMode)
{
    std::string chosen(6, '0');
    std::string expected(6, '0');
    for (size_t i = 0; i < 6; ++i) {
        if (given.ans[i]) {
            chosen[i] = '1';
            record.m_strAnswer += CString(std::string(1, char('A' + i)));
        }
    }
    // Order and repeats in the key do not matter: "13" and "31" both give "101000".
    for (char digit : record.m_strKey.view()) {
        if (int option = OptionOf(digit); option >= 0)
            expected[size_t(option)] = '1';
    }
    if (chosen == expected) {
        MarkRight(record, listMode);
        return;
    }
    if (chosen == "000000") {
        record.m_result = 0;
        return;
    }
    // Partly right until a wrong option turns up: for key "13", A alone keeps 1, A with B becomes
    // -1.
    SetResult(record, 1);
    for (size_t i = 0; i < 6; ++i) {
        if (chosen[i] == '1' && expected[i] == '0')
            record.m_result = -1;
    }
}

void GradeFillIn(CTM& record, const TextAnswer& given, int listMode)
{
    std::vector<CString> answers = SplitAtNbsp(record.m_strKey);
    // Pads a short key with empty answers, which the learner's blanks must match by being empty
    // too, and makes answers[0] exist for an empty key.
    answers.resize(6);
    bool allEmpty = true;
    for (const CString& blank : given.key)
        allEmpty = allEmpty && blank.IsEmpty();
    if (allEmpty) {
        record.m_result = 0;
        return;
    }
    if (answers[0].IsEmpty() || answers[0] != given.key[0])
        return;
    // Stands if a later blank differs; MarkRight raises it to 2 when all six agree.
    SetResult(record, 1);
    for (size_t i = 1; i < 6; ++i) {
        if (answers[i] != given.key[i])
            return;
    }
    MarkRight(record, listMode);
}

} // namespace

void GradeTextItem(CTM& record, const TextAnswer& given, int listMode)
{
    switch (record.m_nLeix) {
    case 1:
        record.m_strAnswer.Empty();
        GradeSingleChoice(record, given, listMode);
        break;
    case 2:
        // The grader appends letters, so without this a second grading would turn "AC" into
        // "ACAC".
        record.m_strAnswer.Empty();
        GradeMultipleChoice(record, given, listMode);
        break;
    case 3:
        GradeFillIn(record, given, listMode);
        break;
    default:
        break;
    }
}

std::vector<CString> SplitAtNbsp(const CString& text)
{
    std::string_view rest = text.view();
    std::vector<CString> segments;
    for (size_t at = rest.find(kSeparator); at != std::string_view::npos; at = rest.find(kSeparator)) {
        if (at + kSeparator.size() == rest.size())
            break;
        // A leading or doubled separator yields an empty segment, which keeps later answers at
        // their blank's index.
        segments.emplace_back(std::string(rest.substr(0, at)));
        rest.remove_prefix(at + kSeparator.size());
    }
    if (!rest.empty())
        segments.emplace_back(std::string(rest));
    return segments;
}

CString KeyLetters(const CString& key)
{
    std::string letters;
    for (char digit : key.view()) {
        if (int option = OptionOf(digit); option >= 0)
            letters += char('A' + option);
    }
    return CString(std::move(letters));
}

size_t ChoiceCount(const std::vector<CString>& options) { return std::min<size_t>(options.size(), 6); }
