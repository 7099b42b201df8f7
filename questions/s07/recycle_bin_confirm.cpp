#include "questions/s07/recycle_bin_confirm.h"

void BuildConfirmedCommand(CFrameMgr* question, int n, const ConfirmedCommand& command)
{
    CFrame* frame = question->StepFrame(n);
    switch (n) {
    case 1:
        Rules(frame, n, { command.menu });
        break;
    case 2:
        Rules(frame, n,
            {
                ClickOn(Blinking({ command.yes.x, command.yes.y, "btn_yes" }), MethodNext(1)),
                ClickOn({ command.no.x, command.no.y, "btn_no" }, ShowStep(1)),
                PressIn(command.closeBox, ShowStep(1)),
            });
        break;
    }
}
