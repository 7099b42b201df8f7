// A folder's properties from the File menu or its context menu: a box ticked and OK or Apply, then the
// second of two options chosen in the dialog that follows and OK.
#include "questions/s12/folder_steps.h"

namespace ctm1485 {

constexpr DialogFoot kPropertiesFoot { { 239, 537, "btn_ok" }, { 320, 537, "btn_qx" }, { 401, 537, "btn_app" },
    Xy(457, 478, 121, 141) };
// The dialog that follows with its two options.
constexpr DialogFoot kOptionsFoot { { 343, 355, "btn_ok1" }, { 424, 355, "btn_qx1" }, {}, Xy(486, 506, 150, 170) };

class CTM1485 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(298, 366, 282, 324), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(575, 649, 190, 231), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                PropertiesTwoWays(FolderBar(frame, n), Xy(573, 653, 190, 230), FileIconMenu(32876 /* 属性(&R) */)));
            break;
        case 4: {
            const Gate ticked = Ticked(CheckBox(frame, { 215, 423, 225, 433 }));
            Rules(frame, n,
                kPropertiesFoot.Rows(
                    {
                        kPropertiesFoot.BlinkingOk(MethodNext(1), { ticked }),
                        Otherwise(kPropertiesFoot.Ok(ShowStep(3))),
                        kPropertiesFoot.Apply(MethodNext(1), { ticked }),
                        Otherwise(kPropertiesFoot.Apply(ShowStep(3))),
                    },
                    3, false));
            break;
        }
        case 5: {
            CButtonEx* first = RadioButton(frame, { 176, 292, 188, 305 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 176, 314, 188, 326 });
            Rules(frame, n,
                kOptionsFoot.Rows(
                    {
                        kOptionsFoot.BlinkingOk(MethodNext(1), { Clear(first), Ticked(second) }),
                        Otherwise(kOptionsFoot.Ok(ShowStep(4))),
                    },
                    4, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1485, CTM1485);

} // namespace ctm1485
