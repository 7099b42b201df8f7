/*
 * Cancel's rule carries the timer stop as its effect; its lead shows step 1.
 */
#include "questions/s05/shut_down_dialog.h"

namespace {

int StopStepTimer(CWnd*) { return StopNextStepTimer(); }

} // namespace

Rule ShutDownCancel()
{
    return {
        .on = On::Click, .hotSpot = { 488, 304, "btn_cancel", false, "" }, .effect = StopStepTimer, .lead = ShowStep(1)
    };
}
