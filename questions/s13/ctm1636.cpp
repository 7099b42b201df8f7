// A backup from a drive's properties: the drive chosen, its properties (File > Properties or its context
// menu), the Tools page, Backup Now, the wizard (the first option kept, the fourth chosen, three items
// chosen and a box ticked), the backup's place found in a file dialog and saved, its name "beifen.ekf"
// typed, Finish, the report closed, the properties confirmed, and a click on the folder window.
#include "questions/s13/folder_window.h"
#include "questions/s13/unclipped_rules.h"

namespace {

constexpr DialogFoot kPropertiesFoot { { 493, 486, "btn_ok" }, { 574, 486, "btn_qx" } };
const Box kPropertiesClose = Xy(712, 732, 70, 90);
constexpr HotSpotAt kNext { 481, 451, "btn_next", true };
constexpr HotSpotAt kWizardCancel { 566, 451, "btn_qx" };
constexpr int kBackX = 406;
constexpr int kFootY = 451;
const Box kWizardClose = Xy(627, 647, 92, 112);
constexpr HotSpotAt kSave { 629, 474, "btn_keep" };
constexpr HotSpotAt kFileCancel { 629, 501, "btn_qx1" };
const Box kFileClose = Xy(686, 706, 122, 142);

// Next, read as it leaves the radios: on only with the one chosen, otherwise back to the Tools page.
std::vector<Rule> NextWithChoice(std::vector<CButtonEx*> radios, size_t chosen)
{
    std::vector<Gate> gates;
    for (size_t i = 0; i < radios.size(); ++i)
        gates.push_back({ radios[i], i == chosen ? Gate::Checked : Gate::Unchecked });
    return { GatedClickOn(kNext, std::move(gates), MethodNext(1)), Otherwise(ClickOn(kNext, ShowStep(4))) };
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
            rows = { ClickOn(Blinking({ 431, 102, "btn_tool" }), MethodNext(1)), kPropertiesFoot.Ok(ShowStep(2)),
                kPropertiesFoot.Cancel(ShowStep(2)), PressIn(kPropertiesClose, ShowStep(2)) };
            break;
        case 4:
            rows = { ClickOn(Blinking({ 601, 385, "btn_ksbf" }), MethodNext(1)), kPropertiesFoot.Ok(ShowStep(2)),
                kPropertiesFoot.Cancel(ShowStep(2)), PressIn(kPropertiesClose, ShowStep(2)) };
            break;
        case 5: // here and on to step 13, and on steps 18 and 19, Cancel and the close box go back to the Tools page
            rows = { ClickOn(kNext, MethodNext(1)), ClickOn(kWizardCancel, ShowStep(4)),
                PressIn(kWizardClose, ShowStep(4)) };
            break;
        case 6:
            rows = NextWithChoice({ RadioButton(frame, { 193, 246, 206, 259 }, { .checked = true }),
                                      RadioButton(frame, { 193, 276, 206, 289 }) },
                0);
            rows.insert(rows.end(),
                { ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(5)), ClickOn(kWizardCancel, ShowStep(4)),
                    PressIn(kWizardClose, ShowStep(4)) });
            break;
        case 7:
            rows = NextWithChoice(
                { RadioButton(frame, { 193, 212, 206, 225 }, { .checked = true }),
                    RadioButton(frame, { 193, 252, 206, 265 }), RadioButton(frame, { 193, 306, 206, 319 }),
                    RadioButton(frame, { 193, 362, 206, 375 }) },
                3);
            rows.insert(rows.end(),
                { ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(6)), ClickOn(kWizardCancel, ShowStep(4)),
                    PressIn(kWizardClose, ShowStep(4)) });
            break;
        case 8:
        case 9:
        case 10: { // Next shows but does nothing: each page moves on by its item
            const Box item[] = { Xy(198, 211, 258, 270), Xy(217, 230, 290, 302), Xy(237, 250, 307, 320) };
            rows = { ShownOnly(Tipless({ 481, 451, "btn_next" })), ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(7)),
                PressIn(item[n - 8], MethodNext(1)), ClickOn(kWizardCancel, ShowStep(4)),
                PressIn(kWizardClose, ShowStep(4)) };
            break;
        }
        case 11:
            rows = { ShownOnly(Tipless({ 481, 451, "btn_next" })), ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(7)),
                ClickLeavingChecked(CheckBox(frame, { 274, 322, 284, 332 }), MethodNext(1)),
                ClickOn(kWizardCancel, ShowStep(4)), PressIn(kWizardClose, ShowStep(4)) };
            break;
        case 12:
            rows = { ClickOn(kNext, MethodNext(1)), ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(7)),
                ClickOn(kWizardCancel, ShowStep(4)), PressIn(kWizardClose, ShowStep(4)) };
            break;
        case 13:
            rows = { ClickOn(Blinking({ 507, 276, "btn_liulan" }), MethodNext(1)),
                ShownOnly(Tipless({ 481, 451, "btn_next" })), ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(8)),
                ClickOn(kWizardCancel, ShowStep(4)), PressIn(kWizardClose, ShowStep(4)) };
            break;
        case 14: // a single click comes once no second click can follow; to step 17, the file dialog's Cancel and
                 // close box go back to the wizard's page
            options.doubleClickMode = true;
            rows = { PressIn(Xy(162, 244, 353, 409), MethodNext(1)),
                DoubleClickIn(Xy(255, 322, 199, 217), MethodNext(2)), ClickOn(kSave, ShowStep(13)),
                ClickOn(kFileCancel, ShowStep(13)), PressIn(kFileClose, ShowStep(13)) };
            break;
        case 15:
            rows = { DoubleClickIn(Xy(252, 352, 217, 234), MethodNext(1)), ClickOn(kSave, ShowStep(13)),
                ClickOn(kFileCancel, ShowStep(13)), PressIn(kFileClose, ShowStep(13)) };
            break;
        case 16:
            rows = { DoubleClickIn(Xy(255, 300, 184, 200), MethodNext(1)), ClickOn(kSave, ShowStep(13)),
                ClickOn(kFileCancel, ShowStep(13)), PressIn(kFileClose, ShowStep(13)) };
            break;
        case 17:
            rows = { ClickOn(Blinking(kSave), MethodNext(1)), ClickOn(kFileCancel, ShowStep(13)),
                PressIn(kFileClose, ShowStep(13)) };
            break;
        case 18: {
            CEditEx* name = Edit(frame, { 195, 328, 490, 344 }, { .text = "music.ekf", .style = kEditPlain });
            rows = { GatedClickOn(kNext, { TextGate(name, { "beifen.ekf" }) }, MethodNext(1)),
                Otherwise(ClickOn(kNext, ShowStep(4))), ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(13)),
                ClickOn(kWizardCancel, ShowStep(4)), PressIn(kWizardClose, ShowStep(4)) };
            break;
        }
        case 19:
            rows = { ClickOn(Blinking({ 481, 451, "btn_finish" }), MethodNext(1)),
                ClickOn({ kBackX, kFootY, "btn_up" }, ShowStep(18)), ClickOn(kWizardCancel, ShowStep(4)),
                PressIn(kWizardClose, ShowStep(4)) };
            break;
        case 20: // the report's close box moves on without the step's method
            rows = { ClickOn(Blinking({ 486, 171, "btn_close" }), MethodNext(1)),
                PressIn(Xy(548, 568, 135, 155), ShowStep(21)) };
            break;
        case 21:
            rows = { kPropertiesFoot.BlinkingOk(MethodNext(1)), kPropertiesFoot.Cancel(ShowStep(2)),
                PressIn(kPropertiesClose, ShowStep(2)) };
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

} // namespace

STUDIO_QUESTION(1636, CTM1636);
