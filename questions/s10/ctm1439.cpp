// History kept 30 days and a language added, in the properties of the browser's desktop icon (menu 193,
// 打开主页 its default entry): the days typed or spun to 30, Languages, Add, the list scrolled to its end,
// a language chosen and OK, then OK in the Languages dialog and OK or Apply in the properties.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 274, 537, "btn_ok" };
constexpr HotSpotAt kCancel { 355, 537, "btn_qx" };
constexpr HotSpotAt kLanguagesOk { 265, 403, "btn_ok" };
constexpr HotSpotAt kLanguagesCancel { 349, 403, "btn_qx" };
constexpr HotSpotAt kAddOk { 241, 450, "btn_ok" };
constexpr HotSpotAt kAddCancel { 329, 450, "btn_qx" };
constexpr Box kIcon = Xy(10, 67, 325, 388);
constexpr Box kOptionsClose = Xy(493, 513, 119, 139);
constexpr Box kLanguagesClose = Xy(409, 429, 148, 168);
constexpr Box kAddClose = Xy(391, 411, 177, 197);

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
                {
                    GatedClickOn(Blinking({ 302, 491, "btn_yuyan" }), { TextGate(days, { "30" }) }, MethodNext(1)),
                    GatedClickOn(Blinking({ 302, 491, "btn_yuyan" }), { { spin, Gate::PosIs, 30 } }, MethodNext(1)),
                    ClickOn(kOk, ShowStep(2)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kOptionsClose, ShowStep(2)),
                },
                Matching::First);
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 349, 332, "btn_add" }), MethodNext(1)),
                    ClickOn(kLanguagesOk, ShowStep(3)),
                    ClickOn(kLanguagesCancel, ShowStep(3)),
                    PressIn(kLanguagesClose, ShowStep(3)),
                });
            break;
        case 5: { // the languages' list scrolled to its end: only its scroll box reaches it
            CScrollBarEx* list = ScrollBar(frame, { 385, 231, 401, 402 }, { .max = 5 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = list,
                        .when = { { list, Gate::PosAtLeast, 5 } },
                        .lead = MethodTo(1, 6) },
                    ClickOn(kAddOk, ShowStep(4)),
                    ClickOn(kAddCancel, ShowStep(4)),
                    PressIn(kAddClose, ShowStep(4)),
                });
            break;
        }
        case 6:
            Rules(frame, n,
                {
                    PressIn(Xy(110, 385, 323, 337), MethodNext(1)),
                    ClickOn(kAddOk, ShowStep(4)),
                    ClickOn(kAddCancel, ShowStep(4)),
                    PressIn(kAddClose, ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kAddOk), MethodNext(1)),
                    ClickOn(kAddCancel, ShowStep(4)),
                    PressIn(kAddClose, ShowStep(4)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kLanguagesOk), MethodNext(1)),
                    ClickOn(kLanguagesCancel, ShowStep(3)),
                    PressIn(kLanguagesClose, ShowStep(3)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk), MethodNext(1)),
                    ClickOn({ 436, 537, "btn_app" }, MethodNext(1)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kOptionsClose, ShowStep(2)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1439, CTM1439);
