// Create the shortcut "扫雷" to d:\mygame\winmine.exe in a folder with the Create Shortcut wizard, opened
// from the menu bar or the folder's context menu; the wizard stands lower and to the right.

#include "questions/s11/shortcut_wizard.h"

namespace ctm1493 {

const ShortcutWizard kWizard {
    .location = { 221, 189, 417, 206 },
    .browse = { 426, 188, "btn_liunan" },
    .cancel = { 426, 361, "btn_qx" },
    .program = "d:\\mygame\\winmine.exe",
    .fold = Fold::Lower,
    .close = Xy(487, 507, 92, 113),
    .entries = { Xy(265, 354, 248, 267), Xy(280, 390, 300, 315), Xy(301, 378, 248, 266), Xy(337, 404, 296, 316) },
    .browseClose = Xy(535, 556, 130, 151),
    .firstEarlyOk = 5,
    .next = { 341, 361, "btn_next" },
    .nameEdit = { 221, 144, 496, 161 },
    .preset = "winmine",
    .name = "扫雷",
    .finish = { 341, 361, "btn_finish" },
    .back = { 266, 361, "btn_up" },
};

class CTM1493 : public CFrameMgr {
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

STUDIO_QUESTION(1493, CTM1493);

} // namespace ctm1493
