// A backup made with the backup wizard from a drive's properties (File menu or context menu), Tools page,
// Back Up Now: the pages gone through, the place chosen in a save dialog, the file named "beifen.ekf",
// Finish, then OK. A wrong choice on a page goes back to the properties' Tools page.
#include "questions/s12/wizard_page.h"

namespace ctm1615 {

// The drive's properties, whose OK, Cancel and close box go back to the drive's window (step 2); the save
// dialog, Save in OK's place, back to the page that opened it (step 12).
constexpr DialogFoot kPropertiesFoot {
    .ok = Unclipped({ 144, 450, "btn_ok" }), .cancel = Unclipped({ 225, 450, "btn_qx" }), .close = Xy(362, 383, 34, 55)
};
constexpr DialogFoot kSaveFoot { .ok = Unclipped({ 629, 474, "btn_keep" }),
    .cancel = Unclipped({ 629, 501, "btn_qx1" }),
    .close = Xy(685, 706, 122, 142) };

// The steps form three layers: the drive's window (2), its properties (3, 4 and 18) and the wizard
// (5 to 17), with the save dialog (13 to 15) opened from within the wizard. The last number given
// to a foot's Rows is the step its ways out return to: 2 from the properties, 4 from the wizard
// and 12 from the save dialog. Several steps can show one wizard page in successive states, so
// Previous often skips back over more than one number.
class CTM1615 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(38, 142, 218, 235), MethodNext(1)) });
            break;
        case 2: {
            CMenu_FolderMain* bar = FolderBar(frame, n, 2, 28);
            frame->LayoutChildren(); // the drop-downs open under their titles
            // The menu rows are method 1 and the context menu, added after them, is method 2; both
            // open the properties on step 3.
            std::vector<Rule> rows = FileItemRows(bar, 5, MethodNext(1)); // 属性(R)
            rows.push_back(
                RightClickIn(Xy(41, 145, 219, 237), MenuChoice { 308, { 32788 /* 属性(&R) */ } }, MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(
                frame, n, kPropertiesFoot.Rows(ClickOn(Unclipped(Blinking({ 82, 66, "btn_tool" })), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n,
                kPropertiesFoot.Rows(ClickOn(Unclipped(Blinking({ 252, 349, "btn_ksbf" })), MethodNext(1)), 2));
            break;
        case 5:
            // The first wizard page gets no Previous rule, unlike the pages after it. Leaving the
            // wizard shows step 4, where it was started.
            Rules(frame, n, kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)) }, 4));
            break;
        case 6: {
            const auto what = OptionButtons(frame, { { 193, 246, 206, 259 }, { 193, 276, 206, 289 } });
            // Next has two rules: with the first button chosen (index 0) it does the step, and
            // otherwise it shows step 4 without the step counting as done. Previous goes back one
            // page, to step 5.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        kWizardFoot.BlinkingNext(MethodNext(1), OnlyChosen(what, 0)),
                        Otherwise(kWizardFoot.BlinkingNext(ShowStep(4))),
                        kWizardFoot.Previous(ShowStep(5)),
                    },
                    4));
            break;
        }
        case 7: {
            // Four choices this time, and the right one is the last: index 3, at y 362-375.
            const auto which = OptionButtons(frame,
                { { 193, 212, 206, 225 }, { 193, 252, 206, 265 }, { 193, 306, 206, 319 }, { 193, 362, 206, 375 } });
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        kWizardFoot.BlinkingNext(MethodNext(1), OnlyChosen(which, 3)),
                        Otherwise(kWizardFoot.BlinkingNext(ShowStep(4))),
                        kWizardFoot.Previous(ShowStep(6)),
                    },
                    4));
            break;
        }
        case 8:
            // Next is only shown here, because the page is not finished: the press on the small
            // box at x 197-211 leads on instead. Steps 8 to 11 are states of this one page.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ShownOnly(kWizardFoot.next),
                        PressIn(Xy(197, 211, 257, 271), MethodNext(1)),
                        kWizardFoot.Previous(ShowStep(7)),
                    },
                    4));
            break;
        case 9:
            // Previous shows step 7, not step 8, since step 8 is an earlier state of the same page
            // and not the page before it.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ShownOnly(kWizardFoot.next),
                        PressIn(Xy(217, 230, 306, 318), MethodNext(1)),
                        kWizardFoot.Previous(ShowStep(7)),
                    },
                    4));
            break;
        case 10: {
            CButtonEx* box = CheckBox(frame, { 254, 354, 264, 364 });
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ShownOnly(kWizardFoot.next),
                        ClickLeavingChecked(box, MethodNext(1)),
                        kWizardFoot.Previous(ShowStep(7)),
                    },
                    4));
            break;
        }
        case 11:
            // With the selections of steps 8 to 10 made, Next gets a lead at last.
            Rules(frame, n,
                kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)), kWizardFoot.Previous(ShowStep(7)) }, 4));
            break;
        case 12:
            // Next has no lead until a place has been chosen through the browse button. Previous
            // shows step 8, the first state of the selection page, so the selections there have to
            // be made again.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ClickOn(Unclipped(Blinking({ 507, 276, "btn_liulan" })), MethodNext(1)),
                        ShownOnly(kWizardFoot.next),
                        kWizardFoot.Previous(ShowStep(8)),
                    },
                    4));
            break;
        case 13:
            // Two ways reach step 14: a double-click in the list as method 1, or a single press at
            // the left side as method 2.
            Rules(frame, n,
                kSaveFoot.Rows(
                    {
                        DoubleClickIn(Xy(255, 323, 201, 218), MethodNext(1)),
                        PressIn(Xy(162, 243, 354, 409), MethodNext(2)),
                    },
                    12));
            break;
        case 14:
            Rules(frame, n, kSaveFoot.Rows(DoubleClickIn(Xy(254, 352, 233, 251), MethodNext(1)), 12));
            break;
        case 15:
            // The false goes with rows that bring their own OK, here the save button standing in
            // OK's place. Steps 13 and 14 pass no such row and leave it out.
            Rules(frame, n, kSaveFoot.Rows(kSaveFoot.BlinkingOk(MethodNext(1)), 12, false));
            break;
        case 16: {
            // The field starts as "Backup", so Next does not lead on until the name is replaced.
            // There is no Otherwise rule as on steps 6 and 7: a wrong name does not send the user
            // back to step 4.
            CEditEx* name = Edit(frame, { 195, 328, 490, 344 }, { .text = "Backup", .style = kEditPlain });
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        kWizardFoot.BlinkingNext(MethodNext(1), { Reads(name, "beifen.ekf") }),
                        kWizardFoot.Previous(ShowStep(12)),
                    },
                    4));
            break;
        }
        case 17:
            // The last page has a foot of its own, with Finish in Next's place. Previous returns
            // to step 16, where the field is built again with "Backup" and the name has to be
            // typed once more.
            Rules(frame, n,
                kWizardLastFoot.Rows(
                    { kWizardLastFoot.BlinkingNext(MethodNext(1)), kWizardLastFoot.Previous(ShowStep(16)) }, 4));
            break;
        case 18:
            // The wizard is closed and the properties are back, so the ways out lead to step 2
            // again, while OK does the last step.
            Rules(frame, n, kPropertiesFoot.Rows(kPropertiesFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        }
    }
};

STUDIO_QUESTION(1615, CTM1615);

} // namespace ctm1615
