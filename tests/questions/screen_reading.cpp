#include "tests/questions/screen_reading.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_config.h"
#include "platform/gfx/gdi_objects.h"
#include "tools/mkcourse/hint_quotes.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

namespace screenreading {
namespace {

    // A text's letters as a face draws them: how much ink covers each pixel of their box (0 to 1).
    struct Letters {
        int width { 0 };
        int height { 0 };
        std::vector<float> ink;
        double mean { 0 };
        double spread { 0 }; // the root of the sum of squared differences from the mean
    };

    // The faces the screens write their words in: the windows' fonts (the controls' and labels' 12 pixels, their
    // bold, the title bars' 13-pixel bold), and the sizes the menu pictures are lettered in (the Start button's
    // 18, the menus' 12 and 13).
    struct Face {
        int height;
        bool bold;
        bool windows; // drawn as the windows draw text, else as the menu pictures are lettered
    };
    constexpr Face kFaces[] = { { 12, false, true }, { 12, true, true }, { 13, true, true }, { 12, false, false },
        { 13, false, false }, { 18, false, false } };

    // Draws text black on white in face, on a picture with room around it.
    HBITMAP Lettered(const std::string& text, const Face& face)
    {
        UseProgramFonts();
        CFont font;
        font.CreateFont(face.height, 0, 0, 0, face.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, 0,
            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
        const SIZE size = font.MeasureText(text);
        const int width = int(size.cx) * 2 + 8;
        const int height = int(size.cy) * 2 + 8;
        HBITMAP picture = Bitmap::Create(width, height);
        if (!picture)
            return picture;
        CBitmap bitmap;
        bitmap.Attach(picture);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        if (face.windows) {
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(0, 0, 0));
            dc.SelectObject(&font);
            RECT rc { 4, 4, width - 4, height - 4 };
            dc.DrawText(text.c_str(), &rc, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            return picture;
        }
        cairo_t* cr = cairo_create(picture->Surface());
        cairo_select_font_face(cr, CjkFamily().c_str(), CAIRO_FONT_SLANT_NORMAL,
            face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, face.height);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, 4, 4 + face.height);
        cairo_show_text(cr, text.c_str());
        cairo_destroy(cr);
        cairo_surface_flush(picture->Surface());
        return picture;
    }

    Letters Draw(const std::string& text, const Face& face)
    {
        HBITMAP picture = Lettered(text, face);
        if (!picture)
            return {};
        const int width = picture->Width();
        const int height = picture->Height();
        // The box of the ink alone.
        RECT box { width, height, 0, 0 };
        std::vector<float> all(size_t(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float ink = 1.0f - float(GetRValue(picture->GetPixel(x, y))) / 255.0f;
                all[size_t(y * width + x)] = ink;
                if (ink > 0.1f)
                    box = { std::min(box.left, LONG(x)), std::min(box.top, LONG(y)), std::max(box.right, LONG(x + 1)),
                        std::max(box.bottom, LONG(y + 1)) };
            }
        Letters letters;
        if (box.right <= box.left)
            return letters;
        letters.width = int(box.right - box.left);
        letters.height = int(box.bottom - box.top);
        for (int y = int(box.top); y < box.bottom; ++y)
            for (int x = int(box.left); x < box.right; ++x)
                letters.ink.push_back(all[size_t(y * width + x)]);
        double sum = 0;
        for (float ink : letters.ink)
            sum += ink;
        letters.mean = sum / double(letters.ink.size());
        double squares = 0;
        for (float ink : letters.ink)
            squares += (ink - letters.mean) * (ink - letters.mean);
        letters.spread = std::sqrt(squares);
        return letters;
    }

    const Letters& LettersOf(const std::string& text, size_t face)
    {
        thread_local std::map<std::pair<std::string, size_t>, Letters> drawn;
        auto [at, made] = drawn.try_emplace({ text, face });
        if (made)
            at->second = Draw(text, kFaces[face]);
        return at->second;
    }

    // The brightness of every pixel of the screen.
    std::vector<float> Brightness(const Bitmap& screen)
    {
        cairo_surface_t* surface = screen.Surface();
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<float> light(size_t(screen.Width() * screen.Height()));
        for (int y = 0; y < screen.Height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < screen.Width(); ++x) {
                const std::uint32_t p = row[x];
                light[size_t(y * screen.Width() + x)]
                    = (0.299f * float((p >> 16) & 0xFF) + 0.587f * float((p >> 8) & 0xFF) + 0.114f * float(p & 0xFF))
                    / 255.0f;
            }
        }
        return light;
    }

    // The best place of letters in area of a screen of this brightness.
    Found Best(const std::vector<float>& light, int screenWidth, const RECT& area, const Letters& letters)
    {
        Found best;
        const int n = letters.width * letters.height;
        if (n == 0 || letters.spread <= 0)
            return best;
        for (int top = int(area.top); top + letters.height <= area.bottom; ++top)
            for (int left = int(area.left); left + letters.width <= area.right; ++left) {
                double sum = 0;
                double squares = 0;
                double cross = 0;
                for (int y = 0; y < letters.height; ++y) {
                    const float* row = &light[size_t((top + y) * screenWidth + left)];
                    const float* ink = &letters.ink[size_t(y * letters.width)];
                    for (int x = 0; x < letters.width; ++x) {
                        sum += row[x];
                        squares += double(row[x]) * row[x];
                        cross += double(row[x]) * ink[x];
                    }
                }
                const double variance = squares - sum * sum / n;
                if (variance <= 1e-9)
                    continue;
                const double score = std::abs(cross - sum * letters.mean) / (std::sqrt(variance) * letters.spread);
                if (score > best.score)
                    best = { score, RECT { left, top, left + letters.width, top + letters.height } };
            }
        return best;
    }

