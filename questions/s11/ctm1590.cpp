// From the taskbar's Properties, choose the other Start menu style, open its Customize dialog and Remove,
// remove one entry (confirmed with Yes), then Close and confirm both dialogs.

#include "questions/kit/start_menu_properties.h"
#include "questions/kit/step_tables.h"

namespace ctm1590 {

// The taskbar's properties (its OK drawn as "btn_ok1") and Customize Classic Start Menu; once the entry is
// removed the table puts both close boxes a pixel off.
constexpr DialogFoot kTaskbarFoot {
    .ok = { 159, 537, "btn_ok1" }, .cancel = kPCancel, .apply = kPApply, .close = kPropertiesClose
};
// Takes its three buttons from kTaskbarFoot, so moving one there moves it on step 11 as well. Only
// the close box is its own.
constexpr DialogFoot kTaskbarLaterFoot {
    .ok = kTaskbarFoot.ok, .cancel = kTaskbarFoot.cancel, .apply = kTaskbarFoot.apply, .close = Xy(377, 398, 121, 141)
};
// No apply is given, so step 10 lists rows for OK, Cancel and the close box only.
constexpr DialogFoot kCustomizeFoot {
    .ok = { 190, 534, "btn_ok" }, .cancel = { 271, 534, "btn_cancel" }, .close = Xy(331, 351, 148, 168)
};
constexpr DialogFoot kCustomizeLaterFoot {
    .ok = kCustomizeFoot.ok, .cancel = kCustomizeFoot.cancel, .close = Xy(331, 351, 149, 169)
};
// The answer on step 4, where it blinks. On step 11 it is a plain way back to step 5, so the
// removal has to be done again.
constexpr HotSpotAt kCustomize { 302, 454, "btn_zdy" };
constexpr HotSpotAt kRemoveOnCustomize { 250, 228, "btn_del" };
constexpr HotSpotAt kRemoveClose { 268, 520, "btn_close" };
// Xy takes both x bounds, then both y bounds: 334 to 354 across and 208 to 228 down. The radio
// buttons' rectangles on step 3 run left, top, right, bottom instead.
constexpr Box kRemoveCloseBox = Xy(334, 354, 208, 228);

// Each step's rows name the step that follows, so renumbering a case means changing the targets
// that point to it. Step 11 leads to step 12, which has no case and so gets a frame but no rules
// here.
class CTM1590 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { RightMenuIn(Xy(1, 723, 569, 598), 137, kMenuAbove, 32788 /* 属性(R) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, kTaskbarFoot.Rows(ClickOn(Blinking({ 60, 153, "btn_star" }), MethodTo(1, 3)), 1));
            break;
        // The braces keep both button pointers local, because C++ forbids a jump to a later case
        // label past their initialisation.
        case 3: { // the second style chosen (its click, with the first cleared, leads on)
            CButtonEx* first = RadioButton(frame, { 22, 392, 36, 405 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 22, 458, 36, 470 });
            // Both gates are tested when the second button changes. With the first cleared and the
            // second checked the step leads on; a change that leaves either gate unmet shows step
            // 2 again.
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = second,
                        .when = { { first, Gate::Unchecked }, { second, Gate::Checked } },
                        .lead = MethodNext(1) },
                    Otherwise({ .on = On::Change, .control = second, .lead = ShowStep(2) }),
                    kTaskbarFoot.Ok(ShowStep(1)),
                    kTaskbarFoot.Cancel(ShowStep(1)),
                    kTaskbarFoot.Close(ShowStep(1)),
                });
            break;
        }
        case 4:
            // A press that none of the other rows takes goes back to step 3, where the first style
            // is checked again.
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCustomize), MethodTo(1, 5)),
                    kTaskbarFoot.Ok(ShowStep(1)),
                    kTaskbarFoot.Cancel(ShowStep(1)),
                    kTaskbarFoot.Apply(ShowStep(1)),
                    kTaskbarFoot.Close(ShowStep(1)),
                    Otherwise({ .on = On::Press, .lead = ShowStep(3) }),
                });
            break;
        case 5: // Customize Classic Start Menu
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking(kRemoveOnCustomize), MethodTo(1, 6)), 4));
            break;
        case 6: // Remove Shortcuts/Folders: the entry chosen
            // Only a press on the entry leads on. Both ways of closing return to step 5 with
            // nothing removed.
            Rules(frame, n,
                {
                    ClickOn(kRemoveClose, ShowStep(5)),
                    PressIn(Xy(93, 149, 414, 431), MethodNext(1)),
                    PressIn(kRemoveCloseBox, ShowStep(5)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 187, 520, "btn_del1" }), MethodTo(1, 8)),
                    ClickOn(kRemoveClose, ShowStep(5)),
                    PressIn(kRemoveCloseBox, ShowStep(5)),
                });
            break;
        case 8: // the confirmation
            // No and the close box return to step 7, where the entry is already chosen, so only
            // Remove has to be pressed again.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 430, 306, "btn_yes" }), MethodTo(1, 9)),
                    ClickOn({ 517, 306, "btn_no" }, ShowStep(7)),
                    PressIn(Xy(583, 603, 205, 225), ShowStep(7)),
                });
            break;
        case 9:
            // The Close button alone leads on. The close box goes back to step 5, before the
            // removal, as it does on steps 6 and 7.
            Rules(frame, n,
                {
                    ClickOn(Blinking(kRemoveClose), MethodTo(1, 10)),
                    ClickOn({ 187, 520, "btn_del" }, ShowStep(5)),
                    PressIn(kRemoveCloseBox, ShowStep(5)),
                });
            break;
        case 10:
            Rules(frame, n,
                {
                    kCustomizeLaterFoot.BlinkingOk(MethodTo(1, 11)),
                    ClickOn(kRemoveOnCustomize, ShowStep(6)),
                    kCustomizeLaterFoot.Cancel(ShowStep(4)),
                    kCustomizeLaterFoot.Close(ShowStep(4)),
                });
            break;
        case 11:
            // OK and Apply both lead to step 12, whereas on step 4 both go back to step 1.
            Rules(frame, n,
                {
                    kTaskbarLaterFoot.BlinkingOk(MethodTo(1, 12)),
                    ClickOn(kCustomize, ShowStep(5)),
                    kTaskbarLaterFoot.Cancel(ShowStep(1)),
                    kTaskbarLaterFoot.Apply(MethodTo(1, 12)),
                    kTaskbarLaterFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1590, CTM1590);

} // namespace ctm1590
