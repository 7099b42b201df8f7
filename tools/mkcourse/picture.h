#pragma once
// Pictures described in a few lines of text, so that a course source holds no binary images:
//
//   size 800x600            width and height (required)
//   fill #3a6ea5            background colour (white when absent)
//   rect 0 570 800 30 #245edb
//   noise 7                 400 rectangles of random places and colours from seed 7: busy, screen-like
//   ellipse 4 4 64 64 #ffffff
//   text 0 0 200 40 24 #ffffff 单元学习    a line of text centred in the box, 24 pixels high
//   bold 0 0 200 40 24 #ffffff 单元学习    the same in bold
//   ltext 30 0 200 22 12 #000000 附件    a line of text from the box's left edge, centred in its height
//   format bmp              jpeg (default), png or bmp, whatever the file is called
//
// Ellipses and texts are drawn smoothly over the rectangles, in their order. Blank lines and lines
// starting with '#' are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace mkcourse {

struct PictureRect {
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
    std::uint32_t rgb { 0 }; // 0xRRGGBB
};

// An ellipse filling its box, or a line of text centred in it.
struct PictureShape {
    enum class Kind { Ellipse, Text, BoldText, LeftText };
    Kind kind { Kind::Ellipse };
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
    int textSize { 0 }; // pixels
    std::uint32_t rgb { 0 };
    std::string text; // UTF-8
};

struct Picture {
    int width { 0 };
    int height { 0 };
    std::uint32_t fill { 0xFFFFFF };
    std::vector<PictureRect> rects;
    std::vector<PictureShape> shapes; // drawn after the rectangles
    std::string format { "jpeg" };
};

// The picture a description gives, or nullopt with the reason in error.
std::optional<Picture> ParsePicture(std::string_view description, std::string* error = nullptr);

// The picture encoded in its format; "" when it cannot be encoded.
std::string EncodePicture(const Picture& picture);

// The part (x, y, width, height) of an image surface (RGB24 or ARGB32, alpha dropped), as PNG; "" when it
// cannot be encoded or the part does not lie within the surface.
std::string EncodeSurfacePart(cairo_surface_t* surface, int x, int y, int width, int height);

// How wide a line of text is drawn at size pixels (the width of its ink, in pixels), in the font the pictures'
// texts take.
double TextInkWidth(const std::string& text, int size);

// A picture of one colour, encoded.
std::string SolidPicture(int width, int height, std::uint32_t rgb, const std::string& format = "jpeg");

// Adds count rectangles of random places, sizes and colours drawn from seed.
void AddNoise(Picture& picture, unsigned seed, int count = 400);

} // namespace mkcourse
