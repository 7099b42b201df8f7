#pragma once
// The screens and button pictures of generated questions, drawn in the look of the simulated desktop: a
// blue desktop with its taskbar and Start button, a dialog frame with its title bar where the step has
// one, push buttons with their captions, and the areas the learner acts on outlined in red.

#include "tools/mkcourse/picture.h"

#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

struct ScreenRect {
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
};

struct ScreenButton {
    ScreenRect rect;
    std::string caption; // UTF-8
};

struct ScreenPlan {
    std::optional<ScreenRect> dialog; // the dialog's outer frame, title bar included
    std::string title; // the dialog's title
    std::vector<ScreenButton> buttons;
    std::vector<ScreenRect> outlines; // areas to act on
};

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kTaskbarTop = 570;
constexpr int kTitleBarHeight = 26;

// An 800 x 600 screen (PNG) of the plan.
Picture StepScreen(const ScreenPlan& plan);

// A push button picture (PNG) with its caption: at rest, or hot (hovered and pressed) with the orange
// rim of the desktop's buttons.
Picture ButtonFace(int width, int height, const std::string& caption, bool hot);

// The smallest rectangle holding both.
ScreenRect Union(const ScreenRect& a, const ScreenRect& b);

} // namespace mkcourse
