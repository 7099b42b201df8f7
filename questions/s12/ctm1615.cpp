// A backup made with the backup wizard from a drive's properties (File menu or context menu), Tools page,
// Back Up Now: the pages gone through, the place chosen in a save dialog, the file named "beifen.ekf",
// Finish, then OK. A wrong choice on a page goes back to the properties' Tools page.
#include "questions/s12/wizard_page.h"

namespace {

// The properties dialog's Cancel and its close box, and its OK unless the rows give it a way of their own,
// back to the drive's window (step 2).
std::vector<Rule> OnProperties(std::vector<Rule> rows, bool ownOk = false)
{
    if (!ownOk)
        rows.push_back(ClickOn(Unclipped({ 144, 450, "btn_ok" }), ShowStep(2)));
    Append(
        rows, { ClickOn(Unclipped({ 225, 450, "btn_qx" }), ShowStep(2)), PressIn(Xy(362, 383, 34, 55), ShowStep(2)) });
    return rows;
}

// The save dialog's Save and Cancel and its close box, back to the page that opened it (step 12), unless
// the rows give Save a way of their own.
std::vector<Rule> OnSaveDialog(std::vector<Rule> rows, bool ownSave = false)
{
    if (!ownSave)
        rows.push_back(ClickOn(Unclipped({ 629, 474, "btn_keep" }), ShowStep(12)));
    Append(rows,
        { ClickOn(Unclipped({ 629, 501, "btn_qx1" }), ShowStep(12)), PressIn(Xy(685, 706, 122, 142), ShowStep(12)) });
    return rows;
}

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
            std::vector<Rule> rows = FileItemRows(bar, 5, MethodNext(1)); // 属性(R)
            rows.push_back(
                RightClickIn(Xy(41, 145, 219, 237), MenuChoice { 308, { 32788 /* 属性(&R) */ } }, MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, OnProperties({ ClickOn(Unclipped(Blinking({ 82, 66, "btn_tool" })), MethodNext(1)) }));
            break;
        case 4:
            Rules(frame, n, OnProperties({ ClickOn(Unclipped(Blinking({ 252, 349, "btn_ksbf" })), MethodNext(1)) }));
            break;
        case 5:
            Rules(frame, n, WizardPage({ WizardNext(MethodNext(1)) }, 4));
            break;
        case 6: {
            const auto what = OptionButtons(frame, { { 193, 246, 206, 259 }, { 193, 276, 206, 289 } });
            Rules(frame, n,
                WizardPage(
                    { WizardNext(MethodNext(1), OnlyChosen(what, 0)), Otherwise(WizardNext(ShowStep(4))) }, 4, 5));
            break;
        }
        case 7: {
            const auto which = OptionButtons(frame,
                { { 193, 212, 206, 225 }, { 193, 252, 206, 265 }, { 193, 306, 206, 319 }, { 193, 362, 206, 375 } });
            Rules(frame, n,
                WizardPage(
                    { WizardNext(MethodNext(1), OnlyChosen(which, 3)), Otherwise(WizardNext(ShowStep(4))) }, 4, 6));
            break;
        }
        case 8:
            Rules(frame, n, WizardPage({ WizardNextInert(), PressIn(Xy(197, 211, 257, 271), MethodNext(1)) }, 4, 7));
            break;
        case 9:
            Rules(frame, n, WizardPage({ WizardNextInert(), PressIn(Xy(217, 230, 306, 318), MethodNext(1)) }, 4, 7));
            break;
        case 10: {
            CButtonEx* box = CheckBox(frame, { 254, 354, 264, 364 });
            Rules(frame, n, WizardPage({ WizardNextInert(), ClickLeavingChecked(box, MethodNext(1)) }, 4, 7));
            break;
        }
        case 11:
            Rules(frame, n, WizardPage({ WizardNext(MethodNext(1)) }, 4, 7));
            break;
        case 12:
            Rules(frame, n,
                WizardPage(
                    { ClickOn(Unclipped(Blinking({ 507, 276, "btn_liulan" })), MethodNext(1)), WizardNextInert() }, 4,
                    8));
            break;
        case 13:
            Rules(frame, n,
                OnSaveDialog({ DoubleClickIn(Xy(255, 323, 201, 218), MethodNext(1)),
                    PressIn(Xy(162, 243, 354, 409), MethodNext(2)) }));
            break;
        case 14:
            Rules(frame, n, OnSaveDialog({ DoubleClickIn(Xy(254, 352, 233, 251), MethodNext(1)) }));
            break;
        case 15:
            Rules(frame, n,
                OnSaveDialog({ ClickOn(Unclipped(Blinking({ 629, 474, "btn_keep" })), MethodNext(1)) }, true));
            break;
        case 16: {
            CEditEx* name = Edit(frame, { 195, 328, 490, 344 }, { .text = "Backup", .style = kEditPlain });
            Rules(frame, n, WizardPage({ WizardNext(MethodNext(1), { Reads(name, "beifen.ekf") }) }, 4, 12));
            break;
        }
        case 17:
            Rules(frame, n, WizardPage({ WizardNext(MethodNext(1), {}, "btn_finish") }, 4, 16));
            break;
        case 18:
            Rules(
                frame, n, OnProperties({ ClickOn(Unclipped(Blinking({ 144, 450, "btn_ok" })), MethodNext(1)) }, true));
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1615, CTM1615);
