// Menus held per step, for every kind the shell has: each step's hook gives that step's own menu and none
// on a step without one, and a menu left open goes with its step when a key leads on, closed: nothing of
// it stays over the next step, none of it shows when the learner comes back, and its first click opens
// it again.

#include "tests/shell/shell_harness.h"

#include "questions/kit/kit.h"

#include <functional>
#include <typeinfo>

namespace {

using namespace enginetest;

// The pop-up panels of a menu are plain background dialogs; step windows, hint windows and the finish
// banner are not.
bool IsPanel(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    return wnd && typeid(*wnd) == typeid(CBkDialog);
}

void CountShownPanels(HWND first, int& count)
{
    for (HWND hwnd = first; hwnd; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        if (::IsWindowVisible(hwnd) && IsPanel(hwnd))
            ++count;
        CountShownPanels(::GetWindow(hwnd, GW_CHILD), count);
    }
}

// A kind of menu: how a step makes one, what opens it, and the menu its hook gives now.
struct MenuKind {
    const char* name;
    std::function<CObject*(CFrame*, int)> make;
    std::function<CWnd*(CObject*)> opener;
    std::function<CObject*()> hooked;
};

template <class Bar> MenuKind BarKind(const char* name)
{
    return { name, [](CFrame* frame, int n) -> CObject* { return StepMenuBar<Bar>(frame, n, 1, 27); },
        [](CObject* menu) -> CWnd* { return static_cast<Bar*>(menu)->m_titles[0]; },
        [] { return static_cast<CObject*>(MenuHook(static_cast<Bar*>(nullptr))()); } };
}

const MenuKind kKinds[] = {
    BarKind<CMenu_FolderMain>("Explorer"),
    BarKind<CMenu_IEMain>("Internet Explorer"),
    BarKind<CMenu_MovieMaker>("Movie Maker"),
    BarKind<CMenu_MpMain>("Media Player"),
    BarKind<CMenu_Notepad>("Notepad"),
    BarKind<CMenu_OETxb>("Address Book"),
    BarKind<CMenu_Painter>("Paint"),
    BarKind<CMenu_RecordMain>("Sound Recorder"),
    BarKind<CMenu_Wordpad>("WordPad"),
    { "Start menu", [](CFrame* frame, int n) -> CObject* { return StepStartMenu(frame, n); },
        [](CObject* menu) -> CWnd* { return static_cast<CTbXPSMenu*>(menu)->m_pStartButton; },
        [] { return static_cast<CObject*>(g_pfnGetTbXPSMenu()); } },
};

class StepMenus : public shelltest::ShellTest {
protected:
    int ShownPanels() const
    {
        int count = 0;
        CountShownPanels(::GetWindow(owner.m_hWnd, GW_HWNDFIRST), count);
        return count;
    }
};

TEST_F(StepMenus, EachKindIsHeldPerStepAndGoesClosedWithItsStepWhenAKeyLeadsOn)
{
    static const MenuKind* kind;
    static CObject* held[3];
    for (const MenuKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        kind = &k;
        held[1] = held[2] = nullptr;
        OpenScripted(4, [](CFrame* frame, int n) {
            if (n <= 2)
                held[n] = kind->make(frame, n);
            Rules(frame, n, { KeyPress('N', 0, ShowNext()), KeyPress('B', 0, ShowStep(1)) });
        });
        ASSERT_TRUE(held[1]);
        EXPECT_EQ(k.hooked(), held[1]);
        ClickOn(k.opener(held[1]));
        ASSERT_GT(ShownPanels(), 0) << "the menu opens";

        Key('N');
        ASSERT_EQ(Step(), 2);
        EXPECT_EQ(ShownPanels(), 0) << "nothing of step 1's menu stays over step 2";
        EXPECT_EQ(k.hooked(), held[2]) << "step 2's hook gives step 2's menu";

        Key('B');
        ASSERT_EQ(Step(), 1);
        EXPECT_EQ(ShownPanels(), 0) << "back on step 1 its menu shows closed";
        EXPECT_EQ(k.hooked(), held[1]);
        ClickOn(k.opener(held[1]));
        EXPECT_GT(ShownPanels(), 0) << "and the first click opens it";

        Key('N');
        Key('N');
        ASSERT_EQ(Step(), 3);
        EXPECT_EQ(k.hooked(), nullptr) << "a step that holds none gives none";
        Close();
    }
}

TEST_F(StepMenus, APopupPanelShownOnAStepIsGoneWhenAKeyLeadsOn)
{
    static CPopMMJJ* clip;
    OpenScripted(3, [](CFrame* frame, int n) {
        if (n == 1)
            clip = StepPopup<CPopMMJJ>(frame, n);
        Rules(frame, n, { KeyPress('N', 0, ShowNext()), KeyPress('B', 0, ShowStep(1)) });
    });
    EXPECT_EQ(g_pfnGetPopMMJJ(), clip);
    clip->ShowAt(300, 200);
    ASSERT_EQ(ShownPanels(), 1);
    Key('N');
    EXPECT_EQ(g_pfnGetPopMMJJ(), nullptr);
    Key('B');
    EXPECT_EQ(ShownPanels(), 0);
}

} // namespace
