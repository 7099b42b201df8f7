#include "tools/mkcourse/hint_frame.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "tools/mkcourse/hint_quotes.h"
#include "tools/mkcourse/hint_wording.h"
#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/watched_question.h"

#include <algorithm>

namespace mkcourse {

namespace {

    constexpr int kLabelMargin = 2; // between a label's letters and the hint's frame around it
    constexpr SIZE kSpotFrame { 40, 30 }; // the frame around a spot a name line marks at a point in a larger box
    constexpr SIZE kControlBox { 120, 80 }; // a box larger than this either way holds more than a blank spot

    // Where a spot stands; a name at a point as its pixel.
    ScreenRect PlaceOf(const Spot& spot)
    {
        return { spot.rect.x, spot.rect.y, std::max(spot.rect.width, 1), std::max(spot.rect.height, 1) };
    }

    // The part of a row's box its frame keeps to for the spot that names it: the thing named where the box reaches
    // past it (the Start button, the taskbar's band too), a small spot around a blank part a name line marks at a
    // point in a larger box (文件夹窗口的空白处). A frame's own buttons are framed as the box is.
    ScreenRect KeptTo(const ScreenRect& box, const Spot& spot)
    {
        if (spot.ofFrame)
            return box;
        if (spot.rect.width <= 0 || spot.rect.height <= 0) {
            const bool blank = spot.name.ends_with("空白处") || spot.name.ends_with("空白区域");
            if (spot.kind != ScreenKind::Name || !blank
                || (box.width <= kControlBox.cx && box.height <= kControlBox.cy))
                return box;
            const int width = std::min(box.width, int(kSpotFrame.cx));
            const int height = std::min(box.height, int(kSpotFrame.cy));
            return { std::clamp(spot.rect.x - width / 2, box.x, box.x + box.width - width),
                std::clamp(spot.rect.y - height / 2, box.y, box.y + box.height - height), width, height };
        }
        const int left = std::max(box.x, spot.rect.x);
        const int top = std::max(box.y, spot.rect.y);
        const int right = std::min(box.x + box.width, spot.rect.x + spot.rect.width);
        const int bottom = std::min(box.y + box.height, spot.rect.y + spot.rect.height);
        return right > left && bottom > top ? ScreenRect { left, top, right - left, bottom - top } : box;
    }

    // Whether a thing stands in a box: half of it at least, or the box's middle on it (an icon's cell taller than
    // the row of icons a box takes in).
    bool MostlyIn(const ScreenRect& thing, const ScreenRect& box)
    {
        const int width = std::min(thing.x + thing.width, box.x + box.width) - std::max(thing.x, box.x);
        const int height = std::min(thing.y + thing.height, box.y + box.height) - std::max(thing.y, box.y);
        return (width > 0 && height > 0 && 2L * width * height >= long(thing.width) * thing.height)
            || Contains(thing, box.x + box.width / 2, box.y + box.height / 2);
    }

    // What a name line at a point names by the words drawn there: the thing drawn last there (over what lies
    // under it) whose words the name repeats (a radio button's label, a list's row, an icon's name; never a group
    // box, which holds things and is none of them); nullptr where the name says more than what is drawn there
    // (语言栏 over the bar's texts) or nothing is drawn (a blank part).
    const Spot* DrawnAt(const StepLabels& labels, const Spot& name)
    {
        const Spot* drawn = nullptr;
        for (const Spot& spot : labels.Spots())
            if (spot.kind != ScreenKind::Name && spot.kind != ScreenKind::Group && !spot.screenPart
                && spot.rect.width > 0 && spot.rect.height > 0 && Contains(spot.rect, name.rect.x, name.rect.y))
                drawn = &spot;
        const bool repeats = drawn
            && (drawn->name.find(name.name) != std::string::npos || name.name.find(drawn->name) != std::string::npos);
        return repeats ? drawn : nullptr;
    }

