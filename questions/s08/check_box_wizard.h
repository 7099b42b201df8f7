#pragma once
// The check-box wizard of CTM1294 and CTM1296: an item opened by a double-click, the add button, four
// check boxes set as the question wants, then Next and Finish. Next with the boxes set any other way,
// Cancel or the wizard's close box go back to the add button; Back does nothing.

#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

#include <array>

class CCheckBoxWizard : public CFrameMgr {
public:
    struct Box4 {
        RECT rect;
        bool initially;
        bool wanted;
    };

    explicit CCheckBoxWizard(std::array<Box4, 4> boxes)
        : m_boxes(boxes)
    {
    }

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the item's icon
            Rules(frame, n, { DoubleClickIn(Xy(383, 447, 377, 443), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 11, 237, "btn_tianjia" }), MethodNext(1)) });
            break;
        case 3: {
            std::vector<Gate> wanted;
            for (const Box4& box : m_boxes) {
                CButtonEx* check = CheckBox(frame, box.rect, { .checked = box.initially });
                wanted.push_back({ check, box.wanted ? Gate::Checked : Gate::Unchecked });
            }
            // The wizard's Cancel and close box.
            constexpr DialogFoot kWizardFoot { .cancel = { 505, 470, "btn_qx" }, .close = Xy(566, 586, 121, 141) };
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        GatedClickOn(Blinking({ 420, 470, "btn_next" }), wanted, MethodNext(1)),
                        Otherwise(ClickOn({ 420, 470, "btn_next" }, ShowStep(2))),
                        ShownOnly({ 345, 470, "btn_up" }),
                    },
                    2));
            break;
        }
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 420, 470, "btn_finish" }), MethodNext(1)) });
            break;
        }
    }

private:
    std::array<Box4, 4> m_boxes;
};
