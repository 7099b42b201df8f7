#pragma once
// The plain screens the tests open their questions on, each colour drawn once in the process: a test opens
// question after question on the same screens.

#include "tools/mkcourse/question_source.h"

#include <cstdint>
#include <map>
#include <string>

namespace testsupport {

// An 800 x 600 screen of the colour rgb.
inline const std::string& PlainScreen(std::uint32_t rgb)
{
    static std::map<std::uint32_t, std::string> drawn;
    auto [screen, fresh] = drawn.try_emplace(rgb);
    if (fresh)
        screen->second = mkcourse::ScreenPicture(800, 600, rgb);
    return screen->second;
}

} // namespace testsupport
