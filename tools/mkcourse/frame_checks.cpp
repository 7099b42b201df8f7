// Where a screen's labels and controls stand in the frames and tab pages they are drawn on, and those that reach
// out of them, as faults the course builder reports.

#include "tools/mkcourse/step_screen.h"

#include <algorithm>
#include <string>

namespace mkcourse {

void PlaceInFrames(ScreenPlan& plan)
{
    // What items stand in, in drawing order: a later frame or page covers an earlier one where they overlap.
    struct Ground {
        ScreenRect rect;
        bool isFrame;
    };
    std::vector<Ground> grounds;
    for (ScreenItem& item : plan.items) {
        if (IsFrame(item.kind)) {
            grounds.push_back({ ExtentOf(item), true });
            continue;
        }
        item.frame.reset();
        item.page.reset();
        // Open menus are drawn over everything; the desktop's parts stand in no frame.
        if (!item.place || item.kind == ScreenKind::Menu || item.kind == ScreenKind::Task
            || item.kind == ScreenKind::Desktop)
            continue;
        const ScreenRect at = *item.place;
        for (auto ground = grounds.rbegin(); ground != grounds.rend(); ++ground) {
            if (!Contains(ground->rect, at.x, at.y))
                continue;
            if (ground->isFrame && !item.frame) {
                item.frame = ground->rect;
                break;
            }
            if (!ground->isFrame && !item.frame && !item.page)
                item.page = ground->rect;
        }
        if (!item.frame)
            item.page.reset(); // a page on the desktop is no dialog's: nothing keeps to it
        if (item.kind == ScreenKind::Tabs && item.place->width > 0 && item.place->height > 0)
            grounds.push_back({ TabPageOf(item), false });
    }
}

namespace {

    bool Inside(const ScreenRect& r, const ScreenRect& in)
    {
        return r.x >= in.x && r.y >= in.y && r.x + r.width <= in.x + in.width && r.y + r.height <= in.y + in.height;
    }

    // How far a label or a control may reach up over its frame's title bar unseen: a text's letters stand a
    // pixel inside its area, and a control drawn over the bar's lowest rows hides only the bar's edge.
    constexpr int kUnseenOverlap = 3;

    std::string Corner(const ScreenRect& r) { return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")"; }

    std::string Spelled(const ScreenRect& r)
    {
        return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ","
            + std::to_string(r.height) + ")";
    }

    // Where r stands wrongly in its frame and page, as the end of a fault ("stands under the title bar of its
    // frame at (60,12)"); "" where it keeps inside both, below the frame's title bar.
    std::string OutOfPlace(const ScreenRect& r, const ScreenItem& item)
    {
        if (!item.frame)
            return "";
        const ScreenRect& f = *item.frame;
        if (!Inside(r, f))
            return "stands outside its frame at " + Corner(f);
        if (r.y < f.y + kTitleBarHeight - kUnseenOverlap)
            return "stands under the title bar of its frame at " + Corner(f);
        if (item.page && !Inside(r, *item.page))
            return "stands outside its tab page at " + Spelled(*item.page);
        return "";
    }

} // namespace

std::vector<std::string> LabelsOutsideFrames(const ScreenPlan& plan)
{
    std::vector<std::string> faults;
    for (const ScreenItem& item : plan.items) {
        const bool labelled = item.kind == ScreenKind::Text || item.kind == ScreenKind::Edit
            || item.kind == ScreenKind::Combo || item.kind == ScreenKind::Check || item.kind == ScreenKind::Radio
            || item.kind == ScreenKind::Group || item.kind == ScreenKind::Icon || item.kind == ScreenKind::File;
        const ScreenRect label = TextAreaOf(item);
        if (!labelled || item.carried || label.width <= 0 || label.height <= 0)
            continue;
        if (const std::string wrong = OutOfPlace(label, item); !wrong.empty())
            faults.push_back(std::string("the ") + ScreenKindName(item.kind) + " \"" + item.Plain() + "\" at "
                + Corner(label) + " " + wrong + (item.where.empty() ? "" : " (" + item.where + ")"));
    }
    return faults;
}

std::vector<std::string> ControlsOutsideFrames(const ScreenPlan& plan)
{
    std::vector<std::string> faults;
    std::vector<ScreenRect> frames; // in drawing order: the last one a control touches is drawn under it
    for (const ScreenItem& item : plan.items) {
        if (item.carried) // checked on the step that opened it
            continue;
        if (IsFrame(item.kind)) {
            frames.push_back(ExtentOf(item));
            continue;
        }
        const bool control = item.kind == ScreenKind::Button || item.kind == ScreenKind::Edit
            || item.kind == ScreenKind::Combo || item.kind == ScreenKind::List || item.kind == ScreenKind::Tabs;
        if (!control || !item.place)
            continue;
        const ScreenRect field = ExtentOf(item);
        auto under = std::find_if(
            frames.rbegin(), frames.rend(), [&field](const ScreenRect& f) { return Intersects(f, field); });
        if (under == frames.rend())
            continue;
        // The page it stands on is its frame's: a control whose corner lies on another frame is on no page of it.
        const bool cornerOnIt = item.frame && Inside(*item.frame, *under) && Inside(*under, *item.frame);
        ScreenItem placed = item;
        placed.frame = *under;
        if (!cornerOnIt)
            placed.page.reset();
        // A drop-down's open list hangs below its box, past its page's and its dialog's foot where it is long.
        for (std::optional<ScreenRect>* ground : { &placed.frame, &placed.page })
            if (item.kind == ScreenKind::List && *ground)
                (*ground)->height = kScreenHeight - (*ground)->y;
        std::string wrong = OutOfPlace(field, placed);
        if (wrong.starts_with("stands outside its frame"))
            wrong = "reaches out of its frame at " + Spelled(*under);
        if (!wrong.empty())
            faults.push_back(std::string("the ") + ScreenKindName(item.kind) + " \"" + item.Plain() + "\" at "
                + Spelled(field) + " " + wrong
                + (item.where.empty() || item.where == "row" ? "" : " (" + item.where + ")"));
    }
    return faults;
}

} // namespace mkcourse
