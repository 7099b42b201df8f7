/*
 * Stores a font request as a LOGFONT and turns it into pango settings only when text is laid out
 * or measured. The Create functions just fill m_log, so no font is looked up at that point.
 * ApplyTo reads m_log through Family and PixelSize and puts the result on a layout. MeasureText
 * and Metrics call it on a throwaway layout, so measured text gets the same settings as a layout
 * the caller passes to ApplyTo.
 */
#include "platform/gfx/font.h"

#include "platform/gfx/font_config.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

// Faces the screens name, all drawn with the installed CJK font.
constexpr std::array<std::string_view, 14> kMappedFaces { "宋体", "新宋体", "SimSun", "NSimSun", "楷体", "楷体_GB2312",
    "KaiTi", "黑体", "SimHei", "微软雅黑", "System", "MS Shell Dlg", "MS Sans Serif", "Microsoft Sans Serif" };

bool IsMappedFace(std::string_view face)
{
    // A request without a face name counts as mapped and so gets the CJK family.
    if (face.empty())
        return true;
    // The length test comes first because std::equal reads f.size() bytes from face. Only ASCII
    // case is meant to be ignored, so "simsun" matches "SimSun"; the casts keep the UTF-8 bytes of
    // Chinese names from reaching tolower as negative values.
    return std::any_of(kMappedFaces.begin(), kMappedFaces.end(), [&](std::string_view f) {
        return f.size() == face.size() && std::equal(f.begin(), f.end(), face.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    });
}

// Pango lays text out on a scratch surface when no device context is at hand (measuring).
struct ScratchLayout {
    // Members are initialised in this order: the program's fonts must be on the thread's font map
    // before the layout is made from it.
    bool fonts { UseProgramFonts() };
    cairo_surface_t* surface { cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1) };
    cairo_t* cr { cairo_create(surface) };
    PangoLayout* layout { pango_cairo_create_layout(cr) };
    ~ScratchLayout()
    {
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

} // namespace

std::unique_ptr<CFont> CFont::MakeStock(const std::string& face, int height, int weight)
{
    auto font = std::make_unique<CFont>();
    font->CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str());
    // The stock mark makes DeleteObject refuse this font, which its unique_ptr owns.
    font->MarkStock();
    return font;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
    const char* faceName)
{
    m_log = LOGFONT { height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
        outPrecision, clipPrecision, quality, pitchAndFamily, faceName ? faceName : "" };
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    m_log = *font;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName)
{
    LOGFONT log;
    // Adding 360, half of 720, rounds to the nearest pixel: 90 (9 points) gives 9000 / 720 = 12,
    // stored as -12, a character height.
    log.lfHeight = -((pointSizeTenths * 96 + 360) / 720);
    log.lfFaceName = faceName ? faceName : "";
    return CreateFontIndirect(&log);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    if (!font)
        return 0;
    *font = m_log;
    return int(sizeof(LOGFONT));
}

int CFont::PixelSize() const
{
    // The screens' 宋体 has its cell exactly one em high, so a cell height and a character height give the
    // same pixel size.
    int size = m_log.lfHeight < 0 ? -m_log.lfHeight : m_log.lfHeight;
    return size == 0 ? 12 : size;
}

// A face outside the list goes to pango under its own name.
std::string CFont::Family() const { return IsMappedFace(m_log.lfFaceName) ? CjkFamily() : m_log.lfFaceName; }

void CFont::ApplyTo(PangoLayout* layout) const
{
    UseProgramFonts();
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, Family().c_str());
    // An absolute size is in device units, so the resolution of the font map does not scale it: 12
    // pixels become 12 * PANGO_SCALE.
    pango_font_description_set_absolute_size(description, double(PixelSize()) * PANGO_SCALE);
    int weight = m_log.lfWeight == FW_DONTCARE ? FW_NORMAL : int(m_log.lfWeight);
    // FW_DONTCARE has already become 400, so the clamp touches only other values outside 100 to
    // 1000.
    pango_font_description_set_weight(description, PangoWeight(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(description, m_log.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // The list is set even when empty, so that an underline left on the layout by an earlier font
    // goes away.
    PangoAttrList* attributes = pango_attr_list_new();
    if (m_log.lfUnderline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (m_log.lfStrikeOut)
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference; this drops the one from pango_attr_list_new.
    pango_attr_list_unref(attributes);
}

SIZE CFont::MeasureText(const std::string& utf8) const
{
    ScratchLayout scratch;
    ApplyTo(scratch.layout);
    pango_layout_set_text(scratch.layout, utf8.c_str(), int(utf8.size()));
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(scratch.layout, &width, &height);
    return SIZE { width, height };
}

TEXTMETRIC CFont::Metrics() const
{
    ScratchLayout scratch;
    ApplyTo(scratch.layout);
    PangoContext* context = pango_layout_get_context(scratch.layout);
    PangoFontMetrics* metrics
        = pango_context_get_metrics(context, pango_layout_get_font_description(scratch.layout), nullptr);
    TEXTMETRIC out;
    out.tmAscent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics));
    out.tmDescent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics));
    // Summed from the rounded parts, so height always equals ascent plus descent.
    out.tmHeight = out.tmAscent + out.tmDescent;
    out.tmAveCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics));
    out.tmMaxCharWidth = PixelSize();
    // The weight as requested: FW_DONTCARE is reported as 0, though ApplyTo draws it at 400.
    out.tmWeight = m_log.lfWeight;
    pango_font_metrics_unref(metrics);
    return out;
}