    RECT Clipped(RECT r, const Bitmap& screen)
    {
        return RECT { std::max(r.left, LONG(0)), std::max(r.top, LONG(0)), std::min(r.right, LONG(screen.Width())),
            std::min(r.bottom, LONG(screen.Height())) };
    }

    Found FindIn(const Bitmap& screen, const std::vector<float>& light, const RECT& area, const std::string& text)
    {
        Found best;
        const RECT clipped = Clipped(area, screen);
        for (size_t face = 0; face < std::size(kFaces); ++face) {
            const Found found = Best(light, screen.Width(), clipped, LettersOf(text, face));
            if (found.score > best.score)
                best = found;
        }
        return best;
    }

    // The characters of a UTF-8 text, each its bytes.
    std::vector<std::string> Characters(const std::string& text)
    {
        std::vector<std::string> characters;
        for (size_t i = 0; i < text.size();) {
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            characters.push_back(text.substr(i, length));
            i += length;
        }
        return characters;
    }

    std::string Joined(const std::vector<std::string>& characters, size_t from, size_t to)
    {
        std::string text;
        for (size_t i = from; i < to; ++i)
            text += characters[i];
        return text;
    }

    std::string Trimmed(std::string text)
    {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        while (!text.empty() && text.front() == ' ')
            text.erase(0, 1);
        return text;
    }

    // The text read in area on one line, or broken where its label wraps onto the lines below (up to twice: a
    // long caption in a square button takes three lines): the worst of the parts' scores, each part at least
    // two characters.
    Found FindWrapped(
        const Bitmap& screen, const std::vector<float>& light, const RECT& area, const std::string& text, int wraps = 2)
    {
        Found best = FindIn(screen, light, area, text);
        if (best.score >= kLegible || wraps == 0)
            return best;
        const std::vector<std::string> characters = Characters(text);
        for (size_t cut = 2; cut + 2 <= characters.size(); ++cut) {
            const std::string head = Trimmed(Joined(characters, 0, cut));
            const std::string tail = Trimmed(Joined(characters, cut, characters.size()));
            if (head.empty() || tail.empty())
                continue;
            const Found first = FindIn(screen, light, area, head);
            if (first.score < kLegible)
                continue;
            const RECT below { area.left, first.at.bottom, area.right, area.bottom };
            const Found second = FindWrapped(screen, light, below, tail, wraps - 1);
            const double score = std::min(first.score, second.score);
            if (score > best.score) {
                best.score = score;
                UnionRect(best.at, first.at, second.at);
            }
        }
        return best;
    }

    std::string Score(double score)
    {
        const long tenths = std::lround(score * 1000);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
    }

} // namespace

Found FindText(const Bitmap& screen, const RECT& area, const std::string& text)
{
    return FindIn(screen, Brightness(screen), area, text);
}

const char* RegionName(Region region)
{
    switch (region) {
    case Region::None:
        return "none";
    case Region::Taskbar:
        return "taskbar";
    case Region::Desktop:
        return "desktop";
    case Region::Canvas:
        return "canvas";
    case Region::Field:
        return "field";
    case Region::Window:
        return "window";
    case Region::Bar:
        return "bar";
    case Region::Anywhere:
        return "anywhere";
    }
    return "";
}

const char* VerdictName(FrameReading::Verdict verdict)
{
    switch (verdict) {
    case FrameReading::Read:
        return "read";
    case FrameReading::Failed:
        return "failed";
    case FrameReading::Picture:
        return "picture";
    case FrameReading::Spot:
        return "spot";
    case FrameReading::NoText:
        return "no text";
    }
    return "";
}

namespace {

