#pragma once
// The Address Book questions: the window's menu bar (CMenu_OETxb, every drop-down built with it), its
// New toolbar button whose drop-down (294) opens at a fixed place below it, and the edits of its dialogs.

#include "questions/kit/step_tables.h"

// The Address Book's edits: WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, empty.
constexpr DWORD kAddressBookEdit = 0x50010004;
inline CEditEx* AddressBookEdit(CFrame* frame, RECT rc) { return TableEdit(frame, rc, "", kAddressBookEdit); }

// The New button's box and the place its drop-down opens.
inline constexpr HotSpotAt kNewButton { 3, 49, "btn_new", true };
inline constexpr Box kNewBox = Xy(1, 56, 49, 86);
inline constexpr POINT kNewMenuAt { 1, 90 };
constexpr UINT kNewMenu = 294;
