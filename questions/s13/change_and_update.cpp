#include "questions/s13/change_and_update.h"
#include "questions/s13/unclipped_rules.h"

void CChangeAndUpdate::BuildStep(int n)
{
    CFrame* frame = StepFrame(n);
    std::vector<Rule> rows = ChangeProgramRows(frame, n, m_places.program, On::DoubleClick, 1);
    const DialogFoot foot = SetupFoot(m_places.program.close);
    switch (n) {
    case 5: {
        CButtonEx* box = CheckBox(frame, { 186, 353, 196, 363 });
        rows = { foot.Cancel(ShowStep(3)), foot.Close(ShowStep(3)),
            foot.BlinkingNext(MethodNext(1), { { box, Gate::Checked } }), Otherwise(foot.BlinkingNext(ShowStep(3))),
            foot.Previous(ShowStep(4)) };
        break;
    }
    case 6:
    case 7:
    case 8: {
        const Box page = n == 6 ? m_places.page6 : n == 7 ? m_places.page7 : m_places.page8;
        // The update button shows but does nothing until the last page. On step 8 the close box lies off
        // the page's area as well: its press leaves the wizard and comes straight back to step 7.
        rows = { ShownOnly({ 470, 478, "btn_updat" }), foot.Cancel(ShowStep(3)), foot.Close(ShowStep(n == 8 ? 7 : 3)),
            PressIn(page, MethodNext(1)), foot.Previous(ShowStep(5)) };
        if (n == 8)
            rows.push_back(PressOutside(m_places.page8Area, ShowStep(7)));
        break;
    }
    case 9:
        rows = { foot.Cancel(ShowStep(3)), foot.Close(ShowStep(3)), foot.Previous(ShowStep(5)),
            ClickOn(Blinking({ 470, 478, "btn_updat" }), MethodNext(1)) };
        break;
    case 10:
        rows = { ClickOn(Blinking({ 361, 357, "btn_ok" }), MethodNext(1)),
            PressIn(Xy(577, 597, 183, 203), ShowStep(11)) };
        break;
    }
    if (rows.empty())
        return;
    if (m_places.clipSiblings)
        Rules(frame, n, std::move(rows), Matching::First);
    else
        UnclippedRules(frame, n, std::move(rows), Matching::First);
}
