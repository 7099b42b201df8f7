// Clear the first box of the Desktop Items dialog, reached through the desktop's Properties, its Desktop
// tab and Customize Desktop, and confirm both dialogs.
#include "questions/kit/context_menus.h"

namespace {

constexpr Box kCloseBox { 402, 31, 423, 51 }; // of Display Properties

class CTM1049 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 68, 1, 794, 567 } },
                    .menu = DesktopMenu(32788),
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 81, 64, "btn_desk", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 182, 450, "btn_ok" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 263, 450, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Press, .area = { kCloseBox }, .lead = ShowStep(1) },
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 46, 384, "btn_zdyzm", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 182, 450, "btn_ok" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 263, 450, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 32, 64, "btn_top" }, .lead = ShowStep(2) },
                    { .on = On::Press, .area = { kCloseBox }, .lead = ShowStep(1) },
                });
            break;
        case 4: {
            CButtonEx* boxes[4] {};
            const RECT places[4]
                = { { 83, 186, 94, 197 }, { 243, 186, 254, 197 }, { 83, 207, 94, 218 }, { 243, 207, 254, 218 } };
            for (int i = 0; i < 4; ++i)
                boxes[i] = CheckBox(frame, places[i], { .checked = true, .caption = "", .id = 1002 });
            Rules(frame, n,
                {
                    { .on = On::Click, // A clear, B to D checked; otherwise OK does nothing
                        .hotSpot = { 263, 520, "btn_ok", true },
                        .when = { { boxes[0], Gate::Unchecked }, { boxes[1], Gate::Checked },
                            { boxes[2], Gate::Checked }, { boxes[3], Gate::Checked } },
                        .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 344, 520, "btn_cancel" }, .lead = ShowStep(3) },
                    { .on = On::Press,
                        .area = { { 400, 104, 423, 125 } },
                        .lead = ShowStep(3) }, // Desktop Items' close box
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 183, 448, "btn_ok", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 345, 448, "btn_app" }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 264, 448, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 33, 62, "btn_top" }, .lead = ShowStep(2) },
                    { .on = On::Click, .hotSpot = { 47, 382, "btn_zdyzm" }, .lead = ShowStep(4) },
                    { .on = On::Press, .area = { kCloseBox }, .lead = ShowStep(1) },
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1049, CTM1049);
