/*
 * Turns a screen plan into a flat list of the things a learner can see on it, each with a kind, a
 * name and a rectangle. Desktop icons come first, then one pass over the plan's items in order,
 * where frames, icons, paint programs and figures each append their own entries and other kinds
 * add none. The pass also gathers the layouts of the paint programs met so far, and a figure is
 * judged against those. Rectangles come from the shared layout helpers rather than being worked
 * out here.
 */
#include "tools/mkcourse/drawn_things.h"

#include "tools/mkcourse/hint_quotes.h"
#include "tools/mkcourse/paint_line.h"
#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_look.h"

#include <cstdio>
#include <iterator>

namespace mkcourse {

namespace {

    // The colour a figure's line fills its shape with ("矩形|#808080|#ff0000": red), else its outline's.
    std::optional<COLORREF> FigureColour(const std::vector<std::string>& entries)
    {
        // An entry counts only as '#' and six more characters, so a missing or differently written
        // fill falls back to the outline. With neither, the result is empty and AddFigure lists no
        // swatch.
        for (size_t at : { size_t(2), size_t(1) })
            if (at < entries.size() && entries[at].size() == 7 && entries[at][0] == '#')
                return ColourOfHex(entries[at].c_str() + 1);
        return std::nullopt;
    }

    void AddFrame(const ScreenItem& item, std::vector<DrawnThing>& drawn)
    {
        const ScreenRect frame = ExtentOf(item);
        drawn.push_back({ DrawnKind::Window, FrameTitle(item), frame });
        const ScreenRect close = CloseButtonOf(frame);
        drawn.push_back({ DrawnKind::CaptionButton, "关闭", close });
        // A dialog has the close button alone. Other frames get two more, each 23 pixels further
        // left: with close at x 300, they stand at 277 and 254.
        if (item.kind != ScreenKind::Dialog) {
            drawn.push_back({ DrawnKind::CaptionButton, "最大化", Moved(close, -23, 0) });
            drawn.push_back({ DrawnKind::CaptionButton, "最小化", Moved(close, -46, 0) });
        }
        if (HasHelpButton(item))
            drawn.push_back({ DrawnKind::CaptionButton, "?", HelpButtonOf(frame) });
        if (item.kind == ScreenKind::Folder)
            for (const auto& [rect, name] : FolderToolbarButtonsOf(item))
                drawn.push_back({ DrawnKind::Icon, EntryName(name), rect });
    }

    void AddPaint(const ScreenItem& item, std::vector<DrawnThing>& drawn)
    {
        const PaintLayout layout = PaintLayoutOf(item);
        // A layout without a tool box has width 0 there, and then no tools are listed.
        if (layout.tools.width > 0)
            for (int tool = 0; tool < int(std::size(kPaintTools)); ++tool)
                drawn.push_back({ DrawnKind::Tool, kPaintTools[tool], PaintToolOf(ExtentOf(item), tool) });
        for (const auto& [swatch, colour] : PaintSwatchesOf(layout.colours))
            drawn.push_back({ DrawnKind::Swatch, ColourName(colour), swatch });
    }

    // A figure over a paint program's colour box shows a swatch of its colour; on a canvas, a shape.
    void AddFigure(const ScreenItem& item, const std::vector<PaintLayout>& paints, std::vector<DrawnThing>& drawn)
    {
        const std::vector<std::string> entries = item.Entries();
        const ScreenRect r = ExtentOf(item);
        // The figure's middle decides where it belongs, so one that overhangs an edge still counts
        // for a single area of a paint program.
        const int midX = r.x + r.width / 2;
        const int midY = r.y + r.height / 2;
        for (const PaintLayout& paint : paints) {
            if (Contains(paint.colours, midX, midY))
                if (const std::optional<COLORREF> colour = FigureColour(entries))
                    drawn.push_back({ DrawnKind::Swatch, ColourName(*colour), r });
            // Reads the first entry, so a figure on a canvas must have at least one.
            if (Contains(paint.canvas, midX, midY) && entries.front() != "文字")
                drawn.push_back({ DrawnKind::Shape, entries.front(), r });
        }
    }

} // namespace

std::string ColourName(COLORREF colour)
{
    struct Named {
        COLORREF colour;
        const char* name;
    };
    static const Named kNames[] = { { RGB(0, 0, 0), "黑色" }, { RGB(255, 255, 255), "白色" },
        { RGB(255, 0, 0), "红色" }, { RGB(255, 255, 0), "黄色" }, { RGB(0, 255, 0), "绿色" },
        { RGB(0, 255, 255), "青色" }, { RGB(0, 0, 255), "蓝色" }, { RGB(255, 0, 255), "洋红色" },
        { RGB(128, 128, 128), "灰色" }, { RGB(192, 192, 192), "浅灰色" }, { RGB(255, 255, 128), "浅黄色" } };
    // Only an exact match gets a name: RGB(255, 128, 0) is not in the table and comes out as
    // "#ff8000".
    for (const Named& named : kNames)
        if (named.colour == colour)
            return named.name;
    // Room for '#', six digits and the closing null.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return hex;
}

std::vector<DrawnThing> DrawnThingsOf(const ScreenPlan& plan)
{
    std::vector<DrawnThing> drawn;
    for (const ScreenItem& icon : DesktopIconsOf(plan))
        drawn.push_back({ DrawnKind::Icon, icon.Plain(), IconPictureOf(ExtentOf(icon)) });
    std::vector<PaintLayout> paints;
    for (const ScreenItem& item : plan.items) {
        if (IsFrame(item.kind))
            AddFrame(item, drawn);
        else if (item.kind == ScreenKind::Icon) // an icon without a name by its picture's
            drawn.push_back({ DrawnKind::Icon, item.Plain().empty() ? item.Picture() : item.Plain(),
                IconPictureOf(ExtentOf(item)) });
        else if (item.kind == ScreenKind::Paint) {
            // Stored before later items are looked at: a figure that precedes its paint program in
            // the plan finds no layout and is not listed.
            paints.push_back(PaintLayoutOf(item));
            AddPaint(item, drawn);
        } else if (item.kind == ScreenKind::Figure)
            AddFigure(item, paints, drawn);
    }
    return drawn;
}

} // namespace mkcourse
