#include "questions/kit/properties_sheet.h"
#include "questions/s07/properties_steps.h"

namespace ctm1208 {

// Share the selected folder as "成绩共享": its sharing settings from the task pane or the context menu,
// sharing switched on, the box ticked, the name typed, OK or Apply. A failed check, Cancel and the close
// box go back to step 2; the switch clicked again turns sharing off (step 3).
class CTM1208 : public CFrameMgr {
public:
    static constexpr Box kSwitch = Rect(116, 287, 284, 303);

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(489, 314, 518, 355), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PressIn(Rect(131, 373, 223, 386), MethodNext(1)), // the task-pane link
                    RightClickIn(Rect(481, 311, 525, 361), FileIconMenu(32924 /* 共享和安全(&H)... */), MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    PressIn(kSwitch, MethodNext(1)),
                    kPropertiesSheetFoot.Close(ShowStep(2)),
                    kPropertiesSheetFoot.Ok(ShowStep(2)),
                    kPropertiesSheetFoot.Cancel(ShowStep(2)),
                    kPropertiesSheetFoot.Apply(ShowStep(2)),
                });
            break;
        case 4: {
            m_pShareBox = CheckBox(frame, { 117, 334, 129, 346 });
            m_pShareName = Edit(frame, { 190, 310, 375, 327 }, { .text = "成绩" });
            const std::vector<Gate> shared { Reads(m_pShareName, "成绩共享"), Ticked(m_pShareBox) };
            // The first matching row decides: OK and Apply lead on when the check passes, else back.
            Rules(frame, n,
                {
                    kPropertiesSheetFoot.BlinkingOk(MethodNext(1), shared),
                    kPropertiesSheetFoot.Apply(MethodNext(1), shared),
                    kPropertiesSheetFoot.BlinkingOk(ShowStep(2)),
                    kPropertiesSheetFoot.Apply(ShowStep(2)),
                    kPropertiesSheetFoot.Cancel(ShowStep(2)),
                    PressIn(kSwitch, ShowStep(3)),
                    kPropertiesSheetFoot.Close(ShowStep(2)),
                },
                Matching::First);
            break;
        }
        }
    }

    CButtonEx* m_pShareBox { nullptr };
    CEditEx* m_pShareName { nullptr };
};
STUDIO_QUESTION(1208, CTM1208);

} // namespace ctm1208
