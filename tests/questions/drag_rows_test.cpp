// The drag rows of the question tables through the bank: an image drag, a figure drawn with Shift held
// and a selection, each played by the bank runner as a learner (with its near misses) and by the
// demonstration the course builder writes from its record.

#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"

#include "state/settings.h"
#include "tools/mkcourse/question_generator.h"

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
    .lead = MethodNext(1) };
const Rule kSelectRow { .on = On::Select,
    .area = { Span("[219,258]", "[138,173]") },
    .drag = DragOf { .from = { Span("[8,43]", "[138,172]") }, .anchor = { 13, 142 }, .target = { 244, 170 } },
    .lead = MethodNext(1) };

CFrameMgr* MakeDrawQuestion() { return new CDragQuestion<kDrawRow>; }
CFrameMgr* MakeSelectQuestion() { return new CDragQuestion<kSelectRow>; }

class DragRows : public BankRunner {
protected:
    DragRows() { g_strict = 0; } // every start and drop is tested
    ~DragRows() override { g_strict = m_savedStrict; }
    int m_savedStrict { g_strict };
};

TEST_F(DragRows, EachKindPlaysToItsEndAsALearnerAndAsItsGeneratedDemonstration)
{
    const std::pair<int, QuestionMaker> questions[] = { { kDragQuestion, TestQuestionMaker(kDragQuestion) },
        { 9501, MakeDrawQuestion }, { 9502, MakeSelectQuestion } };
    for (const auto& [id, make] : questions) {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(id, make);
        ASSERT_EQ(generated.error, "") << id;
        EXPECT_EQ(RunDemonstration(id, generated.source, make), "");
        EXPECT_EQ(Run(id, generated.source, make), "");
    }
}

} // namespace
