// The drag rows of the question tables through the bank: an image drag, a figure drawn with Shift held
// and a selection, each played by the bank runner as a learner (with its near misses) and by a
// demonstration.

#include "tests/engine/bank_runner.h"
#include "tests/engine/demo_driver.h"
#include "tests/engine/test_questions.h"

#include "engine/demo_replay.h"
#include "state/settings.h"

namespace {

using namespace enginetest;

// One drag row on step 1 of a question of two steps.
template <const Rule& row> class CDragQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(1), 1, { row });
    }
};

const Rule kDrawRow { .on = On::Draw,
    .area = { Around({ 180, 76 }, 15) },
    .mods = kShift,
    .drag = DragOf { .from = { Around({ 72, 182 }, 15) },
        .anchor = { 72, 182 },
        .target = { 180, 76 },
        .figure = Figure::Ellipse,
        .arrowAfter = true },
    .lead = Next(1) };
const Rule kSelectRow { .on = On::Select,
    .area = { Span("[219,258]", "[138,173]") },
    .drag = DragOf { .from = { Span("[8,43]", "[138,172]") }, .anchor = { 13, 142 }, .target = { 244, 170 } },
    .lead = Next(1) };

CFrameMgr* MakeDrawQuestion() { return new CDragQuestion<kDrawRow>; }
CFrameMgr* MakeSelectQuestion() { return new CDragQuestion<kSelectRow>; }

class DragRows : public BankRunner {
protected:
    DragRows() { g_strict = 0; } // every start and drop is tested
    ~DragRows() override { g_strict = m_savedStrict; }
    int m_savedStrict { g_strict };
};

TEST_F(DragRows, EachKindPlaysToItsEndAsALearnerAndInADemonstration)
{
    // An overlay made by the press takes the replayed moves as their deepest window, with the button held.
    const struct {
        int id;
        QuestionMaker make;
        const char* script;
    } questions[] = {
        { kDragQuestion, TestQuestionMaker(kDragQuestion),
            "Goto 1\r\nMoveTo 125,125\r\nLeftDown 1\r\nDelay 100\r\nMoveTo 550,350\r\nLeftUp 1\r\nDelay 100\r\n" },
        { 9501, MakeDrawQuestion,
            "Goto 1\r\nKeyDown \"Shift\",42\r\nMoveTo 72,182\r\nFocusMode 1\r\nLeftDown 1\r\nDelay 100\r\n"
            "MoveMode 1\r\nMoveTo 180,76\r\nLeftUp 1\r\nMoveMode 0\r\nKeyUp \"Shift\",42\r\nDelay 100\r\n" },
        { 9502, MakeSelectQuestion,
            "Goto 1\r\nMoveTo 25,155\r\nFocusMode 1\r\nLeftDown 1\r\nDelay 100\r\nMoveTo 238,155\r\n"
            "LeftUp 1\r\nDelay 100\r\n" },
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.id);
        mkcourse::QuestionSource source = Screens({ { "(0,0,255),拖动" }, {} });
        source.images.push_back({ "bk_drag.jpg", mkcourse::ButtonPicture(32, 32, 0x808080) });
        source.demoScript = q.script;
        EXPECT_EQ(Run(q.id, source, q.make), "");

        VirtualDemoClock clock(host);
        Install(q.id, source);
        ASSERT_TRUE(Open(q.id, { .demo = true, .make = q.make }));
        ASSERT_TRUE(BeginDemoReplay(&owner));
        clock.RunToEnd();
        EXPECT_EQ(Step(), 2);
        EXPECT_EQ(MethodsDone(), "") << "a demonstration records nothing";
        Close();
    }
}

} // namespace
