#pragma once
// The Regional and Language Options questions: the dialog is opened by a double-click on its icon in the
// Control Panel, in the same place for every question of the family but CTM1270 and CTM1271, and several
// questions show the same dialog at the same place on a step.

#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

#include <optional>
#include <vector>

inline constexpr Box kRegionalIcon = Xy(612, 671, 227, 282);

// The dialog's foot where it shows its Languages tab with Details, and the foot of Text Services and Input
// Languages, which Details opens.
inline constexpr DialogFoot kLanguagesFoot { { 248, 537, "btn_ok" }, { 329, 537, "btn_qx" }, {},
    Xy(467, 487, 121, 141) };
inline constexpr DialogFoot kTextServicesFoot { { 194, 480, "btn_ok" }, { 275, 480, "btn_qx" }, {},
    Xy(413, 433, 34, 54) };

// Step 1: the icon double-clicked opens the dialog.
inline Rule OpenRegionalOptions(Box icon = kRegionalIcon) { return DoubleClickIn(icon, MethodNext(1)); }

// The dialog on its first tab with Customize (btn_zdy) at (335,196) leading on; OK, Cancel and the close
// box, where the question has one, go back to the Control Panel.
std::vector<Rule> CustomizeOnRegionalOptions(std::optional<Box> closeBox);

// The dialog's Languages tab (btn_language) at (117,95) leading on; OK, Cancel and the close box go back to
// the Control Panel.
std::vector<Rule> LanguagesTab(Box closeBox);

// The Languages tab with Details (btn_xxxx) at (373,224) leading on; OK, Cancel and the close box go back to
// the Control Panel.
std::vector<Rule> DetailsOnLanguagesTab();

// Text Services and Input Languages after its settings are made: OK leads on; Cancel and the close box go
// back to the Languages tab (step 3).
std::vector<Rule> TextServicesConfirm();
