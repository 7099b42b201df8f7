// A backup from a drive's properties: the drive chosen, its properties (File > Properties or its context
// menu), the Tools page, Backup Now, the wizard (the first option kept, the fourth chosen, three items
// chosen and a box ticked), the backup's place found in a file dialog and saved, its name "beifen.ekf"
// typed, Finish, the report closed, the properties confirmed, and a click on the folder window.
#include "questions/s13/folder_window.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1636 {

// The drive's properties; the backup wizard (Finish in Next's place on its last page), whose Cancel and close
// box go back to the Tools page (step 4); the file dialog, Save in OK's place.
constexpr DialogFoot kPropertiesFoot { { 493, 486, "btn_ok" }, { 574, 486, "btn_qx" }, {}, Xy(712, 732, 70, 90) };
constexpr DialogFoot kWizardFoot { .cancel = { 566, 451, "btn_qx" },
    .close = Xy(627, 647, 92, 112),
    .next = { 481, 451, "btn_next" },
    .previous = { 406, 451, "btn_up" } };
constexpr DialogFoot kLastPageFoot { .cancel = kWizardFoot.cancel,
    .close = kWizardFoot.close,
    .next = { 481, 451, "btn_finish" },
    .previous = kWizardFoot.previous };
constexpr DialogFoot kSaveFoot { { 629, 474, "btn_keep" }, { 629, 501, "btn_qx1" }, {}, Xy(686, 706, 122, 142) };

// A page of options: Next, read as it leaves the radios, on only with the one chosen, otherwise back to the
// Tools page; Back to step back.
std::vector<Rule> ChoicePage(std::vector<CButtonEx*> radios, size_t chosen, int back)
{
    std::vector<Gate> gates;
    for (size_t i = 0; i < radios.size(); ++i)
        gates.push_back({ radios[i], i == chosen ? Gate::Checked : Gate::Unchecked });
    return kWizardFoot.Rows(
        {
            kWizardFoot.BlinkingNext(MethodNext(1), std::move(gates)),
            Otherwise(kWizardFoot.BlinkingNext(ShowStep(4))),
            kWizardFoot.Previous(ShowStep(back)),
        },
        4);
}

class CTM1636 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        StepOptions options {};
        switch (n) {
        case 1:
            rows = { PressIn(Xy(224, 357, 253, 282), MethodNext(1)) };
            break;
        case 2: {
            auto* bar = FolderMenuBar(frame, n);
            bar->BuildFileMenu();
            rows = { MenuBarClosesOnPress(bar),
                MenuBarItem(bar, bar->m_pItemFile05, { bar->m_pTitleFile }, MethodNext(1)),
                RightMenuIn(Xy(226, 359, 254, 280), 219, kMenuBelow, 32788 /* 属性(&R) */, MethodNext(2)) };
            break;
        }
        case 3:
            rows = kPropertiesFoot.Rows(ClickOn(Blinking({ 431, 102, "btn_tool" }), MethodNext(1)), 2);
            break;
        case 4:
            rows = kPropertiesFoot.Rows(ClickOn(Blinking({ 601, 385, "btn_ksbf" }), MethodNext(1)), 2);
            break;
        case 5: // here and on to step 13, and on steps 18 and 19, Cancel and the close box go back to the Tools page
            rows = kWizardFoot.Rows(kWizardFoot.BlinkingNext(MethodNext(1)), 4);
            break;
        case 6:
            rows = ChoicePage({ RadioButton(frame, { 193, 246, 206, 259 }, { .checked = true }),
                                  RadioButton(frame, { 193, 276, 206, 289 }) },
                0, 5);
            break;
        case 7:
            rows
                = ChoicePage({ RadioButton(frame, { 193, 212, 206, 225 }, { .checked = true }),
                                 RadioButton(frame, { 193, 252, 206, 265 }), RadioButton(frame, { 193, 306, 206, 319 }),
                                 RadioButton(frame, { 193, 362, 206, 375 }) },
                    3, 6);
            break;
        case 8:
        case 9:
        case 10: { // Next shows but does nothing: each page moves on by its item
            const Box item[] = { Xy(198, 211, 258, 270), Xy(217, 230, 290, 302), Xy(237, 250, 307, 320) };
            rows = kWizardFoot.Rows(
                {
                    ShownOnly(Tipless(kWizardFoot.next)),
                    kWizardFoot.Previous(ShowStep(7)),
                    PressIn(item[n - 8], MethodNext(1)),
                },
                4);
            break;
        }
        case 11:
            rows = kWizardFoot.Rows(
                {
                    ShownOnly(Tipless(kWizardFoot.next)),
                    kWizardFoot.Previous(ShowStep(7)),
                    ClickLeavingChecked(CheckBox(frame, { 274, 322, 284, 332 }), MethodNext(1)),
                },
                4);
            break;
        case 12:
            rows = kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)), kWizardFoot.Previous(ShowStep(7)) }, 4);
            break;
        case 13:
            rows = kWizardFoot.Rows(
                {
                    ClickOn(Blinking({ 507, 276, "btn_liulan" }), MethodNext(1)),
                    ShownOnly(Tipless(kWizardFoot.next)),
                    kWizardFoot.Previous(ShowStep(8)),
                },
                4);
            break;
        case 14: // a single click comes once no second click can follow; to step 17, the file dialog's Cancel and
                 // close box go back to the wizard's page
            options.doubleClickMode = true;
            rows = kSaveFoot.Rows({ PressIn(Xy(162, 244, 353, 409), MethodNext(1)),
                                      DoubleClickIn(Xy(255, 322, 199, 217), MethodNext(2)) },
                13);
            break;
        case 15:
            rows = kSaveFoot.Rows(DoubleClickIn(Xy(252, 352, 217, 234), MethodNext(1)), 13);
            break;
        case 16:
            rows = kSaveFoot.Rows(DoubleClickIn(Xy(255, 300, 184, 200), MethodNext(1)), 13);
            break;
        case 17:
            rows = kSaveFoot.Rows(kSaveFoot.BlinkingOk(MethodNext(1)), 13, false);
            break;
        case 18: {
            CEditEx* name = Edit(frame, { 195, 328, 490, 344 }, { .text = "music.ekf", .style = kEditPlain });
            rows = kWizardFoot.Rows(
                {
                    kWizardFoot.BlinkingNext(MethodNext(1), { TextGate(name, { "beifen.ekf" }) }),
                    Otherwise(kWizardFoot.BlinkingNext(ShowStep(4))),
                    kWizardFoot.Previous(ShowStep(13)),
                },
                4);
            break;
        }
        case 19:
            rows = kLastPageFoot.Rows(
                { kLastPageFoot.BlinkingNext(MethodNext(1)), kLastPageFoot.Previous(ShowStep(18)) }, 4);
            break;
        case 20: // the report's close box moves on without the step's method
            rows = { ClickOn(Blinking({ 486, 171, "btn_close" }), MethodNext(1)),
                PressIn(Xy(548, 568, 135, 155), ShowStep(21)) };
            break;
        case 21:
            rows = kPropertiesFoot.Rows(kPropertiesFoot.BlinkingOk(MethodNext(1)), 2, false);
            break;
        case 22:
            rows = { PressIn(Xy(215, 799, 113, 569), MethodNext(1)) };
            break;
        default:
            return;
        }
        UnclippedRules(frame, n, std::move(rows), options);
    }
};

STUDIO_QUESTION(1636, CTM1636);

} // namespace ctm1636
