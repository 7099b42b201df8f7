// The click-sequence, slider and two-way questions of the second file series beyond their ways on: where
// their boxes end, which way each of two ways records, the slider counted only where it is let go, the
// steps that were given a way on, the last screens that take nothing, and the two questions that take no
// action at all.

#include "tests/questions/s12/second_series_fixture.h"

#include "engine/controls/slider_ctrl_ex.h"

namespace {

using seriestest::SeriesTest;

TEST_F(SeriesTest, ABoxTakesBothOfItsBoundsAndNothingBeyond)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool doubleClick;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1395, 2, { 271, 271 }, false, 3, "2.1" },
        { 1395, 2, { 254, 254 }, false, 3, "2.1" },
        { 1395, 2, { 272, 271 }, false, 2, "" },
        { 1395, 2, { 254, 253 }, false, 2, "" },
        { 1482, 1, { 578, 280 }, false, 2, "1.1" },
        { 1482, 1, { 579, 280 }, false, 1, "" },
        { 1482, 1, { 578, 281 }, false, 1, "" },
        { 1491, 7, { 399, 399 }, false, 8, "7.1" },
        { 1491, 7, { 400, 399 }, false, 7, "" },
        { 1483, 6, { 53, 114 }, false, 7, "6.2" }, // the tree's entry, the second way
        { 1486, 3, { 22, 113 }, false, 4, "3.1" },
        { 1486, 3, { 250, 135 }, false, 4, "3.1" },
        { 1486, 3, { 150, 125 }, false, 3, "" }, // between its two boxes
        { 1403, 7, { 210, 416 }, true, 8, "7.1" },
        { 1403, 7, { 209, 416 }, true, 7, "" },
        { 1403, 7, { 255, 425 }, false, 7, "" }, // a single press does not open it
        { 1405, 2, { 250, 357 }, true, 3, "2.2" },
        { 1416, 2, { 184, 120 }, false, 3, "2.2" },
        { 1466, 3, { 420, 140 }, true, 4, "3.2" },
        { 1466, 3, { 120, 363 }, false, 4, "3.1" },
        { 1489, 2, { 248, 253 }, true, 3, "2.2" },
        { 1490, 1, { 251, 293 }, true, 2, "1.2" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.doubleClick)
            DoubleClick(c.at.x, c.at.y);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

TEST_F(SeriesTest, TheSliderCountsWhereItIsLetGoAndOnlyThen)
{
    auto openSlider = [this]() -> CSliderCtrlEx* {
        OpenAt(1484, 2);
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == 2 && row.rule.on == On::Change)
                return dynamic_cast<CSliderCtrlEx*>(row.rule.control);
        return nullptr;
    };
    // Let go at 2: nothing; dragged on to 1 and let go: on.
    CSliderCtrlEx* slider = openSlider();
    ASSERT_TRUE(slider);
    RECT channel {};
    slider->GetChannelRect(&channel);
    const int y = (278 + 305) / 2;
    const int length = channel.right - channel.left - 1;
    auto xOf = [&](int pos) { return 138 + channel.left + ((pos - 1) * length + 5) / 10; };
    DragFromTo({ xOf(7), y }, { xOf(2), y });
    EXPECT_EQ(slider->GetPos(), 2);
    EXPECT_EQ(Step(), 2);
    DragFromTo({ xOf(2), y }, { xOf(1) - 20, y });
    EXPECT_EQ(slider->GetPos(), 1);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
    Close();
    // Moved by the keyboard alone it is never let go.
    slider = openSlider();
    ASSERT_TRUE(slider);
    Click(xOf(7), y); // on the thumb: takes the focus, stays at 7
    ASSERT_EQ(Step(), 2);
    for (int i = 0; i < 6; ++i)
        Key(VK_LEFT);
    EXPECT_EQ(slider->GetPos(), 1);
    EXPECT_EQ(Step(), 2);
}

TEST_F(SeriesTest, TheStepsThatHadNoWayOnTakeTheActionOfTheStepAfterThem)
{
    // The folder list of the file dialog: the folder is opened by a double-click, a single press does not.
    OpenAt(1413, 5);
    Click(160, 355);
    EXPECT_EQ(Step(), 5);
    DoubleClick(160, 355);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Close();
    // After the press below the list: the entry, then OK or Apply.
    OpenAt(1480, 2);
    Click(290, 430);
    ASSERT_EQ(Step(), 3);
    Click(200, 220);
    EXPECT_EQ(Step(), 4);
    ClickHotSpot(370, 452);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "2.1 3.1 4.1");
}

TEST_F(SeriesTest, AFinishedQuestionStaysOnItsLastScreenWhereverTheLearnerPressesThere)
{
    struct Case {
        int id;
        int step; // the step whose way on reaches the last screen
        POINT way;
        bool hotSpot;
        std::vector<POINT> presses; // on the last screen: where its dialog's close box and list lie
    };
    const Case cases[] = {
        { 1413, 7, { 144, 450 }, true, { { 372, 44 }, { 362, 34 }, { 383, 55 } } },
        { 1480, 5, { 200, 220 }, false, { { 70, 130 }, { 300, 340 }, { 437, 44 } } },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        owner.questionDone.clear();
        if (c.hotSpot)
            ClickHotSpot(c.way.x, c.way.y);
        else
            Click(c.way.x, c.way.y);
        ASSERT_EQ(Step(), c.step + 1) << c.id;
        ASSERT_EQ(question->StepCount(), c.step + 1) << c.id;
        for (POINT at : c.presses)
            Click(at.x, at.y);
        EXPECT_EQ(Step(), c.step + 1) << c.id;
        EXPECT_EQ(owner.questionDone.size(), 1u) << c.id; // finished once
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".1") << c.id;
        Close();
    }
}

TEST_F(SeriesTest, TheQuestionsOfScreensAloneTakeNoAction)
{
    for (int id : { 1410, 1414 }) {
        Install(id, Screens({ { "(0,0,255),a" }, { "(0,0,255),b" }, {} }));
        ASSERT_TRUE(Open(id));
        for (int x = 10; x < 800; x += 130)
            for (int y = 10; y < 600; y += 110) {
                Click(x, y);
                DoubleClick(x, y);
                RightClick(x, y);
            }
        for (UINT key : { UINT(VK_RETURN), UINT(VK_DELETE), UINT('C'), UINT(VK_F2) })
            Key(key);
        KeyWith(VK_CONTROL, 'V');
        EXPECT_EQ(Step(), 1) << id;
        EXPECT_EQ(MethodsDone(), "") << id;
        Close();
    }
}

} // namespace
