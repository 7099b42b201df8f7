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
                BlinkingButton(command.yes.x, command.yes.y, "btn_yes", Next(1)),
                Button(command.no.x, command.no.y, "btn_no", Back(1)),
                PressIn(command.closeBox, Back(1)),
            });
        break;
    }
}
