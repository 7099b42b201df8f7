#pragma once
// Properties from the file's context menu, the attribute box brought to its target state, OK; OK in the
// other state does nothing.

#include "questions/s07/properties_steps.h"

struct AttributeChange {
    Box item;
    bool tick; // tick the box (it starts clear) or clear it (it starts ticked)
    POINT ok;
};

template <class Question> void BuildAttributeStep(Question& question, int n, const AttributeChange& change)
{
    CFrame* frame = question.StepFrame(n);
    switch (n) {
    case 1:
        Rules(frame, n, { PropertiesMenu(change.item, kMenuBelow, MethodNext(1)) });
        break;
    case 2: {
        CButtonEx* box = question.m_pAttribute = CheckBox(frame, { 506, 438, 518, 449 }, { .checked = !change.tick });
        Rules(frame, n,
            { GatedClickOn(Blinking({ change.ok.x, change.ok.y, "btn_ok" }), { change.tick ? Ticked(box) : Clear(box) },
                MethodNext(1)) });
        break;
    }
    }
}
