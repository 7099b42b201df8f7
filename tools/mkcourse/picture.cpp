/*
 * Turns a text description into a Picture and a Picture into JPEG, PNG or BMP bytes, and also
 * writes part of a cairo surface as PNG. ParsePicture feeds each line to ParseLine, which fills in
 * the Picture or stops the parse with a reason. EncodePicture then paints a pixbuf in a fixed
 * order: background, rectangles, shapes. EncodePixbuf takes that pixbuf over, encodes it and
 * releases it. Rectangles are written straight into the 3-byte pixels, while shapes go through a
 * temporary cairo surface and are copied back. No state is kept between calls here, apart from the
 * font setup asked for before text is drawn or measured.
 */
#include "tools/mkcourse/picture.h"

#include "platform/gfx/font_config.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <random>
#include <sstream>

namespace {

using namespace mkcourse;

// Accepts '#' and six hex digits: "#3a6ea5" gives 0x3A6EA5. A bad digit stops the conversion
// early, so end falls short of the seventh character and the result is false. By then rgb has
// already been overwritten, which does no harm in ParseLine because a failed line discards the
// whole picture.
bool ParseColour(const std::string& text, std::uint32_t& rgb)
{
    if (text.size() != 7 || text[0] != '#')
        return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    rgb = std::uint32_t(value);
    return end == text.c_str() + 7;
}

// Returns false in every case, so a caller can report and fail in one return statement or after
// "||". A null error means the caller does not want the reason.
bool Fail(std::string* error, const std::string& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Applies one line to the picture; false ends the parse. Lines act in order: a later size, fill or
// format replaces the earlier one, while rectangles and shapes accumulate.
bool ParseLine(const std::string& line, Picture& picture, std::string* error)
{
    std::istringstream in(line);
    std::string word;
    in >> word;
    // The extraction has skipped leading blanks, so a line of spaces gives an empty word and an
    // indented '#' still starts a comment.
    if (word.empty() || word[0] == '#')
        return true;
    if (word == "size") {
        std::string size;
        char x = 0;
        in >> size;
        // The size has to be a single word: "800x600" splits into 800, 'x' and 600, but "800 x
        // 600" fails because the word ends after 800. The range is left to ParsePicture.
        std::istringstream dims(size);
        if (!(dims >> picture.width >> x >> picture.height) || x != 'x')
            return Fail(error, "bad size: " + line);
        return true;
    }
    if (word == "fill") {
        std::string colour;
        in >> colour;
        return ParseColour(colour, picture.fill) || Fail(error, "bad colour: " + line);
    }
    if (word == "rect") {
        PictureRect rect;
        std::string colour;
        if (!(in >> rect.x >> rect.y >> rect.width >> rect.height >> colour) || !ParseColour(colour, rect.rgb))
            return Fail(error, "bad rect: " + line);
        picture.rects.push_back(rect);
        return true;
    }
    if (word == "ellipse" || word == "text" || word == "bold" || word == "ltext") {
        PictureShape shape;
        shape.kind = word == "ellipse" ? PictureShape::Kind::Ellipse
            : word == "text"           ? PictureShape::Kind::Text
            : word == "bold"           ? PictureShape::Kind::BoldText
                                       : PictureShape::Kind::LeftText;
        std::string colour;
        // An ellipse line has no text size before its colour, so the two forms are read by
        // separate chains.
        bool read = shape.kind == PictureShape::Kind::Ellipse
            ? bool(in >> shape.x >> shape.y >> shape.width >> shape.height >> colour)
            : bool(in >> shape.x >> shape.y >> shape.width >> shape.height >> shape.textSize >> colour);
        if (shape.kind != PictureShape::Kind::Ellipse) {
            // The text is the rest of the line, inner spaces included; std::ws drops the blanks
            // after the colour.
            std::getline(in >> std::ws, shape.text);
            // Keeps an earlier read failure, and refuses a text line with nothing to draw or a
            // size that is not positive.
            read = read && !shape.text.empty() && shape.textSize > 0;
        }
        if (!read || !ParseColour(colour, shape.rgb))
            return Fail(error, "bad " + word + ": " + line);
        picture.shapes.push_back(shape);
        return true;
    }
    if (word == "noise") {
        unsigned seed = 0;
        if (!(in >> seed))
            return Fail(error, "bad noise: " + line);
        // The rectangles are spread over the size known at this point, so the size line has to
        // come before the noise line. They join the same list as the rect lines, so a rect further
        // down covers them.
        AddNoise(picture, seed);
        return true;
    }
    if (word == "format") {
        in >> picture.format;
        if (picture.format != "jpeg" && picture.format != "png" && picture.format != "bmp")
            return Fail(error, "unknown format: " + line);
        return true;
    }
    return Fail(error, "unknown picture line: " + line);
}

// Writes 3-byte RGB pixels, so the pixbuf must have no alpha channel. The rectangle is clipped to
// the picture: x -10 with width 30 fills columns 0 to 19. One that lies outside, or has no
// positive size, leaves both loops with nothing to do.
void FillRect(GdkPixbuf* pixbuf, int x, int y, int width, int height, std::uint32_t rgb)
{
    int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    int left = std::max(0, x), top = std::max(0, y);
    int right = std::min(w, x + width), bottom = std::min(h, y + height);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            // Rows are stepped by the rowstride, since a pixbuf row may be padded beyond width * 3
            // bytes.
            guchar* p = pixels + std::ptrdiff_t(row) * stride + col * 3;
            p[0] = guchar(rgb >> 16);
            p[1] = guchar(rgb >> 8);
            p[2] = guchar(rgb);
        }
    }
}

