// Create the shortcut "记事本" to d:\notepad.exe from the desktop's context menu with the Create Shortcut
// wizard; its Browse dialog needs one entry fewer.

#include "questions/s11/shortcut_wizard.h"

namespace ctm1494 {

const ShortcutWizard kWizard {
    .location = { 199, 160, 394, 176 },
    .browse = { 404, 159, "btn_liunan" },
    .cancel = { 404, 332, "btn_qx" },
    .program = "d:\\notepad.exe",
    .fold = Fold::Lower,
    .close = Xy(465, 485, 62, 83),
    .entries = { Xy(263, 357, 247, 269), Xy(283, 387, 300, 317), Xy(318, 385, 365, 387) },
    .browseClose = Xy(535, 556, 129, 151),
    .firstEarlyOk = 5,
    .next = { 319, 332, "btn_next" },
    .nameEdit = { 200, 116, 472, 132 },
    .preset = "notepad",
    .name = "记事本",
    .finish = { 319, 332, "btn_finish" },
    .back = { 244, 332, "btn_up" },
};

class CTM1494 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Xy(69, 796, 1, 566) },
                    .menu = DesktopMenu(32826 /* 快捷方式(&S) */),
                    .lead = MethodTo(1, 2) } });
        else if (n > 1)
            ShortcutWizardStep(frame, n, kWizard);
    }
};

STUDIO_QUESTION(1494, CTM1494);

} // namespace ctm1494
