// Check a disk: its properties from the File menu or its context menu, the Tools page, Check Now, both
// options left clear and Start, then OK twice.
#include "questions/s12/folder_steps.h"

namespace ctm1488 {

// The disk's Properties, its close box lower once the check is done; Check Disk, with Start in OK's place.
constexpr DialogFoot kPropertiesFoot { { 188, 508, "btn_ok" }, { 269, 508, "btn_qx" }, {}, Xy(406, 427, 92, 113) };
constexpr DialogFoot kCheckedFoot { { 188, 508, "btn_ok" }, { 269, 508, "btn_qx" }, {}, Xy(429, 449, 121, 141) };
constexpr DialogFoot kCheckFoot { { 289, 393, "btn_start" }, { 370, 393, "btn_qx1" }, {}, Xy(424, 445, 224, 245) };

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
            Rules(frame, n, kPropertiesFoot.Rows(ClickOn(Blinking({ 126, 124, "btn_tool" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kPropertiesFoot.Rows(ClickOn(Blinking({ 296, 213, "btn_check" }), MethodNext(1)), 1));
            break;
        case 4: {
            CButtonEx* fixErrors = CheckBox(frame, { 195, 281, 207, 293 });
            CButtonEx* recover = CheckBox(frame, { 195, 298, 207, 310 });
            Rules(frame, n,
                kCheckFoot.Rows(kCheckFoot.BlinkingOk(MethodNext(1), { Clear(fixErrors), Clear(recover) }), 3, false));
            break;
        }
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, kCheckedFoot.Rows(kCheckedFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1488, CTM1488);

} // namespace ctm1488
