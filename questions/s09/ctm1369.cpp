// In Sound Recorder: open "演讲1.wav", copy it (Edit > Copy or Ctrl+C), open "演讲2.wav", paste it (Edit >
// Paste Insert or Ctrl+V), then File > Save As under "演讲完整版.wav". A press beside the first menu only
// closes the bar. In the Open dialog a press takes the file; once it is selected, Open or a double-click
// opens it. Step 11 is the finish screen.

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1369 {

// A file of the Open dialog: its browse step (a press on it: a double-click's first press selects it, and
// its second falls on the selected step's window, so no double-click there can open it at once) and its
// selected step (Open or a double-click); back is the menu step that opened the dialog.
std::vector<Rule> BrowseFile(int back, Box file) { return RecorderBrowseStep(back, { PressIn(file, MethodNext(1)) }); }
std::vector<Rule> SelectedFile(int back, Box open, Box file)
{
    return RecorderOpenBack(back, { PressIn(open, MethodNext(1)), DoubleClickIn(file, MethodNext(2)) });
}

class CTM1369 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 5: { // File > Open
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem01_02, bar->m_pTitle01));
            break;
        }
        case 2:
            Rules(frame, n, BrowseFile(1, Span("[151, 225]", "[242, 257]")));
            break;
        case 3:
            Rules(frame, n, SelectedFile(1, Span("[526, 600]", "[464, 486]"), Span("[151, 227]", "[242, 257]")));
            break;
        case 4: { // Edit > Copy, or Ctrl+C
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu02();
            Rules(frame, n,
                RecorderMenuStep(bar, bar->m_pItem02_01, bar->m_pTitle02, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        }
        case 6:
            Rules(frame, n, BrowseFile(5, Span("[151, 225]", "[260, 276]")));
            break;
        case 7:
            Rules(frame, n, SelectedFile(5, Span("[525, 599]", "[465, 485]"), Span("[153, 225]", "[260, 276]")));
            break;
        case 8: { // Edit > Paste Insert, or Ctrl+V
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu02();
            Rules(frame, n,
                RecorderMenuStep(bar, bar->m_pItem02_02, bar->m_pTitle02, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        }
        case 9: { // File > Save As
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem01_04, bar->m_pTitle01));
            break;
        }
        case 10:
            Rules(frame, n,
                RecorderSaveAsStep(
                    frame, "演讲2.wav", { "演讲完整版.wav", "演讲完整版" }, Span("[394, 469]", "[358, 381]"), 9));
            break;
        }
    }
};

STUDIO_QUESTION(1369, CTM1369);

} // namespace ctm1369
