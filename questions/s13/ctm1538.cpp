// A security zone: Internet Options' Security tab, a zone, Custom Level with the third option of the first
// group and Yes, Sites with the second box ticked, and OK.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1538 {

// Security Settings (Custom Level) and Trusted Sites, on top of Internet Options.
constexpr DialogFoot kCustomLevelFoot { { 252, 466, "btn_ok" }, { 334, 466, "btn_qx" }, {}, Xy(396, 416, 121, 141) };
// The third member is left empty because this dialog has no Apply; the braces still have to be
// there so that the close box lands in the fourth place. The Custom Level foot above is laid out
// the same way.
constexpr DialogFoot kSitesFoot { { 282, 277, "btn_ok" }, { 363, 277, "btn_qx" }, {}, Xy(423, 443, 121, 141) };

class CTM1538 : public CFrameMgr {
public:
    // Each case creates the controls its rules read before it builds the rows, since the gates
    // hold pointers to them. A number outside 1 to 8 gets its frame but no rules.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 126, 124, "btn_safe" }), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(185, 235, 174, 233), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 229, 440, "btn_zdyjb" }), MethodNext(1)) });
            break;
        case 4: { // three groups in creation order; only the first is read
            // A control made with .group starts a new group, and those after it belong to it until
            // the next such control, so creation order matters more than position: the group at y
            // 209 is created after this one at y 257. This group starts with its second option
            // checked, so OK cannot pass until the third is chosen.
            CButtonEx* first = RadioButton(frame, { 127, 257, 140, 270 }, { .group = true });
            CButtonEx* second = RadioButton(frame, { 127, 273, 140, 286 }, { .checked = true });
            CButtonEx* third = RadioButton(frame, { 127, 289, 140, 302 });
            RadioButton(frame, { 127, 209, 140, 222 }, { .checked = true, .group = true });
            RadioButton(frame, { 127, 225, 140, 238 });
            RadioButton(frame, { 127, 321, 140, 334 }, { .checked = true, .group = true });
            RadioButton(frame, { 127, 337, 140, 350 });
            RadioButton(frame, { 127, 353, 140, 366 });
            // Two rows share the OK button. With the third option chosen the gated row leads on;
            // with the second still checked its gates fail and the Otherwise row goes back to step
            // 3.
            UnclippedRules(frame, n,
                kCustomLevelFoot.Rows(
                    {
                        kCustomLevelFoot.BlinkingOk(MethodNext(1),
                            { { first, Gate::Unchecked }, { second, Gate::Unchecked }, { third, Gate::Checked } }),
                        Otherwise(kCustomLevelFoot.Ok(ShowStep(3))),
                    },
                    3, false));
            break;
        }
        case 5:
            UnclippedRules(frame, n,
                { ClickOn(Blinking({ 326, 341, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 406, 341, "btn_no" }, ShowStep(4)) });
            break;
        case 6:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 385, 267, "btn_zhandian" }), MethodNext(1)) });
            break;
        case 7: { // only the second box is read
            CheckBox(frame, { 123, 197, 135, 209 });
            // Kept in a variable because the OK gate needs it. It starts clear, and ticking either
            // of the other boxes as well does not stop OK from passing.
            CButtonEx* second = CheckBox(frame, { 123, 217, 135, 229 });
            CheckBox(frame, { 123, 236, 135, 248 });
            UnclippedRules(frame, n,
                kSitesFoot.Rows(
                    {
                        kSitesFoot.BlinkingOk(MethodNext(1), { { second, Gate::Checked } }),
                        Otherwise(kSitesFoot.Ok(ShowStep(6))),
                    },
                    6, false));
            break;
        }
        case 8:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 252, 510, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1538, CTM1538);

} // namespace ctm1538
