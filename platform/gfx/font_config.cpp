#include "platform/gfx/font_config.h"

#include "platform/base/path.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <unistd.h>

namespace {

bool Readable(const std::string& path) { return !path.empty() && ::access(path.c_str(), R_OK) == 0; }

FcConfig* LoadProgramConfig()
{
    std::string path = ProgramFontConfigPath();
    if (path.empty()) {
        std::fprintf(stderr, "fonts: resources/fonts.conf not found; the system's fonts are used\n");
        return nullptr;
    }
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue)
        || !FcConfigBuildFonts(config)) {
        std::fprintf(stderr, "fonts: %s cannot be loaded; the system's fonts are used\n", path.c_str());
        FcConfigDestroy(config);
        return nullptr;
    }
    // Fontconfig's own calls (and font maps made later) use it too. The configuration lives as long as
    // the process.
    FcConfigSetCurrent(config);
    return config;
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
    static FcConfig* const config = LoadProgramConfig();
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

// Fontconfig keeps what it loads (the font list, language sets) for the life of the process; the leak
// checker of sanitized builds is told so, rather than reporting it at every exit. Every program that draws
// text comes here first.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