void SetSource(cairo_t* cr, std::uint32_t rgb)
{
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void DrawShape(cairo_t* cr, const PictureShape& shape)
{
    SetSource(cr, shape.rgb);
    if (shape.kind == PictureShape::Kind::Ellipse) {
        cairo_save(cr);
        // A unit circle is moved to the box's centre and stretched to its half sizes: the box 4 4
        // 64 64 gives centre (36,36) and radius 32.
        cairo_translate(cr, shape.x + shape.width / 2.0, shape.y + shape.height / 2.0);
        // A scale of zero would put the cairo context into an error state and stop all later
        // drawing, so each side counts as at least 1.
        cairo_scale(cr, std::max(shape.width, 1) / 2.0, std::max(shape.height, 1) / 2.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * G_PI);
        // The path keeps its stretched form after the restore, and the next shape starts from the
        // unscaled coordinates.
        cairo_restore(cr);
        cairo_fill(cr);
        return;
    }
    cairo_select_font_face(cr, "WenQuanYi Zen Hei", CAIRO_FONT_SLANT_NORMAL,
        shape.kind == PictureShape::Kind::BoldText ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, shape.textSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shape.text.c_str(), &extents);
    // The bearing is the distance from the pen position to the ink, so subtracting it places the
    // ink itself. In a box at x 0, 200 wide, ink 80 wide with bearing 2 starts the pen at 58 and
    // the ink at 60. Left-aligned ink begins exactly at the box's x.
    double left = shape.kind == PictureShape::Kind::LeftText
        ? shape.x - extents.x_bearing
        : shape.x + (shape.width - extents.width) / 2 - extents.x_bearing;
    // y_bearing is negative for ink above the baseline. With a box 40 high, ink 20 high and
    // bearing -18, the baseline is at 28 and the ink covers 10 to 30. The centring follows each
    // text's own ink, so texts with different glyphs in equal boxes may sit on different
    // baselines.
    double baseline = shape.y + (shape.height - extents.height) / 2 - extents.y_bearing;
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, shape.text.c_str());
}

