// Remove a desktop icon: delete it (its context menu or Delete, then Yes), or clear its box among the
// Desktop Items of the desktop's Properties and confirm both dialogs. Both ways end on step 8.
#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"

namespace ctm1048 {

// Display Properties, and Desktop Items on top of it: both close by Display Properties' close box.
constexpr DialogFoot kDisplayFoot { { 302, 484, "btn_ok" }, { 383, 484, "btn_cancel" }, { 464, 484, "btn_app" },
    Box { 521, 66, 541, 86 } };
constexpr DialogFoot kItemsFoot { { 383, 537, "btn_ok" }, { 464, 537, "btn_cancel" }, {}, kDisplayFoot.close };

class CTM1048 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                {
                    { .on = On::Press, .area = { { 8, 160, 64, 212 } }, .lead = MethodNext(1) }, // the icon
                    { .on = On::RightPress,
                        .area = { { 75, 4, 795, 564 } },
                        .menu = DesktopMenu(32788),
                        .lead = MethodTo(2, 4) },
                },
                Matching::First); // OK on step 6 refuses a wrong choice of boxes in a row of its own
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::RightPress,
                        .area = { { 5, 150, 67, 210 } },
                        .menu = MenuChoice { 183, { 32896 }, kMenuBelow, { { MenuEdit::Default, 32902 } } }, // 册除(&D)
                        .lead = MethodTo(1, 3) },
                    { .on = On::Key, .key = VK_DELETE, .mods = kKeyDown, .lead = MethodNext(2) },
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 324, 345, "btn_yes", true }, .lead = MethodTo(1, 8) },
                    { .on = On::Press, .area = { { 406, 345, 480, 366 } }, .lead = ShowStep(1) }, // No
                });
            break;
        case 4:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 201, 98, "btn_desk" }), MethodTo(1, 5)), 1));
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 166, 417, "btn_zdyzm" }), MethodTo(1, 6)),
                    kDisplayFoot.Ok(ShowStep(1)),
                    kDisplayFoot.Cancel(ShowStep(1)),
                    ClickOn({ 152, 98, "btn_top" }, ShowStep(4)),
                    kDisplayFoot.Close(ShowStep(1)),
                });
            break;
        case 6: {
            CButtonEx* boxes[5] {};
            const RECT places[5] = { { 363, 203, 375, 215 }, { 203, 203, 215, 215 }, { 203, 224, 215, 236 },
                { 363, 224, 375, 236 }, { 203, 455, 215, 467 } };
            for (int i = 0; i < 5; ++i)
                boxes[i] = CheckBox(frame, places[i], { .checked = true, .caption = "", .id = 1002 });
            Rules(frame, n,
                {
                    kItemsFoot.BlinkingOk(MethodNext(1), // A clear, B to D checked; E is not looked at
                        { { boxes[0], Gate::Unchecked }, { boxes[1], Gate::Checked }, { boxes[2], Gate::Checked },
                            { boxes[3], Gate::Checked } }),
                    kItemsFoot.BlinkingOk(ShowStep(1)), // any other choice of boxes
                    kItemsFoot.Cancel(ShowStep(1)),
                    kItemsFoot.Close(ShowStep(1)),
                });
            break;
        }
        case 7:
            Rules(frame, n,
                {
                    kDisplayFoot.BlinkingOk(MethodNext(1)),
                    kDisplayFoot.Apply(ShowStep(8)), // Apply ends, no method
                    kDisplayFoot.Cancel(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1048, CTM1048);

} // namespace ctm1048
