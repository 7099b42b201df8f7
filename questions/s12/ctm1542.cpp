// Add a language to a language list and move it up: the settings opened by a double-click, the list's
// dialog, Add, the language picked and confirmed, chosen and moved up, then OK twice. Every Cancel and
// close box goes back to the screen before its dialog.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kSettingsClose = Xy(427, 447, 34, 54);
constexpr Box kListClose = Xy(342, 363, 63, 83);
constexpr Box kAddClose = Xy(325, 345, 92, 112);

// OK and Cancel at their places and the close box, each going back to step back.
std::vector<Rule> WayBack(POINT ok, POINT cancel, Box close, int back, std::vector<Rule> rows)
{
    Append(rows,
        { ClickOn({ ok.x, ok.y, "btn_ok" }, ShowStep(back)), ClickOn({ cancel.x, cancel.y, "btn_qx" }, ShowStep(back)),
            PressIn(close, ShowStep(back)) });
    return rows;
}

class CTM1542 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(212, 283, 128, 193), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                WayBack({ 208, 452 }, { 289, 452 }, kSettingsClose, 1,
                    { ClickOn(Blinking({ 236, 406, "btn_lang" }), MethodNext(1)) }));
            break;
        case 3:
            Rules(frame, n,
                WayBack({ 199, 318 }, { 283, 318 }, kListClose, 2,
                    { ClickOn(Blinking({ 283, 247, "btn_add" }), MethodNext(1)) }));
            break;
        case 4:
            Rules(frame, n,
                WayBack({ 175, 365 }, { 263, 365 }, kAddClose, 3, { PressIn(Xy(44, 145, 168, 180), MethodNext(1)) }));
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 175, 365, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 263, 365, "btn_qx" }, ShowStep(3)),
                    PressIn(kAddClose, ShowStep(3)),
                    // elsewhere in the list: the chosen language is let go
                    { .on = On::Press,
                        .area = { Xy(42, 319, 144, 318) },
                        .except = Xy(42, 319, 168, 181),
                        .lead = ShowStep(4) },
                });
            break;
        case 6:
            Rules(frame, n,
                WayBack({ 199, 318 }, { 283, 318 }, kListClose, 2, { PressIn(Xy(41, 127, 176, 193), MethodNext(1)) }));
            break;
        case 7:
            Rules(frame, n,
                WayBack({ 199, 318 }, { 283, 318 }, kListClose, 2,
                    { ClickOn(Blinking({ 283, 166, "btn_moveup" }), MethodNext(1)) }));
            break;
        case 8:
            Rules(frame, n,
                { ClickOn(Blinking({ 199, 318, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 283, 318, "btn_qx" }, ShowStep(2)), PressIn(kListClose, ShowStep(2)) });
            break;
        case 9:
            Rules(frame, n,
                { ClickOn(Blinking({ 208, 452, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 289, 452, "btn_qx" }, ShowStep(1)), PressIn(kSettingsClose, ShowStep(1)) });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1542, CTM1542);
