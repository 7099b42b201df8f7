#include "tests/questions/screen_reading.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_config.h"
#include "platform/gfx/gdi_objects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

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

    std::string Score(double score) { return std::to_string(int(std::lround(score * 100))) + "%"; }

} // namespace

Found FindText(const Bitmap& screen, const RECT& area, const std::string& text)
{
    return FindIn(screen, Brightness(screen), area, text);
}

std::string QuotedTarget(const std::string& hintHtml)
{
    static const std::string open = "“";
    static const std::string close = "”";
    const size_t start = hintHtml.find(open);
    if (start == std::string::npos)
        return "";
    const size_t end = hintHtml.find(close, start + open.size());
    if (end == std::string::npos)
        return "";
    std::string quoted;
    bool inTag = false;
    for (char c : hintHtml.substr(start + open.size(), end - start - open.size())) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            quoted += c;
    }
    return quoted;
}

namespace {

    bool EndsWith(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

    // How a mark beside a label is named: “本地磁盘 (C:)”左边的“+”号, “程序前的加号”.
    const char* const kBeside[] = { "左边的", "左侧的", "前面的", "前的" };
    // The ends of names of spots and parts that carry no words: a blank part of a window, an editor's page, a
    // point on a canvas, a scroll bar, a slider's thumb.
    const char* const kSpots[]
        = { "空白处", "空白区域", "编辑区", "内部", "起点", "终点", "任意位置", "滚动条", "滑块" };
    // Spots named by what they are part of.
    const char* const kPlaces[] = { "桌面", "任务栏" };
    // The largest frame that holds a control drawn as a picture alone (a title bar's button, a tool, a colour, an
    // icon of a grid that names none): three characters of a label would fill it.
    constexpr int kPictureButton = 40;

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
} // namespace

Target TargetOf(const std::string& hintHtml)
{
    Target target { .words = QuotedTarget(hintHtml) };
    if (target.words.empty())
        return target;
    const std::string asQuoted = target.words;
    // Quotes inside a quote are written single (“在‘我的电脑’上显示‘控制面板’”) and drawn double.
    for (auto [single, twofold] : { std::pair { "‘", "“" }, { "’", "”" } })
        for (size_t at = target.words.find(single); at != std::string::npos; at = target.words.find(single, at))
            target.words.replace(at, std::string(single).size(), twofold);
    // What follows the quote: a mark beside it, named after it.
    const std::string plain = [&] {
        std::string text;
        bool inTag = false;
        for (char c : hintHtml) {
            if (c == '<' || c == '>')
                inTag = c == '<';
            else if (!inTag)
                text += c;
        }
        return text;
    }();
    const size_t after = plain.find("“" + asQuoted + "”");
    const std::string rest = after == std::string::npos ? "" : plain.substr(after + asQuoted.size() + 6);
    for (const char* beside : kBeside) {
        if (StartsWith(rest, beside)) {
            target.beside = true;
            return target;
        }
        if (size_t at = target.words.find(beside); at != std::string::npos && at > 0) {
            target.words.erase(at);
            target.beside = true;
            return target;
        }
    }
    for (const char* spot : kSpots)
        target.spot = target.spot || EndsWith(target.words, spot);
    for (const char* place : kPlaces)
        target.spot = target.spot || target.words == place;
    return target;
}

FrameReading ReadFrame(const Bitmap& screen, const RECT& frame, const std::string& hintHtml,
    const std::vector<std::string>& labels, const RECT& hintBox, bool sayWhere)
{
    const Target target = TargetOf(hintHtml);
    const std::string quoted = "“" + target.words + "”";
    RECT covered {};
    const bool touched = IntersectRect(covered, frame, hintBox);
    const double share = touched
        ? double(RectWidth(covered) * RectHeight(covered)) / std::max(1.0, double(RectWidth(frame) * RectHeight(frame)))
        : 0.0;
    if (share > 0.25)
        return { FrameReading::Failed,
            "the hint's box covers " + std::to_string(int(share * 100)) + "% of the frame of " + quoted };
    if (target.words.empty())
        return { FrameReading::NoText, "the hint quotes nothing" };
    if (target.spot)
        return { FrameReading::NoText, "a spot with no words: " + quoted };
    const bool pictureButton = RectWidth(frame) <= kPictureButton && RectHeight(frame) <= kPictureButton;
    const std::vector<float> light = Brightness(screen);
    RECT around = frame;
    InflateRect(around, 2, 2);
    // A mark beside a label (a tree's expander) is read with the label on its right.
    if (target.beside)
        around = RECT { around.left, around.top - 4, around.right + 240, around.bottom + 4 };
    const Found found = FindWrapped(screen, light, around, target.words);
    if (found.score >= kLegible)
        return { FrameReading::Read, quoted + (target.beside ? " beside it " : " ") + Score(found.score) };
    if (pictureButton && !touched && ShowsSomething(light, screen.Width(), Clipped(frame, screen)))
        return { FrameReading::NoText, "a button drawn as a picture: " + quoted };
    std::string why = quoted + " is not legible in the " + std::to_string(RectWidth(frame)) + " x "
        + std::to_string(RectHeight(frame)) + " frame (best " + Score(found.score) + ")";
    if (touched)
        why += "; the hint's box covers part of the frame";
    // What the frame shows instead, where it is a label the screen may show.
    std::string instead;
    double insteadScore = 0;
    for (const std::string& label : labels) {
        const Found other = FindIn(screen, light, around, label);
        if (other.score >= kLegible && other.score > insteadScore && label != target.words) {
            instead = label;
            insteadScore = other.score;
        }
    }
    if (!instead.empty())
        why += "; it reads “" + instead + "”";
    if (sayWhere) {
        const Found elsewhere
            = FindWrapped(screen, light, RECT { 0, 0, screen.Width(), screen.Height() }, target.words);
        why += elsewhere.score < kLegible
            ? "; the screen shows it nowhere"
            : "; it stands at (" + std::to_string(elsewhere.at.left) + "," + std::to_string(elsewhere.at.top) + ")";
    }
    return { FrameReading::Failed, why };
}

} // namespace screenreading
