// A disk formatted: Format from the File menu or the disk's menu, the first option ticked and the second
// clear, Start, then OK twice. Start with the options in any other state goes back to the folder window.

#include "questions/s10/disk_window.h"

namespace ctm1335 {

const DiskCommand kDisk {
    .disk = Span("[230,276]", "[379,435]"),
    .diskMenuBox = Span("[227,278]", "[381,439]"),
    .fileCommand = 33631, // 格式化(&A)...
    .fileLead = MethodTo(1, 3),
    .menuCommand = 33164, // 格式化(&A)...
    .menuLead = MethodNext(2),
};
// The warning before formatting.
const DialogFoot kWarningFoot {
    .ok = { 326, 341, "btn_ok" }, .cancel = { 407, 341, "btn_qx" }, .close = Span("[594,615]", "[259,280]")
};

class CTM1335 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 2:
            DiskSelectionStep(frame, n, kDisk);
            break;
        case 3: { // the format dialog
            CButtonEx* quick = CheckBox(frame, { 95, 350, 106, 361 });
            CButtonEx* compress = CheckBox(frame, { 95, 386, 106, 397 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 162, 465, "btn_start" }),
                        { { quick, Gate::Checked }, { compress, Gate::Unchecked } }, MethodNext(1)),
                    Otherwise(ClickOn({ 162, 465, "btn_start" }, ShowStep(1))),
                    ClickOn({ 243, 465, "btn_close" }, ShowStep(2)),
                    PressIn(Span("[304,326]", "[105,126]"), ShowStep(2)),
                });
            break;
        }
        case 4: // the warning: OK
            Rules(frame, n, kWarningFoot.Rows(kWarningFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 5: // formatting finished
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1335, CTM1335);

} // namespace ctm1335
