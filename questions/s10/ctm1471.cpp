// A local user's account options: the users' list reached through double-clicks and clicks, the user's
// properties opened by a double-click or its context menu (228), then OK with both passwords empty, the
// first box clear and the other two ticked. The dialog's close box answers a double-click only.

#include "questions/kit/step_tables.h"

namespace ctm1471 {

// The user's properties; its close box answers a double-click only, so it stays a row of its own.
constexpr DialogFoot kUserFoot { .ok = { 352, 500, "btn_ok" }, .cancel = { 433, 500, "btn_qx" } };

class CTM1471 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(295, 351, 194, 243), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(568, 683, 115, 166), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(115, 215, 225, 240), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Xy(285, 330, 178, 197), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(285, 334, 196, 212), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                {
                    DoubleClickIn(Xy(286, 709, 194, 216), MethodNext(1)),
                    RightMenuIn(Xy(286, 710, 193, 214), 228, kMenuBelow, 33345 /* 属性(&R) */, MethodNext(2)),
                });
            break;
        case 7: {
            CEditEx* password = TableEdit(frame, { 323, 208, 572, 226 });
            CEditEx* confirmation = TableEdit(frame, { 323, 237, 572, 254 });
            // The boxes carry no captions: the screen shows their texts.
            CButtonEx* mustChange = CheckBox(frame, { 217, 292, 229, 304 }, { .caption = "" });
            CButtonEx* cannotChange = CheckBox(frame, { 217, 313, 229, 325 }, { .checked = true, .caption = "" });
            CButtonEx* neverExpires = CheckBox(frame, { 217, 334, 229, 346 }, { .caption = "" });
            Rules(frame, n,
                {
                    kUserFoot.BlinkingOk(MethodNext(1),
                        { { mustChange, Gate::Unchecked }, { cannotChange, Gate::Checked },
                            { neverExpires, Gate::Checked }, TextGate(password, { "" }),
                            TextGate(confirmation, { "" }) }),
                    Otherwise(kUserFoot.Ok(ShowStep(6))),
                    kUserFoot.Cancel(ShowStep(6)),
                    DoubleClickIn(Xy(571, 591, 84, 104), ShowStep(6)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1471, CTM1471);

} // namespace ctm1471
