/*
 * Reads the fields of a paint item into a PaintLine. PaintLineOf splits the item once, and each
 * helper then searches the same list for what it knows. The first field names the picture; the
 * others are known by their form or wording, not by their position. A field that no helper
 * recognises is passed over without an error, and whatever is not given keeps its default.
 */
#include "tools/mkcourse/paint_line.h"

#include "tools/mkcourse/screen_look.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace mkcourse {

namespace {

    constexpr const char* kScreenCopy = "屏幕";
    // The index of "铅笔" in kPaintTools; it must follow if that table is reordered.
    constexpr int kPencil = 6;

    // A missing and an empty first field both mean a blank canvas. Any other unknown name ends as
    // a landscape, not as an error.
    PaintPicture PictureOf(const std::vector<std::string>& fields)
    {
        const std::string name = fields.empty() ? "" : fields.front();
        if (name.empty())
            return PaintPicture::Blank;
        if (name == kScreenCopy)
            return PaintPicture::ScreenCopy;
        return PaintSampleOf(name);
    }

    // One turn at most: a line with several gets the first in the order tested here.
    PaintTurn TurnOf(const std::vector<std::string>& fields)
    {
        if (HasField(fields, "旋转90°"))
            return PaintTurn::Quarter;
        if (HasField(fields, "水平翻转"))
            return PaintTurn::Horizontal;
        return HasField(fields, "垂直翻转") ? PaintTurn::Vertical : PaintTurn::None;
    }

    PaintAlone AloneOf(const std::vector<std::string>& fields)
    {
        if (HasField(fields, "平铺"))
            return PaintAlone::Tiled;
        return HasField(fields, "全屏") ? PaintAlone::FullScreen : PaintAlone::No;
    }

    std::optional<std::pair<int, int>> CanvasSizeOf(const std::vector<std::string>& fields)
    {
        for (size_t at = 1; at < fields.size(); ++at) {
            int width = 0;
            int height = 0;
            char tail = 0;
            // The %c catches a tail: "500x439" converts two values and passes, "500x439a" converts
            // three and does not. The first field that fits wins.
            if (std::sscanf(fields[at].c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0)
                return std::pair { width, height };
        }
        return std::nullopt;
    }

    std::vector<PaintPlaced> PlacedOf(const std::vector<std::string>& fields)
    {
        std::vector<PaintPlaced> placed;
        for (size_t at = 1; at < fields.size(); ++at) {
            // The last '@' splits the field, so a name may hold one itself. "山.jpg@283,0,217,439"
            // gives x 283, y 0, width 217 and height 439.
            const size_t mark = fields[at].rfind('@');
            if (mark == std::string::npos)
                continue;
            ScreenRect place;
            char tail = 0;
            // Exactly four numbers, with nothing after them, are accepted. Signs are not checked,
            // because a negative width or height mirrors the picture.
            if (std::sscanf(fields[at].c_str() + mark + 1, "%d,%d,%d,%d%c", &place.x, &place.y, &place.width,
                    &place.height, &tail)
                == 4)
                placed.push_back({ fields[at].substr(0, mark), place });
        }
        return placed;
    }

    // Gives an index into kPaintTools, 10 for "直线". The whole field must match, and the first
    // field that names a tool wins.
    int ChosenToolOf(const std::vector<std::string>& fields)
    {
        for (size_t at = 1; at < fields.size(); ++at)
            for (int tool = 0; tool < int(std::size(kPaintTools)); ++tool)
                if (fields[at] == kPaintTools[tool])
                    return tool;
        return kPencil;
    }

    // The colour a field that starts with prefix gives in the six hex digits after it, where one does.
    void ReadColour(const std::vector<std::string>& fields, const char* prefix, COLORREF& colour)
    {
        // With no match colour stays as it was, which keeps the caller's default; with several,
        // the last wins. Both lengths count bytes, so the prefix's Chinese characters do not upset
        // the test.
        for (const std::string& field : fields)
            if (field.starts_with(prefix) && field.size() == std::strlen(prefix) + 6)
                colour = ColourOfHex(field.c_str() + std::strlen(prefix));
    }

} // namespace

// The flower needs its exact name, while the others need only a character somewhere in it. 山 is
// tested before 猫, so a name with both shows mountains.
PaintPicture PaintSampleOf(const std::string& name)
{
    if (name == "花.bmp")
        return PaintPicture::Flower;
    if (name.find("山") != std::string::npos)
        return PaintPicture::Mountain;
    return name.find("猫") != std::string::npos ? PaintPicture::Kitten : PaintPicture::Landscape;
}

PaintLine PaintLineOf(const ScreenItem& paint)
{
    const std::vector<std::string> fields = paint.Entries();
    PaintLine line { .picture = PictureOf(fields),
        .zoom = HasField(fields, "大尺寸") ? 4 : 1,
        .grid = HasField(fields, "网格"),
        .turn = TurnOf(fields),
        .alone = AloneOf(fields),
        .size = CanvasSizeOf(fields),
        .placed = PlacedOf(fields),
        .chosenTool = ChosenToolOf(fields),
        .foreground = kBlack,
        .background = kWhite };
    // Read after the defaults are set, since ReadColour writes only when it finds a colour.
    ReadColour(fields, "前景色#", line.foreground);
    ReadColour(fields, "背景色#", line.background);
    return line;
}

} // namespace mkcourse
