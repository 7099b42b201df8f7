// Share a folder under a typed share name: select the folder, open its sharing page, tick sharing and
// give the share name "我的考试".

#include "questions/kit/properties_sheet.h"

namespace ctm1093 {

// Leads the learner through four steps, with BuildStep setting up one screen per call: select the
// folder, open its sharing page, tick the share box, name the share. A matching rule either moves
// on with a method number or shows an earlier step again. Closing the sharing page therefore
// returns to step 2, where it was opened.
class CTM1093 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { Span("[488,517]", "[185,229]") }, .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Press, .area = { Span("[129,226]", "[311,324]") }, .lead = MethodNext(1) },
                    { .on = On::RightPress,
                        .area = { Span("[483,523]", "[185,235]") },
                        .menu = MenuChoice { 195, { 32924 } }, // 共享和安全(&H)...
                        .lead = MethodNext(2) },
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    { .on = On::Press, .area = { Span("[118,128]", "[289,299]") }, .lead = MethodNext(1) }, // share box
                    kPropertiesSheetFoot.Close(ShowStep(2)),
                });
            break;
        case 4: {
            m_pShareEdit = Edit(frame, { 191, 310, 375, 327 }, { .text = "考试" });
            // The edit starts as "考试", which fails this gate, so the OK and Apply rows apply only
            // after the learner has changed it to "我的考试".
            const Gate named { .control = m_pShareEdit, .test = Gate::TextIs, .texts = { "我的考试" } };
            // The share box row ends at y 303 and the edit starts at y 310, so clicking into the
            // edit does not go back to step 3.
            Rules(frame, n,
                {
                    kPropertiesSheetFoot.BlinkingOk(MethodNext(1), { named }),
                    kPropertiesSheetFoot.Apply(MethodNext(1), { named }),
                    kPropertiesSheetFoot.Cancel(ShowStep(2)),
                    { .on = On::Press, .area = { Span("[118,282]", "[289,303]") }, .lead = ShowStep(3) },
                    kPropertiesSheetFoot.Close(ShowStep(2)),
                });
            break;
        }
        }
    }

    CEditEx* m_pShareEdit { nullptr };
};
STUDIO_QUESTION(1093, CTM1093);

} // namespace ctm1093
