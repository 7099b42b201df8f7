// Regional Options' Customize, its Currency tab, the symbol "￥", one decimal digit and the grouping
// "123,456,789", the other lists left as they are, and both dialogs confirmed.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1522 {

// Neither foot names an Apply button or a close box, so the steps below give rows for OK and
// Cancel alone.
constexpr DialogFoot kRegionalFoot { { 247, 537, "btn_ok" }, { 328, 537, "btn_qx" } };
constexpr DialogFoot kCustomizeFoot { { 276, 537, "btn_ok" }, { 357, 537, "btn_qx" } };

// A list of the Currency tab by its top-left corner and size, and the index OK wants in it.
struct CurrencyList {
    // Kept as corner and size; step 5 adds them up to the left, top, right, bottom that Combo
    // takes. The symbol's list, { 323, 262 } with { 147, 68 }, becomes { 323, 262, 470, 330 }.
    POINT at;
    SIZE size;
    // Holds pointers only, so the strings must outlive the list; the literals used in step 5 last
    // for the whole program.
    std::vector<const char*> items;
    // Index from 0 into items of the entry shown at first. Reordering items means changing this
    // and wanted together.
    int selected;
    // Equal to selected where the list must stay as it is. It differs for three lists: the symbol
    // (1 to 0), the digits (2 to 1) and the grouping (0 to 1).
    int wanted;
};

class CTM1522 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(470, 695, 303, 353), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(236, 364, 374, 407), MethodNext(1)) });
            break;
        case 3:
            // Only Customize leads on; OK falls back to step 2 just as Cancel does.
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 378, 254, "btn_zdy" }), MethodNext(1)),
                    kRegionalFoot.Ok(ShowStep(2)),
                    kRegionalFoot.Cancel(ShowStep(2)),
                });
            break;
        case 4:
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 177, 153, "btn_huobi" }), MethodNext(1)),
                    kCustomizeFoot.Ok(ShowStep(3)),
                    kCustomizeFoot.Cancel(ShowStep(3)),
                });
            break;
        case 5: { // OK reads all seven lists; any other combination goes back to Customize
            const CurrencyList lists[] = {
                { { 323, 262 }, { 147, 68 }, { "￥", "$", "￡" }, 1, 0 },
                { { 323, 286 }, { 147, 94 }, { "￥1.1", "1.1￥", "￥ 1.1", "1.1-￥" }, 0, 0 },
                { { 323, 312 }, { 147, 168 },
                    { "(￥1.1)", "-￥1.1", "￥-1.1", "￥1.1-", "(1.1￥}", "-1.1￥", "1.1-￥", "1.1￥-", "-1.1 ￥",
                        "-￥ 1.1", "1.1 ￥-", "￥ -1.1", "1.1- ￥", "(￥ 1.1)", "(1.1 ￥)" },
                    2, 2 },
                { { 323, 377 }, { 147, 143 }, { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" }, 2, 1 },
                { { 323, 351 }, { 147, 49 }, { "." }, 0, 0 },
                { { 323, 418 }, { 147, 52 }, { "," }, 0, 0 },
                { { 323, 445 }, { 147, 65 }, { "123456789", "123,456,789", "12,34,56,789" }, 0, 1 },
            };
            std::vector<Gate> wanted;
            // Builds each list and its gate from the same row, so a list added to the table is
            // also checked by OK.
            for (const CurrencyList& list : lists) {
                CComboBox_Ex* combo
                    = Combo(frame, { list.at.x, list.at.y, list.at.x + list.size.cx, list.at.y + list.size.cy },
                        { .items = list.items, .selected = list.selected });
                wanted.push_back({ combo, Gate::Selected, list.wanted });
            }
            // With the digits left at index 2, for example, one gate fails and OK takes the
            // Otherwise row to step 3.
            UnclippedRules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1), wanted),
                    Otherwise(kCustomizeFoot.Ok(ShowStep(3))),
                    kCustomizeFoot.Cancel(ShowStep(3)),
                });
            break;
        }
        case 6:
            UnclippedRules(frame, n, { kRegionalFoot.BlinkingOk(MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1522, CTM1522);

} // namespace ctm1522
