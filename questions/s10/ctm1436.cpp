// Map a network drive: the computer icon's context menu (187, 打开 its default entry), the drive G: chosen
// in the list and Browse, a shared folder and OK, then Finish. Browse reads only the list's selection.

#include "questions/kit/browse_folder_dialog.h"
#include "questions/kit/step_tables.h"

namespace ctm1436 {

// The wizard's foot has no OK: its Cancel and close box go back to the desktop.
constexpr DialogFoot kWizardFoot { .cancel = { 443, 380, "btn_qx" }, .close = Xy(504, 524, 109, 129) };
constexpr DialogFoot kBrowseFoot {
    .ok = kBrowseFolderFoot.ok, .cancel = kBrowseFolderFoot.cancel, .close = Xy(536, 556, 130, 150)
};
constexpr int kDriveG = 11;

class CTM1436 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu({ Xy(11, 67, 81, 134) }, 187, 32794 /* 打开(O) */, 34037 /* 映射网络驱动器(A)... */,
                    MethodTo(1, 2)) });
            break;
        case 2: {
            CComboBox_Ex* drive = Combo(frame, { 287, 220, 439, 394 },
                { .items = { "Z:", "Y:", "X:", "W:", "V:", "U:", "T:", "S:", "R:", "M:", "K:", "G:", "F:", "E:", "B:",
                      "(无)" },
                    .selected = 0 });
            Rules(frame, n,
                kWizardFoot.Rows(GatedClickOn(Blinking({ 449, 245, "btn_liunan" }),
                                     { { drive, Gate::Selected, kDriveG } }, MethodNext(1)),
                    1));
            break;
        }
        case 3:
            Rules(frame, n, kBrowseFoot.Rows(PressIn(Xy(277, 429, 297, 320), MethodNext(1)), 2, false));
            break;
        case 4:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 5:
            Rules(frame, n, kWizardFoot.Rows(ClickOn(Blinking({ 358, 380, "btn_finish" }), MethodNext(1)), 1));
            break;
        }
    }
};

STUDIO_QUESTION(1436, CTM1436);

} // namespace ctm1436
