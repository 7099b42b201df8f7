// The menu-bar idiom over the shell's bars: a step made with it plays to its end through the bar's
// title and submenus; a press beside the open bar only closes it; the expected item closes the bar
// before it records; the item and the way to it blink, item first.

#include "questions/kit/menu_bar_rows.h"
#include "tests/engine/bank_runner.h"
#include "tests/shell/shell_harness.h"

namespace {

using namespace shelltest;

// A question whose step 1 is a bar at a point with one expected item.
class CBarQuestion : public CFrameMgr {
public:
    CButtonST* m_pItem { nullptr };
    std::vector<CButtonST*> m_way;
    virtual bool BarOpen() const = 0;
};

template <class Bar> class CBarQuestionOf : public CBarQuestion {
public:
    struct Expected {
        CButtonST* item;
        std::vector<CButtonST*> way;
    };
    using Prepare = Expected (*)(Bar& bar);

    CBarQuestionOf(POINT at, Prepare prepare)
        : m_at(at)
        , m_prepare(prepare)
    {
    }
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(1);
        m_pMenuBar = MakeMenuBar(frame, m_at.x, m_at.y, MenuBarOf<CBarQuestionOf>);
        Expected expected = m_prepare(*m_pMenuBar);
        m_pItem = expected.item;
        m_way = expected.way;
        Rules(frame, n, { MenuBarItem(m_pMenuBar, m_pItem, m_way, MethodNext(1)), MenuBarClosesOnPress(m_pMenuBar) });
    }
    bool BarOpen() const override { return m_pMenuBar->m_bOpen; }

    Bar* m_pMenuBar { nullptr };

private:
    POINT m_at;
    Prepare m_prepare;
};

struct BarCase {
    const char* name;
    QuestionMaker make;
};

const BarCase kBars[] {
    { "Explorer, View > Arrange Icons > Type",
        []() -> CFrameMgr* {
            return new CBarQuestionOf<CMenu_FolderMain>({ 1, 27 }, [](CMenu_FolderMain& bar) {
                bar.BuildViewMenu();
                bar.BuildView09Submenu();
                return CBarQuestionOf<CMenu_FolderMain>::Expected { bar.m_pItemView09_03,
                    { bar.m_pTitleView, bar.m_pItemView09 } };
            });
        } },
    { "Explorer, File > Delete",
        []() -> CFrameMgr* {
            return new CBarQuestionOf<CMenu_FolderMain>({ 1, 27 }, [](CMenu_FolderMain& bar) {
                bar.BuildFileMenu();
                return CBarQuestionOf<CMenu_FolderMain>::Expected { bar.m_pItemFile03, { bar.m_pTitleFile } };
            });
        } },
    { "Notepad, File > Exit",
        []() -> CFrameMgr* {
            return new CBarQuestionOf<CMenu_Notepad>({ 1, 27 }, [](CMenu_Notepad& bar) {
                return CBarQuestionOf<CMenu_Notepad>::Expected { bar.m_pItemFile07, { bar.m_pTitleFile } };
            });
        } },
    { "Paint, View > Zoom > Large Size",
        []() -> CFrameMgr* {
            return new CBarQuestionOf<CMenu_Painter>({ 1, 26 }, [](CMenu_Painter& bar) {
                bar.BuildViewMenu();
                bar.BuildView05Submenu();
                return CBarQuestionOf<CMenu_Painter>::Expected { bar.m_pItemView05_02,
                    { bar.m_pTitleView, bar.m_pItemView05 } };
            });
        } },
};

constexpr int kId = 2101; // outside the bank

// The hint lines of two screens: the window with its bar, then the finish.
const std::vector<std::vector<std::string>> kBarSteps { { "(0,0,255),打开菜单，选择命令" }, {} };

class MenuBarStepTest : public ShellTest {
protected:
    CBarQuestion* OpenCase(const BarCase& bar)
    {
        Install(kId, Screens(kBarSteps));
        return dynamic_cast<CBarQuestion*>(Open(kId, { .make = bar.make }));
    }
    // Opens the way to the item: a click on the title, a rest on each submenu opener.
    void BringIntoSight(const CBarQuestion& q)
    {
        for (size_t i = 0; i < q.m_way.size(); ++i)
            i == 0 ? ClickOn(q.m_way[i]) : RestOn(q.m_way[i]);
    }
};

TEST_F(MenuBarStepTest, APressBesideTheOpenBarOnlyClosesIt)
{
    for (const BarCase& bar : kBars) {
        SCOPED_TRACE(bar.name);
        CBarQuestion* q = OpenCase(bar);
        ASSERT_TRUE(q);
        BringIntoSight(*q);
        ASSERT_TRUE(Shown(q->m_pItem));
        EXPECT_TRUE(q->BarOpen());
        Click(600, 400);
        EXPECT_FALSE(Shown(q->m_pItem));
        EXPECT_FALSE(q->BarOpen());
        EXPECT_EQ(Step(), 1);
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(MenuBarStepTest, TheItemClosesTheBarThenRecordsAndLeadsOn)
{
    for (const BarCase& bar : kBars) {
        SCOPED_TRACE(bar.name);
        CBarQuestion* q = OpenCase(bar);
        ASSERT_TRUE(q);
        CButtonST* item = q->m_pItem;
        BringIntoSight(*q);
        ClickOn(item);
        EXPECT_FALSE(Shown(item));
        EXPECT_FALSE(q->BarOpen());
        EXPECT_EQ(Step(), 2);
        EXPECT_EQ(MethodsDone(), "1.1");
        Close();
    }
}

TEST_F(MenuBarStepTest, TheItemAndTheWayBackToTheTitleBlink)
{
    for (const BarCase& bar : kBars) {
        SCOPED_TRACE(bar.name);
        CBarQuestion* q = OpenCase(bar);
        ASSERT_TRUE(q);
        std::vector<CButtonST*> expected { q->m_pItem };
        expected.insert(expected.end(), q->m_way.rbegin(), q->m_way.rend());
        EXPECT_EQ(Frame(1)->m_blinkCtrls, expected);
        Close();
    }
}

class MenuBarStepBankTest : public enginetest::BankRunner {
protected:
    MenuBarStepBankTest() { LoadCourseSharePacks(folder, subject); }
    ~MenuBarStepBankTest() override { g_pCurKM = nullptr; }
};

TEST_F(MenuBarStepBankTest, EveryBarPlaysToItsEnd)
{
    for (const BarCase& bar : kBars)
        EXPECT_EQ(Run(kId, Screens(kBarSteps), bar.make), "") << bar.name;
}

} // namespace
