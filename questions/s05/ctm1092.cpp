// Make a new folder and type its name: select and open the folder icon, choose the new-folder entry,
// then name the folder "考试"; a wrong name sends the learner back to choose the entry again.

#include "questions/s05/open_icon_step.h"

namespace ctm1092 {

class CTM1092 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box icon = Span("[12,64]", "[2,48]");
        if (BuildOpenIconStep(frame, n, icon, Span("[12,70]", "[1,54]"), { 261, { 33600 } }, EnterDown::NotTested))
            return;
        switch (n) {
        case 3:
            Rules(frame, n, { { .on = On::Press, .area = { Span("[113,223]", "[192,202]") }, .lead = MethodNext(1) } });
            break;
        case 4: {
            m_pEdit = Edit(frame, { 536, 224, 605, 237 }, { .text = "新建文件夹", .style = kEditMultiLine });
            const Gate named { .control = m_pEdit, .test = Gate::TextIs, .texts = { "考试" } };
            // A press beside the edit or Enter ends the naming; the first row that matches decides.
            Rules(frame, n,
                {
                    { .on = On::Press, .when = { named }, .lead = MethodNext(1) },
                    { .on = On::Press, .lead = ShowStep(3) },
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(2) },
                    { .on = On::Key, .key = VK_RETURN, .lead = ShowStep(3) },
                },
                Matching::First);
            break;
        }
        }
    }

    CEditEx* m_pEdit { nullptr };
};
STUDIO_QUESTION(1092, CTM1092);

} // namespace ctm1092
