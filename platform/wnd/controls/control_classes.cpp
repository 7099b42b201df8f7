// The window classes of the standard controls, registered with every installed system.

#include "platform/wnd/controls/button.h"
#include "platform/wnd/controls/combo_box.h"
#include "platform/wnd/controls/edit.h"
#include "platform/wnd/controls/scroll_bar.h"
#include "platform/wnd/controls/static_control.h"
#include "platform/wnd/controls/tool_tip.h"
#include "platform/wnd/controls/trackbar.h"
#include "platform/wnd/controls/up_down.h"

namespace wnd {

void RegisterControlClasses()
{
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    const WNDCLASS classes[] = {
        { CS_DBLCLKS, &ControlProc<Button>, arrow, nullptr, WC_BUTTON },
        { CS_DBLCLKS, &ControlProc<Edit>, LoadCursor(nullptr, IDC_IBEAM), nullptr, WC_EDIT },
        { CS_DBLCLKS, &ControlProc<StaticControl>, arrow, nullptr, WC_STATIC },
        { CS_DBLCLKS, &ControlProc<ComboBox>, arrow, nullptr, WC_COMBOBOX },
        { CS_DBLCLKS | CS_SAVEBITS, &ComboListProc, arrow, nullptr, WC_COMBOLBOX },
        { CS_DBLCLKS, &ControlProc<ScrollBar>, arrow, nullptr, WC_SCROLLBAR },
        { CS_DBLCLKS, &ControlProc<Trackbar>, arrow, nullptr, TRACKBAR_CLASS },
        { CS_DBLCLKS, &ControlProc<UpDown>, arrow, nullptr, UPDOWN_CLASS },
        { CS_SAVEBITS, &ControlProc<ToolTip>, arrow, nullptr, TOOLTIPS_CLASS },
    };
    for (const WNDCLASS& windowClass : classes)
        RegisterClass(&windowClass);
}

} // namespace wnd
