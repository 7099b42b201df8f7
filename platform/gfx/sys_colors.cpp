#include "platform/gfx/sys_colors.h"

#include <array>
#include <memory>

namespace {

constexpr std::array<COLORREF, 25> kColors {
    RGB(212, 208, 200), // scroll bar
    RGB(0, 78, 152), // desktop
    RGB(0, 84, 227), // active caption
    RGB(122, 150, 223), // inactive caption
    RGB(255, 255, 255), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0), // window frame
    RGB(0, 0, 0), // menu text
    RGB(0, 0, 0), // window text
    RGB(255, 255, 255), // caption text
    RGB(212, 208, 200), // active border
    RGB(212, 208, 200), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(49, 106, 197), // highlight
    RGB(255, 255, 255), // highlight text
    RGB(236, 233, 216), // button face
    RGB(172, 168, 153), // button shadow
    RGB(172, 168, 153), // grey text
    RGB(0, 0, 0), // button text
    RGB(216, 228, 248), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(113, 111, 100), // 3-D dark shadow
    RGB(241, 239, 226), // 3-D light
    RGB(0, 0, 0), // tooltip text
    RGB(255, 255, 225), // tooltip background
};

} // namespace

COLORREF GetSysColor(int index)
{
    if (index < 0 || index >= int(kColors.size()))
        return 0;
    return kColors[size_t(index)];
}

HBRUSH GetSysColorBrush(int index)
{
    static const std::array<std::unique_ptr<CBrush>, 25> brushes = [] {
        std::array<std::unique_ptr<CBrush>, 25> out;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] = std::make_unique<CBrush>(kColors[i]);
            out[i]->MarkStock();
        }
        return out;
    }();
    if (index < 0 || index >= int(brushes.size()))
        return nullptr;
    return brushes[size_t(index)].get();
}
