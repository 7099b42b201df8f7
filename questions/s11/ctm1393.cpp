// Remove an item from the classic Start menu: properties from the Start button, the classic option and its
// Customize, Remove, two boxes of the item list opened and the item chosen, Remove and Yes, Close, then the
// customise and properties dialogs confirmed.

#include "questions/s11/classic_start_menu.h"

namespace ctm1393 {

// The properties dialog where the option and its Customize are chosen, and Customize Classic Start Menu.
constexpr DialogFoot kOptionFoot { .ok = kPOk, .cancel = { 241, 538, "btn_qx" }, .close = Xy(377, 399, 121, 141) };
constexpr DialogFoot kCustomizingFoot {
    .ok = kPOk, .cancel = kPCancel, .apply = kPApply, .close = Xy(377, 399, 121, 141)
};
constexpr DialogFoot kCustomizeFoot {
    .ok = { 190, 534, "btn_ok2" }, .cancel = { 271, 534, "btn_cancel" }, .close = Xy(331, 351, 148, 170)
};
constexpr HotSpotAt kRemove { 250, 228, "btn_delete" };
constexpr Box kRemoveClose = Xy(334, 355, 208, 228);

class CTM1393 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ClassicStartButton(Xy(1, 95, 570, 596)));
            break;
        case 2:
            Rules(frame, n, ClassicOptionStep(kOptionFoot));
            break;
        case 3:
            Rules(frame, n, ClassicCustomizeStep(kCustomizingFoot));
            break;
        case 4:
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking(kRemove), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n,
                {
                    PressIn(Xy(78, 93, 321, 333), MethodNext(1)),
                    ClickOn({ 267, 519, "btn_close" }, ShowStep(4)),
                    PressIn(kRemoveClose, ShowStep(4)),
                });
            break;
        case 6: // Remove before the item is chosen goes back to the customise dialog
        case 7:
            Rules(frame, n,
                {
                    PressIn(n == 6 ? Xy(99, 111, 352, 365) : Xy(132, 205, 381, 399), MethodNext(1)),
                    ClickOn({ 186, 519, "btn_delete1" }, ShowStep(4)),
                    ClickOn({ 267, 519, "btn_close" }, ShowStep(4)),
                    PressIn(kRemoveClose, ShowStep(4)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 187, 520, "btn_delete1" }), MethodNext(1)),
                    ClickOn({ 268, 520, "btn_close" }, ShowStep(4)),
                    PressIn(kRemoveClose, ShowStep(4)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 430, 306, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 517, 306, "btn_no" }, ShowStep(8)),
                    PressIn(Xy(583, 603, 205, 225), ShowStep(8)),
                });
            break;
        case 10:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 268, 520, "btn_close" }), MethodNext(1)),
                    ClickOn({ 187, 520, "btn_delete" }, ShowStep(4)),
                    PressIn(kRemoveClose, ShowStep(4)),
                });
            break;
        case 11:
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1)),
                    kCustomizeFoot.Cancel(ShowStep(3)),
                    ClickOn(kRemove, ShowStep(3)),
                    kCustomizeFoot.Close(ShowStep(3)),
                });
            break;
        case 12:
            Rules(frame, n, ClassicConfirmStep(kClassicPropertiesFoot, 4));
            break;
        }
    }
};

STUDIO_QUESTION(1393, CTM1393);

} // namespace ctm1393
