/*
 * Checks the grading of text questions without a window. Records and answers are built by hand and
 * passed to GradeTextItem, which changes the record in place; the tests then read its result, its
 * changed mark, the flag of the list it was played from and the stored answer. The splitting of
 * keys and options that grading relies on is checked on its own at the end.
 */
#include "ui/main/text_grading.h"

#include "data/course_records.h"
#include "engine/question_player.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

namespace {

// A record before grading: an earlier result, not yet changed in this session unless said.
CTM Record(int kind, const char* key, int result = 7, int changed = 0)
{
    // The defaults 7 and "old" are values that no grading here produces, so finding them
    // afterwards means that the field was left alone.
    CTM record;
    record.m_nLeix = kind;
    record.m_strKey = key;
    record.m_result = result;
    record.m_bChanged = changed;
    record.m_strAnswer = "old";
    return record;
}

TextAnswer Single(int answer)
{
    // Options count from 0 while keys count from 1, so Single(1) answers key "2"; -1 means that
    // nothing was chosen.
    TextAnswer given;
    given.answer = answer;
    return given;
}

TextAnswer Multiple(std::vector<int> ticked)
{
    TextAnswer given;
    // Options not listed stay unticked. The index is not checked, so it must lie within the six
    // options.
    for (int option : ticked)
        given.ans[size_t(option)] = 1;
    return given;
}

TextAnswer Blanks(std::vector<const char*> blanks)
{
    TextAnswer given;
    // Blanks are filled in order from the first; those beyond the list stay empty.
    for (size_t i = 0; i < blanks.size(); ++i)
        given.key[i] = blanks[i];
    return given;
}

TEST(TextGrading, EachKindIsGradedByItsKeyAndARightAnswerMarksItsList)
{
    // Result 2 is right, 1 partly right, -1 wrong. Ticking A of key "13" gives 1, but A and B
    // gives -1, since one wrong tick outweighs the right one. Nothing ticked or filled in gives 0
    // without a changed mark, whereas an unanswered single choice counts as wrong. A fill-in whose
    // first blank is wrong keeps its earlier result, and fill-ins leave the stored answer as it
    // was.
    const struct {
        const char* name;
        CTM record;
        TextAnswer given;
        int result;
        int changed;
        int done; // the unit study's flag
        const char* answer;
    } cases[] = {
        { "single, the second option of key 2", Record(1, "2"), Single(1), 2, 1, 1, "B" },
        { "single, a wrong option", Record(1, "2"), Single(0), -1, 1, 0, "A" },
        { "single, nothing chosen", Record(1, "2"), Single(-1), -1, 1, 0, "" },
        // A key that names no option is never right, not even for an item left unanswered.
        { "single, a broken key and nothing chosen", Record(1, "x"), Single(-1), -1, 1, 0, "" },
        { "multiple, A and C of 13", Record(2, "13"), Multiple({ 0, 2 }), 2, 1, 1, "AC" },
        { "multiple, A of 13", Record(2, "13"), Multiple({ 0 }), 1, 1, 0, "A" },
        { "multiple, A and B of 13", Record(2, "13"), Multiple({ 0, 1 }), -1, 1, 0, "AB" },
        { "multiple, nothing ticked", Record(2, "13"), Multiple({}), 0, 0, 0, "" },
        // Digits that name no option of the six are left out of the key.
        { "multiple, key 1 and 9", Record(2, "19"), Multiple({ 0 }), 2, 1, 1, "A" },
        { "fill-in, a and b", Record(3, "a&nbsp;b"), Blanks({ "a", "b" }), 2, 1, 1, "old" },
        { "fill-in, a and x", Record(3, "a&nbsp;b"), Blanks({ "a", "x" }), 1, 1, 0, "old" },
        { "fill-in, the first blank wrong", Record(3, "a&nbsp;b"), Blanks({ "x", "b" }), 7, 0, 0, "old" },
        { "fill-in, all blanks empty", Record(3, "a&nbsp;b"), Blanks({}), 0, 0, 0, "old" },
        { "fill-in, case counts", Record(3, "Task"), Blanks({ "task" }), 7, 0, 0, "old" },
        // A key that ends with its separator keeps it on its last answer, which "a" then does not match.
        { "fill-in, a trailing separator", Record(3, "a&nbsp;"), Blanks({ "a" }), 7, 0, 0, "old" },
        { "operation question", Record(0, "1"), Single(0), 7, 0, 0, "old" },
    };
    // Copied on purpose: grading writes to the record, and the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        GradeTextItem(c.record, c.given, kListUnitStudy);
        EXPECT_EQ(c.record.m_result, c.result);
        EXPECT_EQ(c.record.m_bChanged, c.changed);
        EXPECT_EQ(c.record.m_status, c.done);
        EXPECT_EQ(c.record.m_strAnswer, c.answer);
    }
}

