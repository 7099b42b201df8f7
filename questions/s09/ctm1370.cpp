// In Sound Recorder: open "演讲完整版.wav", press a button of the recorder, Effects' first and fifth items,
// then File > Save As under "洪亮版演讲.wav". A press beside the first menu only closes the bar. Step 9 is
// the finish screen.

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1370 {

class CTM1370 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: { // File > Open
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem01_02, bar->m_pTitle01));
            break;
        }
        case 2:
            Rules(frame, n, RecorderBrowseStep(1, { PressIn(Span("[153, 254]", "[276, 294]"), MethodNext(1)) }));
            break;
        case 3:
            Rules(frame, n,
                RecorderOpenBack(1,
                    { PressIn(Span("[525, 599]", "[465, 487]"), MethodNext(1)),
                        DoubleClickIn(Span("[152, 255]", "[276, 294]"), MethodNext(2)) }));
            break;
        case 4: // a button of the recorder window
            Rules(frame, n, { PressIn(Span("[159, 205]", "[187, 208]"), MethodNext(1)) });
            break;
        case 5:
        case 6: { // Effects: the first item, then the fifth
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu03();
            Rules(frame, n, RecorderMenuStep(bar, n == 5 ? bar->m_pItem03_01 : bar->m_pItem03_05, bar->m_pTitle03));
            break;
        }
        case 7: { // File > Save As
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem01_04, bar->m_pTitle01));
            break;
        }
        case 8:
            Rules(frame, n,
                RecorderSaveAsStep(
                    frame, "演讲完整版.wav", { "洪亮版演讲.wav", "洪亮版演讲" }, Span("[394, 469]", "[359, 381]"), 7));
            break;
        }
    }
};

STUDIO_QUESTION(1370, CTM1370);

} // namespace ctm1370
