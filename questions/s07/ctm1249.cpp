#include "questions/kit/folder_question.h"
#include "questions/kit/properties_sheet.h"

namespace ctm1249 {

// Check a drive for errors: Explorer from My Computer's context menu, the drive's Properties from the
// folder tree, the Tools tab, the error-checking button, both options ticked and Start, then OK.

// Check Disk's Start stands where OK would.
constexpr DialogFoot kCheckDiskFoot { { 245, 335, "btn_start" }, { 326, 335, "btn_qx1" }, {},
    Rect(378, 166, 400, 188) };

class CTM1249 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(10, 83, 64, 131), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { ContextMenu({ Rect(115, 270, 189, 283) }, 222, 33253, 32876 /* 属性(&R) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, kPropertiesSheetFoot.Rows(ClickOn(Blinking({ 104, 95, "btn_tool" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kPropertiesSheetFoot.Rows(ClickOn(Blinking({ 274, 183, "btn_scheck" }), MethodNext(1)), 2));
            break;
        case 5: {
            CButtonEx* fix = CheckBox(frame, { 151, 223, 163, 235 });
            CButtonEx* scan = CheckBox(frame, { 151, 240, 163, 252 });
            Rules(frame, n,
                {
                    kCheckDiskFoot.BlinkingOk(MethodNext(1), { { fix, Gate::Checked }, { scan, Gate::Checked } }),
                    kCheckDiskFoot.BlinkingOk(ShowStep(4)),
                    kCheckDiskFoot.Cancel(ShowStep(4)),
                    kCheckDiskFoot.Close(ShowStep(4)),
                },
                Matching::First);
            break;
        }
        case 6:
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1249, CTM1249);

} // namespace ctm1249