TEST(TextGrading, AnEarlierChangeOfTheSessionIsNeverForgotten)
{
    // Finished in the unit study earlier, then left unanswered: the store must still write the status.
    CTM multiple = Record(2, "13", 2, 1);
    // Unanswered items do not set the mark, as the table above shows; here it is already 1 and
    // must not be cleared either.
    GradeTextItem(multiple, Multiple({}), kListUnitStudy);
    CTM fillIn = Record(3, "a", 2, 1);
    GradeTextItem(fillIn, Blanks({}), kListUnitStudy);
    EXPECT_EQ(multiple.m_bChanged, 1);
    EXPECT_EQ(fillIn.m_bChanged, 1);
}

TEST(TextGrading, ARightAnswerSetsTheFlagOfTheListItWasPlayedFrom)
{
    // The same right answer is graded in each mode, so only the mode decides which flag is set;
    // mode 0 sets none.
    const struct {
        int listMode;
        std::array<int, 4> flags; // m_status, m_favStatus, m_paperStatus, m_errStatus
    } cases[] = {
        { 0, { 0, 0, 0, 0 } },
        { kListUnitStudy, { 1, 0, 0, 0 } },
        { kListFavourites, { 0, 1, 0, 0 } },
        { kListMockExam, { 0, 0, 1, 0 } },
        { kListWrongQuestions, { 0, 0, 0, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listMode);
        // A fresh record for each case, so no flag carries over from the one before.
        CTM record = Record(1, "1");
        GradeTextItem(record, Single(0), c.listMode);
        EXPECT_EQ(
            (std::array<int, 4> { record.m_status, record.m_favStatus, record.m_paperStatus, record.m_errStatus }),
            c.flags);
    }
}

TEST(TextGrading, KeysAndOptionsAreSplitAtTheirSeparators)
{
    // Empty text gives no segments at all, but a leading separator gives an empty first one. A
    // separator at the very end is not split off: "A&nbsp;B&nbsp;" gives "A" and "B&nbsp;".
    const struct {
        const char* text;
        std::vector<std::string> segments;
    } cases[] = {
        { "", {} },
        { "A. 保存", { "A. 保存" } },
        { "A&nbsp;B&nbsp;C", { "A", "B", "C" } },
        { "A&nbsp;B&nbsp;", { "A", "B&nbsp;" } },
        { "&nbsp;B", { "", "B" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> segments;
        for (const CString& segment : SplitAtNbsp(c.text))
            segments.emplace_back(segment.view());
        EXPECT_EQ(segments, c.segments);
    }
    // Digits 1 to 6 become A to F in the order of the key, and other characters are dropped: of
    // "70a6" only the 6 remains, which gives "F".
    EXPECT_EQ(KeyLetters("24"), "BD");
    EXPECT_EQ(KeyLetters("1"), "A");
    EXPECT_EQ(KeyLetters("70a6"), "F");
}

} // namespace
