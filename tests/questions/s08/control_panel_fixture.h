#pragma once
// The fixture of the Control Panel questions' tests: a question of the bank opened on the screens the
// course builder makes from its rows and its screen sheet, shown at a step and driven as a learner does
// (hot-spots by picture name, controls at their centre, pop-up menus answered by command), with a look at
// the pop-up menu an action opens.

#include "tests/questions/s07/disk_dialogs_fixture.h"

#include "platform/wnd/menus/menu_api.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace controlpanel {

class ControlPanelTest : public diskdialogs::DiskDialogsTest {
protected:
    // Does action; while a pop-up menu it opens shows, look runs, and the menu is then dismissed. Whether
    // a menu opened.
    bool LookAtMenuOf(const std::function<void()>& action, const std::function<void()>& look = {})
    {
        auto opened = std::make_shared<bool>(false);
        // A look that finds no menu stays queued for a later loop: disarmed, it does nothing there.
        auto armed = std::make_shared<bool>(true);
        host.WhenIdle([this, opened, armed, look] {
            if (!*armed || !OpenPopupMenu())
                return;
            *opened = true;
            if (look)
                look();
            host.PressKey(VK_ESCAPE);
        });
        action();
        *armed = false;
        return *opened;
    }

    // The marks of the menu's commands open now, "command:mark" each: g greyed, d default, - neither, ?
    // not in the menu.
    static std::string MarksOf(const std::vector<UINT>& commands)
    {
        std::string marks;
        for (UINT command : commands) {
            const UINT state = StateOf(OpenPopupMenu(), command);
            marks += (marks.empty() ? "" : " ") + std::to_string(command) + ":"
                + (state == UINT(-1)         ? "?"
                        : state & MF_GRAYED  ? "g"
                        : state & MF_DEFAULT ? "d"
                                             : "-");
        }
        return marks;
    }

    // The state of command in menu or in one of its submenus; -1 when none holds it.
    static UINT StateOf(HMENU menu, UINT command)
    {
        for (int pos = 0; menu && pos < ::GetMenuItemCount(menu); ++pos) {
            if (HMENU sub = ::GetSubMenu(menu, pos)) {
                if (UINT state = StateOf(sub, command); state != UINT(-1))
                    return state;
            } else if (::GetMenuItemID(menu, pos) == command) {
                return ::GetMenuState(menu, UINT(pos), MF_BYPOSITION);
            }
        }
        return UINT(-1);
    }

    // The client rectangle of the hot-spot of the current step that shows the pictures stem.
    RECT HotSpotRect(const char* stem) const
    {
        RECT rc {};
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.button && row.rule.hotSpot.stem
                && std::string(row.rule.hotSpot.stem) == stem) {
                row.button->GetWindowRect(&rc);
                CurrentFrame()->ScreenToClient(&rc);
            }
        return rc;
    }

    // Chooses item index of a drop-down list with the arrow keys, however far it lies.
    void Choose(CWnd* combo, int index)
    {
        auto* list = static_cast<CComboBox*>(combo);
        const POINT centre = CentreOf(combo);
        RECT rc {};
        combo->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        Click(rc.left + 4, centre.y);
        for (int i = list->GetCount(); i > 0 && list->GetCurSel() != index; --i)
            Key(list->GetCurSel() < index ? VK_DOWN : VK_UP);
    }

    // The screen rectangle of the first entry of the menu open now.
    static RECT FirstEntry()
    {
        RECT entry {};
        ::GetMenuItemRect(nullptr, OpenPopupMenu(), 0, &entry);
        return entry;
    }

    // A client point of the current step window in screen coordinates.
    POINT OnScreen(int x, int y) const
    {
        POINT pt { x, y };
        CurrentFrame()->ClientToScreen(&pt);
        return pt;
    }

    // The right button pressed and released on the hot-spot of the current step that shows the pictures
    // stem.
    void RightPress(const char* stem)
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.button && row.rule.hotSpot.stem
                && std::string(row.rule.hotSpot.stem) == stem) {
                const POINT at = CentreOf(row.button);
                RightClick(at.x, at.y);
                return;
            }
        ADD_FAILURE() << "no " << stem << " on step " << Step();
    }
};

} // namespace controlpanel
