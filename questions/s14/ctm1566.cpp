// Search with wildcards: a drive opened, the toolbar's Search, "m*m?.exe" searched (Search or Enter), the
// file found selected and renamed to "视频制作和编辑工具.exe" (its context menu's Rename or F2), the name
// confirmed by Enter or by a click into the list.
#include "questions/s14/accessories_two.h"

namespace ctm1566 {

const Box kList = Xy(203, 799, 146, 534);
const char* const kNewName = "视频制作和编辑工具.exe";

class CTM1566 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(393, 529, 142, 170), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 197, 50, "btn_search" }), MethodNext(1)) });
            break;
        case 3: {
            const Gate pattern = TextGate(Edit(frame, { 27, 224, 173, 240 }, { .style = kEditPlain }), { "m*m?.exe" });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 101, 495, "btn_search1" }), { pattern }, MethodNext(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = { pattern }, .lead = MethodNext(1) },
                });
            break;
        }
        case 4:
            Rules(frame, n, { PressIn(Xy(207, 293, 178, 195), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                {
                    RightMenuIn(Xy(209, 299, 178, 196), 195, kMenuBelow, 32932 /* 重命名(&M) */, MethodNext(1)),
                    KeyPress(VK_F2, kKeyDown, MethodNext(2)),
                });
            break;
        case 6: { // Enter shows the renamed file; a click into the list goes past that screen
            const Gate renamed = TextGate(
                Edit(frame, { 226, 181, 363, 194 }, { .text = "moviemk.exe", .style = kEditPlain }), { kNewName });
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { renamed }, .lead = MethodNext(1) },
                    { .on = On::Press, .area = { kList }, .when = { renamed }, .lead = MethodTo(1, 8) },
                });
            break;
        }
        case 7:
            Rules(frame, n, { PressIn(kList, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1566, CTM1566);

} // namespace ctm1566
