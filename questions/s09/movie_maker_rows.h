#pragma once
// Rows of the Movie Maker questions: their hot-spots carry an empty tooltip, and the Import dialog's
// Import and Cancel buttons and close box send the learner back to the window until the files are chosen.
// The titles step, the video effect step and the video effects dialog are shared by the questions that
// add a title or an effect. A dialog's foot is the kit's DialogFoot, its confirm (Import, Open, OK) as .ok:
// foot.Rows(onward, back) while the choice is still to make, foot.Rows(foot.BlinkingOk(MethodNext(1)),
// back, false) once it is made.

#include "questions/kit/kit.h"

#include <vector>

// A hot-spot of these questions; blinking ones flash with the step's hint.
inline Rule MovieButton(int x, int y, const char* stem, Lead lead, bool blink = false, std::vector<Gate> when = {})
{
    return { .on = On::Click, .hotSpot = Tipless({ x, y, stem, blink }), .when = std::move(when), .lead = lead };
}

// The Import dialog, whose Import and Cancel and close box go back to the window (step 1).
inline const DialogFoot kImportFoot { .ok = Tipless({ 479, 384, "btn_daoru" }),
    .cancel = Tipless({ 479, 411, "btn_qx" }),
    .close = Span("[536,556]", "[32,52]") };

// The Import dialog's files chosen at once: the last one Shift-clicked at last (a demonstration clicks it
// without Shift), method 1, or all of them by Ctrl+A, method 2.
inline std::vector<Rule> LastFileWithShiftOrAll(Box last)
{
    return kImportFoot.Rows(
        {
            { .on = On::Press, .area = { last }, .mods = kShift | kOrDemo, .lead = MethodNext(1) },
            KeyPress('A', kCtrl, MethodNext(2)),
        },
        1);
}

// Tools > Titles and Credits (method 1) or the task pane's entry at taskPane (method 2); any other press
// closes the bar.
inline std::vector<Rule> TitlesAndCreditsStep(CFrame* frame, int n, Box taskPane)
{
    auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
    bar->BuildMenu04();
    return {
        MenuBarItem(bar, bar->m_pItem04_02, { bar->m_pTitle04 }, MethodNext(1)),
        PressIn(taskPane, MethodNext(2)),
        MenuBarClosesOnPress(bar),
    };
}

// The storyboard clip in storyboard: its pop-up panel's item 07 (method 1) or Clip > Video > Video Effects
// (method 2). A press only hides the pop-up panel, an open drop-down stays open, unless pressClosesBar.
inline std::vector<Rule> VideoEffectStep(CFrame* frame, int n, Box storyboard, bool pressClosesBar = false)
{
    auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
    bar->BuildMenu05();
    bar->BuildSubmenu05_03();
    CPopMMQjty* popup = StepPopup<CPopMMQjty>(frame, n);
    std::vector<Rule> rows {
        PanelItemRow(popup, 7, { storyboard }, MethodNext(1)),
        MenuBarItem(bar, bar->m_pItem05_03_01, { bar->m_pTitle05, bar->m_pItem05_03 }, MethodNext(2)),
    };
    if (pressClosesBar)
        rows.push_back(MenuBarClosesOnPress(bar));
    return rows;
}

// The video effects dialog: its OK leads on once the effect is added; Cancel and the close box go back to
// the effect step.
inline const DialogFoot kEffectsFoot { .ok = Tipless({ 486, 362, "btn_ok" }),
    .cancel = Tipless({ 570, 362, "btn_qx1" }),
    .close = Span("[627,647]", "[179,199]") };

// A step of the video effects dialog: onward, then Cancel and the close box back to the effect step back.
inline std::vector<Rule> EffectsDialogStep(Rule onward, int back)
{
    return kEffectsFoot.Rows(std::move(onward), back, false);
}
