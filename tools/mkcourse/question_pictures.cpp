#include "tools/mkcourse/question_pictures.h"

#include "tools/mkcourse/container.h"

#include <algorithm>
#include <map>

namespace mkcourse {

namespace {

    constexpr SIZE kStandInPicture { 32, 32 };

    // How a picture cut from a screen describes its part of it.
    std::string CutLine(const ScreenRect& r)
    {
        return "cut " + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ","
            + std::to_string(r.height) + "\n";
    }

    // Writes the pictures in order, with their descriptions.
    class PictureWriter {
    public:
        PictureWriter(const QuestionReading& q, bool drawn, QuestionSource& source, std::vector<std::string>& recipes)
            : m_q(q)
            , m_drawn(drawn)
            , m_source(source)
            , m_recipes(recipes)
        {
        }

        void WriteScreens();
        void WriteMissing(const std::vector<std::string>& missing);

    private:
        // A picture cut from a step's screen, at rest or under the pointer: its description and, where the
        // pictures are drawn, its bytes; none where the hot-spot reaches past the screen's edge.
        struct Face {
            bool cut { false };
            std::string recipe {};
            std::string bytes {};
        };

        void Add(const std::string& name, std::string recipe, std::string bytes);
        void CutDragImages(int step, const std::string& atRest, HBITMAP screen);
        const RowShape* HotSpotNaming(const std::string& picture) const;
        const RowShape* DragImageNaming(const std::string& picture) const;

