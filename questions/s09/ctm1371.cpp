// In Sound Recorder: open "演讲.wav", mix in "结尾.wav" (Edit > Mix with File), then File > Save As into the
// folder "终稿" under "演讲终稿.wav". Open records method 2 and a double-click on the file method 1, as the
// table has them. Step 11 is the finish screen.

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1371 {

const Box kSaveAsCancel = Span("[394, 469]", "[358, 381]");

// The Save As dialog before its folder is open: Save, Cancel and the close box go back to step 7.
std::vector<Rule> SaveAsFolderStep(Rule onward)
{
    return {
        std::move(onward),
        PressIn(Span("[394, 469]", "[330, 352]"), ShowStep(7)),
        PressIn(kSaveAsCancel, ShowStep(7)),
        PressIn(Span("[462, 482]", "[112, 132]"), ShowStep(7)),
    };
}

class CTM1371 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 7: { // File > Open, then File > Save As
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, n == 1 ? bar->m_pItem01_02 : bar->m_pItem01_04, bar->m_pTitle01));
            break;
        }
        case 2:
            Rules(frame, n, RecorderBrowseStep(1, { PressIn(Span("[152, 219]", "[260, 275]"), MethodNext(1)) }));
            break;
        case 3:
            Rules(frame, n,
                RecorderOpenBack(1,
                    { PressIn(Span("[526, 599]", "[464, 487]"), MethodNext(2)),
                        DoubleClickIn(Span("[152, 220]", "[261, 277]"), MethodNext(1)) }));
            break;
        case 4: { // Edit > Mix with File
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu02();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem02_05, bar->m_pTitle02));
            break;
        }
        case 5:
            Rules(frame, n, RecorderBrowseStep(4, { PressIn(Span("[152, 221]", "[242, 260]"), MethodNext(1)) }));
            break;
        case 6:
            Rules(frame, n,
                RecorderOpenBack(4,
                    { PressIn(Span("[525, 600]", "[464, 486]"), MethodNext(2)),
                        DoubleClickIn(Span("[153, 220]", "[241, 262]"), MethodNext(1)) }));
            break;
        case 8: // the folders on the way
            Rules(frame, n, SaveAsFolderStep(DoubleClickIn(Span("[57, 122]", "[190, 206]"), MethodNext(1))));
            break;
        case 9:
            Rules(frame, n, SaveAsFolderStep(DoubleClickIn(Span("[58, 154]", "[192, 204]"), MethodNext(1))));
            break;
        case 10:
            Rules(frame, n, RecorderSaveAsStep(frame, "演讲.wav", { "演讲终稿.wav", "演讲终稿" }, kSaveAsCancel, 7));
            break;
        }
    }
};

STUDIO_QUESTION(1371, CTM1371);

} // namespace ctm1371
