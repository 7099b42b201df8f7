#include "tools/mkcourse/question_generator.h"

#include "engine/frame_mgr.h"
#include "engine/question_rules.h"
#include "tools/mkcourse/course_texts.h"
#include "tools/mkcourse/demonstration.h"
#include "tools/mkcourse/hint_frame.h"
#include "tools/mkcourse/hint_window_place.h"
#include "tools/mkcourse/hint_wording.h"
#include "tools/mkcourse/question_pictures.h"
#include "tools/mkcourse/question_reading.h"
#include "tools/mkcourse/step_plans.h"
#include "tools/mkcourse/untold_checks.h"
#include "tools/mkcourse/watched_question.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace mkcourse {

namespace {

    constexpr int kTimerScreens = 2; // screens a step timer passes through before the last step
    constexpr int kFewSteps = 16; // the steps of the first trial container; a longer question gets kManySteps
    constexpr int kManySteps = 100;

    QuestionSource ProvisionalSource(int steps)
    {
        QuestionSource source;
        for (int n = 0; n < steps; ++n)
            source.steps.push_back({ .background = "screen.jpg" });
        // The same plain screen for every question: encoded once.
        static const std::string screen = ScreenPicture(kScreenWidth, kScreenHeight, 0x3A6EA5);
        source.images.push_back({ "screen.jpg", screen });
        return source;
    }

    std::vector<StepRule> RecordOf(const CFrameMgr* question)
    {
        const std::vector<StepRule>* record = RuleRecord(question);
        return record ? *record : std::vector<StepRule> {};
    }

    bool HasRows(const std::vector<StepRule>& record, int step)
    {
        return std::any_of(record.begin(), record.end(), [step](const StepRule& row) { return row.step == step; });
    }

    // Opens the question, shows its steps to the last, and runs the rooms (question_reading.h) in order.
    class Generator {
    public:
        Generator(int id, QuestionMaker make, Pictures pictures)
            : m_make(make)
            , m_drawn(pictures == Pictures::Drawn)
            , m_bench(CourseSource() + "/db/share")
            , m_read { .id = id, .texts = TextsOfCourse() }
        {
        }

        GeneratedQuestion Run();

    private:
        bool Walk(int provisionalSteps);
        std::vector<StepSource> StepFile();

        QuestionMaker m_make;
        bool m_drawn; // the pictures are drawn and encoded, not only described
        Workbench m_bench;
        QuestionReading m_read;
        std::vector<std::string> m_untold;
    };

} // namespace

// Shows step after step until the first step at or after the furthest one reached has no rows; while no step
// shown has rows, until the last step the sheet draws (a watched question's).
bool Generator::Walk(int provisionalSteps)
{
    CFrameMgr*& question = m_read.question;
    question = m_bench.Open(m_read.id, m_make, ProvisionalSource(provisionalSteps));
    if (!question)
        return false;
    int reach = 1;
    const int watched = WatchedSteps(m_read.texts, m_read.id);
    for (int n = 1; n < question->StepCount(); ++n) {
        question->GotoStep(n);
        const std::vector<StepRule> record = RecordOf(question);
        if (!HasRows(record, n) && n >= reach && (!record.empty() || n >= watched)) {
            m_read.last = n;
            return true;
        }
        for (const StepRule& row : record)
            if (row.step == n && LeadsOn(row.rule.lead, n))
                reach = std::max(reach, StepAfter(row.rule.lead, n) + (RunsTimer(row.rule.lead) ? kTimerScreens : 0));
    }
    return false;
}

// Each step's part of the step file: a hint line per method, the frame around its first way on and where its hint
// window stands; with what its hints and its screen leave the learner guessing.
std::vector<StepSource> Generator::StepFile()
{
    std::vector<StepSource> steps;
    for (int step = 1; step <= m_read.last; ++step) {
        StepSource source { .background = ScreenPictureName(step) };
        const std::map<int, std::string> methods = HintLinesOf(m_read, step);
        const int count = methods.empty() ? 0 : methods.rbegin()->first;
        for (int method = 1; method <= count && step < m_read.last; ++method) {
            auto found = methods.find(method);
            const std::string hint = found != methods.end() ? found->second : "";
            CheckHint(m_read, step, method, hint, m_untold);
            source.lines.push_back("(0,0,255)," + (hint.empty() ? "方法" + std::to_string(method) : hint));
        }
        if (step < m_read.last)
            CheckTold(m_read, step, m_untold);
        const std::optional<ScreenRect> frame = HintFrameOf(m_read, step);
        if (frame && step < m_read.last) {
            const ScreenRect& r = *frame;
            source.focus = "<(255,0,0),4," + std::to_string(r.x) + "," + std::to_string(r.y) + ","
                + std::to_string(r.x + r.width) + "," + std::to_string(r.y + r.height) + ">";
        }
        source.box = HintWindowPlace(m_read, step, source.lines, frame);
        steps.push_back(source);
    }
    return steps;
}

GeneratedQuestion Generator::Run()
{
    GeneratedQuestion out;
    const bool walked = Walk(kFewSteps) || (m_read.question && Walk(kManySteps));
    if (!m_read.question) {
        out.error = m_bench.Error();
        return out;
    }
    if (!walked) {
        out.error = m_read.Fault(kManySteps - 1, "every step shown has rows: no last step");
        m_bench.Close();
        return out;
    }
    ReadRows(m_read);
    const std::vector<std::string> missing = m_bench.MissingImages();
    PlanScreens(m_read);
    const std::string script = IsWatched(m_read) ? WatchedDemonstration(m_read) : DemonstrationOf(m_read, out.error);
    out.source.steps = StepFile();
    std::vector<std::string> recipes;
    AddPictures(m_read, missing, m_drawn, out.source, recipes);
    out.recipe = RecipeOf(out.source, recipes);
    CheckTask(m_read, m_untold);
    if (IsWatched(m_read))
        CheckWatched(m_read, m_untold);
    if (!m_read.texts.error.empty())
        m_untold.insert(m_untold.begin(), m_read.texts.error);
    out.source.demoScript = script;
    out.steps = m_read.last;
    for (int step = 1; step <= m_read.last; ++step)
        out.screens.push_back(m_read.screens.at(step).plan);
    out.untold = std::move(m_untold);
    m_bench.Close();
    return out;
}

GeneratedQuestion GenerateQuestion(int id, QuestionMaker make, Pictures pictures)
{
    return Generator(id, make, pictures).Run();
}

QuestionSource GeneratedQuestionSource(int id, QuestionMaker make)
{
    GeneratedQuestion generated = GenerateQuestion(id, make);
    if (!generated.error.empty())
        std::fprintf(stderr, "mkcourse: %s\n", generated.error.c_str());
    return std::move(generated.source);
}

QuestionSource GeneratedQuestionSource(int id) { return GeneratedQuestionSource(id, nullptr); }

void SetCourseSource(const std::string& folder) { CourseSource() = folder; }

} // namespace mkcourse
