// Select every item, take one out of the selection with Ctrl+click (which leaves the selection done) or
// pick one with a plain click and invert the selection with Edit > Invert Selection.
#include "questions/s07/select_and_invert.h"

namespace {

constexpr Box kItem = Rect(550, 161, 596, 208);

class CTM1161 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 3:
            Rules(frame, n, SelectAllOrInvert(frame, n, m_bars, StepBarOf<CTM1161>));
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Press, .area = { kItem }, .mods = kCtrl, .lead = MethodTo(1, 4) },
                    PressIn(kItem, MethodNext(2)),
                },
                Matching::First);
            m_pfnRowsPress = frame->m_pfnStepLDown;
            frame->m_pfnStepLDown = OnItemPress;
            break;
        }
    }

    // A demonstration cannot hold Ctrl down, so there a click on the item takes the Ctrl way.
    static int OnItemPress(CWnd* frame)
    {
        if (g_bDemoMode && CurStep() == 2 && InBox(CursorInStep(), kItem))
            return Act(MethodTo(1, 4));
        return Current<CTM1161>()->m_pfnRowsPress(frame);
    }

    StepBars m_bars;
    WndCallback m_pfnRowsPress { nullptr };
};

} // namespace

STUDIO_QUESTION(1161, CTM1161);
