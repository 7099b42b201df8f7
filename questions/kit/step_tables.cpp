#include "questions/kit/step_tables.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Builds the panel an opener entry opens, so that the entries on it exist before the learner opens it.
void BuildPanelOf(CTbXPSMenu* menu, int opener)
{
    switch (opener) {
    case kAllPrograms:
        menu->BuildProgramsPanel();
        return;
    case kAccessories:
        menu->BuildAccessoriesPanel();
        return;
    case 49: // System Tools
        menu->BuildAccessoriesSubpanel03();
        return;
    default:
        // An opener the tables never name: its entries would be missing and the row could never run.
        std::fprintf(stderr, "studio: the Start menu's entry #%d opens no panel built in advance\n", opener);
        std::abort();
    }
}

} // namespace

std::vector<Rule> StartMenuLaunch(CFrame* frame, int n, int item, Lead lead, std::vector<int> openers)
{
    CTbXPSMenu* menu = StepStartMenu(frame, n);
    for (int opener : openers)
        BuildPanelOf(menu, opener);
    frame->LayoutChildren();
    return { StartMenuItem(frame, menu, item, lead, std::move(openers)), StartMenuClosesOnPress() };
}
