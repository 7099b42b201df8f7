#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

// A program installed from a CD: Add or Remove Programs, Add New Programs, CD or Floppy, Next, the setup
// program found by browsing (or its path typed, which skips the browser), Finish, then the program's own
// wizard: the first option, Next, the check box, Next, Install. Cancel and the close boxes go back to CD
// or Floppy; Back goes a page back.

namespace ctm1422 {

// The Add or Remove Programs wizard, the Open dialog of its Browse (Open stands where OK would), and the
// program's own setup wizard.
constexpr DialogFoot kWizardFoot { .cancel = { 380, 360, "btn_qx" }, .close = Xy(441, 461, 91, 111) };
constexpr DialogFoot kOpenFoot { { 502, 473, "btn_open" }, { 502, 500, "btn_qx1" }, {}, Xy(559, 579, 121, 141) };
constexpr DialogFoot kSetupFoot { .cancel = { 553, 435, "btn_qx2" }, .close = Xy(625, 645, 108, 128) };

class CTM1422 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const std::vector<Rule> openBack
            = { kOpenFoot.Cancel(ShowStep(5)), kOpenFoot.Ok(ShowStep(5)), kOpenFoot.Close(ShowStep(5)) };
        std::vector<Rule> rows;
        switch (n) {
        case 1: // Add or Remove Programs
            rows = { DoubleClickIn(Xy(367, 427, 256, 326), MethodNext(1)) };
            break;
        case 2:
            rows = { ClickOn(Blinking({ 7, 161, "btn_program" }), MethodNext(1)) };
            break;
        case 3:
            rows = { ClickOn(Blinking({ 687, 105, "btn_cd" }), MethodNext(1)) };
            break;
        case 4:
            rows = kWizardFoot.Rows(ClickOn(Blinking({ 295, 360, "btn_next" }), MethodNext(1)), 3);
            break;
        case 5: { // the path typed in any letter case skips the browser
            CEditEx* path = Edit(frame, { 175, 207, 371, 224 });
            rows = kWizardFoot.Rows(
                {
                    ClickOn(Blinking({ 380, 206, "btn_liunan" }), MethodNext(1)),
                    TextChangeTo(path, { "w:\\tg\\ler_roshhbr.fyl" }, Fold::Lower, MethodTo(2, 10)),
                    ClickOn({ 220, 360, "btn_up" }, ShowStep(4)),
                },
                3);
            break;
        }
        case 6: // the browser: two folders opened, the setup program chosen, Open
            rows = { { .on = On::DoubleClick, .area = { Xy(126, 226, 216, 235) }, .lead = MethodNext(1) } };
            rows.insert(rows.end(), openBack.begin(), openBack.end());
            break;
        case 7:
            rows = { { .on = On::DoubleClick, .area = { Xy(126, 173, 234, 251) }, .lead = MethodNext(1) } };
            rows.insert(rows.end(), openBack.begin(), openBack.end());
            break;
        case 8:
            rows = { PressIn(Xy(126, 238, 197, 218), MethodNext(1)) };
            rows.insert(rows.end(), openBack.begin(), openBack.end());
            break;
        case 9:
            rows = kOpenFoot.Rows(kOpenFoot.BlinkingOk(MethodNext(1)), 5, false);
            break;
        case 10:
            rows = kWizardFoot.Rows({ ClickOn(Blinking({ 295, 360, "btn_finish" }), MethodNext(1)),
                                        ClickOn({ 220, 360, "btn_up" }, ShowStep(4)) },
                3);
            break;
        case 11: // the program's own wizard
            rows = kSetupFoot.Rows(ClickOn(Blinking({ 457, 435, "btn_next1" }), MethodNext(1)), 3);
            break;
        case 12:
            m_pFirst = RadioButton(frame, { 190, 380, 204, 392 });
            m_pSecond = RadioButton(frame, { 190, 398, 204, 410 }, { .checked = true });
            [[fallthrough]];
        case 13: { // Next on the page after reads this page's option buttons again
            const std::vector<Gate> firstChosen = { { .test = Gate::Checked, .controlIn = &m_pFirst },
                { .test = Gate::Unchecked, .controlIn = &m_pSecond } };
            rows = kSetupFoot.Rows(
                {
                    GatedClickOn(Blinking({ 457, 435, "btn_next1" }), firstChosen, MethodNext(1)),
                    Otherwise(ClickOn({ 457, 435, "btn_next1" }, ShowStep(3))),
                    ClickOn({ 371, 435, "btn_up1" }, ShowStep(n - 1)),
                },
                3);
            break;
        }
        case 14: { // Next with the box clear does nothing
            CButtonEx* box = CheckBox(frame, { 196, 256, 206, 266 });
            rows = kSetupFoot.Rows(
                {
                    GatedClickOn(Blinking({ 457, 435, "btn_next1" }), { { box, Gate::Checked } }, MethodNext(1)),
                    ClickOn({ 371, 435, "btn_up1" }, ShowStep(13)),
                },
                3);
            break;
        }
        case 15:
            rows = kSetupFoot.Rows(
                {
                    ClickOn(Blinking({ 457, 435, "btn_anzhuang" }), MethodNext(1)),
                    ClickOn({ 371, 435, "btn_up1" }, ShowStep(14)),
                },
                3);
            break;
        }
        if (!rows.empty())
            Rules(frame, n, rows);
    }

    // Step 12's option buttons, read again by Next on step 13; null until step 12 is built.
    CWnd* m_pFirst { nullptr };
    CWnd* m_pSecond { nullptr };
};
STUDIO_QUESTION(1422, CTM1422);

} // namespace ctm1422