    // A blank part of a box on the taskbar or the desktop, a spot's size, clear of every thing the screen draws
    // there (its icons, task and Start buttons, clock, windows and menus), nearest to a point; the box where none is.
    ScreenRect BlankPartOf(const StepLabels& labels, const ScreenPlan& plan, const ScreenRect& box, POINT near)
    {
        std::vector<ScreenRect> things;
        for (const Spot& spot : labels.Spots())
            if (spot.rect.width > 0 && spot.rect.height > 0 && spot.name != "任务栏" && spot.name != "桌面")
                things.push_back(spot.rect);
        for (const ScreenItem& item : plan.items)
            if (IsFrame(item.kind) || item.kind == ScreenKind::StartMenu || item.kind == ScreenKind::Menu)
                things.push_back(ExtentOf(item));
        const int width = std::min(box.width, int(kSpotFrame.cx));
        const int height = std::min(box.height, int(kSpotFrame.cy));
        std::optional<ScreenRect> best;
        long bestDistance = 0;
        for (int y = box.y; y + height <= box.y + box.height; y += 2)
            for (int x = box.x; x + width <= box.x + box.width; x += 2) {
                const ScreenRect spot { x, y, width, height };
                const ScreenRect clear { x - kLabelMargin, y - kLabelMargin, width + 2 * kLabelMargin,
                    height + 2 * kLabelMargin };
                if (std::any_of(
                        things.begin(), things.end(), [&](const ScreenRect& r) { return Intersects(r, clear); }))
                    continue;
                const long dx = x + width / 2 - near.x;
                const long dy = y + height / 2 - near.y;
                if (!best || dx * dx + dy * dy < bestDistance) {
                    best = spot;
                    bestDistance = dx * dx + dy * dy;
                }
            }
        return best.value_or(box);
    }

    // The title bar of the topmost frame of plan whose title bar holds the point at's corner: a name there names the
    // bar, its title on it.
    std::optional<ScreenRect> TitleBarAt(const ScreenPlan& plan, const ScreenRect& at)
    {
        std::optional<ScreenRect> bar;
        for (const ScreenItem& item : plan.items)
            if (IsFrame(item.kind)) {
                const ScreenRect frame = ExtentOf(item);
                if (Contains({ frame.x, frame.y, frame.width, kTitleBarHeight }, at.x, at.y))
                    bar = ScreenRect { frame.x, frame.y, frame.width, kTitleBarHeight };
                else if (Contains(frame, at.x, at.y))
                    bar.reset();
            }
        return bar;
    }

    // What the learner clicks first on a step with the label the screen draws for it (a check box's text, a field's
    // caption, an icon's name, a list row's text), so that the hint's frame marks what the hint names. A box that
    // reaches well past the thing named (a class's area over a row of icons, a list's width, the space around an icon)
    // is framed on that thing; a spot a name line marks at a point in a larger box, around that point.
    ScreenRect WithLabel(const QuestionReading& q, int step, const ScreenRect& box, const std::string& hint)
    {
        const StepLabels& labels = *q.screens.at(step).labels;
        const Spot* spot = SpotTheHintNames(labels, box, hint);
        // A blank part of the taskbar or the desktop (where no label of that name is drawn, as the places bar's 桌面):
        // at the point a name line marks, else the box's middle.
        const bool point = spot && spot->kind == ScreenKind::Name && spot->rect.width <= 0;
        if (NamesABlankPlace(hint) && (!spot || point))
            return BlankPartOf(labels, q.screens.at(step).plan, box,
                point ? POINT { spot->rect.x, spot->rect.y } : POINT { box.x + box.width / 2, box.y + box.height / 2 });
        if (!spot)
            spot = labels.Naming(box);
        if (!spot)
            return box;
        if (spot->kind == ScreenKind::Name && spot->rect.width <= 0 && spot->rect.height <= 0) {
            if (const Spot* drawn = DrawnAt(labels, *spot))
                spot = drawn;
            else if (const std::optional<ScreenRect> bar = TitleBarAt(q.screens.at(step).plan, spot->rect))
                return KeptTo(box, Spot { .rect = *bar, .name = "" });
        }
        // An icon with its name is framed by its picture and its name, not by the cell the sheet gives them.
        Spot shown = *spot;
        if (spot->kind == ScreenKind::Icon && spot->label.width > 0 && spot->label.height > 0)
            shown.rect = Union(IconPictureOf(spot->rect), spot->label);
        const ScreenRect first = KeptTo(box, shown);
        // A field drawn without a caption of its own (its name given by a name line: a field, a slider) takes the
        // caption the screen draws for it beside it or above it, or its group box's.
        const bool field = spot->kind == ScreenKind::Edit || spot->kind == ScreenKind::Combo
            || (spot->kind == ScreenKind::Name && !spot->screenPart);
        if (field && (spot->label.width <= 0 || spot->label.height <= 0))
            if (const Spot* caption = labels.CaptionOf(first, spot->name))
                spot = caption;
        // A field that shows no caption is framed alone, clear of the letters that reach its edges.
        if (spot->label.width <= 0 || spot->label.height <= 0)
            return field ? ScreenRect { first.x - kLabelMargin, first.y - kLabelMargin, first.width + 2 * kLabelMargin,
                first.height + 2 * kLabelMargin }
                         : first;
        // A text's letters reach its area's edges; the frame's pen, 3 pixels wide on the frame's edge, stays off
        // them. A button's face, an entry's or a tab's cell has its margins inside.
        const bool letters = spot->kind != ScreenKind::Button && spot->kind != ScreenKind::Menu
            && spot->kind != ScreenKind::MenuBar && spot->kind != ScreenKind::Tabs;
        const int pad = letters ? kLabelMargin : 0;
        const ScreenRect& label = spot->label;
        ScreenRect frame
            = Union(first, { label.x - pad, label.y - pad, label.width + 2 * pad, label.height + 2 * pad });
        // A row of a list or a task pane, 17 pixels high, under a box a few pixels taller: the frame keeps to the
        // row the box's middle stands on, off the next row's letters.
        const int middle = first.y + first.height / 2;
        const bool row = spot->kind == ScreenKind::List || spot->kind == ScreenKind::TaskBox;
        if (row && middle >= label.y && middle < label.y + label.height) {
            frame.y = label.y - pad;
            frame.height = label.height + 2 * pad;
        }
        return frame;
    }

