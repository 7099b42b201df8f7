// A dial-up connection: three hot-spots open the New Connection Wizard, then its pages: the first, the
// second and the first option, the provider "xyz", the number "1234567", the user "abc" with the password
// "947" typed twice, and the box ticked before Finish.
#include "questions/kit/kit.h"

namespace ctm1579 {

// The wizard's foot, Finish in Next's place on the last page.
constexpr DialogFoot kWizardFoot {
    .cancel = { 565, 462, "btn_qx" }, .next = { 480, 462, "btn_next" }, .previous = { 405, 462, "btn_up" }
};
constexpr DialogFoot kLastPageFoot {
    .cancel = kWizardFoot.cancel, .next = { 480, 462, "btn_finish" }, .previous = kWizardFoot.previous
};

class CTM1579 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Gate> page; // what the page's Next reads
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(230, 421, 247, 296), MethodNext(1)) });
            return;
        case 2:
            Rules(frame, n, { PressIn(Xy(390, 483, 480, 511), MethodNext(1)) });
            return;
        case 3:
            Rules(frame, n, { PressIn(Xy(23, 146, 169, 188), MethodNext(1)) });
            return;
        case 4:
            break;
        case 5:
            page = Options(frame,
                { { 195, 209, 208, 222 }, { 195, 254, 208, 267 }, { 195, 309, 208, 322 }, { 195, 353, 208, 366 } }, 0);
            break;
        case 6:
            page = Options(frame, { { 214, 233, 227, 246 }, { 214, 257, 227, 269 }, { 214, 309, 227, 321 } }, 1);
            break;
        case 7:
            page = Options(frame, { { 195, 209, 208, 222 }, { 195, 253, 208, 266 }, { 195, 321, 208, 334 } }, 0);
            break;
        case 8:
            page = { TextGate(Edit(frame, { 191, 260, 519, 278 }, { .style = kEditPlain }), { "xyz" }) };
            break;
        case 9:
            page = { TextGate(Edit(frame, { 215, 254, 561, 272 }, { .style = kEditPlain }), { "1234567" }) };
            break;
        case 10:
            page = { TextGate(Edit(frame, { 309, 263, 589, 282 }, { .style = kEditPlain }), { "abc" }),
                TextGate(Edit(frame, { 309, 296, 589, 315 }, { .style = kEditPassword }), { "947" }),
                TextGate(Edit(frame, { 309, 326, 589, 345 }, { .style = kEditPassword }), { "947" }) };
            break;
        case 11:
            page = { { CheckBox(frame, { 326, 369, 336, 379 }), Gate::Checked } };
            break;
        default:
            return;
        }
        const DialogFoot& foot = n == 11 ? kLastPageFoot : kWizardFoot;
        std::vector<Rule> rows { foot.BlinkingNext(MethodNext(1), page), foot.Cancel(ShowStep(3)) };
        if (n > 4)
            rows.push_back(foot.Previous(ShowStep(n - 1)));
        Rules(frame, n, std::move(rows));
    }

private:
    // A page's options, one group, the first chosen: the gates of option chosen.
    static std::vector<Gate> Options(CFrame* frame, std::initializer_list<RECT> places, size_t chosen)
    {
        std::vector<Gate> gates;
        for (const RECT& rc : places) {
            CButtonEx* option = RadioButton(frame, rc, { .checked = gates.empty() });
            gates.push_back({ option, gates.size() == chosen ? Gate::Checked : Gate::Unchecked });
        }
        return gates;
    }
};

STUDIO_QUESTION(1579, CTM1579);

} // namespace ctm1579
