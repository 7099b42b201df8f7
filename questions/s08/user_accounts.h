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
