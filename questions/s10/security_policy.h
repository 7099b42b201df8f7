#pragma once
// The policy consoles' questions: Local Security Policy opened from the Start menu through the Control
// Panel (CTM1337, 1338, 1379, 1380, 1381), and a policy's three options in the Group Policy console
// (CTM1339, 1341 to 1344). Each class gives its own boxes; the steps they share are written once here.

#include "questions/kit/step_tables.h"

#include <vector>

// The boxes of the opening chain, steps 2 to 7: the Control Panel's category, its Administrative Tools
// icon, the console's icon, the tree's folder, the folder in the right pane and the policy's row (a
// double-click, and the right press that opens menu 273).
struct PolicyChain {
    Box category;
    Box adminTools;
    Box consoleIcon;
    Box treeFolder;
    Box rightPaneFolder {}; // step 5's double-click, method 2; none where the class leaves it out
    Box subFolder;
    Box policyRow;
    Box policyRowMenu;
};

// The policy's properties: 属性(&R) of menu 273, made its bold default, is the only command taken.
inline Rule PolicyPropertiesMenu(Box row, Lead lead)
{
    return ContextMenu({ row }, 273, 32788, 32788 /* 属性(&R) */, lead);
}

// Steps 1 to 7 of the chain: the Start menu's Control Panel, then the boxes in order; the policy's row
// opens step 8 by a double-click (method 1) or its menu (method 2).
inline void PolicyChainStep(CFrame* frame, int n, const PolicyChain& chain)
{
    switch (n) {
    case 1:
        Rules(frame, n, StartMenuLaunch(frame, n, kControlPanelItem, MethodNext(1)));
        break;
    case 2:
        Rules(frame, n, { PressIn(chain.category, MethodNext(1)) });
        break;
    case 3:
        Rules(frame, n, { PressIn(chain.adminTools, MethodNext(1)) });
        break;
    case 4:
        Rules(frame, n, { DoubleClickIn(chain.consoleIcon, MethodNext(1)) });
        break;
    case 5: {
        std::vector<Rule> rows { PressIn(chain.treeFolder, MethodNext(1)) };
        if (chain.rightPaneFolder.right > 0)
            rows.push_back(DoubleClickIn(chain.rightPaneFolder, MethodNext(2)));
        Rules(frame, n, std::move(rows));
        break;
    }
    case 6:
        Rules(frame, n, { DoubleClickIn(chain.subFolder, MethodNext(1)) });
        break;
    case 7:
        Rules(frame, n,
            {
                DoubleClickIn(chain.policyRow, MethodNext(1)),
                PolicyPropertiesMenu(chain.policyRowMenu, MethodTo(2, 8)),
            });
        break;
    }
}

// The policy's properties opened from the Local Security Policy console: OK and Cancel; its close box stands
// at x 576-596 (1381's table puts it at 575).
inline constexpr DialogFoot kPolicySettingFoot { .ok = { 357, 401, "btn_ok" }, .cancel = { 438, 401, "btn_qx" } };

// Step 8 of the numeric policies: the value's field (preset "42") with its spin button (0 to 999); OK
// takes the value the field shows when it is clicked, anything else goes back to the policy list, as do
// Cancel and the close box (closedBy: a press or a double-click).
inline void PolicyValueStep(CFrame* frame, int n, int value, On closedBy)
{
    CEditEx* field = TableEdit(frame, { 243, 305, 290, 323 });
    CSpinButtonCtrlEx* spin = Spin(frame, { 292, 305, 307, 324 }, field, { .min = 0, .max = 999, .pos = 0 });
    field->SetWindowText("42"); // the policy's present value, which setting the spin's position wrote over
    Rules(frame, n,
        {
            kPolicySettingFoot.BlinkingOk(MethodNext(1), { { spin, Gate::PosIs, value } }),
            Otherwise(kPolicySettingFoot.Ok(ShowStep(7))),
            kPolicySettingFoot.Cancel(ShowStep(7)),
            { .on = closedBy, .area = { Span("[576,596]", "[145,165]") }, .lead = ShowStep(7) },
        });
}

// The Group Policy family of three options: the boxes of steps 1 to 5 (A to E).
struct ThreeOptionPolicy {
    Box treeFolder; // A, a press
    Box rightPaneFolder; // B, a double-click
    Box policyRow; // C, a press selecting it
    Box openedRow; // D, a double-click or its menu
    Box closeBox; // E
};

// Steps 1 to 5: 未配置 preset, 已启用 (the second option) confirmed by OK; any other choice, Cancel and
// the close box go back to the list with the policy selected (step 4).
inline void ThreeOptionStep(CFrame* frame, int n, const ThreeOptionPolicy& policy)
{
    switch (n) {
    case 1:
        Rules(frame, n, { PressIn(policy.treeFolder, MethodNext(1)) });
        break;
    case 2:
        Rules(frame, n, { DoubleClickIn(policy.rightPaneFolder, MethodNext(1)) });
        break;
    case 3:
        Rules(frame, n, { PressIn(policy.policyRow, MethodNext(1)) });
        break;
    case 4:
        Rules(frame, n,
            {
                DoubleClickIn(policy.openedRow, MethodNext(1)),
                PolicyPropertiesMenu(policy.openedRow, MethodTo(2, 5)),
            });
        break;
    case 5: {
        CButtonEx* notConfigured = RadioButton(frame, { 215, 173, 228, 186 }, { .checked = true });
        CButtonEx* enabled = RadioButton(frame, { 215, 192, 228, 204 });
        CButtonEx* disabled = RadioButton(frame, { 215, 212, 228, 224 });
        const DialogFoot foot {
            .ok = { 365, 482, "btn_ok" }, .cancel = { 446, 482, "btn_qx" }, .close = policy.closeBox
        };
        Rules(frame, n,
            {
                foot.BlinkingOk(MethodNext(1),
                    { { notConfigured, Gate::Unchecked }, { enabled, Gate::Checked }, { disabled, Gate::Unchecked } }),
                Otherwise(foot.Ok(ShowStep(4))),
                foot.Cancel(ShowStep(4)),
                foot.Close(ShowStep(4)),
            });
        break;
    }
    }
}
