// Set two notification-area entries to 总是隐藏 in Customize Notifications, reached from the taskbar's
// properties; each entry's row is chosen, then its drop-down list set, and both dialogs are confirmed.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kCustomize { 296, 484, "btn_zdy" };
constexpr HotSpotAt kPropertiesOk { 159, 537, "btn_ok1" };
constexpr HotSpotAt kPropertiesCancel { 240, 537, "btn_qx" };
constexpr HotSpotAt kOk { 190, 533, "btn_ok" };
constexpr HotSpotAt kCancel { 271, 533, "btn_cancel" };
constexpr Box kPropertiesClose = Xy(377, 398, 121, 141);
constexpr Box kClose = Xy(331, 351, 149, 169); // Customize Notifications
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
                    ClickOn(kPropertiesOk, ShowStep(2)),
                    ClickOn(kPropertiesCancel, ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 4: // the first entry's row; the second's goes straight to its list
            Rules(frame, n,
                {
                    ClickOn(kOk, ShowStep(3)),
                    ClickOn(kCancel, ShowStep(3)),
                    PressIn(Xy(19, 293, 303, 323), MethodNext(1)),
                    PressIn(kClose, ShowStep(3)),
                    PressIn(kSecondRowFromFirst, ShowStep(7)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    SelectionTo(BehaviourList(frame, 307), 1, MethodNext(1)),
                    ClickOn(kOk, ShowStep(3)),
                    ClickOn(kCancel, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                    PressIn(kSecondRowFromFirst, ShowStep(7)),
                });
            break;
        case 6: // the second entry's row; its top rows lie in the first's too, where the second's wins
            Rules(frame, n,
                {
                    ClickOn(kOk, ShowStep(3)),
                    ClickOn(kCancel, ShowStep(3)),
                    PressIn(Xy(18, 326, 322, 342), MethodNext(1)),
                    PressIn(kClose, ShowStep(3)),
                    PressIn(kFirstRow, ShowStep(5)),
                },
                Matching::First);
            break;
        case 7:
            Rules(frame, n,
                {
                    SelectionTo(BehaviourList(frame, 325), 1, MethodNext(1)),
                    ClickOn(kOk, ShowStep(3)),
                    ClickOn(kCancel, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                    PressIn(kFirstRow, ShowStep(5)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk), MethodTo(1, 9)),
                    ClickOn(kCancel, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                    PressIn(kFirstRow, ShowStep(5)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPropertiesOk), MethodTo(1, 10)),
                    ClickOn(kPropertiesCancel, ShowStep(2)),
                    ClickOn({ 321, 537, "btn_app" }, MethodTo(1, 10)),
                    ClickOn(kCustomize, ShowStep(4)),
                    PressIn(kPropertiesClose, ShowStep(1)),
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

} // namespace

STUDIO_QUESTION(1587, CTM1587);
