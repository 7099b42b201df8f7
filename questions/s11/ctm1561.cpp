// Create the shortcut "职称计算机考试" to e:\考试\qnd_xp.exe from the desktop's context menu (anywhere but
// the icon column) with the Create Shortcut wizard, then press the desktop to finish.

#include "questions/s11/shortcut_wizard.h"

namespace ctm1561 {

const ShortcutWizard kWizard {
    .location = kWizardLocation,
    .browse = kWizardBrowse,
    .cancel = kWizardCancel,
    .program = "e:\\考试\\qnd_xp.exe",
    .fold = Fold::Lower,
    .close = kWizardClose,
    .entries = { Xy(266, 358, 248, 266), Xy(285, 388, 317, 333), Xy(304, 366, 248, 265), Xy(339, 423, 282, 300) },
    .browseClose = Xy(535, 556, 130, 151),
    .firstEarlyOk = 6,
    .next = kWizardNext,
    .nameEdit = { 177, 86, 454, 103 },
    .preset = "qnd_xp.exe",
    .name = "职称计算机考试",
    .finish = kWizardFinish,
    .back = kWizardBack,
};

class CTM1561 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n,
                { { .on = On::RightPress,
                    .except = Xy(1, 65, 0, 385), // the icon column
                    .menu = MenuChoice { 154, { 32826 /* 快捷方式(&S) */ } },
                    .lead = MethodTo(1, 2) } });
        else if (n == 10)
            Rules(frame, n, { PressIn(Xy(1, 798, 1, 568), MethodNext(1)) });
        else if (n > 1)
            ShortcutWizardStep(frame, n, kWizard);
    }
};

STUDIO_QUESTION(1561, CTM1561);

} // namespace ctm1561
