#include "tools/mkcourse/untold_checks.h"

#include "tools/mkcourse/hint_quotes.h"
#include "tools/mkcourse/hint_wording.h"

#include <cstdlib>
#include <set>

namespace mkcourse {

void CheckTold(const QuestionReading& q, int step, std::vector<std::string>& untold)
{
    auto untoldHere = [&](const std::string& what) { untold.push_back(q.Fault(step, what)); };
    auto at = [](const ScreenRect& r) { return " at (" + std::to_string(r.x) + "," + std::to_string(r.y) + ")"; };
    std::set<std::string> told; // each fault once, however many rows share the thing
    auto need = [&](const std::string& name, const std::string& what) {
        if (name.empty() && told.insert(what).second)
            untoldHere(what + " has no text in the screen sheet");
    };
    // What the learner is to act on must be drawn where the row takes it: a name line over a place that
    // shows something else (or nothing) sends the learner to look in vain.
    const StepLabels& labels = *q.screens.at(step).labels;
    auto shown = [&](const ScreenRect& r, const std::string& what) {
        if (const Spot* drawn = labels.Misnamed(r); drawn && told.insert(what).second)
            untoldHere(what + " is named \"" + labels.Naming(r)->name + "\", but the screen draws \"" + drawn->name
                + "\" there");
    };
    for (const RowShape* shape : q.RowsOf(step)) {
        const Rule& rule = shape->row.rule;
        if (shape->button) {
            const std::string what = "the hot-spot \"" + std::string(rule.hotSpot.stem) + "\"" + at(*shape->button);
            need(TargetOf(q, *shape), what);
            shown(*shape->button, what);
        } else if (shape->control) {
            need(TargetOf(q, *shape), "the control" + at(*shape->control));
            if (shape->controlName.empty())
                shown(*shape->control, "the control" + at(*shape->control));
        } else if (!rule.area.empty() && rule.on != On::Key && rule.on != On::Pointer) {
            need(TargetOf(q, *shape), "the box" + at(BoxRect(rule.area.front())));
            shown(BoxRect(rule.area.front()), "the box" + at(BoxRect(rule.area.front())));
        }
        for (size_t i = 0; i < shape->through.size(); ++i) {
            need(q.ThroughName(*shape, i), "the menu entry" + at(shape->through[i]));
            if (shape->throughNames[i].empty())
                shown(shape->through[i], "the menu entry" + at(shape->through[i]));
        }
        if (rule.drag && !rule.drag->from.empty() && rule.on != On::Draw) {
            const ScreenRect from = BoxRect(rule.drag->from.front());
            need(q.NameAt(step, from), "the drag's start" + at(from));
            shown(from, "the drag's start" + at(from));
        }
        for (const Gate& gate : rule.when)
            if (GateControl(gate)) {
                need(q.NameOf(step, GateControl(gate)), "the control" + at(q.InFrame(GateControl(gate))));
                shown(q.InFrame(GateControl(gate)), "the control" + at(q.InFrame(GateControl(gate))));
            }
    }
    for (const std::string& fault : LabelsOutsideFrames(q.screens.at(step).plan))
        untoldHere(fault);
    // A push button or a field standing half off its dialog (a close box or OK beyond the frame's edge, a name
    // box left of it) is a frame drawn too small or in the wrong place for the controls the class puts there.
    for (const std::string& fault : ControlsOutsideFrames(q.screens.at(step).plan))
        untoldHere(fault);
    // A folder window's drawn menu bar lies under the live one the question shows on it, title on title: a
    // folder placed a few pixels off the live bar (at 0,0 where the bar needs -4,-4) shows a bar that jumps.
    // Two pixels off are not seen: the live titles' pictures cover the drawn text, which stands 4 pixels inside
    // its 20-pixel row and 8 in from its left, and show the same face.
    for (const RowShape* shape : q.RowsOf(step)) {
        if (shape->through.empty())
            continue;
        const ScreenRect live = shape->through.front();
        const ScreenItem* folder = nullptr;
        for (const ScreenItem& item : q.screens.at(step).plan.items)
            if (item.kind == ScreenKind::Folder
                && Contains(ExtentOf(item), live.x + live.width / 2, live.y + live.height / 2))
                folder = &item;
        if (!folder)
            continue;
        for (const auto& [title, name] : FolderMenuTitlesOf(ExtentOf(*folder)))
            if (Contains(title, live.x + live.width / 2, live.y + live.height / 2)
                && (std::abs(title.x - live.x) > 2 || std::abs(title.y - live.y) > 2)
                && told.insert("bar" + name).second)
                untoldHere("the live menu bar's \"" + name + "\"" + at(live) + " stands off the folder's drawn title"
                    + at(title) + (folder->where.empty() ? "" : " (" + folder->where + ")"));
    }
    for (const ScreenItem& item : q.screens.at(step).plan.items) {
        const bool frame
            = item.kind == ScreenKind::Window || item.kind == ScreenKind::Dialog || item.kind == ScreenKind::Folder;
        if (frame && FrameTitle(item).empty())
            untoldHere(std::string("the ") + ScreenKindName(item.kind) + at(ExtentOf(item)) + " has no title");
    }
}

void CheckHint(
    const QuestionReading& q, int step, int method, const std::string& hint, std::vector<std::string>& untold)
{
    if (!NamesATarget(hint))
        untold.push_back(q.Fault(
            step, "the hint of method " + std::to_string(method) + " names nothing to act on: \"" + hint + "\""));
}

void CheckTask(const QuestionReading& q, std::vector<std::string>& untold)
{
    auto task = q.texts.tasks.find(q.id);
    const std::string named = "question " + std::to_string(q.id) + ": ";
    if (task == q.texts.tasks.end()) {
        untold.push_back(named + "no task sheet gives its task text");
        return;
    }
    if (!NamesATarget(task->second.text))
        untold.push_back(named + "the task text names nothing to act on (quote it: “…”)");
    if (std::string vague = VagueWordIn(task->second.text); !vague.empty())
        untold.push_back(named + "the task text says \"" + vague + "\" where it should name the thing");
}

} // namespace mkcourse