    // Whether control stands in the window of another step than step (a choice made on an earlier step, which a
    // row checks again: the scheme chosen before a dialog opened over it): the learner does not click it on step.
    bool OnAnotherStep(const QuestionReading& q, int step, CWnd* control)
    {
        CFrame* own = q.question->StepFrame(step);
        if (!own || own->IsChild(control))
            return false;
        for (int other = 1; other <= q.last; ++other)
            if (CFrame* frame = q.question->StepFrame(other); frame && frame != own && frame->IsChild(control))
                return true;
        return false;
    }

    // What the learner clicks first on a row's way: the control of the first gate its hint asks to change (a box to
    // tick before OK, a field to type in), the start of a drag, a menu's first button (its title, while the entry
    // lies hidden in the closed menu: a frame around the entry would stand on the empty screen), else on, what the
    // row acts on; nullopt where the row acts on nothing on the screen (a key alone).
    std::optional<ScreenRect> FirstClickOf(
        const QuestionReading& q, const RowShape& shape, const std::optional<ScreenRect>& on)
    {
        const Rule& rule = shape.row.rule;
        for (const Gate& gate : rule.when)
            if (GateControl(gate) && AskedFor(rule, gate) && !OnAnotherStep(q, shape.row.step, GateControl(gate)))
                return q.InFrame(GateControl(gate));
        if (!shape.through.empty())
            return shape.through.front();
        const bool drags = rule.on == On::Drag || rule.on == On::Draw || rule.on == On::Select;
        if (drags && rule.drag && !rule.drag->from.empty())
            return BoxRect(rule.drag->from.front());
        return on;
    }

    // The hint's frame of a row: around what the learner clicks first, with its label; a live menu's button (the Start
    // button, a bar's title) shows its label on its own picture, over what the sheet draws there.
    std::optional<ScreenRect> FrameOf(
        const QuestionReading& q, const RowShape& shape, const std::optional<ScreenRect>& on)
    {
        const std::optional<ScreenRect> first = FirstClickOf(q, shape, on);
        const bool liveButton = first && !shape.through.empty() && first->x == shape.through.front().x
            && first->y == shape.through.front().y;
        return first && !liveButton ? WithLabel(q, shape.row.step, *first, HintShownFor(q, shape)) : first;
    }

} // namespace

const Spot* SpotTheHintNames(const StepLabels& labels, const ScreenRect& box, const std::string& hint)
{
    const Spot* best = nullptr;
    size_t bestRank = 0;
    for (const Spot& spot : labels.Spots()) {
        if (spot.screenPart || spot.name.empty() || !MostlyIn(PlaceOf(spot), box))
            continue;
        size_t rank = 0;
        if (spot.kind == ScreenKind::Name && hint.find(spot.name) != std::string::npos)
            rank = 1;
        else if (const std::optional<size_t> quote = QuoteNaming(hint, spot.name))
            rank = 2 + *quote;
        if (rank == 0)
            continue;
        const auto area = [](const Spot* s) { return long(s->rect.width) * s->rect.height; };
        if (!best || rank < bestRank || (rank == bestRank && area(&spot) < area(best))) {
            best = &spot;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<ScreenRect> HintFrameOf(const QuestionReading& q, int step)
{
    if (IsWatched(q)) {
        const std::optional<ScreenRect> target = WatchedTarget(q, step);
        const std::map<int, std::string> hints = HintLinesOf(q, step);
        return target ? std::optional(WithLabel(q, step, *target, hints.begin()->second)) : std::nullopt;
    }
    for (const RowShape* shape : q.RowsOf(step))
        if (LeadsOn(shape->row.rule.lead, step))
            if (const std::optional<ScreenRect> frame = FrameOf(q, *shape, ActedOn(*shape)))
                return frame;
    return std::nullopt;
}

} // namespace mkcourse