        const QuestionReading& m_q;
        bool m_drawn; // the pictures are drawn and encoded, not only described
        QuestionSource& m_source;
        std::vector<std::string>& m_recipes; // what each picture of the source shows, in the source's order
        std::map<std::string, Face> m_faces {}; // a hot-spot's picture name -> its picture
    };

} // namespace

std::string ScreenPictureName(int step) { return std::to_string(step) + ".jpg"; }

// Each step's screen, and the pictures of the step's hot-spots and drags cut from it.
void PictureWriter::WriteScreens()
{
    for (int step = 1; step <= m_q.last; ++step) {
        const PlannedStep& planned = m_q.screens.at(step);
        const std::string atRest = DescribePlan(planned.plan);
        HBITMAP screen = m_drawn ? DrawStepScreen(planned.plan) : HBITMAP();
        Add(ScreenPictureName(step), "screen\n" + atRest, EncodeScreen(screen));
        // The pictures of the step's hot-spots: cut from its screen, at rest and under the pointer (one
        // screen shows them all under it: they do not overlap). A hot-spot reaching past the screen's edge
        // is cut from none: it is drawn as a push button instead.
        ScreenPlan hot = planned.plan;
        for (const auto& [shape, index] : planned.drawnAt)
            hot.hot.push_back(index);
        const std::string underThePointer = DescribePlan(hot);
        const HBITMAP hover = planned.drawnAt.empty() || !m_drawn ? HBITMAP() : DrawStepScreen(hot);
        for (const auto& [shape, index] : planned.drawnAt) {
            const HotSpotAt& at = shape->row.rule.hotSpot;
            const ScreenRect& r = *shape->button;
            const bool within = r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= kScreenWidth
                && r.y + r.height <= kScreenHeight;
            const std::string cut = CutLine(r);
            for (bool over : { false, true }) {
                const std::string picture = HotSpotPicture(at, over);
                if (!m_faces.count(picture) && !within)
                    m_faces[picture] = Face {};
                else if (!m_faces.count(picture))
                    m_faces[picture] = Face { .cut = true,
                        .recipe = cut + (over ? underThePointer : atRest),
                        .bytes = EncodeScreen(over ? hover : screen, r) };
            }
        }
        CutDragImages(step, atRest, screen);
    }
}

// An image drag shows what it drags: its picture is cut from the screen of the step it starts on, from where
// the drag starts, at the drag's size (kept within the screen).
void PictureWriter::CutDragImages(int step, const std::string& atRest, HBITMAP screen)
{
    for (const RowShape& shape : m_q.rows) {
        const Rule& rule = shape.row.rule;
        if (shape.row.step != step || rule.on != On::Drag || !rule.drag || !rule.drag->image
            || rule.drag->imageSize.cx <= 0 || rule.drag->imageSize.cy <= 0 || rule.drag->from.empty()
            || m_faces.count(rule.drag->image))
            continue;
        const SIZE size = rule.drag->imageSize;
        const ScreenRect from = BoxRect(rule.drag->from.front());
        const ScreenRect r { std::clamp(from.x, 0, std::max(0, kScreenWidth - int(size.cx))),
            std::clamp(from.y, 0, std::max(0, kScreenHeight - int(size.cy))), int(size.cx), int(size.cy) };
        m_faces[rule.drag->image]
            = Face { .cut = true, .recipe = CutLine(r) + atRest, .bytes = EncodeScreen(screen, r) };
    }
}

// The pictures the class asked for and the course does not hold: a hot-spot's cut from its screen; a
// stand-in button for any other name of a button ("btn_..." or "..._in" / "..._out"), a small stand-in for
// the rest.
void PictureWriter::WriteMissing(const std::vector<std::string>& missing)
{
    for (const std::string& name : missing) {
        std::string stem = name.substr(0, name.rfind('.'));
        const bool hover = stem.ends_with("_in");
        const RowShape* dragged = DragImageNaming(name);
        auto face = std::find_if(
            m_faces.begin(), m_faces.end(), [&name](const auto& entry) { return EqualsNoCase(entry.first, name); });
        if (face != m_faces.end() && face->second.cut) {
            Add(name, face->second.recipe, face->second.bytes);
            continue;
        }
        SIZE size = kStandInPicture;
        std::string caption;
        bool hot = false;
        if (dragged && dragged->row.rule.drag->imageSize.cx > 0) {
            size = dragged->row.rule.drag->imageSize;
        } else if (const RowShape* spot = HotSpotNaming(name)) {
            hot = EqualsNoCase(HotSpotPicture(spot->row.rule.hotSpot, true), name)
                && !EqualsNoCase(HotSpotPicture(spot->row.rule.hotSpot, false), name);
            size = { spot->button->width, spot->button->height };
            caption = spot->caption;
        } else if (hover || stem.ends_with("_out") || stem.starts_with("btn")) {
            stem.erase(stem.size() - (hover ? 3 : stem.ends_with("_out") ? 4 : 0));
            caption = CaptionOfStem(stem, nullptr);
            if (caption.empty())
                caption = stem;
            size = kStandInButton;
            hot = hover;
        }
        const std::string recipe = "button " + std::to_string(size.cx) + "," + std::to_string(size.cy)
            + (hot ? " hot\t" : "\t") + caption + "\n";
        Add(name, recipe, m_drawn ? EncodeScreen(DrawButtonFace(size.cx, size.cy, caption, hot)) : "");
    }
}

// Drawn pictures are added with their bytes; described ones with their names alone.
void PictureWriter::Add(const std::string& name, std::string recipe, std::string bytes)
{
    m_source.images.push_back({ name, std::move(bytes) });
    m_recipes.push_back(std::move(recipe));
}

const RowShape* PictureWriter::HotSpotNaming(const std::string& picture) const
{
    for (const RowShape& shape : m_q.rows)
        if (shape.button)
            for (bool hover : { false, true })
                if (EqualsNoCase(HotSpotPicture(shape.row.rule.hotSpot, hover), picture))
                    return &shape;
    return nullptr;
}

const RowShape* PictureWriter::DragImageNaming(const std::string& picture) const
{
    for (const RowShape& shape : m_q.rows)
        if (shape.row.rule.drag && shape.row.rule.drag->image && EqualsNoCase(shape.row.rule.drag->image, picture))
            return &shape;
    return nullptr;
}

void AddPictures(const QuestionReading& q, const std::vector<std::string>& missing, bool drawn, QuestionSource& source,
    std::vector<std::string>& recipes)
{
    PictureWriter writer(q, drawn, source, recipes);
    writer.WriteScreens();
    writer.WriteMissing(missing);
}

std::string RecipeOf(const QuestionSource& source, const std::vector<std::string>& recipes)
{
    QuestionSource described = source;
    for (size_t i = 0; i < described.images.size() && i < recipes.size(); ++i)
        described.images[i].bytes = recipes[i];
    return ContentDigest(BuildQuestionContainer(described));
}

} // namespace mkcourse
