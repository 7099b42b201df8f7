/*
 * Makes the screens' three fonts and measures text in them, and reads marks and colours out of a
 * sheet's text. Fonts and measured widths are kept per thread, so threads that draw share neither
 * and need no lock.
 */
#include "tools/mkcourse/screen_look.h"

#include "platform/gfx/font_config.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace mkcourse {

void CreateScreenFont(CFont& font, int height, int weight)
{
    font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, FF_SWISS, "宋体");
}

ScreenFonts::ScreenFonts()
{
    UseProgramFonts();
    CreateScreenFont(normal, kTextHeight);
    CreateScreenFont(bold, kTextHeight, FW_BOLD);
    CreateScreenFont(title, kTitleTextHeight, FW_BOLD);
}

ScreenFonts& TheFonts()
{
    thread_local ScreenFonts fonts;
    return fonts;
}

int TextWidth(const std::string& text, const CFont& font)
{
    if (text.empty())
        return 0;
    // The screens' own fonts measure the same labels on step after step: each once on the thread.
    const ScreenFonts& fonts = TheFonts();
    // Another font is measured afresh each time: widths are kept by the font's address, which a
    // later font could reuse.
    if (&font != &fonts.normal && &font != &fonts.bold && &font != &fonts.title)
        return int(font.MeasureText(text).cx);
    thread_local std::map<std::pair<const CFont*, std::string>, int> measured;
    auto [width, made] = measured.try_emplace({ &font, text });
    if (made)
        width->second = int(font.MeasureText(text).cx);
    return width->second;
}

std::string Unmarked(const std::string& entry) { return entry.starts_with("*") ? entry.substr(1) : entry; }

bool HasField(const std::vector<std::string>& fields, const char* word)
{
    return std::find(fields.begin(), fields.end(), word) != fields.end();
}

COLORREF ColourOfHex(const char* digits)
{
    const unsigned long value = std::strtoul(digits, nullptr, 16);
    // COLORREF holds red in its lowest byte, so the parsed number must be taken apart: "ff8000"
    // gives 255, 128, 0.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

} // namespace mkcourse
