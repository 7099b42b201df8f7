#include "tools/mkcourse/watched_question.h"

#include "tools/mkcourse/demo_script_writer.h"
#include "tools/mkcourse/hint_frame.h"
#include "tools/mkcourse/hint_wording.h"

namespace mkcourse {

namespace {

    // The pace of a watched step: a look at the new screen, then the pointer held on what the hint names long
    // enough to read the hint beside it.
    constexpr int kLookAtStep = 600;
    constexpr int kHoldOnTarget = 1500;

    constexpr SIZE kPointFrame { 40, 30 }; // around a name line's point, where what the hint names stands

} // namespace

int WatchedSteps(const CourseTexts& texts, int id) { return texts.screens.LastStepNamed(id); }

bool IsWatched(const QuestionReading& q) { return q.rows.empty(); }

std::optional<ScreenRect> WatchedTarget(const QuestionReading& q, int step)
{
    const std::map<int, std::string> hints = HintLinesOf(q, step);
    auto screen = q.screens.find(step);
    if (hints.empty() || screen == q.screens.end())
        return std::nullopt;
    const Spot* spot
        = SpotTheHintNames(*screen->second.labels, { 0, 0, kScreenWidth, kScreenHeight }, hints.begin()->second);
    if (!spot)
        return std::nullopt;
    if (spot->rect.width > 0 && spot->rect.height > 0)
        return spot->rect;
    return ScreenRect { spot->rect.x - kPointFrame.cx / 2, spot->rect.y - kPointFrame.cy / 2, kPointFrame.cx,
        kPointFrame.cy };
}

std::string WatchedDemonstration(const QuestionReading& q)
{
    DemoScriptWriter script;
    for (int step = 1; step < q.last; ++step) {
        script.Goto(step);
        script.Delay(kLookAtStep);
        if (const std::optional<ScreenRect> target = WatchedTarget(q, step))
            script.GlideTo(Centre(*target));
        script.Delay(kHoldOnTarget);
    }
    // The finish is shown as the next step, not by its number: a demonstration from the learner's step on a
    // finished question finds no step of that number to start from, and plays from the first.
    if (q.last > 1)
        script.Goto(0);
    return script.Text();
}

void CheckWatched(const QuestionReading& q, std::vector<std::string>& untold)
{
    for (int step = 1; step < q.last; ++step)
        if (HintLinesOf(q, step).empty())
            untold.push_back(q.Fault(step, "no hint line tells what the watched step shows"));
        else if (!WatchedTarget(q, step))
            untold.push_back(
                q.Fault(step, "its hint names nothing the screen draws: the demonstration has nothing to point at"));
}

} // namespace mkcourse
