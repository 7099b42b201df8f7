// A step's screen over the screen of the step it is reached from: the dialogs left open behind the step's own.

#include "tools/mkcourse/screen_look.h"
#include "tools/mkcourse/step_screen.h"

#include <algorithm>
#include <optional>

namespace mkcourse {

namespace {

    // A frame of a plan and what lies in it: the items from the frame up to the next frame.
    struct Layer {
        size_t frame;
        size_t end;
    };

    // The titled dialogs of items, each with what the sheet draws in it.
    std::vector<Layer> DialogLayersOf(const std::vector<ScreenItem>& items)
    {
        std::vector<Layer> layers;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!IsFrame(items[i].kind))
                continue;
            if (!layers.empty() && layers.back().end == items.size())
                layers.back().end = i;
            if (items[i].kind == ScreenKind::Dialog && !items[i].text.empty() && !FrameTitle(items[i]).empty())
                layers.push_back({ i, items.size() });
        }
        return layers;
    }

    // A kept dialog's items (its frame first when withFrame), moved by dx, dy: what shows while it stays
    // open behind another, not its open menus, its names or the taskbar's buttons.
    void Carry(
        const std::vector<ScreenItem>& items, const Layer& layer, bool withFrame, int dx, int dy, ScreenPlan& into)
    {
        for (size_t i = withFrame ? layer.frame : layer.frame + 1; i < layer.end; ++i) {
            const ScreenItem& item = items[i];
            if (item.kind == ScreenKind::Menu || item.kind == ScreenKind::Name || item.kind == ScreenKind::Hint
                || item.kind == ScreenKind::Task || item.kind == ScreenKind::Clock || item.kind == ScreenKind::Desktop)
                continue;
            ScreenItem kept = item;
            kept.carried = true;
            if (kept.place)
                kept.place = Moved(*kept.place, dx, dy);
            if (kept.frame)
                kept.frame = Moved(*kept.frame, dx, dy);
            if (kept.page)
                kept.page = Moved(*kept.page, dx, dy);
            into.items.push_back(std::move(kept));
        }
    }

    // For each dialog open before, the step's dialog with its title, which draws it again.
    std::vector<std::optional<Layer>> DrawnAgain(
        const ScreenPlan& before, const std::vector<Layer>& open, const ScreenPlan& step, const std::vector<Layer>& own)
    {
        std::vector<std::optional<Layer>> again(open.size());
        for (size_t p = 0; p < open.size(); ++p)
            for (const Layer& layer : own)
                if (FrameTitle(step.items[layer.frame]) == FrameTitle(before.items[open[p].frame])) {
                    again[p] = layer;
                    break;
                }
        return again;
    }

    // The dialogs that stay: up to the highest one the step draws again (it is on top now), else all.
    size_t KeptOf(const std::vector<std::optional<Layer>>& again)
    {
        for (size_t p = again.size(); p-- > 0;)
            if (again[p])
                return p + 1;
        return again.size();
    }

    // The step's items with the first kept dialogs of before laid in: what the step draws under its first dialog
    // stays under all; a dialog drawn again takes the step's own items (and what before showed in it where the
    // step draws its frame alone); one not drawn again is carried whole; the step's other items follow.
    void LayInKept(const ScreenPlan& before, const ScreenPlan& step, const std::vector<Layer>& open,
        const std::vector<std::optional<Layer>>& again, size_t kept, size_t firstDialog, ComposedPlan& out)
    {
        ScreenPlan& plan = out.plan;
        plan.items.clear();
        plan.hot.clear();
        std::vector<bool> taken(step.items.size(), false);
        auto ownItem = [&](size_t i) {
            out.placed[i] = plan.items.size();
            plan.items.push_back(step.items[i]);
            taken[i] = true;
        };
        for (size_t i = 0; i < firstDialog; ++i)
            ownItem(i);
        for (size_t p = 0; p < kept; ++p) {
            const ScreenItem& was = before.items[open[p].frame];
            if (!again[p]) {
                Carry(before.items, open[p], true, 0, 0, plan);
                continue;
            }
            const Layer& layer = *again[p];
            for (size_t i = layer.frame; i < layer.end; ++i)
                ownItem(i);
            const ScreenItem& now = step.items[layer.frame];
            if (layer.end == layer.frame + 1 && was.place && now.place)
                Carry(before.items, open[p], false, now.place->x - was.place->x, now.place->y - was.place->y, plan);
        }
        for (size_t i = firstDialog; i < step.items.size(); ++i)
            if (!taken[i])
                ownItem(i);
        for (size_t index : step.hot)
            plan.hot.push_back(out.placed[index]);
    }

    // The windows and folder windows of items drawn before any dialog, each with what the sheet draws in it (a
    // window drawn in a dialog is a sample of the dialog's, as the Appearance tab's).
    std::vector<Layer> WindowLayersOf(const std::vector<ScreenItem>& items)
    {
        std::vector<Layer> layers;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!IsFrame(items[i].kind))
                continue;
            if (!layers.empty() && layers.back().end == items.size())
                layers.back().end = i;
            if (items[i].kind == ScreenKind::Dialog)
                break;
            layers.push_back({ i, items.size() });
        }
        return layers;
    }

    // A dialog opened from a window leaves the window open behind it: where the step draws a titled dialog and no
    // window of its own, before's windows stay under its first dialog, as drawn there; where the way closed the
    // dialog on top and the step draws no frame, they stay as they were.
    void KeepWindowsBehind(const ScreenPlan& before, const ScreenPlan& step, const std::vector<Layer>& own,
        bool topClosed, ComposedPlan& out)
    {
        const bool drawsFrame = std::any_of(
            step.items.begin(), step.items.end(), [](const ScreenItem& item) { return IsFrame(item.kind); });
        const bool drawsWindow = std::any_of(step.items.begin(), step.items.end(),
            [](const ScreenItem& item) { return IsFrame(item.kind) && item.kind != ScreenKind::Dialog; });
        const std::vector<Layer> open = DialogLayersOf(before.items);
        const bool dialogClosed = topClosed && !drawsFrame && !open.empty()
            && std::none_of(before.items.begin() + std::ptrdiff_t(open.back().frame) + 1, before.items.end(),
                [](const ScreenItem& item) { return IsFrame(item.kind); });
        const std::vector<Layer> windows = WindowLayersOf(before.items);
        if (drawsWindow || (own.empty() && !dialogClosed) || windows.empty())
            return;
        ScreenPlan kept;
        for (const Layer& layer : windows)
            Carry(before.items, layer, true, 0, 0, kept);
        // Under the first dialog, the step's own or one kept from before.
        const size_t at = size_t(std::find_if(out.plan.items.begin(), out.plan.items.end(), [](const ScreenItem& item) {
            return item.kind == ScreenKind::Dialog;
        }) - out.plan.items.begin());
        out.plan.items.insert(out.plan.items.begin() + std::ptrdiff_t(at), kept.items.begin(), kept.items.end());
        for (size_t& index : out.placed)
            index += index >= at ? kept.items.size() : 0;
        for (size_t& index : out.plan.hot)
            index += index >= at ? kept.items.size() : 0;
    }

    // The dialogs of before left open behind the step's own.
    ComposedPlan OverDialogsOnly(const ScreenPlan& before, const ScreenPlan& step, bool topClosed)
    {
        ComposedPlan out { .plan = step, .placed = {} };
        for (size_t i = 0; i < step.items.size(); ++i)
            out.placed.push_back(i);
        std::vector<Layer> open = DialogLayersOf(before.items);
        const std::vector<Layer> own = DialogLayersOf(step.items);
        std::vector<std::optional<Layer>> again = DrawnAgain(before, open, step, own);
        if (topClosed && !open.empty() && !again.back()) {
            open.pop_back();
            again.pop_back();
        }
        if (open.empty() || own.empty())
            return out;
        const size_t kept = KeptOf(again);
        const bool carries = std::any_of(again.begin(), again.begin() + std::ptrdiff_t(kept),
            [](const std::optional<Layer>& layer) { return !layer; });
        bool filled = false; // a frame drawn again alone, that takes what before showed in it
        for (size_t p = 0; p < kept; ++p)
            filled = filled || (again[p] && again[p]->end == again[p]->frame + 1);
        if (carries || filled)
            LayInKept(before, step, open, again, kept, own.front().frame, out);
        return out;
    }

} // namespace

ComposedPlan OverDialogsLeftOpen(const ScreenPlan& before, const ScreenPlan& step, bool topClosed)
{
    ComposedPlan out = OverDialogsOnly(before, step, topClosed);
    KeepWindowsBehind(before, step, DialogLayersOf(step.items), topClosed, out);
    return out;
}

} // namespace mkcourse
