#include "tools/mkcourse/step_plans.h"

#include "tools/mkcourse/hint_quotes.h"

#include <algorithm>
#include <iterator>

namespace mkcourse {

namespace {

    constexpr int kDialogMargin = 16; // between the controls and the edges of the dialog placed around them
    constexpr ScreenRect kFirstTaskButton { 104, 573, 150, 24 }; // right of the Start button; the next ones follow
    constexpr int kTaskButtonPitch = 152;

    // Whether item i lies wholly in a dialog drawn before it: a picture of a window in it (a preview).
    bool InADialog(const std::vector<ScreenItem>& items, size_t i)
    {
        const ScreenRect r = ExtentOf(items[i]);
        return std::any_of(items.begin(), items.begin() + std::ptrdiff_t(i), [&r](const ScreenItem& item) {
            const ScreenRect d = ExtentOf(item);
            return item.kind == ScreenKind::Dialog && Contains(d, r.x, r.y)
                && Contains(d, r.x + r.width - 1, r.y + r.height - 1);
        });
    }

    // Every window the shell shows has its button on the taskbar: where the sheet gives the step none, each
    // window and folder window it draws gets one, in the order drawn, the last (the one in front) the active
    // one; a window pictured in a dialog is none.
    void AddTaskButtons(ScreenPlan& plan)
    {
        const auto isTask = [](const ScreenItem& item) { return item.kind == ScreenKind::Task; };
        if (std::any_of(plan.items.begin(), plan.items.end(), isTask))
            return;
        std::vector<std::string> titles;
        for (size_t i = 0; i < plan.items.size(); ++i) {
            const ScreenItem& item = plan.items[i];
            if ((item.kind == ScreenKind::Window || item.kind == ScreenKind::Folder) && !InADialog(plan.items, i))
                titles.push_back(FrameTitle(item));
        }
        ScreenRect place = kFirstTaskButton;
        for (size_t i = 0; i < titles.size(); ++i, place.x += kTaskButtonPitch)
            plan.items.push_back({ .kind = ScreenKind::Task,
                .place = place,
                .text = (i + 1 == titles.size() ? "*" : "") + titles[i],
                .where = std::string(kWindowsOwnTaskButton) });
    }

    // A step's screen: its sheet's lines, the hot-spots no line draws as push buttons with their captions, and
    // a dialog around the step's controls where the sheet puts them in no frame and not on the desktop.
    PlannedStep PlanOf(const QuestionReading& q, int step)
    {
        PlannedStep planned;
        ScreenPlan& plan = planned.plan;
        plan.menuBars = q.texts.menuBars;
        plan.startButton = q.texts.startButton;
        plan.startMenu = q.texts.startMenu;
        std::optional<ScreenItem> untitled;
        for (const ScreenItem* item : q.texts.screens.ItemsOf(q.id, step)) {
            if (item->kind == ScreenKind::Hint)
                continue;
            if (item->kind == ScreenKind::Dialog && !item->place)
                untitled = *item; // placed around the controls below
            else
                plan.items.push_back(*item);
        }
        AddTaskButtons(plan);
        // The sheet's labels keep inside the frames the sheet draws; a dialog placed around the controls below
        // is drawn from the rows' boxes, not from the labels, and holds no label to check.
        PlaceInFrames(plan);
        // A step whose sheet gives it a frame, or puts it on the desktop (a rename box under an icon), gets no
        // dialog around its controls.
        const bool framed = std::any_of(plan.items.begin(), plan.items.end(),
            [](const ScreenItem& item) { return IsFrame(item.kind) || item.kind == ScreenKind::Desktop; });
        std::optional<ScreenRect> around;
        auto take = [&around](const ScreenRect& r) {
            if (r.y < kTaskbarTop)
                around = around ? Union(*around, r) : r;
        };
        const StepLabels sheetOnly(plan);
        for (const RowShape* shape : q.RowsOf(step)) {
            if (shape->button && !sheetOnly.Naming(*shape->button)) {
                planned.drawnAt[shape] = plan.items.size();
                plan.items.push_back(
                    { .kind = ScreenKind::Button, .place = *shape->button, .text = shape->caption, .where = "row" });
            } else if (shape->button) {
                // The sheet's line draws it (or the frame whose button it is): its picture is cut from the screen.
                const Spot* spot = sheetOnly.Naming(*shape->button);
                for (size_t i = 0; i < plan.items.size(); ++i)
                    if (Intersects(ExtentOf(plan.items[i]), spot->rect)
                        && (plan.items[i].kind == spot->kind || (spot->ofFrame && IsFrame(plan.items[i].kind))))
                        planned.drawnAt[shape] = i;
                // A name line draws nothing: the picture is cut from what the screen draws under the hot-spot's
                // middle (a tab row, an icon), the last line drawn there.
                if (spot->kind == ScreenKind::Name) {
                    const ScreenRect& r = *shape->button;
                    for (size_t i = 0; i < plan.items.size(); ++i)
                        if (plan.items[i].kind != ScreenKind::Name && !IsFrame(plan.items[i].kind)
                            && Contains(ExtentOf(plan.items[i]), r.x + r.width / 2, r.y + r.height / 2))
                            planned.drawnAt[shape] = i;
                }
            }
            // A push button stands in a dialog; a menu's entry does not.
            if (shape->button && !shape->caption.empty() && !shape->captionOfEntry)
                take(*shape->button);
            const Rule& rule = shape->row.rule;
            if (shape->control && shape->through.empty() && rule.on == On::Change)
                take(*shape->control);
            for (const Gate& gate : rule.when)
                if (GateControl(gate))
                    take(q.InFrame(GateControl(gate)));
        }
        if (framed || !around)
            return planned;
        ScreenRect frame { around->x - kDialogMargin, around->y - kDialogMargin - kTitleBarHeight,
            around->width + 2 * kDialogMargin, around->height + 2 * kDialogMargin + kTitleBarHeight };
        int left = std::max(0, frame.x);
        int top = std::max(0, frame.y);
        int right = std::min(kScreenWidth, frame.x + frame.width);
        int bottom = std::min(kTaskbarTop, frame.y + frame.height);
        if (right - left < kScreenWidth - 40 && bottom - top < kTaskbarTop - 20) {
            ScreenItem dialog = untitled.value_or(ScreenItem { .kind = ScreenKind::Dialog });
            dialog.place = ScreenRect { left, top, right - left, bottom - top };
            plan.items.insert(plan.items.begin(), dialog);
            std::map<const RowShape*, size_t> shifted;
            for (auto [shape, index] : planned.drawnAt)
                shifted[shape] = index + 1;
            planned.drawnAt = shifted;
        }
        return planned;
    }

