// Set up a broadband connection with the New Connection Wizard: the first kind of connection kept, the
// second choice on the next two pages, the name "adsl", the user "aaaa" with the password "qorvil" typed
// twice, and the desktop shortcut ticked before Finish. Next reads each page and does nothing when it
// does not hold.

#include "questions/kit/step_tables.h"

#include <initializer_list>

namespace ctm1500 {

constexpr DialogFoot kWizardFoot {
    .cancel = { 565, 462, "btn_qx" }, .next = { 480, 462, "btn_next" }, .previous = { 405, 462, "btn_up" }
};

// The page's way on, then Cancel to the start and Back (from step 3 on) to the page before it.
std::vector<Rule> Page(int n, Rule on)
{
    std::vector<Rule> rows { on, kWizardFoot.Cancel(ShowStep(1)) };
    if (n >= 3)
        rows.push_back(kWizardFoot.Previous(ShowStep(n - 1)));
    return rows;
}

Rule NextWhen(std::vector<Gate> when) { return kWizardFoot.BlinkingNext(MethodNext(1), std::move(when)); }

// The page's options, the first chosen; Next needs the one at chosen (and, with three or four, the first
// cleared and, on the first page, every other one too).
std::vector<Gate> Options(CFrame* frame, std::initializer_list<RECT> places, size_t chosen, bool readAll)
{
    std::vector<Gate> when;
    size_t i = 0;
    for (const RECT& rc : places) {
        CButtonEx* option = RadioButton(frame, rc, { .checked = i == 0 });
        if (i == chosen)
            when.push_back({ option, Gate::Checked });
        else if (readAll || i == 0)
            when.push_back({ option, Gate::Unchecked });
        ++i;
    }
    return when;
}

class CTM1500 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(24, 147, 169, 187), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, Page(n, kWizardFoot.BlinkingNext(MethodNext(1))));
            break;
        case 3:
            Rules(frame, n,
                Page(n,
                    NextWhen(Options(frame,
                        { { 194, 209, 207, 222 }, { 194, 254, 207, 267 }, { 194, 309, 207, 322 },
                            { 194, 353, 207, 366 } },
                        0, true))));
            break;
        case 4:
            Rules(frame, n,
                Page(n,
                    NextWhen(Options(
                        frame, { { 214, 233, 226, 245 }, { 214, 257, 226, 269 }, { 214, 309, 226, 321 } }, 1, false))));
            break;
        case 5:
            Rules(frame, n,
                Page(n,
                    NextWhen(Options(
                        frame, { { 194, 209, 207, 222 }, { 194, 253, 207, 265 }, { 194, 321, 207, 333 } }, 1, false))));
            break;
        case 6: {
            CEditEx* name = TableEdit(frame, { 191, 260, 519, 278 });
            Rules(frame, n, Page(n, NextWhen({ TextGate(name, { "adsl" }) })));
            break;
        }
        case 7: { // user name, password and its confirmation, each compared with its own text
            CEditEx* user = TableEdit(frame, { 309, 264, 589, 282 });
            CEditEx* password = TableEdit(frame, { 309, 296, 589, 315 }, "", kEditPassword);
            CEditEx* confirmation = TableEdit(frame, { 309, 327, 589, 346 }, "", kEditPassword);
            Rules(frame, n,
                Page(n,
                    NextWhen({ TextGate(user, { "aaaa" }), TextGate(password, { "qorvil" }),
                        TextGate(confirmation, { "qorvil" }) })));
            break;
        }
        case 8: {
            CButtonEx* shortcut = CheckBox(frame, { 326, 369, 336, 379 });
            Rules(frame, n,
                Page(n,
                    GatedClickOn(
                        Blinking({ 480, 462, "btn_finish" }), { { shortcut, Gate::Checked } }, MethodNext(1))));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1500, CTM1500);

} // namespace ctm1500
