#pragma once
// Bitmaps: images held in cairo image surfaces (RGB24, as Windows device-dependent bitmaps hold them),
// shared by reference. An HBITMAP is a shared pointer, so a bitmap handed to several owners is freed once,
// when its last owner lets go, and DeleteObject only lets go of one reference.

#include "platform/base/win_types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

class Bitmap {
public:
    // A black bitmap of the given size; nullptr for an empty or absurd size.
    static std::shared_ptr<Bitmap> Create(int width, int height);
    // A white two-colour bitmap, as masks are made: device contexts convert colours to and from it with
    // their text and background colours. Its pixels are held black or white.
    static std::shared_ptr<Bitmap> CreateMonochrome(int width, int height);
    // Decodes a JPEG, GIF, BMP or PNG image from memory, recognised by its content; nullptr when the
    // bytes are no picture of these formats, or declare a size past the decoder's limits (at most 16384
    // pixels a side and 4096 x 4096 in all), which is refused before any pixel memory is taken.
    static std::shared_ptr<Bitmap> Decode(std::span<const std::uint8_t> bytes);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    cairo_surface_t* Surface() const { return m_surface; }
    bool IsMonochrome() const { return m_monochrome; }

    // Pixels as COLORREF (0x00BBGGRR); reads outside the bitmap give CLR_INVALID, writes there do nothing.
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);

    std::shared_ptr<Bitmap> Copy() const;
    bool WritePng(const std::string& posixPath) const;

    // How many bitmaps exist now in the process, so that tests can see that every bitmap was freed.
    static long LiveCount();

private:
    Bitmap(cairo_surface_t* surface, int width, int height);

    cairo_surface_t* m_surface { nullptr };
    int m_width { 0 };
    int m_height { 0 };
    bool m_monochrome { false };
};

using HBITMAP = std::shared_ptr<Bitmap>;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Lets go of one reference and empties the handle.
inline BOOL DeleteObject(HBITMAP& bitmap)
{
    BOOL had = bitmap ? TRUE : FALSE;
    bitmap.reset();
    return had;
}

// The width and height of a bitmap, as GetObject(BITMAP) reads them.
inline SIZE GetBitmapSize(const HBITMAP& bitmap)
{
    return bitmap ? SIZE { bitmap->Width(), bitmap->Height() } : SIZE {};
}