    // The step a learner comes to step from on the way on, and the row that leads there (its first): the nearest
    // step before it with a row leading to it, else the one before it, which the timer leaves (way null).
    int ReachedFrom(const QuestionReading& q, int step, const RowShape*& way)
    {
        int from = 0;
        way = nullptr;
        for (const RowShape& shape : q.rows) {
            const int at = shape.row.step;
            if (at < step && at > from && LeadsOn(shape.row.rule.lead, at)
                && StepAfter(shape.row.rule.lead, at) == step) {
                from = at;
                way = &shape;
            }
        }
        return from > 0 ? from : step - 1;
    }

    // Whether a row closes the dialog it acts in: a press of its OK, Cancel, Yes, No, Finish, Save or Open button
    // or of its close box, Enter or Esc.
    bool ClosesItsDialog(const QuestionReading& q, const RowShape& shape)
    {
        const Rule& rule = shape.row.rule;
        if (rule.on == On::Key)
            return rule.key == VK_RETURN || rule.key == VK_ESCAPE;
        std::string name;
        if (shape.button)
            name = q.NameAt(shape.row.step, *shape.button);
        else if (!rule.area.empty() && !shape.control && shape.through.empty())
            name = q.NameAt(shape.row.step, BoxRect(rule.area.front()));
        if (shape.button && (name.empty() || name == "桌面"))
            name = EntryName(shape.caption);
        const char* const closing[] = { "确定", "取消", "是", "否", "完成", "关闭", "保存", "打开" };
        return std::find(std::begin(closing), std::end(closing), name) != std::end(closing);
    }

} // namespace

void PlanScreens(QuestionReading& q)
{
    for (int step = 1; step <= q.last; ++step) {
        PlannedStep planned = PlanOf(q, step);
        // The dialogs still open on the step it is reached from stay drawn behind the step's own.
        const RowShape* way = nullptr;
        if (auto from = q.screens.find(ReachedFrom(q, step, way)); from != q.screens.end()) {
            planned.way = { .from = from->first, .byRow = way != nullptr, .closes = way && ClosesItsDialog(q, *way) };
            if (way)
                planned.way.at = way->through.empty() ? ActedOn(*way) : way->through.front();
            ComposedPlan composed = OverDialogsLeftOpen(from->second.plan, planned.plan, !way || planned.way.closes);
            planned.plan = std::move(composed.plan);
            for (auto& [shape, index] : planned.drawnAt)
                index = composed.placed[index];
        }
        planned.labels = std::make_unique<StepLabels>(planned.plan);
        for (RowShape& shape : q.rows) {
            const HotSpotAt& at = shape.row.rule.hotSpot;
            if (shape.row.step != step || !shape.button || (at.width > 0 && at.height > 0))
                continue;
            const Spot* spot = planned.labels->Naming(*shape.button);
            const bool cornerToCorner = spot && spot->rect.x == at.x && spot->rect.y == at.y;
            if (spot && spot->rect.width > 0 && spot->rect.height > 0
                && (cornerToCorner || spot->ofFrame
                    || (spot->kind != ScreenKind::Name && spot->kind != ScreenKind::Button)))
                shape.button = ScreenRect { at.x, at.y, spot->rect.width - (at.x - spot->rect.x),
                    spot->rect.height - (at.y - spot->rect.y) };
        }
        for (const RowShape* shape : q.RowsOf(step))
            if (shape->button)
                planned.way.hotSpots.push_back(*shape->button);
        q.screens[step] = std::move(planned);
    }
}

} // namespace mkcourse
