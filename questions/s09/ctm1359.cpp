// Start the player from the Start menu and open a media file: File > Open or Ctrl+O, then the Open dialog
// (the folder, then the file by a click and Open, or by a double-click once it is selected). Step 6 is the
// finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1359 {

constexpr int kPlayer = 33; // the All Programs panel's tenth entry
const Box kFile = Span("[111, 200]", "[151, 167]");
const OpenDialog kOpen = PlayerOpenDialog({ 483, 408 }, Span("[540, 560]", "[56, 76]"));

class CTM1359 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            menu->BuildProgramsPanel();
            Rules(frame, n,
                { StartMenuItem(frame, menu, kPlayer, MethodNext(1), { kAllPrograms }), StartMenuClosesOnPress() });
            break;
        }
        case 2:
            Rules(frame, n, PlayerOpenStep(frame, n));
            break;
        case 3: // the folder
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Span("[111, 174]", "[151, 166]"), MethodNext(1))));
            break;
        case 4: // the file, taken by the press that reaches it: a double-click's first press selects it, and
                // its second falls on the next step's window, so no double-click here can open it at once
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(kFile, MethodNext(1))));
            break;
        case 5: { // selected: Open, or a double-click on it
            std::vector<Rule> rows = OpenDialogLastStep(kOpen, MethodNext(1));
            rows.push_back(DoubleClickIn(kFile, MethodNext(2)));
            Rules(frame, n, rows);
            break;
        }
        }
    }
};

STUDIO_QUESTION(1359, CTM1359);

} // namespace ctm1359
