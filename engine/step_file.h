#pragma once
// The step file of a question (".course.dat" in its container): deciphered, an INI text with the section
// "Course" that gives each step's screenshot, second image, focus figures and hint box with its lines.
//
//   backG_n=1.jpg                 background of step n; empty or unknown ends the steps (n = 1..100)
//   BGPos_n=x,y   ViceG_n=2.jpg   VGPos_n=x,y
//   focus_n=<(255,0,0),4,10,20,110,70><(0,0,255),6,1,1,5,5,9,1>
//   TISHI_n=x,y,width,height      TISHI_n_TRANS=1    TISHI_n_LC=L
//   TISHI_n_LINE_k=(r,g,b),text   hint line k = method k (k = 1..L)
//
// Reading it is kept apart from building the steps, so that what a file means can be tested alone.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

constexpr int kMaxSteps = 100;
// Hint lines read per step at most: a count beyond it in a damaged file is not trusted.
constexpr int kMaxHintLines = 100;

// "(r,g,b),text": the colour r + 256 g + 65536 b of the low bytes, and everything after the first comma
// that follows the first closing parenthesis. nullopt when the value has no colour or no text part.
struct HintLineSpec {
    COLORREF color { 0 };
    CString text;
};
std::optional<HintLineSpec> ParseHintLine(std::string_view value);

// Figures written "<(r,g,b),N,v1,...,vN>", anything outside the angle brackets ignored: four values make
// a rectangle (left, top, right, bottom), any other N the N / 2 points of a polyline. A figure that lacks
// its colour, its count or its values, or is longer than 255 characters, is skipped.
struct FigureSpec {
    bool rectangle { true };
    COLORREF color { 0 };
    RECT rect {};
    std::vector<POINT> points;
};
std::vector<FigureSpec> ParseFocusSpec(std::string_view value);

struct StepSpec {
    CString back;
    CString vice;
    POINT ptBack {};
    POINT ptVice {};
    CString focus;
    int boxX { 0 };
    int boxY { 0 };
    int boxWidth { 0 };
    int boxHeight { 0 };
    int trans { 0 };
    // One entry per hint line; a line whose value is malformed is kept empty, so that the lines after it
    // keep their method numbers.
    std::vector<HintLineSpec> lines;
};

// The steps of a deciphered step file (GBK, possibly ending in zero padding), in order, up to the first
// step whose background is empty or unknown to hasImage.
std::vector<StepSpec> ParseStepFile(std::string_view gbkText, const std::function<bool(const CString&)>& hasImage);
