#pragma once
// What the User Accounts questions (CTM1299-1309) share: the User Accounts icon most of them open from
// the Control Panel, and the account-type option buttons of a new account.

#include "questions/s08/control_panel_rows.h"

#include <utility>

// The User Accounts icon of the Control Panel, opened by a double-click.
inline constexpr Box kUserAccountsIcon = Xy(281, 322, 481, 522);

// The account types, 计算机管理员 (checked) then 受限: choosing one clears the other.
inline std::pair<CButtonEx*, CButtonEx*> AccountTypes(CFrame* frame)
{
    CButtonEx* administrator = RadioButton(frame, { 267, 139, 281, 155 }, { .checked = true });
    CButtonEx* limited = RadioButton(frame, { 386, 139, 404, 155 });
    return { administrator, limited };
}

// Steps 1 to 3 of the password questions: the User Accounts icon, the account, then the task link.
inline void PasswordTaskOpening(CFrame* frame, int n, Box link)
{
    switch (n) {
    case 1:
        Rules(frame, n, { DoubleClickIn(kUserAccountsIcon, MethodNext(1)) });
        break;
    case 2: // the account
        Rules(frame, n, { PressIn(Xy(284, 440, 388, 437), MethodNext(1)) });
        break;
    case 3:
        Rules(frame, n, { PressIn(link, MethodNext(1)) });
        break;
    }
}