// Draws the shapes over the pixels of the picture, smoothly, through a cairo surface. Texts take the
// program's own fonts, as its windows do.
void DrawShapes(GdkPixbuf* pixbuf, const std::vector<PictureShape>& shapes)
{
    UseProgramFonts();
    int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Without a surface the picture keeps its background and rectangles and loses its shapes. An
    // error surface is still released like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    // Copies all the pixels one way or the other. RGB24 stores a pixel as a native 32-bit value
    // with red in bits 16 to 23, so the shifts hold for either byte order. Cairo requires the
    // flush before its memory is touched directly, and the dirty mark after it is changed.
    auto copy = [&](bool intoSurface) {
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        int surfaceStride = cairo_image_surface_get_stride(surface);
        for (int row = 0; row < height; ++row) {
            guchar* p = pixels + std::ptrdiff_t(row) * stride;
            auto* q = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(row) * surfaceStride);
            for (int col = 0; col < width; ++col, p += 3) {
                if (intoSurface)
                    q[col] = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
                else {
                    p[0] = guchar(q[col] >> 16);
                    p[1] = guchar(q[col] >> 8);
                    p[2] = guchar(q[col]);
                }
            }
        }
        cairo_surface_mark_dirty(surface);
    };
    // The existing pixels go in first so that the smoothed edges blend with the rectangles beneath
    // them.
    copy(true);
    cairo_t* cr = cairo_create(surface);
    for (const PictureShape& shape : shapes)
        DrawShape(cr, shape);
    cairo_destroy(cr);
    copy(false);
    cairo_surface_destroy(surface);
}

// Appends the lowest bytes of value, least significant first, whatever the machine's own order: 54
// in 4 bytes gives 36 00 00 00 in hex.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A 24-bit bottom-up BMP, written here because the library's BMP writer leaves its row padding
// uninitialised and the same picture must always give the same bytes.
std::string EncodeBmp(const GdkPixbuf* pixbuf)
{
    int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16, so each
    // row ends with one zero byte.
    std::uint32_t rowBytes = std::uint32_t(width * 3 + 3) / 4 * 4;
    // At 8192x8192, the largest size ParsePicture lets through, this is 24576 * 8192 = 201326592
    // bytes, well within 32 bits.
    std::uint32_t imageBytes = rowBytes * std::uint32_t(height);
    std::string out = "BM";
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels written below.
    AppendLittleEndian(out, 54 + imageBytes, 4);
    AppendLittleEndian(out, 0, 4);
    AppendLittleEndian(out, 54, 4);
    AppendLittleEndian(out, 40, 4);
    AppendLittleEndian(out, std::uint32_t(width), 4);
    // A positive height marks the rows as stored bottom-up, which the loop below has to match.
    AppendLittleEndian(out, std::uint32_t(height), 4);
    AppendLittleEndian(out, 1, 2);
    AppendLittleEndian(out, 24, 2);
    AppendLittleEndian(out, 0, 4);
    AppendLittleEndian(out, imageBytes, 4);
    AppendLittleEndian(out, 2835, 4); // 72 dots per inch
    AppendLittleEndian(out, 2835, 4);
    AppendLittleEndian(out, 0, 4);
    AppendLittleEndian(out, 0, 4);
    for (int row = height - 1; row >= 0; --row) {
        const guchar* p = pixels + std::ptrdiff_t(row) * stride;
        for (int col = 0; col < width; ++col, p += 3) {
            // BMP stores blue first, the reverse of the pixbuf's order.
            out += char(p[2]);
            out += char(p[1]);
            out += char(p[0]);
        }
        out.append(rowBytes - std::uint32_t(width * 3), '\0');
    }
    return out;
}

} // namespace

namespace mkcourse {

std::optional<Picture> ParsePicture(std::string_view description, std::string* error)
{
    Picture picture;
    std::istringstream in { std::string(description) };
    std::string line;
    while (std::getline(in, line)) {
        if (!ParseLine(line, picture, error))
            return std::nullopt;
    }
    // Checked after the last line, as the size may stand anywhere in the description. A missing
    // size line leaves 0x0 and is refused here.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 8192 || picture.height > 8192) {
        Fail(error, "a picture needs a size between 1x1 and 8192x8192");
        return std::nullopt;
    }
    return picture;
}

void AddNoise(Picture& picture, unsigned seed, int count)
{
    // The standard fixes the numbers mt19937 gives for a seed, whereas the library's distributions
    // may differ between implementations; hence the plain remainders. Changing the number or order
    // of the five draws per rectangle changes every picture made from an existing seed.
    std::mt19937 random(seed);
    int w = std::max(1, picture.width), h = std::max(1, picture.height);
    for (int i = 0; i < count; ++i) {
        PictureRect rect;
        rect.x = int(random() % unsigned(w));
        rect.y = int(random() % unsigned(h));
        // At 800x600 widths run from 1 to 133 and heights from 1 to 50. The inner max avoids a
        // remainder by zero in pictures narrower than 6 or lower than 12. Rectangles may run past
        // the right and bottom edges, where FillRect clips them.
        rect.width = 1 + int(random() % unsigned(std::max(1, w / 6)));
        rect.height = 1 + int(random() % unsigned(std::max(1, h / 12)));
        rect.rgb = std::uint32_t(random() & 0xFFFFFF);
        picture.rects.push_back(rect);
    }
}

