// Set two notification-area entries to 总是隐藏 in Customize Notifications, reached from the taskbar's
// properties; each entry's row is chosen, then its drop-down list set, and both dialogs are confirmed.

#include "questions/kit/step_tables.h"

namespace ctm1587 {

constexpr HotSpotAt kCustomize { 296, 484, "btn_zdy" };
// The taskbar's properties and Customize Notifications.
constexpr DialogFoot kTaskbarFoot { .ok = { 159, 537, "btn_ok1" },
    .cancel = { 240, 537, "btn_qx" },
    .apply = { 321, 537, "btn_app" },
    .close = Xy(377, 398, 121, 141) };
constexpr DialogFoot kNotificationsFoot {
    .ok = { 190, 533, "btn_ok" }, .cancel = { 271, 533, "btn_cancel" }, .close = Xy(331, 351, 149, 169)
};
constexpr Box kSecondRowFromFirst = Xy(17, 293, 324, 340);
constexpr Box kFirstRow = Xy(17, 325, 305, 324);

CComboBox_Ex* BehaviourList(CFrame* frame, int top)
{
    return Combo(
        frame, { 203, top, 325, 400 }, { .items = { "在不活动时隐藏", "总是隐藏", "总是显示" }, .selected = 0 });
}

class CTM1587 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(35, 114, 282, 303), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { DoubleClickIn(Xy(661, 724, 202, 265), MethodNext(1)), PressIn(Xy(22, 92, 182, 197), ShowStep(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCustomize), MethodTo(1, 4)),
                    kTaskbarFoot.Ok(ShowStep(2)),
                    kTaskbarFoot.Cancel(ShowStep(2)),
                    kTaskbarFoot.Close(ShowStep(1)),
                });
            break;
        case 4: // the first entry's row; the second's goes straight to its list
            Rules(frame, n,
                {
                    kNotificationsFoot.Ok(ShowStep(3)),
                    kNotificationsFoot.Cancel(ShowStep(3)),
                    PressIn(Xy(19, 293, 303, 323), MethodNext(1)),
                    kNotificationsFoot.Close(ShowStep(3)),
                    PressIn(kSecondRowFromFirst, ShowStep(7)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    SelectionTo(BehaviourList(frame, 307), 1, MethodNext(1)),
                    kNotificationsFoot.Ok(ShowStep(3)),
                    kNotificationsFoot.Cancel(ShowStep(3)),
                    kNotificationsFoot.Close(ShowStep(3)),
                    PressIn(kSecondRowFromFirst, ShowStep(7)),
                });
            break;
        case 6: // the second entry's row; its top rows lie in the first's too, where the second's wins
            Rules(frame, n,
                {
                    kNotificationsFoot.Ok(ShowStep(3)),
                    kNotificationsFoot.Cancel(ShowStep(3)),
                    PressIn(Xy(18, 326, 322, 342), MethodNext(1)),
                    kNotificationsFoot.Close(ShowStep(3)),
                    PressIn(kFirstRow, ShowStep(5)),
                },
                Matching::First);
            break;
        case 7:
            Rules(frame, n,
                {
                    SelectionTo(BehaviourList(frame, 325), 1, MethodNext(1)),
                    kNotificationsFoot.Ok(ShowStep(3)),
                    kNotificationsFoot.Cancel(ShowStep(3)),
                    kNotificationsFoot.Close(ShowStep(3)),
                    PressIn(kFirstRow, ShowStep(5)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    kNotificationsFoot.BlinkingOk(MethodTo(1, 9)),
                    kNotificationsFoot.Cancel(ShowStep(3)),
                    kNotificationsFoot.Close(ShowStep(3)),
                    PressIn(kFirstRow, ShowStep(5)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    kTaskbarFoot.BlinkingOk(MethodTo(1, 10)),
                    kTaskbarFoot.Cancel(ShowStep(2)),
                    kTaskbarFoot.Apply(MethodTo(1, 10)),
                    ClickOn(kCustomize, ShowStep(4)),
                    kTaskbarFoot.Close(ShowStep(1)),
                });
            break;
        case 10: // the press ends the question at once: the icon's double-click back to the properties always
                 // comes after that press, on the finish screen, and so never runs
            Rules(frame, n,
                {
                    PressIn(Xy(0, 799, 102, 549), MethodNext(1)),
                    DoubleClickIn(Xy(661, 724, 202, 265), ShowStep(3)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1587, CTM1587);

} // namespace ctm1587
