// The search questions of the second file series beyond their ways on: the look-in list moves on only when
// the pattern is typed exactly and the place it names is chosen, and only at the choice itself.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

constexpr RECT kPattern { 26, 211, 172, 227 };
constexpr RECT kLookIn { 26, 295, 174, 414 };

class LookInTest : public SeriesTest {
protected:
    // Chooses entry index of the look-in list from the keyboard, a step at a time, as a learner does.
    void ChooseLookIn(int index)
    {
        CComboBox_Ex* list = nullptr;
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == 2 && row.rule.on == On::Change)
                list = dynamic_cast<CComboBox_Ex*>(row.rule.control);
        ASSERT_TRUE(list);
        Click(kLookIn.left + 4, kLookIn.top + 8);
        for (int i = 0; i < 12 && list->GetCurSel() != index; ++i)
            Key(list->GetCurSel() < index ? VK_DOWN : VK_UP);
        ASSERT_EQ(list->GetCurSel(), index);
    }
    // Chooses entry place with pattern typed, passing no other entry with it typed: the entries on the way
    // are passed while the field holds another text.
    void ChooseWithPattern(const char* pattern, int place)
    {
        Retype(kPattern, "#");
        ChooseLookIn(place > 0 ? place - 1 : place + 1);
        Retype(kPattern, pattern);
        ChooseLookIn(place);
    }
};

TEST_F(LookInTest, TheChoiceOfPlaceLeadsOnOnlyWithThePatternTypedExactlyAndThePlaceItNames)
{
    struct Case {
        int id;
        const char* typed;
        int place;
        bool taken;
    };
    const Case cases[] = {
        { 1402, "考试*", 11, true },
        { 1402, "考试", 11, false },
        { 1402, "考试* ", 11, false },
        { 1402, "", 11, false },
        { 1402, "考试*", 10, false },
        { 1402, "考试*", 4, false },
        { 1406, "?N?.*", 9, true },
        { 1406, "?n?.*", 9, false },
        { 1406, "?N?.*", 10, false }, // "DVD-RAM 驱动器(D:)", the other D:
        { 1406, "?N?.*", 11, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, 2);
        ChooseWithPattern(c.typed, c.place);
        EXPECT_EQ(Step(), c.taken ? 3 : 2) << c.id << " \"" << c.typed << "\" " << c.place;
        EXPECT_EQ(MethodsDone(), c.taken ? "2.1" : "") << c.id;
        Close();
    }
}

TEST_F(LookInTest, APatternTypedAfterThePlaceWasChosenCountsOnlyAtTheNextChoice)
{
    OpenAt(1402, 2);
    ChooseLookIn(11);
    Retype(kPattern, "考试*");
    EXPECT_EQ(Step(), 2);
    ChooseLookIn(10);
    EXPECT_EQ(Step(), 2);
    ChooseLookIn(11);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
}

TEST_F(LookInTest, ThePatternAndThePlaceStayAsLeftWhenTheBrowseDialogSendsBack)
{
    OpenAt(1402, 2);
    Retype(kPattern, "考试*");
    ChooseLookIn(11);
    ASSERT_EQ(Step(), 3);
    ClickHotSpot(389, 409); // OK before a folder is chosen: back to the search pane
    EXPECT_EQ(Step(), 2);
    ChooseLookIn(10);
    ChooseLookIn(11); // the pattern is still there
    EXPECT_EQ(Step(), 3);
}

} // namespace
