#pragma once
// Rows of the Sound Recorder questions: the recorder's menu bar at (48, 86), its Open dialog drawn on the
// screenshot (a browse step and a selected step; Open without a selection, Cancel and the close box go
// back to the menu step) and its Save As step (the name typed with or without its extension, in any letter
// case, taken by Save; Cancel and the close box go back).

#include "questions/kit/accessory_steps.h"

#include <string>
#include <utility>
#include <vector>

// The recorder's bar on step n's window; the class builds the drop-down of its item.
inline CMenu_RecordMain* RecorderBar(CFrame* frame, int n) { return StepMenuBar<CMenu_RecordMain>(frame, n, 48, 86); }

// A menu-bar step: the item under title leads on with method 1, then the step's other rows, then a press
// elsewhere closing the bar.
inline std::vector<Rule> RecorderMenuStep(
    CMenu_RecordMain* bar, CButtonST* item, CButtonST* title, std::vector<Rule> others = {})
{
    std::vector<Rule> rows { MenuBarItem(bar, item, { title }, MethodNext(1)) };
    rows.insert(rows.end(), others.begin(), others.end());
    rows.push_back(MenuBarClosesOnPress(bar));
    return rows;
}

// The Open dialog's Cancel and close box, back to the menu step back.
inline std::vector<Rule> RecorderOpenBack(int back, std::vector<Rule> rows)
{
    rows.push_back(PressIn(Span("[525, 600]", "[492, 514]"), ShowStep(back)));
    rows.push_back(PressIn(Span("[583, 603]", "[113, 133]"), ShowStep(back)));
    return rows;
}

// The browse step: onward on the file, Open (nothing selected yet) going back too.
inline std::vector<Rule> RecorderBrowseStep(int back, std::vector<Rule> onward)
{
    onward.push_back(PressIn(Span("[525, 600]", "[464, 487]"), ShowStep(back)));
    return RecorderOpenBack(back, std::move(onward));
}

// The Save As step: the name field preset to preset; Save takes name or its stem, lower-cased (method 1);
// Cancel (cancelBox) and the close box go back to step back.
inline std::vector<Rule> RecorderSaveAsStep(
    CFrame* frame, const char* preset, std::vector<std::string> names, Box cancelBox, int back)
{
    CEditEx* name = Edit(frame, { 142, 332, 357, 347 }, { .text = preset, .style = kEditPlain });
    return {
        { .on = On::Press,
            .area = { Span("[395, 470]", "[330, 352]") },
            .when = { TextGate(name, std::move(names), Fold::Lower) },
            .lead = MethodNext(1) },
        PressIn(cancelBox, ShowStep(back)),
        PressIn(Span("[462, 482]", "[112, 132]"), ShowStep(back)),
    };
}