// The pixels in format; the pixbuf is let go of.
std::string EncodePixbuf(GdkPixbuf* pixbuf, const std::string& format)
{
    if (format == "bmp") {
        std::string bytes = EncodeBmp(pixbuf);
        g_object_unref(pixbuf);
        return bytes;
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    // Any format other than "bmp" and "jpeg" is written as PNG.
    gboolean saved = format == "jpeg"
        ? gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "90", nullptr)
        // The lightest compression: such pictures decode three times as fast as at the default, for twice the
        // bytes of the flat screens drawn here.
        : gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", nullptr, "compression", "1", nullptr);
    g_object_unref(pixbuf);
    // A failed save gives an empty string, which is how callers of EncodePicture learn of it.
    std::string bytes = saved ? std::string(buffer, size) : std::string();
    g_free(buffer);
    return bytes;
}

std::string EncodePicture(const Picture& picture)
{
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, picture.width, picture.height);
    if (!pixbuf)
        return {};
    // A new pixbuf's pixels are uninitialised, so the background has to cover all of it before
    // anything else is drawn.
    FillRect(pixbuf, 0, 0, picture.width, picture.height, picture.fill);
    for (const PictureRect& rect : picture.rects)
        FillRect(pixbuf, rect.x, rect.y, rect.width, rect.height, rect.rgb);
    if (!picture.shapes.empty())
        DrawShapes(pixbuf, picture.shapes);
    return EncodePixbuf(pixbuf, picture.format);
}

// The drawn screens are flat colours and gradients that change along their rows or not at all: no filter
// and the lightest compression write them several times as fast as the library's adaptive choice, for a few
// more bytes. Unfiltered rows also read fastest: the Sub filter's sums run byte after byte on reading, a
// third of the time the trainer takes to decode a screen, and made the files no smaller.
std::string EncodeSurfacePart(cairo_surface_t* surface, int x, int y, int width, int height)
{
    // Cairo reports a width and height of 0 for a surface that is not an image, so the bounds test
    // turns such a surface away too.
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || width <= 0 || height <= 0 || x < 0 || y < 0
        || x + width > cairo_image_surface_get_width(surface) || y + height > cairo_image_surface_get_height(surface))
        return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::string bytes;
    // Both bytes and row are built before setjmp, so a jump back from a libpng error does not skip
    // their construction or destruction.
    std::vector<png_byte> row(size_t(width) * 3);
    // With no error handler given, libpng reports a failure by jumping back here. A failed
    // allocation takes the same exit, and whatever was already collected in bytes is dropped.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // libpng hands over its output piece by piece, and each piece is appended to bytes through the
    // io pointer.
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int r = 0; r < height; ++r) {
        // The stride counts bytes but x counts pixels, so x is added after the cast to 32-bit
        // values.
        auto* q = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y + r) * stride) + x;
        for (int col = 0; col < width; ++col) {
            // The top byte is left out. ARGB32 colours are stored premultiplied, so a translucent
            // pixel comes out as if laid over black.
            row[size_t(col) * 3] = png_byte(q[col] >> 16);
            row[size_t(col) * 3 + 1] = png_byte(q[col] >> 8);
            row[size_t(col) * 3 + 2] = png_byte(q[col]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Measures with the same face and normal weight as DrawShape, so the result fits plain and
// left-aligned texts but not bold ones. Spaces at the ends add nothing, as they have no ink. The
// 1x1 surface merely provides a context to measure with.
double TextInkWidth(const std::string& text, int size)
{
    UseProgramFonts();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "WenQuanYi Zen Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extents.width;
}

// Skips ParsePicture's checks of size and format: a size for which no pixbuf can be made gives an
// empty string.
std::string SolidPicture(int width, int height, std::uint32_t rgb, const std::string& format)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.fill = rgb;
    picture.format = format;
    return EncodePicture(picture);
}

} // namespace mkcourse
