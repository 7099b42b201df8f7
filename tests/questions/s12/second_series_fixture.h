#pragma once
// The fixture of the second file series' tests: a question on sample screens made from its own rows
// (every hot-spot 40 x 20, so one at (x, y) is hit at (x + 20, y + 10)), opened at a step, with presses
// made as a demonstration makes them, the marks of the pop-up menu a right press opens, and a scroll bar
// moved by its arrow or its thumb.

#include "tests/questions/s07/file_question_fixture.h"

#include <map>
#include <memory>

namespace seriestest {

class SeriesTest : public filetest::FileQuestionTest {
protected:
    // Opens question id on its sample screens at step; the screens are made once per question.
    void OpenAt(int id, int step = 1)
    {
        static std::map<int, mkcourse::QuestionSource> made;
        auto found = made.find(id);
        if (found == made.end())
            found = made.emplace(id, SampleSource(id)).first;
        Install(id, found->second);
        ASSERT_TRUE(Open(id));
        if (step > 1)
            question->GotoStep(step);
    }

    // A press at (x, y) with mods held, made by a demonstration when demo says so: the question reads the
    // demonstration's own cursor then.
    void PressAs(bool demo, unsigned mods, int x, int y)
    {
        g_bDemoMode = demo;
        g_ptDemoCursor = At(x, y);
        ClickWithMods(mods, x, y);
        g_bDemoMode = FALSE;
    }

    // The marks (MF_CHECKED, MF_GRAYED, MF_DEFAULT) of command in the menu a right press at (x, y) opens,
    // which is then dismissed; -1 when no menu opens. below: whether the menu hangs below the pointer.
    int MenuMarks(int x, int y, UINT command, bool* below = nullptr)
    {
        auto state = std::make_shared<std::pair<int, bool>>(-1, false);
        const POINT pointer = At(x, y);
        host.WhenIdle([this, state, command, pointer, generation = ++m_looks] {
            HMENU menu = OpenPopupMenu();
            if (!menu || generation != m_looks)
                return;
            state->first = int(::GetMenuState(menu, command, MF_BYCOMMAND)) & int(MF_CHECKED | MF_GRAYED | MF_DEFAULT);
            RECT first {};
            ::GetMenuItemRect(nullptr, menu, 0, &first);
            state->second = first.top > pointer.y;
            host.PressKey(VK_ESCAPE);
        });
        RightClick(x, y);
        ++m_looks;
        if (below)
            *below = state->second;
        return state->first;
    }

    // A right press at (x, y) answered with command (0: the menu dismissed).
    void RightClickChoosing(int x, int y, UINT command)
    {
        if (command)
            ChooseCommand(command);
        else
            DismissMenu();
        RightClick(x, y);
        DropMenuAnswers();
    }

    // Clicks on the lower arrow of the vertical bar at rc, times.
    void ArrowDown(RECT rc, int times)
    {
        for (int i = 0; i < times; ++i)
            Click((rc.left + rc.right) / 2, rc.bottom - 5);
    }
    // Drags the thumb of the vertical bar at rc, wherever it stands, down onto the lower arrow.
    void ThumbToEnd(RECT rc)
    {
        const POINT thumb = ThumbCentre(rc);
        DragFromTo(thumb, { thumb.x, rc.bottom - 3 });
    }
    // The middle of the thumb of the bar at rc (vertical when it is taller than wide), where it stands now.
    POINT ThumbCentre(RECT rc)
    {
        const POINT middle { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
        HWND bar = ::ChildWindowFromPoint(CurrentFrame()->m_hWnd, middle);
        SCROLLBARINFO info {};
        EXPECT_TRUE(::GetScrollBarInfo(bar, OBJID_CLIENT, &info));
        const int along = (info.xyThumbTop + info.xyThumbBottom) / 2;
        return rc.bottom - rc.top > rc.right - rc.left ? POINT { middle.x, rc.top + along }
                                                       : POINT { rc.left + along, middle.y };
    }

private:
    int m_looks { 0 };
};

} // namespace seriestest
