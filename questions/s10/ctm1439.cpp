// History kept 30 days and a language added, in the properties of the browser's desktop icon (menu 193,
// 打开主页 its default entry): the days typed or spun to 30, Languages, Add, the list scrolled to its end,
// a language chosen and OK, then OK in the Languages dialog and OK or Apply in the properties.

#include "questions/kit/step_tables.h"
#include "questions/s10/internet_options.h"

namespace ctm1439 {

// Languages, and Add Language on top of it.
constexpr DialogFoot kLanguagesFoot {
    .ok = { 265, 403, "btn_ok" }, .cancel = { 349, 403, "btn_qx" }, .close = Xy(409, 429, 148, 168)
};
constexpr DialogFoot kAddFoot {
    .ok = { 241, 450, "btn_ok" }, .cancel = { 329, 450, "btn_qx" }, .close = Xy(391, 411, 177, 197)
};
constexpr Box kIcon = Xy(10, 67, 325, 388);

Rule PropertiesFromIcon(Lead lead)
{
    return ContextMenu({ kIcon }, 193, 32794 /* 打开主页(H) */, 32876 /* 属性(R) */, lead);
}

class CTM1439 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(11, 69, 322, 390), MethodNext(1)), PropertiesFromIcon(MethodTo(2, 3)) });
            break;
        case 2:
            Rules(frame, n, { PropertiesFromIcon(MethodNext(1)) });
            break;
        case 3: { // the days typed, or spun, to 30
            CEditEx* days = TableEdit(frame, { 327, 446, 345, 463 }, "10", kEditText);
            CSpinButtonCtrlEx* spin = Spin(frame, { 348, 447, 362, 463 }, days, { .min = 0, .max = 40, .pos = 10 });
            Rules(frame, n,
                kInternetOptionsFoot.Rows(
                    {
                        GatedClickOn(Blinking({ 302, 491, "btn_yuyan" }), { TextGate(days, { "30" }) }, MethodNext(1)),
                        GatedClickOn(Blinking({ 302, 491, "btn_yuyan" }), { { spin, Gate::PosIs, 30 } }, MethodNext(1)),
                    },
                    2),
                Matching::First);
            break;
        }
        case 4:
            Rules(frame, n, kLanguagesFoot.Rows(ClickOn(Blinking({ 349, 332, "btn_add" }), MethodNext(1)), 3));
            break;
        case 5: { // the languages' list scrolled to its end: only its scroll box reaches it
            CScrollBarEx* list = ScrollBar(frame, { 385, 231, 401, 402 }, { .max = 5 });
            Rules(frame, n,
                kAddFoot.Rows({ .on = On::Change,
                                  .control = list,
                                  .when = { { list, Gate::PosAtLeast, 5 } },
                                  .lead = MethodTo(1, 6) },
                    4));
            break;
        }
        case 6:
            Rules(frame, n, kAddFoot.Rows(PressIn(Xy(110, 385, 323, 337), MethodNext(1)), 4));
            break;
        case 7:
            Rules(frame, n, kAddFoot.Rows(kAddFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 8:
            Rules(frame, n, kLanguagesFoot.Rows(kLanguagesFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 9:
            Rules(frame, n,
                {
                    kInternetOptionsFoot.BlinkingOk(MethodNext(1)),
                    kInternetOptionsFoot.Apply(MethodNext(1)),
                    kInternetOptionsFoot.Cancel(ShowStep(2)),
                    kInternetOptionsFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1439, CTM1439);

} // namespace ctm1439
