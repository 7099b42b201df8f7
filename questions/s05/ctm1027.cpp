#include "questions/kit/start_menu_properties.h"

namespace ctm1027 {

// Choose the third of three options in Customize Start Menu, confirm both dialogs, open the Start menu.
// Each option's click runs the same test: the third one selected.
class CTM1027 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            m_pRadio1 = RadioButton(frame, { 76, 355, 91, 370 }, { .checked = true, .group = true });
            m_pRadio2 = RadioButton(frame, { 76, 371, 91, 385 });
            m_pRadio3 = RadioButton(frame, { 76, 388, 91, 402 });
            const std::vector<Gate> third { { m_pRadio1, Gate::Unchecked }, { m_pRadio2, Gate::Unchecked },
                { m_pRadio3, Gate::Checked } };
            std::vector<Rule> rows;
            for (CButtonEx* radio : { m_pRadio1, m_pRadio2, m_pRadio3 })
                rows.push_back({ .on = On::Change, .control = radio, .when = third, .lead = MethodNext(1) });
            Rules(frame, n, std::move(rows));
            break;
        }
        case 2:
            Rules(frame, n, { ClickOn(Blinking(kCOk), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking(kPOk), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        }
    }

    CButtonEx* m_pRadio1 { nullptr };
    CButtonEx* m_pRadio2 { nullptr };
    CButtonEx* m_pRadio3 { nullptr };
};
STUDIO_QUESTION(1027, CTM1027);

} // namespace ctm1027
