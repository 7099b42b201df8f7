#pragma once
// Rows of the Movie Maker questions: their hot-spots carry an empty tooltip, and the Import dialog's
// Import and Cancel buttons and close box send the learner back to the window until the files are chosen.
// The titles step, the video effect step and the video effects dialog are shared by the questions that
// add a title or an effect.

#include "questions/kit/kit.h"

#include <vector>

// A hot-spot of these questions; blinking ones flash with the step's hint.
inline Rule MovieButton(int x, int y, const char* stem, Lead lead, bool blink = false, std::vector<Gate> when = {})
{
    return { .on = On::Click, .hotSpot = Tipless({ x, y, stem, blink }), .when = std::move(when), .lead = lead };
}

// A dialog's confirm (Import, Open, OK) and Cancel hot-spots by their corner and picture stem, and its close
// box. The import questions' hot-spots carry an empty tooltip; tipless false leaves it unset.
struct DialogButtons {
    HotSpotAt confirm;
    HotSpotAt cancel;
    Box close;
    bool tipless { true };
};
inline Rule DialogButton(const DialogButtons& dialog, HotSpotAt at, Lead lead, bool blink = false)
{
    at.blink = blink;
    return ClickOn(dialog.tipless ? Tipless(at) : at, lead);
}

// The dialog before its choice is made: onward on the choice; confirm, Cancel and the close box go back to
// step back.
inline std::vector<Rule> DialogChoosing(const DialogButtons& dialog, std::vector<Rule> onward, int back)
{
    onward.push_back(DialogButton(dialog, dialog.confirm, ShowStep(back)));
    onward.push_back(DialogButton(dialog, dialog.cancel, ShowStep(back)));
    onward.push_back(PressIn(dialog.close, ShowStep(back)));
    return onward;
}

// The dialog with its choice made: confirm leads on; Cancel and the close box go back to step back.
inline std::vector<Rule> DialogChosen(const DialogButtons& dialog, int back)
{
    return {
        DialogButton(dialog, dialog.confirm, MethodNext(1), true),
        DialogButton(dialog, dialog.cancel, ShowStep(back)),
        PressIn(dialog.close, ShowStep(back)),
    };
}

// The Import dialog, whose Import and Cancel and close box go back to the window (step 1).
inline const DialogButtons kImportDialog { { 479, 384, "btn_daoru" }, { 479, 411, "btn_qx" },
    Span("[536,556]", "[32,52]") };

// The Import dialog's files chosen at once: the last one Shift-clicked at last (a demonstration clicks it
// without Shift), method 1, or all of them by Ctrl+A, method 2.
inline std::vector<Rule> LastFileWithShiftOrAll(Box last)
{
    return DialogChoosing(kImportDialog,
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

// A step of the video effects dialog: onward, then Cancel and the close box back to the effect step back.
inline std::vector<Rule> EffectsDialogStep(Rule onward, int back)
{
    return {
        std::move(onward),
        MovieButton(570, 362, "btn_qx1", ShowStep(back)),
        PressIn(Span("[627,647]", "[179,199]"), ShowStep(back)),
    };
}
