/*
 * Builds the dialog rows that several questions share; the Cancel row stops the step timer before
 * it shows step 1 again.
 */
#include "questions/kit/shut_down_dialog.h"

namespace {

int StopStepTimer(CWnd*) { return StopNextStepTimer(); }

} // namespace

Rule ShutDownCancel()
{
    return {
        .on = On::Click, .hotSpot = { 488, 304, "btn_cancel", false, "" }, .effect = StopStepTimer, .lead = ShowStep(1)
    };
}

std::vector<Rule> RestartDialog(Lead restart)
{
    return { ShownOnly(kStandBy), ShownOnly(kTurnOff), ClickOn(Blinking(kRestart), restart), ShutDownCancel() };
}
