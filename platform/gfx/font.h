#pragma once
// Fonts as the program asks for them (face name, height in pixels, weight), drawn with pango. Every face
// the screens name (宋体, 楷体, the dialog fonts) is shown with the one CJK font the system installs,
// WenQuanYi Zen Hei, so that text looks alike on every machine.

#include "platform/gfx/gdi_objects.h"

#include <memory>
#include <string>

typedef struct _PangoLayout PangoLayout;

constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE GB2312_CHARSET = 134;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0;
constexpr BYTE FF_SWISS = 0x20;

struct LOGFONT {
    // Negative: the character height in pixels; positive: the cell height; 0: 12 pixels.
    LONG lfHeight { 0 };
    LONG lfWidth { 0 };
    LONG lfEscapement { 0 };
    LONG lfOrientation { 0 };
    LONG lfWeight { FW_NORMAL };
    BYTE lfItalic { 0 };
    BYTE lfUnderline { 0 };
    BYTE lfStrikeOut { 0 };
    BYTE lfCharSet { DEFAULT_CHARSET };
    BYTE lfOutPrecision { 0 };
    BYTE lfClipPrecision { 0 };
    BYTE lfQuality { 0 };
    BYTE lfPitchAndFamily { 0 };
    std::string lfFaceName;
};

struct TEXTMETRIC {
    LONG tmHeight { 0 };
    LONG tmAscent { 0 };
    LONG tmDescent { 0 };
    LONG tmAveCharWidth { 0 };
    LONG tmMaxCharWidth { 0 };
    LONG tmWeight { 0 };
};

class CFont : public CGdiObject {
public:
    CFont() = default;
    static std::unique_ptr<CFont> MakeStock(const std::string& face, int height, int weight);

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
        BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
        const char* faceName);
    BOOL CreateFontIndirect(const LOGFONT* font);
    // Size in tenths of a point at 96 pixels per inch, as dialog fonts are given.
    BOOL CreatePointFont(int pointSizeTenths, const char* faceName);
    int GetLogFont(LOGFONT* font) const;

    Kind GetKind() const override { return Kind::Font; }
    const LOGFONT& Log() const { return m_log; }
    // The pixel size pango draws the font at, and the family it draws it with.
    int PixelSize() const;
    std::string Family() const;

    // Puts this font on a layout (with underline and strike-out).
    void ApplyTo(PangoLayout* layout) const;
    // The size of one line of text drawn in this font.
    SIZE MeasureText(const std::string& utf8) const;
    TEXTMETRIC Metrics() const;
    operator CFont*() { return this; }

private:
    LOGFONT m_log;
};

using HFONT = CFont*;
