// Check a disk: its properties from the File menu or its context menu, the Tools page, Check Now, both
// options left clear and Start, then OK twice.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kPropertiesClose = Xy(406, 427, 92, 113);

class CTM1488 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                PropertiesTwoWays(
                    FolderBar(frame, n), Xy(25, 148, 203, 223), MenuChoice { 187, { 32894 /* 属性(R) */ } }));
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 126, 124, "btn_tool" }), MethodNext(1)),
                    ClickOn({ 188, 508, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 269, 508, "btn_qx" }, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 296, 213, "btn_check" }), MethodNext(1)),
                    ClickOn({ 188, 508, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 269, 508, "btn_qx" }, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 4: {
            CButtonEx* fixErrors = CheckBox(frame, { 195, 281, 207, 293 });
            CButtonEx* recover = CheckBox(frame, { 195, 298, 207, 310 });
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 289, 393, "btn_start" }), { Clear(fixErrors), Clear(recover) }, MethodNext(1)),
                    ClickOn({ 370, 393, "btn_qx1" }, ShowStep(3)),
                    PressIn(Xy(424, 445, 224, 245), ShowStep(3)),
                });
            break;
        }
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 188, 508, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 269, 508, "btn_qx" }, ShowStep(1)),
                    PressIn(Xy(429, 449, 121, 141), ShowStep(1)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1488, CTM1488);
