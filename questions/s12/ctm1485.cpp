// A folder's properties from the File menu or its context menu: a box ticked and OK or Apply, then the
// second of two options chosen in the dialog that follows and OK.
#include "questions/s12/folder_steps.h"

namespace {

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
                {
                    GatedClickOn(Blinking({ 239, 537, "btn_ok" }), { ticked }, MethodNext(1)),
                    Otherwise(ClickOn({ 239, 537, "btn_ok" }, ShowStep(3))),
                    GatedClickOn({ 401, 537, "btn_app" }, { ticked }, MethodNext(1)),
                    Otherwise(ClickOn({ 401, 537, "btn_app" }, ShowStep(3))),
                    ClickOn({ 320, 537, "btn_qx" }, ShowStep(3)),
                    PressIn(Xy(457, 478, 121, 141), ShowStep(3)),
                });
            break;
        }
        case 5: {
            CButtonEx* first = RadioButton(frame, { 176, 292, 188, 305 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 176, 314, 188, 326 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 343, 355, "btn_ok1" }), { Clear(first), Ticked(second) }, MethodNext(1)),
                    Otherwise(ClickOn({ 343, 355, "btn_ok1" }, ShowStep(4))),
                    ClickOn({ 424, 355, "btn_qx1" }, ShowStep(4)),
                    PressIn(Xy(486, 506, 150, 170), ShowStep(4)),
                });
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1485, CTM1485);
