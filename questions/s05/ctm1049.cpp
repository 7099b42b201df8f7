// Clear the first box of the Desktop Items dialog, reached through the desktop's Properties, its Desktop
// tab and Customize Desktop, and confirm both dialogs.
#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"

namespace ctm1049 {

// Display Properties as it opens, and where its buttons stand once Desktop Items is confirmed; Desktop Items.
constexpr DialogFoot kDisplayFoot { { 182, 450, "btn_ok" }, { 263, 450, "btn_cancel" }, {}, Box { 402, 31, 423, 51 } };
constexpr DialogFoot kConfirmFoot { { 183, 448, "btn_ok" }, { 264, 448, "btn_cancel" }, { 345, 448, "btn_app" },
    kDisplayFoot.close };
constexpr DialogFoot kItemsFoot { { 263, 520, "btn_ok" }, { 344, 520, "btn_cancel" }, {}, Box { 400, 104, 423, 125 } };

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
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 81, 64, "btn_desk" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 46, 384, "btn_zdyzm" }), MethodNext(1)),
                    kDisplayFoot.Ok(ShowStep(1)),
                    kDisplayFoot.Cancel(ShowStep(1)),
                    ClickOn({ 32, 64, "btn_top" }, ShowStep(2)),
                    kDisplayFoot.Close(ShowStep(1)),
                });
            break;
        case 4: {
            CButtonEx* boxes[4] {};
            const RECT places[4]
                = { { 83, 186, 94, 197 }, { 243, 186, 254, 197 }, { 83, 207, 94, 218 }, { 243, 207, 254, 218 } };
            for (int i = 0; i < 4; ++i)
                boxes[i] = CheckBox(frame, places[i], { .checked = true, .caption = "", .id = 1002 });
            // A clear, B to D checked; otherwise OK does nothing. Cancel and the close box go back.
            Rules(frame, n,
                kItemsFoot.Rows(kItemsFoot.BlinkingOk(MethodNext(1),
                                    { { boxes[0], Gate::Unchecked }, { boxes[1], Gate::Checked },
                                        { boxes[2], Gate::Checked }, { boxes[3], Gate::Checked } }),
                    3, false));
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    kConfirmFoot.BlinkingOk(MethodNext(1)),
                    kConfirmFoot.Apply(MethodNext(1)),
                    kConfirmFoot.Cancel(ShowStep(1)),
                    ClickOn({ 33, 62, "btn_top" }, ShowStep(2)),
                    ClickOn({ 47, 382, "btn_zdyzm" }, ShowStep(4)),
                    kConfirmFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1049, CTM1049);

} // namespace ctm1049