    bool EndsWith(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

    // How a mark beside a label is named: “本地磁盘 (C:)”左边的“+”号, “程序前的加号”, “我的文档”窗口标题栏左端的图标
    // (the label on the mark's right); “后退”右边的“<”按钮 (on its left).
    struct BesideName {
        const char* words;
        Beside side;
    };
    const BesideName kBeside[] = { { "左边的", Beside::LabelRight }, { "左侧的", Beside::LabelRight },
        { "前面的", Beside::LabelRight }, { "前的", Beside::LabelRight }, { "窗口标题栏左端的", Beside::LabelRight },
        { "右边的", Beside::LabelLeft }, { "右侧的", Beside::LabelLeft } };

    // The spots, by how their names end, and the region each lies in. A point or part of a drawing (a figure's
    // start, its inside, anywhere on the drawing area) lies on the canvas where the screen shows one, else in a
    // field or a window (a text's start on a page, a template's box).
    struct SpotName {
        const char* ending;
        Region region;
    };
    const SpotName kSpotNames[] = {
        { "编辑区", Region::Field },
        { "滚动条", Region::Bar },
        { "滑块", Region::Bar },
        { "滑块轨道中间", Region::Bar },
        { "起点", Region::Canvas },
        { "终点", Region::Canvas },
        { "内部", Region::Canvas },
        { "绘图区域的任意位置", Region::Canvas },
        { "任意位置", Region::Anywhere },
        { "以外的地方", Region::Anywhere },
        { "空白处", Region::Window },
        { "空白区域", Region::Window },
    };
    // Spots named by what they are part of, whatever follows: 任务栏的空白处, 桌面的任意位置.
    const SpotName kPlaces[] = { { "任务栏", Region::Taskbar }, { "桌面", Region::Desktop } };

    // The part of a place a clause names after it, where things stand on it (“任务栏”上的快速启动工具栏): its name,
    // "" where the clause names none (“任务栏”的空白处, “任务栏”的上边缘, a thing in it quoted later).
    std::string PartOf(const std::string& clause)
    {
        std::string part = clause;
        for (const char* of : { "上的", "中的", "的" })
            if (StartsWith(part, of)) {
                part.erase(0, std::string(of).size());
                break;
            }
        if (part.size() == clause.size() || part.find("“") != std::string::npos)
            return "";
        for (const char* thing : { "工具栏", "按钮", "图标" })
            if (const size_t at = part.find(thing); at != std::string::npos)
                return part.substr(0, at + std::string(thing).size());
        return "";
    }

    // The largest frame that holds a control drawn as a picture alone (a title bar's button, a tool, a colour, an
    // icon of a grid that names none): three characters of a label would fill it.
    constexpr int kPictureButton = 44;
    // The largest thing a picture frame may stand on to stand for it by its name: a button or an icon, not a window
    // whose title the words name (a frame on its close button is no frame of its title bar).
    constexpr int kPictureThing = 88;
    // How far from a point of a drawing the word marking it (起点, 终点) is looked for.
    constexpr int kMarkReach = 30;
    // How far from a mark its label is looked for.
    constexpr int kBesideReach = 240;

    // How far a frame may reach past its words and what they name (a check box beside them, a field right of its
    // caption, a list's row, an icon over its name, a title bar).
    constexpr int kSlack = 10; // calibrate
    constexpr int kOwnSlack = 40; // calibrate: words the screen names nothing by
    // How far right of its caption a field may begin, and how far under it.
    constexpr int kCaptionReach = 200;
    constexpr int kCaptionDrop = 48;
    constexpr int kCaptionRise = 60; // how far over its caption a slider may stand
    // A control at most this high is framed whole with the words it shows; in a taller one (a list) the frame keeps
    // to the words' row, this far above and below them.
    constexpr int kRowHeight = 30;
    constexpr int kRowMargin = 6;
    // How much better the words must read where they stand than a label that differs from them in a character.
    constexpr double kTwinMargin = 0.005; // calibrate

    // The taskbar's band at the foot of the screen.
    constexpr LONG kTaskbarTop = 570;
    // A frame lies on a thing of the taskbar or the desktop where its inside covers this much of it either way; less
    // is a touch at the edge (a frame on the band's upper edge over the buttons' tops).
    constexpr int kOnThing = 4;

    RECT Inflated(RECT r, int by)
    {
        InflateRect(r, by, by);
        return r;
    }

    POINT Middle(const RECT& r) { return POINT { (r.left + r.right) / 2, (r.top + r.bottom) / 2 }; }

    bool Holds(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

    int Area(const RECT& r) { return std::max(0, int(RectWidth(r))) * std::max(0, int(RectHeight(r))); }

    std::string Place(const RECT& r)
    {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(RectWidth(r)) + ","
            + std::to_string(RectHeight(r)) + ")";
    }

    std::string Size(const RECT& r) { return std::to_string(RectWidth(r)) + " x " + std::to_string(RectHeight(r)); }

    // The share of the frame's pixels (inside its pen) whose colour passes test.
    template <typename Test> double ShareOf(const Bitmap& screen, const RECT& frame, Test test)
    {
        const RECT inside = Clipped(Inflated(frame, -2), screen);
        int count = 0;
        int passing = 0;
        for (LONG y = inside.top; y < inside.bottom; ++y)
            for (LONG x = inside.left; x < inside.right; ++x) {
                ++count;
                passing += test(screen.GetPixel(int(x), int(y))) ? 1 : 0;
            }
        return count == 0 ? 0.0 : double(passing) / count;
    }

    bool Near(COLORREF c, int r, int g, int b, int by)
    {
        return std::abs(int(GetRValue(c)) - r) <= by && std::abs(int(GetGValue(c)) - g) <= by
            && std::abs(int(GetBValue(c)) - b) <= by;
    }

    // The desktop's plain blue, and the taskbar's band (a blue running from 49,105,225 at its top to 30,80,200).
    bool DesktopBlue(COLORREF c) { return Near(c, 58, 110, 165, 6); }
    bool TaskbarBlue(COLORREF c)
    {
        return GetBValue(c) >= 190 && GetRValue(c) <= 100 && GetGValue(c) >= 70 && GetGValue(c) <= 160;
    }

    // Whether a frame shows something drawn: a picture has light and dark in it, an empty place one colour.
    bool ShowsSomething(const std::vector<float>& light, int screenWidth, const RECT& frame)
    {
        float darkest = 1;
        float lightest = 0;
        for (LONG y = frame.top + 1; y < frame.bottom - 1; ++y)
            for (LONG x = frame.left + 1; x < frame.right - 1; ++x) {
                darkest = std::min(darkest, light[size_t(y * screenWidth + x)]);
                lightest = std::max(lightest, light[size_t(y * screenWidth + x)]);
            }
        return lightest - darkest > 0.1f;
    }

    // The label of the screen that reads best in area, of those that name something else than the words (a label
    // that holds them or is held in them among them); its score 0 when none is legible.
    struct Rival {
        std::string label;
        double score { 0 };
    };
    Rival BestRival(const Bitmap& screen, const std::vector<float>& light, const RECT& area, const std::string& words,
        const std::vector<std::string>& labels)
    {
        Rival best;
        for (const std::string& label : labels) {
            if (mkcourse::SameLabel(label, words))
                continue;
            const Found found = FindIn(screen, light, area, label);
            if (found.score >= kLegible && found.score > best.score)
                best = { label, found.score };
        }
        return best;
    }

    // The label that reads best where the words stand, of those about as wide as the words in a face (a label
    // that differs from them in a character or two); its score 0 when none is legible.
    Rival BestTwin(const Bitmap& screen, const std::vector<float>& light, const RECT& at, const std::string& words,
        const std::vector<std::string>& labels)
    {
        Rival best;
        const RECT area = Clipped(Inflated(at, 3), screen);
        for (const std::string& label : labels) {
            // A label the words hold reads as well where they stand, as a part of them: the words are read whole.
            if (mkcourse::SameLabel(label, words) || words.find(label) != std::string::npos)
                continue;
            for (size_t face = 0; face < std::size(kFaces); ++face) {
                const Letters& twin = LettersOf(label, face);
                const Letters& own = LettersOf(words, face);
                if (std::abs(twin.width - own.width) > std::max(6, own.width / 5))
                    continue;
                const Found found = Best(light, screen.Width(), area, twin);
                if (found.score >= kLegible && found.score > best.score)
                    best = { label, found.score };
            }
        }
        return best;
    }

    // The things the frame's words name: those the screen names by the same label whose words stand in the frame or
    // overlap where the words were found.
    std::vector<const Named*> OwnersOf(
        const StepScreen& step, const std::string& words, const RECT& around, const RECT& at)
    {
        std::vector<const Named*> owners;
        for (const Named& named : step.named) {
            RECT common {};
            const bool there = Holds(around, Middle(named.words))
                || (IntersectRect(common, Inflated(named.words, 2), at) && Area(common) * 2 >= Area(at));
            if (mkcourse::SameLabel(named.name, words) && there)
                owners.push_back(&named);
        }
        return owners;
    }

    // What a caption may name: the fields, lists, sliders and buttons just right of it on its row, just under it, or
    // over it from its left edge (a slider above its caption and its scale).
    std::vector<RECT> Captioned(const StepScreen& step, const RECT& words)
    {
        const LONG middle = (words.top + words.bottom) / 2;
        std::vector<RECT> named;
        for (const Named& thing : step.named)
            if (!thing.caption && !thing.group)
                named.push_back(thing.control);
        const std::vector<RECT>* const all[]
            = { &step.fields, &step.bars, &step.lists, &step.controls, &step.marked, &named };
        std::vector<RECT> captioned;
        for (const std::vector<RECT>* places : all)
            for (const RECT& place : *places) {
                const bool right = middle >= place.top - 4 && middle <= place.bottom + 4
                    && place.left >= words.right - 4 && place.left - words.right <= kCaptionReach;
                const bool under = place.top >= words.bottom - 2 && place.top - words.bottom <= kCaptionDrop
                    && place.left < words.right && place.right > words.left - 4;
                const bool over = place.bottom <= words.top + 2 && words.top - place.bottom <= kCaptionRise
                    && std::abs(place.left - words.left) <= 12;
                if (right || under || over)
                    captioned.push_back(place);
            }
        return captioned;
    }

    // Whether a label holds a letter, a digit or a CJK character, not only symbols (a drop-down's “▼”).
    bool HasWords(const std::string& label)
    {
        return std::any_of(label.begin(), label.end(), [](char c) {
            const unsigned char byte = static_cast<unsigned char>(c);
            return std::isalnum(byte) || (byte >= 0xE4 && byte <= 0xE9); // the lead bytes of CJK ideographs
        });
    }

    // Another thing's words legible inside the frame: the best of those the screen names whose words stand there
    // (not a plain text: a description, a scale's mark or a unit beside a field names nothing to act on). A label
    // the words hold that reads where they read (at) is a part of them: the label there is the words whole.
    Rival OtherLabelIn(const Bitmap& screen, const std::vector<float>& light, const RECT& around,
        const std::string& words, const StepScreen& step, const RECT& at = {})
    {
        Rival best;
        for (const Named& other : step.named) {
            if (other.caption || mkcourse::SameLabel(other.name, words) || !HasWords(other.name)
                || !Holds(around, Middle(other.words)))
                continue;
            RECT area {};
            IntersectRect(area, Inflated(other.words, 3), around);
            const Found found = FindWrapped(screen, light, area, other.name, 1);
            RECT common {};
            const bool partOfWords = words.find(other.name) != std::string::npos
                && IntersectRect(common, found.at, Inflated(at, 2)) && Area(common) == Area(found.at);
            if (found.score >= kLegible && found.score > best.score && !partOfWords)
                best = { other.name, found.score };
        }
        return best;
    }

    RECT RectOf(const mkcourse::ScreenRect& r) { return RECT { r.x, r.y, r.x + r.width, r.y + r.height }; }

    // The picture drawn where a frame's middle lies (a caption button, an icon, a tool, a swatch), the last drawn
    // there; nullptr where that is none (a window's face, a shape).
    const mkcourse::DrawnThing* PictureUnder(const StepScreen& step, const RECT& frame)
    {
        const mkcourse::DrawnThing* top = nullptr;
        for (const mkcourse::DrawnThing& thing : step.drawn)
            if (Holds(RectOf(thing.rect), Middle(frame)))
                top = &thing;
        const bool picture = top && top->kind != mkcourse::DrawnKind::Window && top->kind != mkcourse::DrawnKind::Shape;
        return picture ? top : nullptr;
    }

    // What a named thing shows: an icon its picture and its name, not the cell the sheet gives it; else its place.
    RECT ShownPart(const StepScreen& step, const Named& named)
    {
        for (const mkcourse::DrawnThing& thing : step.drawn) {
            RECT picture = RectOf(thing.rect);
            RECT inside {};
            if (thing.kind == mkcourse::DrawnKind::Icon && mkcourse::SameLabel(thing.name, named.name)
                && IntersectRect(inside, picture, named.control) && Area(inside) == Area(picture)) {
                UnionRect(picture, picture, named.words);
                return picture;
            }
        }
        return named.control;
    }

    // Whether the frame stands on a thing the screen names by the words (a toolbar's button drawn as its picture).
    bool OnNamed(const StepScreen& step, const RECT& frame, const std::string& words)
    {
        return std::any_of(step.named.begin(), step.named.end(), [&](const Named& named) {
            return RectWidth(named.control) <= kPictureThing && RectHeight(named.control) <= kPictureThing
                && mkcourse::SameLabel(named.name, words) && Holds(named.control, Middle(frame));
        });
    }

    // Whether the screen writes the words legibly anywhere outside the hint's box: a control whose name is written
    // is no picture, and its frame must hold its words, unless the frame stands on a thing of that name.
    bool WrittenElsewhere(
        const Bitmap& screen, const std::vector<float>& light, const std::string& words, const RECT& hintBox)
    {
        std::vector<float> outside = light;
        const RECT box = Clipped(hintBox, screen);
        for (LONG y = box.top; y < box.bottom; ++y)
            for (LONG x = box.left; x < box.right; ++x)
                outside[size_t(y * screen.Width() + x)] = 0.5f;
        return FindIn(screen, outside, RECT { 0, 0, screen.Width(), screen.Height() }, words).score >= kLegible;
    }

    // The list, live control or marked place the words stand in, the smallest, as far as it runs on their line (a
    // list's row, a field, a spin box showing a year, the language bar); nullopt when none.
    std::optional<RECT> RowHolding(const StepScreen& step, const RECT& words)
    {
        // Of the single-line controls the largest (a drop-down list, not the field inside it), else the smallest.
        const RECT* holding = nullptr;
        auto better = [](const RECT& place, const RECT& than) {
            const bool line = RectHeight(place) <= kRowHeight;
            const bool thanLine = RectHeight(than) <= kRowHeight;
            return line != thanLine ? line : line ? Area(place) > Area(than) : Area(place) < Area(than);
        };
        for (const std::vector<RECT>* places : { &step.bars, &step.lists, &step.controls, &step.marked })
            for (const RECT& place : *places)
                if (Holds(Inflated(place, 2), Middle(words)) && (!holding || better(place, *holding)))
                    holding = &place;
        if (!holding)
            return std::nullopt;
        if (RectHeight(*holding) <= kRowHeight)
            return *holding;
        return RECT { holding->left, std::max(holding->top, words.top - kRowMargin), holding->right,
            std::min(holding->bottom, words.bottom + kRowMargin) };
    }

    // Where a frame reaches well past its words and what they name: "" when it does not. What the words name is
    // the thing whose words they are, with the field or slider a caption names; words the screen names nothing by
    // (a live menu's title, a document's text) stand for a control of their own size around them.
    // How far the frame reaches past the words and what owner names (nullptr: the words alone), with the extent
    // allowed.
    std::pair<LONG, RECT> Overreach(const StepScreen& step, const RECT& frame, const RECT& words, const Named* owner)
    {
        RECT extent = words;
        if (owner) {
            UnionRect(extent, extent, owner->words);
            // A group box holds more than what its caption names.
            if (!owner->group)
                UnionRect(extent, extent, ShownPart(step, *owner));
        }
        if (std::optional<RECT> row = RowHolding(step, words))
            UnionRect(extent, extent, *row);
        auto reach = [&frame](const RECT& r) {
            return std::max({ r.left - frame.left, frame.right - r.right, r.top - frame.top, frame.bottom - r.bottom });
        };
        // A caption names the field, list or slider beside it, a group box's caption the one under it: the one the
        // frame keeps to best.
        RECT best = extent;
        if (owner && (owner->caption || owner->group))
            for (const RECT& field : Captioned(step, owner->words)) {
                RECT with {};
                UnionRect(with, extent, field);
                if (reach(with) < reach(best))
                    best = with;
            }
        return { reach(best), best };
    }

    // Where a frame reaches well past its words and every thing they name: "" when it keeps to one of them.
    std::string TooLarge(
        const StepScreen& step, const RECT& frame, const RECT& words, const std::vector<const Named*>& owners)
    {
        std::vector<const Named*> candidates = owners;
        if (candidates.empty())
            candidates.push_back(nullptr);
        const Named* nearest = nullptr;
        LONG nearestReach = 0;
        RECT nearestExtent {};
        for (const Named* owner : candidates) {
            const auto [reach, extent] = Overreach(step, frame, words, owner);
            if (reach <= (owner || RowHolding(step, words) ? kSlack : kOwnSlack))
                return "";
            if (!nearest || reach < nearestReach) {
                nearest = owner;
                nearestReach = reach;
                nearestExtent = extent;
            }
        }
        return "the " + Size(frame) + " frame reaches " + std::to_string(nearestReach) + " pixels past "
            + (nearest ? "what its words name (“" + nearest->name + "” " + Place(nearestExtent) + ")"
                       : "its words (" + Place(nearestExtent) + ")");
    }

    FrameReading ReadLabel(const Bitmap& screen, const std::vector<float>& light, const RECT& frame,
        const Target& target, const StepScreen& step, const RECT& hintBox, bool touched)
    {
        const std::string quoted = "“" + target.words + "”";
        RECT around = Inflated(frame, 2);
        // A mark beside a label (a tree's expander) is read with the label on its side.
        if (target.beside == Beside::LabelRight)
            around = RECT { around.left, around.top - 4, around.right + kBesideReach, around.bottom + 4 };
        if (target.beside == Beside::LabelLeft)
            around = RECT { around.left - kBesideReach, around.top - 4, around.right, around.bottom + 4 };
        const Found found = FindWrapped(screen, light, around, target.words);
        if (found.score < kLegible) {
            const bool picture = RectWidth(frame) <= kPictureButton && RectHeight(frame) <= kPictureButton;
            const Rival rival = picture ? BestRival(screen, light, around, target.words, step.labels)
                                        : OtherLabelIn(screen, light, around, target.words, step);
            const bool shows = picture && !touched && rival.label.empty()
                && ShowsSomething(light, screen.Width(), Clipped(frame, screen));
            // A picture the builder drew names what the frame stands on.
            if (const mkcourse::DrawnThing* under = shows ? PictureUnder(step, frame) : nullptr) {
                if (mkcourse::SameLabel(under->name, target.words))
                    return { FrameReading::Picture, "a control drawn as a picture: " + quoted };
                return { FrameReading::Failed,
                    "the " + Size(frame) + " frame stands on the picture of “" + under->name + "”, not " + quoted,
                    under->name };
            }
            if (shows
                && (Characters(target.words).size() < 2 || OnNamed(step, frame, target.words)
                    || !WrittenElsewhere(screen, light, target.words, hintBox)))
                return { FrameReading::Picture, "a control drawn as a picture: " + quoted };
            std::string why
                = quoted + " is not legible in the " + Size(frame) + " frame (best " + Score(found.score) + ")";
            if (touched)
                why += "; the hint's box covers part of the frame";
            if (!rival.label.empty())
                why += "; it reads “" + rival.label + "” " + Score(rival.score);
            return { FrameReading::Failed, why, rival.label };
        }
        // A label that differs from the words in a character or two reads nearly as well where they stand: the
        // words must read better there than any of them.
        const Rival twin = BestTwin(screen, light, found.at, target.words, step.labels);
        if (twin.score > found.score - kTwinMargin)
            return { FrameReading::Failed,
                quoted + " " + Score(found.score) + " reads no better than “" + twin.label + "” " + Score(twin.score)
                    + " where it stands",
                twin.label };
        if (target.beside != Beside::No)
            return { FrameReading::Read, quoted + " beside it " + Score(found.score) };
        const Rival other = OtherLabelIn(screen, light, around, target.words, step, found.at);
        if (other.score > found.score - kMargin)
            return { FrameReading::Failed,
                quoted + " " + Score(found.score) + " shares the frame with “" + other.label + "” "
                    + Score(other.score),
                other.label };
        if (std::string large = TooLarge(step, frame, found.at, OwnersOf(step, target.words, around, found.at));
            !large.empty())
            return { FrameReading::Failed, quoted + " " + Score(found.score) + ", but " + large };
        std::string why = quoted + " " + Score(found.score) + " in " + Size(frame) + " (words " + Size(found.at) + ")";
        if (!twin.label.empty())
            why += ", next “" + twin.label + "” " + Score(twin.score);
        return { FrameReading::Read, why };
    }

    bool InAny(const std::vector<RECT>& places, POINT p)
    {
        return std::any_of(places.begin(), places.end(), [&](const RECT& r) { return Holds(r, p); });
    }

    bool MeetsAny(const std::vector<RECT>& places, const RECT& frame)
    {
        return std::any_of(places.begin(), places.end(), [&](const RECT& r) {
            RECT common {};
            return IntersectRect(common, r, frame) != 0;
        });
    }

    // The thing the screen names that a frame lies on (a task button, a quick-launch icon, the Start button, the
    // clock, a desktop icon): its pen aside, it covers a part of the thing at least kOnThing pixels either way.
    const Named* ThingUnder(const RECT& frame, const StepScreen& step)
    {
        const RECT inside = Inflated(frame, -2);
        for (const Named& named : step.named) {
            RECT common {};
            if (IntersectRect(common, inside, named.control) && RectWidth(common) >= kOnThing
                && RectHeight(common) >= kOnThing)
                return &named;
        }
        return nullptr;
    }

    // Where a spot on the taskbar or the desktop lies among the things drawn there: "" where a blank part lies clear
    // of every one of them, or a part that carries things (a toolbar) lies on one; else the fault.
    std::string PlaceFault(const RECT& frame, const Target& target, const StepScreen& step)
    {
        const Named* under = ThingUnder(frame, step);
        if (target.part.empty())
            return under ? "it lies on “" + under->name + "” " + Place(under->control) + ", not on a blank part" : "";
        if (!under && !MeetsAny(step.marked, frame))
            return "it lies on nothing of " + target.part;
        return "";
    }

    // The words of a spot that name what it lies on: those before its ending, without the words that say what kind
    // of thing they name or where by it (声音图标下方的编辑区: 声音; 附件窗口的空白处: 附件; 圆的内部: 圆).
    std::string SpotStem(std::string words)
    {
        for (const SpotName& spot : kSpotNames)
            if (EndsWith(words, spot.ending)) {
                words.erase(words.size() - std::string(spot.ending).size());
                break;
            }
        for (bool cut = true; cut;) {
            cut = false;
            for (const std::string end : { "的", "下方", "上方", "图标", "窗口" })
                if (EndsWith(words, end) && words.size() > end.size()) {
                    words.erase(words.size() - end.size());
                    cut = true;
                }
        }
        return words;
    }

    // The window drawn last where a point lies; nullptr where none.
    const mkcourse::DrawnThing* WindowAt(const StepScreen& step, POINT p)
    {
        const mkcourse::DrawnThing* top = nullptr;
        for (const mkcourse::DrawnThing& thing : step.drawn)
            if (thing.kind == mkcourse::DrawnKind::Window && Holds(RectOf(thing.rect), p))
                top = &thing;
        return top;
    }

    // The window a spot's stem names: the last drawn of those titled so, else of those whose title holds it;
    // nullptr where none does.
    const mkcourse::DrawnThing* WindowNamed(const StepScreen& step, const std::string& stem)
    {
        const mkcourse::DrawnThing* titled = nullptr;
        const mkcourse::DrawnThing* holding = nullptr;
        for (const mkcourse::DrawnThing& thing : step.drawn)
            if (thing.kind == mkcourse::DrawnKind::Window && !stem.empty()) {
                if (thing.name == stem)
                    titled = &thing;
                if (thing.name.find(stem) != std::string::npos)
                    holding = &thing;
            }
        return titled ? titled : holding;
    }

    // Where a spot's words name a window and the frame lies in another: the fault; else "".
    std::string OtherWindow(const StepScreen& step, const RECT& frame, const std::string& stem)
    {
        const mkcourse::DrawnThing* named = WindowNamed(step, stem);
        const mkcourse::DrawnThing* at = WindowAt(step, Middle(frame));
        if (named && at != named)
            return "it lies in “" + (at ? at->name : std::string()) + "”, not in the window “" + named->name + "”";
        return "";
    }

    // How far a frame may lie from the icon a field's spot names it by (声音图标下方的编辑区).
    constexpr int kByIcon = 30;

    LONG Gap(const RECT& a, const RECT& b)
    {
        return std::max({ a.left - b.right, b.left - a.right, a.top - b.bottom, b.top - a.bottom, LONG(0) });
    }

    // Where a field's spot names a window (记事本的编辑区) or an icon it lies by (声音图标下方的编辑区) and the frame
    // lies elsewhere: the fault; else "".
    std::string AwayFromNamed(const StepScreen& step, const RECT& frame, const std::string& words)
    {
        const std::string stem = SpotStem(words);
        if (std::string other = OtherWindow(step, frame, stem); !other.empty())
            return other;
        for (const mkcourse::DrawnThing& icon : step.drawn) {
            if (icon.kind != mkcourse::DrawnKind::Icon || !mkcourse::SameLabel(icon.name, stem))
                continue;
            const RECT picture = RectOf(icon.rect);
            if (Gap(frame, picture) > kByIcon)
                return "it lies " + std::to_string(Gap(frame, picture)) + " pixels from the icon “" + icon.name + "”";
            if (words.find("下方") != std::string::npos && Middle(frame).y <= Middle(picture).y)
                return "it does not lie below the icon “" + icon.name + "”";
        }
        return "";
    }

    // The shape a figure's spot names (圆的内部: an ellipse), by the name of the tool that draws it; "" where it
    // names none.
    std::string ShapeNamed(const std::string& stem)
    {
        static const std::pair<const char*, const char*> kShapes[]
            = { { "圆角矩形", "圆角矩形" }, { "圆角正方形", "圆角矩形" }, { "椭圆", "椭圆" }, { "圆", "椭圆" },
                  { "正方形", "矩形" }, { "长方形", "矩形" }, { "矩形", "矩形" }, { "多边形", "多边形" } };
        for (const auto& [name, shape] : kShapes)
            if (EndsWith(stem, name))
                return shape;
        return "";
    }

    // Where the inside of a shape is named and the frame's middle lies in no such shape (or in a smaller other one
    // drawn in it): the fault; else "".
    std::string OutsideShape(const StepScreen& step, const RECT& frame, const std::string& words)
    {
        const std::string shape = EndsWith(words, "内部") ? ShapeNamed(SpotStem(words)) : "";
        if (shape.empty())
            return "";
        const mkcourse::DrawnThing* smallest = nullptr;
        for (const mkcourse::DrawnThing& thing : step.drawn)
            if (thing.kind == mkcourse::DrawnKind::Shape && Holds(RectOf(thing.rect), Middle(frame))
                && (!smallest || Area(RectOf(thing.rect)) < Area(RectOf(smallest->rect))))
                smallest = &thing;
        if (!smallest)
            return "it lies in no " + shape;
        if (smallest->name != shape)
            return "it lies in the " + smallest->name + ", not in a " + shape;
        return "";
    }

    // Where a spot lies and what the screen shows there: "" when both are as its region asks, else the fault.
    std::string SpotFault(const Bitmap& screen, const std::vector<float>& light, const RECT& frame,
        const Target& target, Region region, const StepScreen& step)
    {
        const POINT middle = Middle(frame);
        const RECT screenRect { 0, 0, screen.Width(), screen.Height() };
        const Rival label = OtherLabelIn(screen, light, Inflated(frame, -2), target.words, step);
        switch (region) {
        case Region::Taskbar:
            // A frame on the band's upper edge (to drag it) reaches a little above it.
            if (frame.top < kTaskbarTop - 12 || middle.y < kTaskbarTop - 8 || frame.bottom > screen.Height() + 4)
                return "it does not lie on the taskbar's band";
            if (ShareOf(screen, frame, TaskbarBlue) < 0.2)
                return "the frame does not show the taskbar's band";
            return PlaceFault(frame, target, step);
        case Region::Desktop:
            if (MeetsAny(step.frames, frame) || frame.bottom > kTaskbarTop + 4)
                return "it does not lie on the desktop outside every window";
            if (ShareOf(screen, frame, DesktopBlue) < 0.5)
                return "the frame does not show the desktop";
            return PlaceFault(frame, target, step);
        case Region::Canvas: {
            // A drag from the canvas's corner starts on its edge.
            std::vector<RECT> canvases;
            for (const RECT& canvas : step.canvases)
                canvases.push_back(Inflated(canvas, 4));
            if (!InAny(canvases, middle))
                return "it does not lie on the canvas"
                    + (step.canvases.empty() ? std::string() : " at " + Place(step.canvases.front()));
            if (std::string outside = OutsideShape(step, frame, target.words); !outside.empty())
                return outside;
            // A point of a drawing shows the learner where it is: the word the sheets write beside it.
            for (const char* point : { "起点", "终点" })
                if (EndsWith(target.words, point)
                    && FindIn(screen, light, Inflated(frame, kMarkReach), point).score < kLegible)
                    return std::string("nothing on the canvas shows where it is: no “") + point + "” beside it";
            return "";
        }
        case Region::Field:
            if (!InAny(step.fields, middle) && !InAny(step.controls, middle) && !InAny(step.frames, middle))
                return "it does not lie in a field";
            if (std::string away = AwayFromNamed(step, frame, target.words); !away.empty())
                return away;
            if (ShareOf(screen, frame,
                    [](COLORREF c) { return GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 240; })
                < 0.5)
                return "the frame does not show a field's white";
            return "";
        case Region::Window:
            if (!InAny(step.frames, middle))
                return "it does not lie in a window";
            if (const mkcourse::DrawnThing* picture = PictureUnder(step, frame))
                return "it lies on the picture of “" + picture->name + "”";
            if (std::string other = OtherWindow(step, frame, SpotStem(target.words)); !other.empty())
                return other;
            if (!label.label.empty())
                return "the blank part shows “" + label.label + "” " + Score(label.score);
            if (RectWidth(frame) > 120 || RectHeight(frame) > 80)
                return "the " + Size(frame) + " frame is larger than a blank spot";
            return "";
        case Region::Bar:
            if (!InAny(step.bars, middle))
                return "it lies on no scroll bar nor slider";
            return "";
        case Region::Anywhere:
            if (!InAny({ screenRect }, middle))
                return "it lies off the screen";
            return "";
        case Region::None:
            break;
        }
        return "";
    }

} // namespace

Target TargetOf(const std::string& hintHtml)
{
    Target target { .words = mkcourse::FirstQuoteOf(hintHtml) };
    if (target.words.empty())
        return target;
    const std::string asQuoted = target.words;
    // Quotes inside a quote are written single (“在‘我的电脑’上显示‘控制面板’”) and drawn double.
    for (auto [single, twofold] : { std::pair { "‘", "“" }, { "’", "”" } })
        for (size_t at = target.words.find(single); at != std::string::npos; at = target.words.find(single, at))
            target.words.replace(at, std::string(single).size(), twofold);
    // What follows the quote: a mark beside it, named after it.
    const std::string plain = mkcourse::WithoutTags(hintHtml);
    const size_t after = plain.find("“" + asQuoted + "”");
    const std::string rest = after == std::string::npos ? "" : plain.substr(after + asQuoted.size() + 6);
    for (const BesideName& beside : kBeside) {
        if (StartsWith(rest, beside.words)) {
            target.beside = beside.side;
            return target;
        }
        if (size_t at = target.words.find(beside.words); at != std::string::npos && at > 0) {
            target.words.erase(at);
            target.beside = beside.side;
            return target;
        }
    }
    for (const SpotName& place : kPlaces)
        for (const char* part : { "", "的", "空白" }) // 任务栏, 任务栏的空白处, 桌面空白处; not 任务栏和「开始」菜单
            if (target.words == place.ending || (*part && StartsWith(target.words, place.ending + std::string(part))))
                target.spot = place.region;
    if (target.spot == Region::Taskbar || target.spot == Region::Desktop) {
        // What the clause says after the place: a thing in it quoted later, or a part of it with things on it.
        const std::string clause = rest.substr(0, std::min({ rest.find("，"), rest.find(","), rest.find("。") }));
        const size_t next = clause.find("“");
        if (next != std::string::npos
            && (EndsWith(clause.substr(0, next), "中的") || EndsWith(clause.substr(0, next), "上的")))
            return TargetOf(clause.substr(next));
        target.part = PartOf(target.words == "任务栏" || target.words == "桌面" ? clause : "");
    }
    for (const SpotName& spot : kSpotNames)
        if (target.spot == Region::None && EndsWith(target.words, spot.ending))
            target.spot = spot.region;
    return target;
}

FrameReading ReadFrame(const Bitmap& screen, const RECT& frame, const std::string& hintHtml, const StepScreen& step,
    const RECT& hintBox, bool sayWhere)
{
    const Target target = TargetOf(hintHtml);
    const std::string quoted = "“" + target.words + "”";
    RECT covered {};
    const bool touched = IntersectRect(covered, frame, hintBox);
    const double share = touched ? double(Area(covered)) / std::max(1, Area(frame)) : 0.0;
    if (share > 0.25)
        return { FrameReading::Failed,
            "the hint's box covers " + std::to_string(int(share * 100)) + "% of the frame of " + quoted };
    if (target.words.empty())
        return { FrameReading::NoText, "the hint quotes nothing" };
    const std::vector<float> light = Brightness(screen);
    if (target.spot != Region::None) {
        // The taskbar and the desktop named alone may be labels too (the places bar's 桌面).
        FrameReading asLabel;
        if (target.words == "桌面" || target.words == "任务栏") {
            Target label = target;
            label.spot = Region::None;
            asLabel = ReadLabel(screen, light, frame, label, step, hintBox, touched);
            if (asLabel.verdict == FrameReading::Read)
                return asLabel;
        }
        // A drawing's point or part lies on the canvas where the screen shows one; a text's start or end on a page.
        Region region = target.spot;
        if (region == Region::Canvas && step.canvases.empty())
            region = EndsWith(target.words, "内部") ? Region::Window : Region::Field;
        const std::string fault = SpotFault(screen, light, frame, target, region, step);
        const std::string where = quoted + " (" + RegionName(region) + ")";
        if (!fault.empty())
            return { FrameReading::Failed,
                "the spot " + where + " at " + Place(frame) + ": " + fault
                    + (asLabel.why.empty() ? "" : "; as a label: " + asLabel.why),
                "", region };
        return { FrameReading::Spot, "a spot with no words: " + where + " at " + Place(frame), "", region };
    }
    FrameReading reading = ReadLabel(screen, light, frame, target, step, hintBox, touched);
    if (reading.verdict == FrameReading::Failed && sayWhere) {
        const Found elsewhere
            = FindWrapped(screen, light, RECT { 0, 0, screen.Width(), screen.Height() }, target.words);
        reading.why += elsewhere.score < kLegible
            ? "; the screen shows it nowhere"
            : "; it stands at (" + std::to_string(elsewhere.at.left) + "," + std::to_string(elsewhere.at.top) + ")";
    }
    return reading;
}

} // namespace screenreading
