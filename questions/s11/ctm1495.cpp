// Create the restore point "无病毒点" with System Restore, started from the Start menu.

#include "questions/kit/step_tables.h"

namespace ctm1495 {

constexpr int kSystemTools = 49; // the Accessories panel's entry
constexpr int kSystemRestore = 78; // the System Tools panel's entry
// System Restore's pages: Next, Cancel and Back along their foot.
constexpr DialogFoot kRestoreFoot {
    .cancel = { 639, 522, "btn_qx" }, .next = { 503, 522, "btn_next" }, .previous = { 407, 522, "btn_up" }
};

class CTM1495 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                StartMenuLaunch(frame, n, kSystemRestore, MethodNext(1), { kAllPrograms, kAccessories, kSystemTools }));
            break;
        case 2: { // the welcome page: the second choice creates a restore point
            CButtonEx* restore = RadioButton(frame, { 437, 172, 449, 185 }, { .checked = true });
            CButtonEx* create = RadioButton(frame, { 437, 199, 449, 210 });
            Rules(frame, n,
                {
                    kRestoreFoot.BlinkingNext(
                        MethodNext(1), { { restore, Gate::Unchecked }, { create, Gate::Checked } }),
                    kRestoreFoot.Cancel(ShowStep(1)),
                });
            break;
        }
        case 3: {
            CEditEx* description = TableEdit(frame, { 118, 238, 532, 254 });
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 542, 522, "btn_create" }), { TextGate(description, { "无病毒点" }) }, MethodNext(1)),
                    kRestoreFoot.Cancel(ShowStep(1)),
                    kRestoreFoot.Previous(ShowStep(2)),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                { ClickOn(Blinking({ 639, 522, "btn_close" }), MethodNext(1)),
                    ClickOn({ 540, 522, "btn_top" }, ShowStep(2)) });
            break;
        }
    }
};

STUDIO_QUESTION(1495, CTM1495);

} // namespace ctm1495
