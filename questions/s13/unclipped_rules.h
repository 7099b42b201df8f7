#pragma once
// Many dialogs of this folder make their hot-spots WS_CHILD | WS_VISIBLE alone, without the WS_CLIPSIBLINGS
// the kit gives a hot-spot by default: such a class installs its rows with UnclippedRules, which takes that
// bit off every hot-spot of the rows (a push-like check style keeps its own bits). The classes whose
// buttons clip their siblings install theirs with Rules as usual.

#include "questions/kit/kit.h"

#include <vector>

// The rows with WS_CLIPSIBLINGS taken off each hot-spot they make.
inline std::vector<Rule> WithoutClipSiblings(std::vector<Rule> rows)
{
    for (Rule& row : rows)
        if (row.hotSpot.stem)
            row.hotSpot.style &= ~DWORD(WS_CLIPSIBLINGS);
    return rows;
}

inline void UnclippedRules(CFrame* frame, int step, std::vector<Rule> rows, StepOptions options = {})
{
    Rules(frame, step, WithoutClipSiblings(std::move(rows)), options);
}
inline void UnclippedRules(CFrame* frame, int step, std::vector<Rule> rows, Matching matching)
{
    Rules(frame, step, WithoutClipSiblings(std::move(rows)), matching);
}
