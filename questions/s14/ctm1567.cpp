// The desktop Internet Explorer icon's Properties (its context menu), the Privacy tab, the pop-up blocker
// turned on and its Settings, the site "https://www.example.com" typed and added, Close, then OK or Apply.
#include "questions/s14/accessories_two.h"

namespace {

// The site the blocker's screens show; compared exactly, "https://" and no slash after it.
constexpr const char* kSite = "https://www.example.com";

constexpr HotSpotAt kOk { 208, 452, "btn_ok" };
constexpr HotSpotAt kCancel { 289, 452, "btn_qx" };
const Box kPropertiesClose = Xy(427, 447, 34, 54);
const Box kBlockerBox = Xy(97, 203, 377, 393);
const Box kSettingsClose = Xy(434, 454, 63, 83);

// Internet Properties' step before its last: its row, then OK, Cancel and the close box back to the
// desktop. The hot-spots of these steps carry an empty tooltip.
std::vector<Rule> PropertiesStep(std::vector<Rule> rows)
{
    rows.push_back(ClickOn(Tipless(kOk), ShowStep(1)));
    rows.push_back(ClickOn(Tipless(kCancel), ShowStep(1)));
    rows.push_back(PressIn(kPropertiesClose, ShowStep(1)));
    return rows;
}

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
            Rules(frame, n, PropertiesStep({ ClickOn(Tipless(Blinking({ 129, 66, "btn_ys" })), MethodNext(1)) }));
            break;
        case 3:
            Rules(frame, n, PropertiesStep({ PressIn(kBlockerBox, MethodTo(1, 4)) }));
            break;
        case 4:
            Rules(frame, n,
                PropertiesStep({ PressIn(kBlockerBox, ShowStep(3)),
                    ClickOn(Tipless(Blinking({ 318, 374, "btn_set" })), MethodNext(1)) }));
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
                    ClickOn(Blinking(kOk), MethodNext(1)),
                    ClickOn(Tipless({ 370, 452, "btn_app" }), MethodNext(1)),
                    ClickOn(Tipless(kCancel), ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1567, CTM1567);
