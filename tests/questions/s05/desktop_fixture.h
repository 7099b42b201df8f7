#pragma once
// The fixture of the desktop questions' tests: the shell's harness with the course's shared packs, and a
// question of the bank opened on plain screens that carry every picture its hot-spots name (75 x 23 each,
// so that a hot-spot at (x, y) is hit at (x + 37, y + 11)) and three hint lines a step.

#include "tests/shell/shell_harness.h"

#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "platform/wnd/menus/menu_api.h"
#include "shell/tb_xp_smenu.h"
#include "tools/mkcourse/question_source.h"

#include <memory>
#include <string>
#include <vector>

namespace desktopsteps {

class DesktopStepsTest : public shelltest::ShellTest {
protected:
    // Opens question id on steps screens and shows step (1 as a player does; a later one directly).
    void OpenQuestion(int id, int steps, int step = 1)
    {
        static const std::string button = mkcourse::ButtonPicture(75, 23, 0x808080);
        mkcourse::QuestionSource source = Screens(
            std::vector<std::vector<std::string>>(size_t(steps), { "(0,0,255),a", "(0,0,255),b", "(0,0,255),c" }));
        for (const char* stem : { "btn_ok", "btn_qx", "btn_cancel", "btn_app", "btn_zidingyi", "btn_kscd", "btn_rwl",
                 "btn_cg", "btn_gaoji", "btn_clist", "btn_start", "btn_restart", "btn_logout", "btn_turn", "btn_cpql",
                 "btn_close", "btn_ok2", "btn_add", "btn_delete", "btn_delete1", "btn_yes", "btn_no", "btn_next",
                 "btn_up", "btn_finish", "btn_liunan", "btn_change", "btn_ctrl", "btn_ok1", "btn_qx1", "btn_zdy",
                 "btn_liwai", "btn_program", "btn_shuxin", "btn_file", "btn_jinyong", "btn_ll", "btn_shuxing",
                 "btn_new", "btn_xzcy", "btn_xz", "btn_xjlxr", "btn_zz", "btn_find", "btn_kscz", "btn_name", "btn_gr",
                 "btn_set", "btn_move", "btn_yuyan", "taskandsm\\btn_desktop" })
            for (const char* end : { "_in.jpg", "_out.jpg" })
                source.images.push_back({ std::string(stem) + end, button });
        for (const char* name : { "btn_sleep.jpg", "btn_shut.jpg", "btn_switch.jpg", "btn_usr.jpg", "btn_wslj.jpg",
                 "btn_cuteftp.jpg", "menu_smenu\\btn_ok.jpg" })
            source.images.push_back({ name, button });
        Install(id, source);
        ASSERT_TRUE(Open(id));
        if (step != 1)
            Show(step);
    }
    void Show(int step) { question->GotoStep(step); }

    // A click at the centre of the hot-spot whose top-left corner is (x, y).
    void ClickHotSpot(int x, int y) { Click(x + 37, y + 11); }
    // The pointer moved to (x, y) and left there for the hover time.
    void RestAt(int x, int y)
    {
        MoveTo(x, y);
        Wait(10);
    }
    // The hot-spot made for a row whose picture stem is stem, on the current step (nullptr when none).
    CButtonST* HotSpotOf(const char* stem) const
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.rule.hotSpot.stem && std::string(row.rule.hotSpot.stem) == stem)
                return static_cast<CButtonST*>(row.button);
        return nullptr;
    }
    // The Start menu of the current question, through its hook.
    static CTbXPSMenu* StartMenu() { return g_pfnGetTbXPSMenu ? g_pfnGetTbXPSMenu() : nullptr; }
    // Whether the Start menu shows any panel.
    static bool StartMenuOpen()
    {
        for (CWnd* panel : StartMenu()->m_panels)
            if (Shown(panel))
                return true;
        return false;
    }

    // The state flags (MF_CHECKED, MF_GRAYED, MF_DEFAULT) of command in the menu that a right click at
    // (x, y) opens; the menu is then dismissed. -1 when no menu opens or it has no such command.
    int MenuItemState(int x, int y, UINT command, bool leftClick = false)
    {
        // A look that finds no menu stays queued for the next menu: the generation tells it that it is stale.
        auto state = std::make_shared<int>(-1);
        host.WhenIdle([this, state, command, generation = ++m_menuLooks] {
            HMENU menu = OpenPopupMenu();
            if (!menu || generation != m_menuLooks)
                return;
            *state = int(::GetMenuState(menu, command, MF_BYCOMMAND));
            host.PressKey(VK_ESCAPE);
        });
        leftClick ? Click(x, y) : RightClick(x, y);
        ++m_menuLooks;
        return *state == -1 ? -1 : *state & int(MF_CHECKED | MF_GRAYED | MF_DEFAULT);
    }

private:
    int m_menuLooks { 0 };
};

} // namespace desktopsteps
