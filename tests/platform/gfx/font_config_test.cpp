/*
 * Checks that text is drawn with the program's one Chinese font whatever face is asked for, and
 * which family is chosen when that font is absent. UseProgramFonts sets up the fonts, so the tests
 * that look at its effect call it first. FamilyDrawnFor then asks pango what it would really load,
 * while the other tests question fontconfig directly, the last with configurations of its own.
 */
#include "platform/gfx/font_config.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <string>

#include <gtest/gtest.h>

namespace {

// The family pango draws a face name with on this thread.
std::string FamilyDrawnFor(const char* face)
{
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, face);
    pango_font_description_set_absolute_size(wanted, 12 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    std::string family;
    // When no font loads, the family stays empty and the caller's comparison fails.
    if (font) {
        PangoFontDescription* got = pango_font_describe(font);
        // The name belongs to the description, so it is copied into the string before the
        // description is freed.
        family = pango_font_description_get_family(got);
        pango_font_description_free(got);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
    return family;
}

TEST(FontConfigTest, EveryFaceTheScreensAndDialogsNameIsDrawnWithTheOneCjkFont)
{
    ASSERT_TRUE(UseProgramFonts());
    for (const char* face : { "宋体", "SimSun", "新宋体", "楷体_GB2312", "黑体", "仿宋", "隶书", "幼圆", "华文行楷",
             "Microsoft Sans Serif", "MS Shell Dlg", "System", "Tahoma", "sans-serif", "a face nobody has" })
        EXPECT_EQ(FamilyDrawnFor(face), "WenQuanYi Zen Hei") << face;
}

TEST(FontConfigTest, TheSystemsAndTheUsersOtherFontsAreLeftOut)
{
    ASSERT_TRUE(UseProgramFonts());
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    ASSERT_TRUE(fonts);
    // An empty set would let the loop below pass without checking a file.
    ASSERT_GT(fonts->nfont, 0);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        // Searching backwards from position 0 can match only at the start, so 0 means the path
        // begins with this folder.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file)).rfind("/usr/share/fonts/truetype/wqy/", 0), 0u)
            << file;
    }
}

// The family the Chinese faces fall back to: the program's own font when the fonts have it, else any
// installed font that covers Chinese, else none.
TEST(FontConfigTest, WithoutTheProgramsFontAnyInstalledChineseFontIsChosen)
{
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_TRUE(system);
    EXPECT_EQ(ChooseCjkFamily(system, "WenQuanYi Zen Hei"), "WenQuanYi Zen Hei");
    std::string fallback = ChooseCjkFamily(system, "A font nobody has");
    EXPECT_FALSE(fallback.empty());
    EXPECT_NE(fallback, "A font nobody has");
    // The font chosen has the glyph of 中.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fallback.c_str()));
    // FcFontMatch expects a pattern that has been through both substitutions; without them the
    // match may be wrong.
    FcConfigSubstitute(system, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(system, pattern, &result);
    FcCharSet* glyphs = nullptr;
    ASSERT_TRUE(match);
    ASSERT_EQ(FcPatternGetCharSet(match, FC_CHARSET, 0, &glyphs), FcResultMatch);
    // 0x4E2D is the code point of 中. The glyph set belongs to match, so it is looked at before
    // match is destroyed.
    EXPECT_TRUE(FcCharSetHasChar(glyphs, 0x4E2D));
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(system);

    // A newly created configuration has no font folders, so building it gives no fonts and the
    // family chosen must be empty.
    FcConfig* empty = FcConfigCreate();
    FcConfigBuildFonts(empty);
    EXPECT_EQ(ChooseCjkFamily(empty, "WenQuanYi Zen Hei"), "");
    FcConfigDestroy(empty);
}

} // namespace
