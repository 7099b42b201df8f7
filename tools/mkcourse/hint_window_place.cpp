#include "tools/mkcourse/hint_window_place.h"

#include "engine/help_dlg.h"
#include "engine/step_file.h"
#include "platform/base/cstring.h"
#include "platform/wnd/menus/cmenu.h"
#include "platform/wnd/menus/menu_api.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace mkcourse {

namespace {

    // The size the hint window takes for lines, as the trainer works it out from their texts.
    SIZE HintBoxSize(const std::vector<std::string>& lines)
    {
        std::vector<CString> texts;
        for (const std::string& line : lines)
            texts.push_back(ParseHintLine(line).value_or(HintLineSpec {}).text);
        return HintWindowSize(texts);
    }

    // How much of boxes a window covers: how many of them, then how much of them.
    std::pair<size_t, long> Covered(const ScreenRect& window, const std::vector<ScreenRect>& boxes)
    {
        std::pair<size_t, long> covered { 0, 0 };
        for (const ScreenRect& box : boxes) {
            if (!Intersects(window, box))
                continue;
            const long across = std::min(window.x + window.width, box.x + box.width) - std::max(window.x, box.x);
            const long down = std::min(window.y + window.height, box.y + box.height) - std::max(window.y, box.y);
            ++covered.first;
            covered.second += across * down;
        }
        return covered;
    }

    // Where the hint window stands: the first of the screen's corners (low on the left first) that leaves the
    // hint's frame clear (what the learner is to act on first, and its label) and covers nothing the step's rows
    // act on, else where it covers the least of the frame, then the fewest of the rows' boxes, and of those the least:
    // the blank end of a menu's entry rather than the entries of a panel; of corners alike, the one that
    // leaves clear where the pointer stands as the step opens (what the way from the step before acted on:
    // the window stands aside while the pointer is over it, and the learner would arrive to no hint), then
    // covers least of the panels the rows' ways open (the Start menu's foot, a drop-down's other entries,
    // which the learner reads on the way), then of what the screen shows the learner to work with (a paint
    // window's tools, colours and canvas).
    std::string HintBoxBeside(const std::vector<std::string>& lines, const std::optional<ScreenRect>& frame,
        const std::vector<ScreenRect>& boxes, const std::vector<ScreenRect>& arrival,
        const std::vector<ScreenRect>& panels, const std::vector<ScreenRect>& shown)
    {
        const SIZE size = HintBoxSize(lines);
        const int low = kTaskbarTop - 10 - size.cy;
        const int right = kScreenWidth - 20 - size.cx;
        const POINT corners[] = { { 20, std::max(low, 20) }, { 20, 20 }, { right, std::max(low, 20) }, { right, 20 } };
        POINT best = corners[0];
        std::tuple<long, size_t, long, long, long, long> fewest { LONG_MAX, 0, 0, 0, 0, 0 };
        for (const POINT& corner : corners) {
            const ScreenRect window { corner.x, corner.y, size.cx, size.cy };
            const long onFrame = frame ? Covered(window, { *frame }).second : 0;
            const auto [acted, onActed] = Covered(window, boxes);
            const std::tuple<long, size_t, long, long, long, long> covered { onFrame, acted, onActed,
                Covered(window, arrival).second, Covered(window, panels).second, Covered(window, shown).second };
            if (covered < fewest) {
                fewest = covered;
                best = corner;
            }
        }
        return std::to_string(best.x) + "," + std::to_string(best.y) + ",0,0";
    }

    // Where a pop-up panel stands once the right press of its row shows it: at the press (where the
    // demonstration makes it, in the middle of the row's area), flipped at the screen's edges.
    ScreenRect PanelReach(const QuestionReading& q, const RowShape& shape)
    {
        const ScreenRect panel = q.InFrame(shape.row.rule.panel);
        const POINT at = PanelPlace(q.PointOf(shape), { panel.width, panel.height });
        return { at.x, at.y, panel.width, panel.height };
    }

    // Where the pop-up menu a row's action opens stands on the screen, as the step shows it.
    std::optional<ScreenRect> MenuReach(const QuestionReading& q, const RowShape& shape)
    {
        const std::optional<MenuChoice>& choice = shape.row.rule.menu;
        CMenu menu;
        if (!choice || !menu.LoadMenu(choice->resource) || !menu.GetSubMenu(0))
            return std::nullopt;
        POINT at = choice->at ? *choice->at : q.PointOf(shape);
        ++at.y; // the kit shows a menu one pixel below the pointer
        const RECT place
            = PopupMenuPlace(*menu.GetSubMenu(0), choice->flags, at, RECT { 0, 0, kScreenWidth, kScreenHeight });
        return ScreenRect { int(place.left), int(place.top), int(place.right - place.left),
            int(place.bottom - place.top) };
    }

} // namespace

std::string HintWindowPlace(
    const QuestionReading& q, int step, const std::vector<std::string>& lines, const std::optional<ScreenRect>& frame)
{
    std::vector<ScreenRect> boxes; // what the step's rows act on
    std::vector<ScreenRect> panels; // the panels their ways open
    std::vector<ScreenRect> arrival; // where the ways leading to the step acted last
    for (const RowShape& shape : q.rows) {
        const Rule& rule = shape.row.rule;
        const std::optional<ScreenRect> on = ActedOn(shape);
        if (on && LeadsOn(rule.lead, shape.row.step) && StepAfter(rule.lead, shape.row.step) == step)
            arrival.push_back(*on);
        if (shape.row.step != step)
            continue;
        if (on)
            boxes.push_back(*on);
        // A drag's area is where it ends; where it starts (a title bar, an icon) is acted on as well.
        if (rule.on == On::Drag && rule.drag)
            for (const Box& from : rule.drag->from)
                boxes.push_back(BoxRect(from));
        // The hint window keeps off the panel a right press opens: the learner chooses its item there.
        if (rule.on == On::PanelItem && rule.panel)
            boxes.push_back(PanelReach(q, shape));
        // Nor the pop-up menu a row opens: the learner reads and chooses its entry there.
        if (const std::optional<ScreenRect> reach = MenuReach(q, shape))
            boxes.push_back(*reach);
        boxes.insert(boxes.end(), shape.through.begin(), shape.through.end());
        panels.insert(panels.end(), shape.panels.begin(), shape.panels.end());
        for (const Gate& gate : rule.when)
            if (GateControl(gate))
                boxes.push_back(q.InFrame(GateControl(gate)));
    }
    return HintBoxBeside(lines, frame, boxes, arrival, panels, ShownParts(q.screens.at(step).plan));
}

} // namespace mkcourse
