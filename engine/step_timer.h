#pragma once
// The step timer (StartNextStepTimer, StopNextStepTimer): the main window's one-second timer that shows the
// next step of the current question while its screens pass by themselves.

class CFrameMgr;

// Whether the step timer runs.
bool StepTimerRunning();
// Shows at once the steps the step timer has still to pass, up to the last: a question left while its
// screens pass by themselves ends where the learner's actions have led it, however late the timer would
// come. Nothing while a demonstration runs, while the timer a demonstration armed runs (its screens are
// the demonstration's), or when the timer does not run.
void PassTimedSteps(CFrameMgr& question);
