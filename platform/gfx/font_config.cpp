#include "platform/gfx/font_config.h"

#include "platform/base/path.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <unistd.h>

namespace {

bool Readable(const std::string& path) { return !path.empty() && ::access(path.c_str(), R_OK) == 0; }

constexpr const char* kProgramCjkFamily = "WenQuanYi Zen Hei";

bool HasFamily(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

// The first family, by name, of the fonts of config that cover Chinese; "" when none does.
std::string FirstChineseFamily(FcConfig* config)
{
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* chinese = FcLangSetCreate();
    FcLangSetAdd(chinese, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, chinese);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    std::string first;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        std::string name(reinterpret_cast<const char*>(family));
        if (first.empty() || name < first)
            first = name;
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(chinese);
    FcPatternDestroy(pattern);
    return first;
}

struct ProgramFonts {
    FcConfig* config { nullptr }; // nullptr: the system's configuration
    std::string cjkFamily { kProgramCjkFamily };
    std::string note;
};

ProgramFonts LoadProgramFonts()
{
    ProgramFonts fonts;
    std::string path = ProgramFontConfigPath();
    if (path.empty()) {
        fonts.note = "fonts: resources/fonts.conf not found; the system's fonts are used";
    } else {
        FcConfig* config = FcConfigCreate();
        if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue)
            || !FcConfigBuildFonts(config)) {
            fonts.note = "fonts: " + path + " cannot be loaded; the system's fonts are used";
            FcConfigDestroy(config);
        } else if (!HasFamily(config, kProgramCjkFamily)) {
            // Without its font the program's configuration has none at all: every text would be empty.
            fonts.note = std::string("fonts: ") + kProgramCjkFamily + " is not installed; the system's fonts are used";
            FcConfigDestroy(config);
        } else {
            // Fontconfig's own calls (and font maps made later) use it too. The configuration lives as long
            // as the process.
            FcConfigSetCurrent(config);
            fonts.config = config;
            return fonts;
        }
    }
    fonts.cjkFamily = ChooseCjkFamily(nullptr, kProgramCjkFamily);
    fonts.note += ", Chinese text is drawn with "
        + (fonts.cjkFamily.empty() ? "no font: none covers Chinese" : fonts.cjkFamily);
    std::fprintf(stderr, "%s\n", fonts.note.c_str());
    return fonts;
}

const ProgramFonts& Fonts()
{
    static const ProgramFonts fonts = LoadProgramFonts();
    return fonts;
}

} // namespace

std::string ProgramFontConfigPath()
{
    std::string beside = ExecutableFolder() + "/resources/fonts.conf";
    if (Readable(beside))
        return beside;
#ifdef STUDIO_INSTALLED_FONTS_CONF
    if (Readable(STUDIO_INSTALLED_FONTS_CONF))
        return STUDIO_INSTALLED_FONTS_CONF;
#endif
#ifdef STUDIO_SOURCE_FONTS_CONF
    if (Readable(STUDIO_SOURCE_FONTS_CONF))
        return STUDIO_SOURCE_FONTS_CONF;
#endif
    return {};
}

bool UseProgramFonts()
{
    FcConfig* config = Fonts().config;
    if (!config)
        return false;
    // Pango keeps one default font map per thread.
    thread_local bool applied = false;
    if (!applied) {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        if (PANGO_IS_FC_FONT_MAP(map))
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        applied = true;
    }
    return true;
}

const std::string& CjkFamily() { return Fonts().cjkFamily; }

const std::string& FontNote() { return Fonts().note; }

std::string ChooseCjkFamily(FcConfig* config, const char* preferred)
{
    return HasFamily(config, preferred) ? std::string(preferred) : FirstChineseFamily(config);
}

// Fontconfig keeps what it loads (the font list, language sets) for the life of the process; the leak
// checker of sanitized builds is told so, rather than reporting it at every exit. Every program that draws
// text comes here first.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
