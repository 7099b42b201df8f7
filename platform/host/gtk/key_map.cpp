#include "platform/host/gtk/key_map.h"

#include "platform/base/win_messages.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <iterator>

namespace {

struct KeyPair {
    guint keyval;
    UINT vk;
};

constexpr KeyPair kKeys[] = {
    { GDK_KEY_BackSpace, VK_BACK },
    { GDK_KEY_Tab, VK_TAB },
    { GDK_KEY_ISO_Left_Tab, VK_TAB },
    { GDK_KEY_Clear, VK_CLEAR },
    { GDK_KEY_Return, VK_RETURN },
    { GDK_KEY_KP_Enter, VK_RETURN },
    { GDK_KEY_Shift_L, VK_SHIFT },
    { GDK_KEY_Shift_R, VK_SHIFT },
    { GDK_KEY_Control_L, VK_CONTROL },
    { GDK_KEY_Control_R, VK_CONTROL },
    { GDK_KEY_Alt_L, VK_MENU },
    { GDK_KEY_Alt_R, VK_MENU },
    { GDK_KEY_Meta_L, VK_MENU },
    { GDK_KEY_Meta_R, VK_MENU },
    { GDK_KEY_ISO_Level3_Shift, VK_MENU },
    { GDK_KEY_Pause, VK_PAUSE },
    { GDK_KEY_Break, VK_PAUSE },
    { GDK_KEY_Caps_Lock, VK_CAPITAL },
    { GDK_KEY_Escape, VK_ESCAPE },
    { GDK_KEY_space, VK_SPACE },
    { GDK_KEY_Page_Up, VK_PRIOR },
    { GDK_KEY_Page_Down, VK_NEXT },
    { GDK_KEY_End, VK_END },
    { GDK_KEY_Home, VK_HOME },
    { GDK_KEY_Left, VK_LEFT },
    { GDK_KEY_Up, VK_UP },
    { GDK_KEY_Right, VK_RIGHT },
    { GDK_KEY_Down, VK_DOWN },
    { GDK_KEY_Select, VK_SELECT },
    { GDK_KEY_Print, VK_SNAPSHOT },
    { GDK_KEY_Sys_Req, VK_SNAPSHOT },
    { GDK_KEY_Insert, VK_INSERT },
    { GDK_KEY_Delete, VK_DELETE },
    { GDK_KEY_Help, VK_HELP },
    { GDK_KEY_Super_L, VK_LWIN },
    { GDK_KEY_Super_R, VK_RWIN },
    { GDK_KEY_Menu, VK_APPS },
    { GDK_KEY_Num_Lock, VK_NUMLOCK },
    { GDK_KEY_Scroll_Lock, VK_SCROLL },
    { GDK_KEY_semicolon, VK_OEM_1 },
    { GDK_KEY_equal, VK_OEM_PLUS },
    { GDK_KEY_comma, VK_OEM_COMMA },
    { GDK_KEY_minus, VK_OEM_MINUS },
    { GDK_KEY_period, VK_OEM_PERIOD },
    { GDK_KEY_slash, VK_OEM_2 },
    { GDK_KEY_grave, VK_OEM_3 },
    { GDK_KEY_bracketleft, VK_OEM_4 },
    { GDK_KEY_backslash, VK_OEM_5 },
    { GDK_KEY_bracketright, VK_OEM_6 },
    { GDK_KEY_apostrophe, VK_OEM_7 },
    // Keypad keys with Num Lock off.
    { GDK_KEY_KP_Home, VK_HOME },
    { GDK_KEY_KP_Up, VK_UP },
    { GDK_KEY_KP_Page_Up, VK_PRIOR },
    { GDK_KEY_KP_Left, VK_LEFT },
    { GDK_KEY_KP_Begin, VK_CLEAR },
    { GDK_KEY_KP_Right, VK_RIGHT },
    { GDK_KEY_KP_End, VK_END },
    { GDK_KEY_KP_Down, VK_DOWN },
    { GDK_KEY_KP_Page_Down, VK_NEXT },
    { GDK_KEY_KP_Insert, VK_INSERT },
    { GDK_KEY_KP_Delete, VK_DELETE },
    // Keypad operators.
    { GDK_KEY_KP_Multiply, VK_MULTIPLY },
    { GDK_KEY_KP_Add, VK_ADD },
    { GDK_KEY_KP_Separator, VK_SEPARATOR },
    { GDK_KEY_KP_Subtract, VK_SUBTRACT },
    { GDK_KEY_KP_Decimal, VK_DECIMAL },
    { GDK_KEY_KP_Divide, VK_DIVIDE },
};

bool IsKeypad(guint keyval) { return keyval >= GDK_KEY_KP_Space && keyval <= GDK_KEY_KP_9; }

// The key's symbol without modifiers on the first layout, so that Shift+1 is still the 1 key.
guint UnmodifiedKeyval(const GdkEventKey* event)
{
    guint keyval = 0;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(event->window));
    if (gdk_keymap_translate_keyboard_state(
            keymap, event->hardware_keycode, GdkModifierType(0), 0, &keyval, nullptr, nullptr, nullptr))
        return keyval;
    return event->keyval;
}

} // namespace

UINT VirtualKeyOf(const GdkEventKey* event)
{
    guint keyval = IsKeypad(event->keyval) ? event->keyval : UnmodifiedKeyval(event);
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z)
        return UINT('A' + (keyval - GDK_KEY_a));
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z)
        return UINT(keyval);
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return UINT(keyval);
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9)
        return VK_NUMPAD0 + UINT(keyval - GDK_KEY_KP_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24)
        return VK_F1 + UINT(keyval - GDK_KEY_F1);
    for (const KeyPair& pair : kKeys)
        if (pair.keyval == keyval)
            return pair.vk;
    return 0;
}

bool IsExtendedKey(const GdkEventKey* event)
{
    static constexpr guint kExtended[] = { GDK_KEY_Left, GDK_KEY_Right, GDK_KEY_Up, GDK_KEY_Down, GDK_KEY_Insert,
        GDK_KEY_Delete, GDK_KEY_Home, GDK_KEY_End, GDK_KEY_Page_Up, GDK_KEY_Page_Down, GDK_KEY_Control_R, GDK_KEY_Alt_R,
        GDK_KEY_ISO_Level3_Shift, GDK_KEY_KP_Enter, GDK_KEY_KP_Divide };
    return std::find(std::begin(kExtended), std::end(kExtended), event->keyval) != std::end(kExtended);
}

BYTE ScanCodeOf(const GdkEventKey* event)
{
    // X key codes are the evdev codes plus 8; the evdev codes of the main block are the PC scan codes.
    return BYTE(event->hardware_keycode >= 8 ? event->hardware_keycode - 8 : 0);
}
