#pragma once
// What every presentation checker does around its items (the answer folder and file, opening the
// presentation, the error guard, closing it), and the check techniques the checkers share.

#include "checkers/check_point.h"
#include "checkers/office/ppt_model.h"

#include <functional>
#include <string>

namespace ppt_checks {

using namespace office::powerpoint;

// One check: the opened presentation, its slides and the first item, made before the answer file is
// tested.
struct Check {
    Presentation& presentation;
    Slides slides;
    CCheckPoint* first;
};

struct Frame {
    const char* folder; // "\ppt2003_01"
    const char* file; // "\小学生文明礼仪.ppt"
    int firstItem;
    int firstPoints;
};

// Runs a checker: nothing without the answer folder; the first item, failed with the missing-file text
// when the presentation is missing; else the body with the opened presentation, which is closed after
// it. An error the presentation raises (it cannot be opened or read, a slide or shape is missing) is
// shown in one message box and ends the check, the items made so far kept. Returns 0.
int RunCheck(const CString& answerRoot, const Frame& frame, const std::function<void(Check&)>& body);

// Ends an item with its pass or fail text.
void Decide(CCheckPoint* point, bool passed, const char* passText, const char* failText);

bool Contains(const std::string& text, const char* part);
bool IsSet(int triState); // a tri-state flag is set when it is not 0
int Truncated(float value);

// Some shape of the slide meets the test; the shapes are counted again before each one, as they are
// read one by one.
bool SomeShape(const Slide& slide, const std::function<bool(const Shape&)>& test);
// Some effect of the slide's main sequence meets the test.
bool SomeEffect(const Slide& slide, const std::function<bool(const Effect&)>& test);

// A text frame's font: the East Asian name passes nameTest, the truncated size is size, and when
// boldRequired the text is bold.
bool FontTest(const Font& font, const std::function<bool(const std::string&)>& nameTest, int size, bool boldRequired);

// The title master's fill has the preset gradient (and the style, when given), and each slide before the
// last follows the master's background without showing the master's shapes.
inline constexpr int kAnyStyle = 0;
bool MasterGradientTest(const Check& check, int style, int preset);

// The slide's transition, with the name of its sound.
bool TransitionTest(const Slide& slide, int entryEffect, int speed, const char* sound);

// The click action of a shape or text: an empty address and a location passing locationTest.
bool LinkTest(const ActionSettings& actions, const std::function<bool(const std::string&)>& locationTest);

} // namespace ppt_checks
