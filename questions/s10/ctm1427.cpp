// A local user made in Computer Management: the Action menu's New User, the first account option
// cleared, the name "Quendra" and the password "tovem" typed twice (exactly), the second and third
// options ticked, then Create and Close. Wrong entries and the dialog's close go back to the users folder.

#include "questions/kit/step_tables.h"

namespace ctm1427 {

constexpr HotSpotAt kClose { 500, 451, "btn_close" };
const Box kDialogClose = Span("[561,581]", "[130,150]");

// The New User dialog's fields: user name, password, confirmation, full name, description.
struct NewUserFields {
    CEditEx* name;
    CEditEx* password;
    CEditEx* confirmation;
    CEditEx* fullName;
    CEditEx* description;
};

// As the dialog opens every field but the user name is masked; once its first option is cleared only the
// password and its confirmation are.
NewUserFields NewUserDialog(CFrame* frame, bool asOpened)
{
    const DWORD detailStyle = asOpened ? kEditPassword : kEditPlain;
    return {
        TableEdit(frame, { 306, 167, 571, 183 }),
        TableEdit(frame, { 306, 264, 558, 280 }, "", kEditPassword),
        TableEdit(frame, { 306, 291, 558, 308 }, "", kEditPassword),
        TableEdit(frame, { 306, 192, 572, 209 }, "", detailStyle),
        TableEdit(frame, { 306, 219, 572, 235 }, "", detailStyle),
    };
}

class CTM1427 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[222,273]", "[191,242]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Span("[443,504]", "[114,167]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Span("[118,211]", "[224,242]"), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Span("[288,329]", "[178,198]"), MethodNext(1)) });
            break;
        case 5: // the Action menu's 新用户
            Rules(frame, n,
                { MenuBelowHotSpot(Blinking({ 155, 110, "btn_caozuo" }), Span("[155,208]", "[110,131]"), 284,
                    { 157, 133 }, 33062 /* 新用户 (&N) . . . */, MethodNext(1)) });
            break;
        case 6: { // the dialog as it opens: its first option cleared
            NewUserDialog(frame, true);
            CButtonEx* mustChange = CheckBox(frame, { 217, 328, 227, 340 }, { .checked = true });
            CheckBox(frame, { 217, 386, 229, 398 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = mustChange,
                        .when = { { mustChange, Gate::Unchecked } },
                        .lead = MethodNext(1) },
                    ClickOn(kClose, ShowStep(5)),
                    PressIn(kDialogClose, ShowStep(5)),
                });
            break;
        }
        case 7: { // the account's entries, then Create
            const NewUserFields fields = NewUserDialog(frame, false);
            CButtonEx* mustChange = CheckBox(frame, { 217, 328, 229, 340 });
            CButtonEx* cannotChange = CheckBox(frame, { 217, 347, 229, 359 });
            CButtonEx* neverExpires = CheckBox(frame, { 217, 367, 229, 379 });
            CButtonEx* disabled = CheckBox(frame, { 217, 386, 229, 398 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 419, 451, "btn_create" }),
                        { { mustChange, Gate::Unchecked }, { cannotChange, Gate::Checked },
                            { neverExpires, Gate::Checked }, { disabled, Gate::Unchecked },
                            TextGate(fields.name, { "Quendra" }), TextGate(fields.password, { "tovem" }),
                            TextGate(fields.confirmation, { "tovem" }), TextGate(fields.fullName, { "" }),
                            TextGate(fields.description, { "" }) },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 419, 451, "btn_create" }, ShowStep(5))),
                    ClickOn(kClose, ShowStep(5)),
                    PressIn(kDialogClose, ShowStep(5)),
                });
            break;
        }
        case 8: // the dialog cleared: Close; its close box ends the question without the method
            Rules(frame, n, { ClickOn(Blinking(kClose), MethodNext(1)), PressIn(kDialogClose, ShowStep(9)) });
            break;
        }
    }
};

STUDIO_QUESTION(1427, CTM1427);

} // namespace ctm1427
