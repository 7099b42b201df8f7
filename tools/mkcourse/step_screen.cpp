#include "tools/mkcourse/step_screen.h"

#include <algorithm>

namespace mkcourse {

namespace {

    constexpr std::uint32_t kDesktop = 0x3A6EA5;
    constexpr std::uint32_t kTaskbar = 0x245EDB;
    constexpr std::uint32_t kTaskbarLight = 0x3D95FF;
    constexpr std::uint32_t kStartGreen = 0x3C9A3C;
    constexpr std::uint32_t kFrameBlue = 0x0054E3;
    constexpr std::uint32_t kTitleBlue = 0x0A5FEF;
    constexpr std::uint32_t kDialogFace = 0xECE9D8;
    constexpr std::uint32_t kCloseRed = 0xE0502D;
    constexpr std::uint32_t kButtonEdge = 0x003C74;
    constexpr std::uint32_t kButtonFace = 0xF4F3EE;
    constexpr std::uint32_t kButtonShade = 0xD6D0C5;
    constexpr std::uint32_t kHotRim = 0xF8B330;
    constexpr std::uint32_t kOutline = 0xFF0000;

    void Frame(Picture& picture, const ScreenRect& r, int width, std::uint32_t rgb)
    {
        picture.rects.push_back({ r.x, r.y, r.width, width, rgb });
        picture.rects.push_back({ r.x, r.y + r.height - width, r.width, width, rgb });
        picture.rects.push_back({ r.x, r.y, width, r.height, rgb });
        picture.rects.push_back({ r.x + r.width - width, r.y, width, r.height, rgb });
    }

    void Text(Picture& picture, PictureShape::Kind kind, const ScreenRect& r, int size, std::uint32_t rgb,
        const std::string& text)
    {
        if (!text.empty())
            picture.shapes.push_back({ kind, r.x, r.y, r.width, r.height, size, rgb, text });
    }

    // A push button drawn into picture at r.
    void Button(Picture& picture, const ScreenRect& r, const std::string& caption, bool hot)
    {
        picture.rects.push_back({ r.x, r.y, r.width, r.height, kButtonFace });
        picture.rects.push_back({ r.x + 1, r.y + r.height - 3, r.width - 2, 2, kButtonShade });
        if (hot)
            Frame(picture, { r.x + 1, r.y + 1, r.width - 2, r.height - 2 }, 2, kHotRim);
        Frame(picture, r, 1, kButtonEdge);
        Text(picture, PictureShape::Kind::Text, r, std::clamp(r.height - 10, 9, 13), 0x000000, caption);
    }

    void Desktop(Picture& picture)
    {
        picture.fill = kDesktop;
        picture.rects.push_back({ 0, kTaskbarTop, kScreenWidth, kScreenHeight - kTaskbarTop, kTaskbar });
        picture.rects.push_back({ 0, kTaskbarTop, kScreenWidth, 1, kTaskbarLight });
        picture.rects.push_back({ 0, kTaskbarTop + 1, 100, kScreenHeight - kTaskbarTop - 1, kStartGreen });
        Text(picture, PictureShape::Kind::BoldText, { 0, kTaskbarTop, 100, kScreenHeight - kTaskbarTop }, 16, 0xFFFFFF,
            "开始");
    }

    void Dialog(Picture& picture, const ScreenRect& r, const std::string& title)
    {
        picture.rects.push_back({ r.x, r.y, r.width, r.height, kDialogFace });
        picture.rects.push_back({ r.x, r.y, r.width, kTitleBarHeight, kTitleBlue });
        Frame(picture, r, 3, kFrameBlue);
        Text(picture, PictureShape::Kind::LeftText, { r.x + 8, r.y, r.width - 40, kTitleBarHeight }, 13, 0xFFFFFF,
            title);
        const ScreenRect close { r.x + r.width - 25, r.y + 4, 19, 18 };
        picture.rects.push_back({ close.x, close.y, close.width, close.height, kCloseRed });
        Text(picture, PictureShape::Kind::BoldText, close, 13, 0xFFFFFF, "×");
    }

} // namespace

Picture StepScreen(const ScreenPlan& plan)
{
    Picture picture;
    picture.width = kScreenWidth;
    picture.height = kScreenHeight;
    picture.format = "png";
    Desktop(picture);
    if (plan.dialog)
        Dialog(picture, *plan.dialog, plan.title);
    for (const ScreenButton& button : plan.buttons)
        Button(picture, button.rect, button.caption, false);
    for (const ScreenRect& area : plan.outlines)
        Frame(picture, { area.x - 2, area.y - 2, area.width + 4, area.height + 4 }, 2, kOutline);
    return picture;
}

Picture ButtonFace(int width, int height, const std::string& caption, bool hot)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.format = "png";
    Button(picture, { 0, 0, width, height }, caption, hot);
    return picture;
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b)
{
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width);
    int bottom = std::max(a.y + a.height, b.y + b.height);
    return { left, top, right - left, bottom - top };
}

} // namespace mkcourse
