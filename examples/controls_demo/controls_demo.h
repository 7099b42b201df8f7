#pragma once
// A dialog with one of each standard control of the window layer, in the Windows XP look: push, default,
// owner-drawn, check and radio buttons, single-line, password and multi-line edits, a drop-down combo
// box, a trackbar, an up-down control with its buddy, two scroll bars, a tooltip on the push button and a
// button that opens a pop-up menu. A label at the bottom names the last notification the dialog got.
// The same dialog serves the headless picture and the desktop host's test.

#include "platform/base/win_types.h"

namespace controls_demo {

enum ControlId : UINT {
    kPushButton = 1001,
    kDefaultButton,
    kOwnerDrawButton,
    kCheckBox,
    kCheckedBox,
    kDisabledBox,
    kRadioOne,
    kRadioTwo,
    kEdit,
    kPasswordEdit,
    kMultiLineEdit,
    kComboBox,
    kSlider,
    kNumberEdit,
    kSpin,
    kHorizontalScroll,
    kVerticalScroll,
    kMenuButton,
    kEventLog,
};

// The pop-up menu of the menu button.
constexpr UINT kMenuId = 9001;

// Makes the dialog as a shown, active top-level window with its top-left corner at a screen point, in
// the installed window system. The dialog's object goes with its window (DestroyWindow). Returns the
// dialog's window.
HWND Create(POINT topLeft);

} // namespace controls_demo
