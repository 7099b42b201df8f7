#pragma once
// What a `paint` line of a screen sheet says of the paint program it draws: the picture on its canvas and how it
// is shown, what is placed over it, the tool and the colours chosen, read once for the painter (screen_paint.cpp,
// paint_samples.cpp) and for PaintLayoutOf.

#include "tools/mkcourse/step_screen.h"

#include "platform/base/win_types.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mkcourse {

constexpr int kPaintPictureWidth = 320; // the sample picture a paint canvas shows
constexpr int kPaintPictureHeight = 240;

// The pictures a `paint` line's canvas can show: none (a blank canvas), a copy of the screen (the desktop
// and its taskbar, pasted after Print Screen), a flower (花.bmp) or, for any other name, a landscape.
enum class PaintPicture { Blank, ScreenCopy, Flower, Mountain, Kitten, Landscape };

// How a `paint` line shows its picture turned, as the image menu's flip and rotate leave it: "旋转90°" a
// quarter turn clockwise (the canvas as high as the picture was wide), "水平翻转" or "垂直翻转" mirrored.
enum class PaintTurn { None, Quarter, Horizontal, Vertical };

// How a `paint` line shows its picture without the program around it: "平铺" the picture repeated over the
// whole place (the desktop's wallpaper), "全屏" the picture at the place's corner on the grey of the work
// area (the whole screen given to it).
enum class PaintAlone { No, Tiled, FullScreen };

// What a `paint` line places on its canvas after its picture, each at a place from the canvas's corner in
// the picture's pixels: another picture ("山.jpg@283,0,217,439"; no name: a white area; a negative width or
// height mirrors it) or a selection's dotted frame ("虚框@0,0,283,439").
struct PaintPlaced {
    std::string name;
    ScreenRect place;
};
constexpr const char* kSelectionFrame = "虚框";

// The tools of a paint program's tool box, in its order: two a row, from the top left.
constexpr const char* kPaintTools[] = { "任意形状的裁剪", "选定", "橡皮", "用颜色填充", "取色", "放大镜", "铅笔",
    "刷子", "喷枪", "文字", "直线", "曲线", "矩形", "多边形", "椭圆", "圆角矩形" };

// A `paint` line's text: the picture's name ("" for a blank canvas, "屏幕" for a screen copy), then its fields.
struct PaintLine {
    PaintPicture picture { PaintPicture::Blank };
    int zoom { 1 }; // four where the line says "大尺寸"
    bool grid { false }; // "网格"
    PaintTurn turn { PaintTurn::None };
    PaintAlone alone { PaintAlone::No };
    std::optional<std::pair<int, int>> size; // the canvas's size in the picture's pixels ("500x439")
    std::vector<PaintPlaced> placed;
    int chosenTool { 0 }; // the one the line names ("直线"), else the pencil
    COLORREF foreground { 0 }; // "前景色#ff0000", else black
    COLORREF background { 0 }; // "背景色#ffff00", else white
};
PaintLine PaintLineOf(const ScreenItem& paint);

// The sample a picture's name shows: a flower (花.bmp), mountains (a name with 山), a kitten (a name with 猫),
// else a landscape.
PaintPicture PaintSampleOf(const std::string& name);

} // namespace mkcourse
