// Create a shortcut to C:\EXAM\WINWORD.EXE in a folder with the Create Shortcut wizard, opened from the
// menu bar or the folder's context menu; the location is typed (any letter case) or found with Browse.

#include "questions/s11/shortcut_wizard.h"

namespace ctm1492 {

const ShortcutWizard kWizard {
    .location = kWizardLocation,
    .browse = kWizardBrowse,
    .cancel = kWizardCancel,
    .program = "C:\\EXAM\\WINWORD.EXE",
    .fold = Fold::Upper,
    .close = kWizardClose,
    .entries = { Xy(264, 355, 246, 268), Xy(280, 402, 283, 300), Xy(303, 368, 248, 266), Xy(335, 406, 366, 386) },
    .browseClose = Xy(536, 556, 129, 150),
    .firstEarlyOk = 5,
    .next = kWizardNext,
    .finish = kWizardFinish,
    .back = kWizardBack,
};

class CTM1492 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            NewShortcutInFolder(frame, n);
        else if (n > 1)
            ShortcutWizardStep(frame, n, kWizard);
    }
};

STUDIO_QUESTION(1492, CTM1492);

} // namespace ctm1492
