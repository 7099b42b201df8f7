// Display Properties' Desktop tab, Customize Desktop with all five desktop icons ticked, an icon chosen and
// Change Icon, Browse to a file listed under "所有文件", the file and an icon in it chosen, and every dialog
// confirmed.
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1527 {

constexpr DialogFoot kDisplayFoot { { 249, 537, "btn_ok" }, { 330, 537, "btn_cancel" }, {}, Xy(468, 488, 119, 140) };
constexpr DialogFoot kItemsFoot { { 330, 537, "btn_ok" }, { 411, 537, "btn_cancel" }, {}, Xy(468, 488, 122, 142) };
// The icon dialog, and as it stands with the icon chosen; the Browse dialog, Open in OK's place; the items
// dialog and Display Properties as they stand at the end.
constexpr DialogFoot kIconFoot { { 306, 526, "btn_ok1" }, { 387, 526, "btn_qx" }, {}, Xy(449, 471, 210, 231) };
constexpr DialogFoot kIconChosenFoot { { 284, 526, "btn_ok1" }, { 365, 526, "btn_qx" }, {}, Xy(427, 448, 210, 231) };
constexpr DialogFoot kBrowseFoot { { 640, 504, "btn_open" }, { 640, 531, "btn_qx" }, {}, Xy(696, 717, 152, 173) };
constexpr DialogFoot kItemsLastFoot { { 308, 537, "btn_ok" }, { 389, 537, "btn_cancel" }, {}, Xy(446, 466, 121, 141) };
constexpr DialogFoot kDisplayLastFoot { kDisplayFoot.ok, kDisplayFoot.cancel, {}, Xy(446, 466, 92, 112) };
constexpr Box kChosenFile = Xy(407, 503, 360, 451);

// A step of the Browse dialog: its Cancel and close box go back to the icon dialog (step 6).
std::vector<Rule> BrowseStep(std::vector<Rule> rows)
{
    rows.push_back(kBrowseFoot.Cancel(ShowStep(6)));
    rows.push_back(kBrowseFoot.Close(ShowStep(6)));
    return rows;
}

class CTM1527 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, TaskLinkOrDisplayIcon(Xy(232, 333, 254, 274), Xy(231, 295, 451, 480)));
            break;
        case 2:
            UnclippedRules(
                frame, n, kDisplayFoot.Rows({ ClickOn(Blinking({ 148, 151, "btn_desktop" }), MethodNext(1)) }, 1));
            break;
        case 3:
            UnclippedRules(frame, n,
                kDisplayFoot.Rows(
                    {
                        ClickOn(Blinking({ 113, 471, "btn_zdyzm" }), MethodNext(1)),
                        ClickOn({ 99, 151, "btn_top" }, ShowStep(2)),
                    },
                    1));
            break;
        case 4: { // the icon counts once all five boxes are ticked
            std::vector<Gate> allTicked;
            for (auto [rc, ticked] : { std::pair { RECT { 150, 225, 161, 235 }, false },
                     { { 310, 204, 321, 214 }, false }, { { 150, 204, 161, 214 }, true },
                     { { 310, 225, 321, 235 }, true }, { { 150, 455, 161, 466 }, true } })
                allTicked.push_back({ CheckBox(frame, rc, { .checked = ticked }), Gate::Checked });
            UnclippedRules(frame, n,
                kItemsFoot.Rows({ { .on = On::Press,
                                    .area = { Xy(155, 205, 279, 327) },
                                    .when = allTicked,
                                    .lead = MethodNext(1) } },
                    3));
            break;
        }
        case 5:
            UnclippedRules(
                frame, n, kItemsFoot.Rows({ ClickOn(Blinking({ 275, 371, "btn_ggtb" }), MethodNext(1)) }, 3));
            break;
        case 6:
            UnclippedRules(
                frame, n, kIconFoot.Rows({ ClickOn(Blinking({ 387, 264, "btn_browse" }), MethodNext(1)) }, 5));
            break;
        case 7: // Open shows the file types without a way done
            UnclippedRules(frame, n,
                BrowseStep({ DoubleClickIn(Xy(265, 332, 214, 229), MethodNext(1)), kBrowseFoot.Ok(ShowNext()) }));
            break;
        case 8: {
            CComboBox_Ex* types = Combo(frame, { 361, 532, 604, 627 },
                { .items = { "图标文件", "程序", "库", "图标", "所有文件" }, .selected = 0 });
            UnclippedRules(frame, n, BrowseStep({ SelectionTo(types, 4, MethodNext(1)) }));
            break;
        }
        case 9: // the file: a click selects it, a double-click opens it at once
            UnclippedRules(frame, n,
                BrowseStep({ PressIn(kChosenFile, MethodNext(1)), DoubleClickIn(kChosenFile, MethodTo(2, 11)) }),
                StepOptions { .doubleClickMode = true });
            break;
        case 10:
            UnclippedRules(frame, n,
                BrowseStep({ kBrowseFoot.BlinkingOk(MethodNext(1)), DoubleClickIn(kChosenFile, MethodTo(2, 11)) }),
                StepOptions { .doubleClickMode = true });
            break;
        case 11:
            UnclippedRules(frame, n,
                {
                    kIconChosenFoot.BlinkingOk(MethodNext(1)),
                    kIconChosenFoot.Cancel(ShowStep(5)),
                    kIconChosenFoot.Close(ShowStep(5)),
                    ClickOn({ 365, 264, "btn_browse" }, ShowStep(7)),
                });
            break;
        case 12:
            UnclippedRules(frame, n,
                {
                    kItemsLastFoot.BlinkingOk(MethodNext(1)),
                    kItemsLastFoot.Cancel(ShowStep(3)),
                    kItemsLastFoot.Close(ShowStep(3)),
                    ClickOn({ 253, 371, "btn_ggtb" }, ShowStep(6)),
                });
            break;
        case 13:
            UnclippedRules(frame, n,
                {
                    kDisplayLastFoot.BlinkingOk(MethodNext(1)),
                    kDisplayLastFoot.Cancel(ShowStep(1)),
                    kDisplayLastFoot.Close(ShowStep(1)),
                    ClickOn({ 113, 471, "btn_zdyzm" }, ShowStep(4)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1527, CTM1527);

} // namespace ctm1527
