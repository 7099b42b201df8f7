#pragma once
// The fixture of the copy, search, rename, move, Send To and properties questions' tests: a question of the
// bank on sample screens made from its own rows (every hot-spot 40 x 20, so that one at (x, y) is hit at
// (x + 20, y + 10)), opened at step 1 or shown at a later step, with the text fields retyped as a learner
// does and the marks of the pop-up menu a right press opens.

#include "tests/questions/s05/desktop_questions.h"

#include "engine/question_kit.h"
#include "platform/wnd/menus/menu_api.h"

#include <memory>
#include <string>

namespace filetest {

class FileQuestionTest : public desktoptest::DesktopQuestionTest {
protected:
    void OpenAt(int id, int step = 1)
    {
        ASSERT_TRUE(Start(id));
        if (step > 1)
            question->GotoStep(step);
    }
    void ClickHotSpot(int x, int y) { Click(x + 20, y + 10); }
    // Clicks into the field at rc, wipes what it holds and types text.
    void Retype(RECT rc, const std::string& text)
    {
        Click((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        KeyWith(VK_CONTROL, VK_END); // the end of the text, also of a box that shows it on two lines
        for (int i = 0; i < 24; ++i)
            Key(VK_BACK);
        Type(text);
    }
    // The state flags (MF_GRAYED, MF_DEFAULT) of command in the menu a right press at (x, y) opens, which
    // is then dismissed; -1 when no menu opens.
    int MenuMark(int x, int y, UINT command)
    {
        // A look that finds no menu stays queued for the next menu: the generation tells it that it is stale.
        auto state = std::make_shared<int>(-1);
        host.WhenIdle([this, state, command, generation = ++m_menuLooks] {
            HMENU menu = OpenPopupMenu();
            if (!menu || generation != m_menuLooks)
                return;
            *state = int(::GetMenuState(menu, command, MF_BYCOMMAND)) & int(MF_GRAYED | MF_DEFAULT);
            host.PressKey(VK_ESCAPE);
        });
        RightClick(x, y);
        ++m_menuLooks;
        return *state;
    }

private:
    int m_menuLooks { 0 };
};

} // namespace filetest
