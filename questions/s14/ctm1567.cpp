// The desktop Internet Explorer icon's Properties (its context menu), the Privacy tab, the pop-up blocker
// turned on and its Settings, the site "https://www.example.com" typed and added, Close, then OK or Apply.
#include "questions/s14/accessories_two.h"

namespace ctm1567 {

// The site the blocker's screens show; compared exactly, "https://" and no slash after it.
constexpr const char* kSite = "https://www.example.com";

// Internet Properties, whose OK, Cancel and close box go back to the desktop. The hot-spots of its steps
// carry an empty tooltip, but for the OK of the last.
constexpr DialogFoot kPropertiesFoot { Tipless({ 208, 452, "btn_ok" }), Tipless({ 289, 452, "btn_qx" }),
    Tipless({ 370, 452, "btn_app" }), Xy(427, 447, 34, 54) };
constexpr DialogFoot kLastFoot { { 208, 452, "btn_ok" }, kPropertiesFoot.cancel, kPropertiesFoot.apply,
    kPropertiesFoot.close };
const Box kBlockerBox = Xy(97, 203, 377, 393);
const Box kSettingsClose = Xy(434, 454, 63, 83);

class CTM1567 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RightMenuIn(Xy(14, 63, 324, 387), 193, kMenuBelow, 32876 /* 属性(R) */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kPropertiesFoot.Rows(ClickOn(Tipless(Blinking({ 129, 66, "btn_ys" })), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kPropertiesFoot.Rows(PressIn(kBlockerBox, MethodTo(1, 4)), 1));
            break;
        case 4:
            Rules(frame, n,
                kPropertiesFoot.Rows(
                    {
                        PressIn(kBlockerBox, ShowStep(3)),
                        ClickOn(Tipless(Blinking({ 318, 374, "btn_set" })), MethodNext(1)),
                    },
                    1));
            break;
        case 5: { // the site is read by Add
            CEditEx* site = Edit(frame, { 54, 169, 352, 186 }, { .style = kEditPlain });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 365, 168, "btn_add" }), { TextGate(site, { kSite }) }, MethodNext(1)),
                    ClickOn({ 365, 471, "btn_close" }, ShowStep(4)),
                    PressIn(kSettingsClose, ShowStep(4)),
                });
            break;
        }
        case 6:
            Rules(frame, n,
                { ClickOn(Blinking({ 365, 471, "btn_close" }), MethodNext(1)), PressIn(kSettingsClose, ShowStep(4)) });
            break;
        case 7:
            Rules(frame, n,
                {
                    kLastFoot.BlinkingOk(MethodNext(1)),
                    kLastFoot.Apply(MethodNext(1)),
                    kLastFoot.Cancel(ShowStep(1)),
                    kLastFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1567, CTM1567);

} // namespace ctm1567
