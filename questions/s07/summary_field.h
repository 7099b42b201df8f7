#pragma once
// Properties opened above the file, the Summary page, a value typed into one of its fields, OK. OK or
// Cancel before the page, Cancel, the close box and OK with any other value go back to step 1.

#include "questions/kit/dialog_foot.h"
#include "questions/s07/properties_steps.h"

struct SummaryField {
    Box item;
    POINT tab;
    DialogFoot foot; // of Properties: OK, Cancel and the close box
    RECT field;
    const char* value;
    Fold fold;
};

template <class Question> void BuildSummaryFieldStep(Question& question, int n, const SummaryField& page)
{
    CFrame* frame = question.StepFrame(n);
    switch (n) {
    case 1:
        Rules(frame, n, { PropertiesMenu(page.item, kMenuAbove, MethodTo(1, 2)) });
        break;
    case 2:
        Rules(frame, n, page.foot.Rows(ClickOn({ page.tab.x, page.tab.y, "btn_zhaiyao", true }, MethodNext(1)), 1));
        break;
    case 3:
        question.m_pFieldEdit = Edit(frame, page.field);
        // The first matching row decides: the value right leads on, any other goes back.
        Rules(frame, n,
            {
                page.foot.BlinkingOk(MethodNext(1), { Reads(question.m_pFieldEdit, page.value, page.fold) }),
                page.foot.BlinkingOk(ShowStep(1)),
                page.foot.Cancel(ShowStep(1)),
                page.foot.Close(ShowStep(1)),
            },
            Matching::First);
        break;
    }
}
