#pragma once
// Rows of the Calculator questions: a key of the calculator is a hot-spot named after its picture that
// blinks and leads on when clicked, and the View menu is a hot-spot that pops menu 215 up below it.

#include "questions/kit/accessory_steps.h"

// A key of a key step: its pictures' stem and its top-left corner.
struct CalculatorKey {
    const char* stem;
    int x;
    int y;
};

// The key's hot-spot, blinking; a click on it leads on.
inline Rule KeyStep(const CalculatorKey& key, Lead lead = MethodNext(1))
{
    return ClickOn({ key.x, key.y, key.stem, true }, lead);
}

// The View title at its corner: a click while the pointer lies in cursorBox pops up menu 215 below point,
// and "科学型(&S)" (33125) leads on.
inline Rule ScientificView(POINT title, Box cursorBox, POINT point, Lead lead)
{
    return MenuBelowHotSpot(
        Blinking({ title.x, title.y, "btn_check" }), cursorBox, 215, OnePixelBelow(point), 33125, lead);
}

// Steps 1 and 2 where the Start menu opens Calculator at the screen's top left (CTM1328, 1329): Calculator
// from the Start menu, then its View menu's 科学型 on to step 3.
inline void ScientificCalculatorAtTopLeft(CFrame* frame, int n)
{
    if (n == 1)
        Rules(frame, n, AccessoriesLaunch(frame, n, kCalculator, MethodNext(1)));
    else if (n == 2)
        Rules(frame, n, { ScientificView({ 79, 57 }, Span("[80, 125]", "[59, 75]"), { 81, 80 }, MethodTo(1, 3)) });
}
