#pragma once
// Keys of the X keyboard as the layer's virtual-key codes.

#include "platform/base/win_types.h"

typedef struct _GdkEventKey GdkEventKey;

// The virtual-key code of a key event, 0 for a key the layer has no code for. Keys are named by what
// they show without modifiers on the first keyboard layout (Shift+1 is '1', Shift+Tab is Tab); keypad
// keys follow Num Lock (7 or Home).
UINT VirtualKeyOf(const GdkEventKey* event);
// The key's scan code as device input carries it.
BYTE ScanCodeOf(const GdkEventKey* event);
// Whether the key is of the extended set: the arrows and the block above them, right Ctrl and Alt,
// keypad Enter and slash (the keypad's own arrows, with Num Lock off, are not).
bool IsExtendedKey(const GdkEventKey* event);
