#pragma once
// What the learner store needs of the question whose steps are being built or played: the number of its
// steps, the hint lines of each step (one line a solution method) and two flags of a hint line: done in
// this attempt, and known to the record database. The question object implements it over its own steps.

class StepHintView {
public:
    virtual ~StepHintView() = default;

    virtual int StepCount() const = 0;
    // Steps and lines are counted from 1; callers ask only for steps within 1..StepCount.
    virtual int HintLineCount(int step) const = 0;
    virtual bool IsHintLineRecorded(int step, int line) const = 0;
    virtual void SetHintLineDone(int step, int line) = 0;
    virtual void SetHintLineRecorded(int step, int line) = 0;
};
