// WordPad: in the Options dialog (View > Options), on the page of the options, choose the first option and
// tick the check box, then OK. OK with any other choice, Cancel or the close box go back to the window.

#include "questions/kit/kit.h"

namespace ctm1314 {

const DialogFoot kOptionsFoot {
    .ok = { 382, 315, "btn_ok" }, .cancel = { 463, 315, "btn_qx" }, .close = Span("[520,540]", "[124,144]")
};

class CTM1314 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, 28, 59);
            bar->BuildViewMenu();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemView05, { bar->m_pTitleView }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 2: // the dialog opens on another page: the options' tab
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 111, 156, "btn_xuanx" }), MethodNext(1)), 1));
            break;
        case 3: {
            CButtonEx* first = RadioButton(frame, { 133, 208, 146, 221 });
            RadioButton(frame, { 224, 208, 237, 221 }, { .checked = true });
            CButtonEx* box = CheckBox(frame, { 123, 275, 135, 287 });
            Rules(frame, n,
                {
                    kOptionsFoot.BlinkingOk(MethodNext(1), { { first, Gate::Checked }, { box, Gate::Checked } }),
                    Otherwise(kOptionsFoot.Ok(ShowStep(1))), // any other choice
                    kOptionsFoot.Cancel(ShowStep(1)),
                    kOptionsFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1314, CTM1314);

} // namespace ctm1314
