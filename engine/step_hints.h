#pragma once
// The step hints as the panels turn them on and off for the question on the screen: the practice page,
// the practice side panel and the exam panel all call these, and differ only in what they keep as the
// state and which page they write afterwards.

class CFrameMgr;

// On: every later step of question shows its hint by itself and the current step's hint shows now. False,
// with nothing changed, on the last step (it has no hint) or with no step shown.
bool TurnStepHintsOn(CFrameMgr& question);
// Off: no later step shows its hint by itself, and the current one is hidden with its blink stopped.
void TurnStepHintsOff(CFrameMgr& question);
// Whether the current step's hint was turned on, and not off, since the step came.
bool StepHintShown(const CFrameMgr& question);
