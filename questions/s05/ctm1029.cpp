/*
 * Lays out an eight-step exercise, one step per call of BuildStep, with method 1 on the rows that
 * lead forward. Progress lives only in the step number, as the class keeps no fields: step 4
 * stands for the list still full and step 5 for the list cleared.
 */
#include "questions/s05/start_menu_dialogs.h"

namespace ctm1029 {

// Clear the list of recent documents on the Advanced tab, confirm both dialogs, open the Start menu and
// point at My Recent Documents: a click or the pointer resting on it.
class CTM1029 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, kUnclippedPropertiesFoot.Rows(ClickOn(Tipless(Blinking(kPCustomize)), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kUnclippedCustomizeFoot.Rows(ClickOn(Tipless(Blinking(kCAdvanced)), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n,
                kUnclippedCustomizeFoot.Rows(
                    { ClickOn(Tipless(Blinking(kClearList)), MethodNext(1)), ClickOn(Tipless(kCGeneral), ShowStep(3)) },
                    2));
            break;
        case 5:
            // C-OK is the way forward here, to step 6. The other rows lose the clearing: after
            // Cancel the user passes steps 2, 3 and 4 again, and after the General tab steps 3 and
            // 4, before C-OK counts.
            Rules(frame, n,
                {
                    ClickOn(Tipless(Blinking(kCOk)), MethodNext(1)),
                    ClickOn(Tipless(kCGeneral), ShowStep(3)),
                    kUnclippedCustomizeFoot.Cancel(ShowStep(2)),
                    kUnclippedCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        case 6:
            Rules(frame, n, PropertiesAfterCustomize(Blinking(kPOk), ApplyRow::AfterOk));
            break;
        case 7:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        case 8: {
            const HotSpotAt recent {
                .x = 193, .y = 113, .stem = "Menu_SMenu\\btn_smenu_09", .blink = true, .id = 1006
            };
            // Both rows share one hot spot, so click and hover answer at the same place, and both
            // record method 1.
            Rules(frame, n, { ClickOn(recent, MethodNext(1)), HoverOn(recent, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1029, CTM1029);

} // namespace ctm1029
