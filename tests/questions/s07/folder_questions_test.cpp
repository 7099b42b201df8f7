// What the Explorer, folder-view, address-bar, new-item and selection questions (1132 to 1163) do beyond
// playing to their end: where their boxes end, how typed names and paths are compared, which keys count,
// how their pop-up menus are prepared, what dismissing a menu or a stray click does, and the ways that
// jump a step.

#include "engine/question_rules.h"
#include "platform/wnd/menus/menu_api.h"
#include "shell/menu_folder_main.h"
#include "tests/questions/built_course.h"
#include "tests/shell/shell_harness.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class FolderQuestionTest : public shelltest::ShellTest {
protected:
    // Opens question id on its generated screens and shows step.
    void OpenAt(int id, int step = 1)
    {
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        ASSERT_EQ(made.error, "") << id;
        InstallContainer(id, made.bytes);
        ASSERT_TRUE(Open(id));
        if (step > 1)
            question->GotoStep(step);
    }

    // The edit a row of the step shown reads.
    CWnd* TypedInto() const
    {
        for (const StepRule& row : *RuleRecord(question))
            for (const Gate& gate : row.rule.when)
                if (row.step == Step() && gate.control)
                    return gate.control;
        return nullptr;
    }

    CWnd* HotSpotNamed(const char* stem) const
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.button && std::strcmp(row.rule.hotSpot.stem, stem) == 0)
                return row.button;
        return nullptr;
    }

    // Replaces the text of an edit as a learner does: click into it, delete what is there, type.
    void Retype(CWnd* edit, const std::string& text)
    {
        ASSERT_TRUE(edit);
        ClickOn(edit);
        KeyWith(VK_CONTROL, VK_END);
        for (int i = ::GetWindowTextLength(edit->m_hWnd); i > 0; --i)
            Key(VK_BACK);
        Type(text);
    }

    // The states (MF_CHECKED, MF_GRAYED, MF_DEFAULT) of commands in the menu the next action opens, read
    // while it shows; then the menu is dismissed. Empty when no menu opens.
    std::shared_ptr<std::vector<int>> LookAtNextMenu(std::vector<UINT> commands)
    {
        auto states = std::make_shared<std::vector<int>>();
        host.WhenIdle([this, states, commands] {
            HMENU menu = OpenPopupMenu();
            if (!menu)
                return;
            for (UINT command : commands)
                states->push_back(
                    int(::GetMenuState(menu, command, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED | MF_DEFAULT)));
            host.PressKey(VK_ESCAPE);
        });
        return states;
    }

    // Chooses, in the menu the next action opens, the entry at positions (a submenu's position, then the
    // entry's inside it).
    void ChooseAt(std::vector<int> positions)
    {
        host.WhenIdle([this, positions] { ClickAt(OpenPopupMenu(), positions, 0); });
    }

    static CMenu_FolderMain* Bar() { return g_pfnGetMenu_FolderMain ? g_pfnGetMenu_FolderMain() : nullptr; }

private:
    void ClickAt(HMENU menu, std::vector<int> positions, size_t level)
    {
        RECT item {};
        if (!menu || !::GetMenuItemRect(nullptr, menu, UINT(positions[level]), &item))
            return;
        host.Click({ (item.left + item.right) / 2, (item.top + item.bottom) / 2 });
        if (level + 1 < positions.size())
            host.WhenIdle([=, this] { ClickAt(::GetSubMenu(menu, positions[level]), positions, level + 1); });
    }
};

TEST_F(FolderQuestionTest, BoxesTakeTheirRightAndBottomEdgesButNotTheirLeftAndTop)
{
    struct Case {
        int id;
        POINT at;
        bool right; // a right press that chooses "资源管理器(X)", else a left press
        int stepAfter;
    } cases[] {
        { 1152, { 128, 210 }, false, 2 },
        { 1152, { 231, 222 }, false, 2 },
        { 1152, { 127, 215 }, false, 1 },
        { 1152, { 232, 215 }, false, 1 },
        { 1152, { 180, 209 }, false, 1 },
        { 1152, { 180, 223 }, false, 1 },
        { 1132, { 14, 87 }, true, 2 },
        { 1132, { 62, 129 }, true, 2 },
        { 1132, { 13, 100 }, true, 1 },
        { 1132, { 63, 100 }, true, 1 },
        { 1132, { 40, 86 }, true, 1 },
        { 1132, { 40, 130 }, true, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(c.id);
        if (c.right) {
            ChooseCommand(32795);
            RightClick(c.at.x, c.at.y);
            DropMenuAnswers();
        } else {
            Click(c.at.x, c.at.y);
        }
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.stepAfter == 2 ? "1.1" : "");
        Close();
    }
}

// What ends a typed-text step: Enter, a press on the screenshot away from the edit, or the Go button.
enum class Ending { Enter, ClickAway, Go };

TEST_F(FolderQuestionTest, TypedNamesAndPathsCountOnlyAsTheirQuestionFoldsThem)
{
    struct Case {
        int id;
        int step;
        const char* text; // nullptr: the text the edit starts with
        Ending ending;
        int stepAfter;
        const char* methods;
    } cases[] {
        // The Go button upper-cases the path, Enter takes it exactly as written.
        { 1150, 1, "c:\\考试\\考试大纲.DOC", Ending::Go, 2, "1.1" },
        { 1150, 1, "c:\\考试\\考试大纲.DOC", Ending::Enter, 1, "" },
        { 1150, 1, "C:\\考试\\考试大纲.doc", Ending::Enter, 2, "1.2" },
        { 1150, 1, "C:\\考试\\考试大纲.doc ", Ending::Go, 1, "" },
        { 1150, 1, "C:\\考试\\考试大纲.doc ", Ending::Enter, 1, "" },
        { 1151, 1, "e:\\北大\\北大园.jpg", Ending::Go, 2, "1.1" },
        { 1151, 1, "e:\\北大\\北大园.jpg", Ending::Enter, 2, "1.2" },
        { 1151, 1, "E:\\北大\\北大园", Ending::Go, 1, "" },
        // Names of new files count in any letter case, with their extension.
        { 1155, 4, "MyTest.TXT", Ending::ClickAway, 5, "4.1" },
        { 1155, 4, "mytest", Ending::Enter, 4, "" },
        { 1157, 2, "TEST.txt", Ending::Enter, 3, "2.2" },
        { 1157, 2, nullptr, Ending::ClickAway, 2, "" },
        { 1159, 2, "山水相片.JPG", Ending::ClickAway, 3, "2.1" },
        { 1159, 2, "山水相片", Ending::Enter, 2, "" },
        // Chinese folder names count only exactly.
        { 1156, 2, "测试", Ending::Enter, 3, "2.2" },
        { 1156, 2, "测试 ", Ending::ClickAway, 2, "" },
        { 1156, 2, nullptr, Ending::ClickAway, 2, "" },
        { 1158, 2, "测试", Ending::ClickAway, 3, "2.1" },
        { 1158, 2, "测试 ", Ending::Enter, 2, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + (c.text ? c.text : "(as it starts)") + "\"");
        OpenAt(c.id, c.step);
        if (c.text)
            Retype(TypedInto(), c.text);
        switch (c.ending) {
        case Ending::Enter:
            Key(VK_RETURN);
            break;
        case Ending::ClickAway:
            Click(790, 590);
            break;
        case Ending::Go:
            ASSERT_TRUE(HotSpotNamed("btn_next"));
            ClickOn(HotSpotNamed("btn_next"));
            break;
        }
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

// A new item's name box starts with its name selected, as a rename box does: what the learner types
// replaces it, without a click into the box first.
TEST_F(FolderQuestionTest, ANameToReplaceStartsSelectedSoThatTypingReplacesIt)
{
    struct Case {
        int id;
        int step;
        const char* typed;
        int stepAfter;
    } cases[] { { 1156, 2, "测试", 3 }, { 1158, 2, "测试", 3 }, { 1157, 2, "TEST.txt", 3 },
        { 1159, 2, "山水相片.JPG", 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OpenAt(c.id, c.step);
        Type(c.typed);
        CString text;
        TypedInto()->GetWindowText(text);
        EXPECT_EQ(text.str(), c.typed);
        Key(VK_RETURN);
        EXPECT_EQ(Step(), c.stepAfter);
        Close();
    }
    // Reached as a learner reaches it: the desktop's menu, New > Folder.
    OpenAt(1156);
    ChooseCommand(32825);
    RightClick(400, 300);
    ASSERT_EQ(Step(), 2);
    Type("测试");
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 3);
}

TEST_F(FolderQuestionTest, KeysCountOnlyOnTheirStepWithTheirModifiers)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        int stepAfter;
        const char* methods;
    } cases[] {
        { 1160, 1, 0, 'A', 1, "" },
        { 1160, 1, kCtrl, 'A', 2, "1.2" },
        { 1160, 1, kCtrl | kShift, 'A', 2, "1.2" }, // other modifiers are not looked at
        { 1161, 1, kCtrl, 'A', 2, "1.2" }, // once, though the key reaches the question twice
        { 1161, 3, kCtrl, 'A', 3, "" }, // step 3 inverts with the menu only
        { 1163, 1, kCtrl, 'A', 2, "1.2" },
        { 1162, 1, 0, 'A', 2, "1.1" },
        { 1162, 1, kCtrl | kAlt, 'A', 2, "1.1" },
        { 1162, 1, 0, 101, 2, "1.1" },
        { 1162, 1, 0, 'B', 1, "" },
        { 1155, 4, 0, VK_ESCAPE, 4, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " key " + std::to_string(c.key));
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

TEST_F(FolderQuestionTest, APressOnTheScreenshotHandsTheKeyboardFocusOnSoThatAKeyCountsAfterAnEdit)
{
    OpenAt(1162);
    CWnd* elsewhere = CurrentFrame(); // a learner who clicked into another window of the desktop
    elsewhere->SetFocus();
    Click(400, 300);
    EXPECT_NE(::GetFocus(), elsewhere->m_hWnd);
    Key('A');
    EXPECT_EQ(Step(), 2);
}

TEST_F(FolderQuestionTest, ACtrlClickOnTheItemSkipsTheInvertStepAndAPlainClickLeadsToIt)
{
    struct Case {
        unsigned mods;
        POINT at;
        bool demonstration;
        int stepAfter;
        const char* methods;
    } cases[] {
        { kCtrl, { 551, 162 }, false, 4, "2.1" }, { 0, { 596, 208 }, false, 3, "2.2" },
        { kCtrl, { 550, 180 }, false, 2, "" },
        { 0, { 570, 180 }, true, 4, "" }, // a demonstration takes the Ctrl way and records nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mods) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(1161, 2);
        g_bDemoMode = c.demonstration;
        g_ptDemoCursor = At(c.at.x, c.at.y); // the demonstration's own cursor, which it moves with its clicks
        ClickWithMods(c.mods, c.at.x, c.at.y);
        g_bDemoMode = FALSE;
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

TEST_F(FolderQuestionTest, ContextMenusOpenWithTheirDefaultGreyedAndTickedEntries)
{
    constexpr int kGrey = MF_GRAYED;
    struct Case {
        int id;
        int step;
        POINT at;
        bool viewButton; // a left press on the View button, else a right press
        std::vector<UINT> commands;
        std::vector<int> states;
    } cases[] {
        { 1132, 1, { 40, 100 }, false, { 32794, 32795 }, { MF_DEFAULT, 0 } },
        { 1137, 2, { 500, 300 }, false, { 32822, 32774, 33187, 33189 }, { kGrey, kGrey, 0, MF_CHECKED } },
        { 1158, 1, { 500, 300 }, false, { 32822, 32823, 32824, 32825 }, { kGrey, kGrey, 0, 0 } },
        { 1156, 1, { 400, 300 }, false, { 32822, 32774, 32825 }, { kGrey, kGrey, 0 } },
        { 1144, 1, { 330, 60 }, true, { 32918, 32920 }, { MF_CHECKED, 0 } },
        { 1147, 1, { 440, 110 }, true, { 32917, 32918 }, { MF_CHECKED, 0 } },
        { 1143, 1, { 400, 310 }, false, { 32794 }, { 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id));
        OpenAt(c.id, c.step);
        auto states = LookAtNextMenu(c.commands);
        if (c.viewButton)
            Click(c.at.x, c.at.y);
        else
            RightClick(c.at.x, c.at.y);
        EXPECT_EQ(*states, c.states);
        EXPECT_EQ(Step(), c.step); // dismissed: nothing changes
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(FolderQuestionTest, ADismissedMenuCanBeOpenedAgainAndThenCounts)
{
    struct Case {
        int id;
        POINT at;
        UINT command;
        const char* methods;
    } cases[] {
        { 1149, { 500, 300 }, 33603, "1.2" },
        { 1143, { 400, 310 }, 32794, "1.2" },
        { 1156, { 400, 300 }, 32825, "1.1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id));
        OpenAt(c.id);
        DismissMenu();
        RightClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), 1);
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), 2);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

TEST_F(FolderQuestionTest, EitherEntryThatSharesTheExpectedCommandPassesTheStep)
{
    struct Case {
        int id;
        int step;
        std::vector<int> at; // 排列图标(&I), then 类型(&T) or 修改时间(&M)
    } cases[] {
        { 1137, 2, { 2, 2 } },
        { 1137, 2, { 2, 3 } },
        { 1138, 1, { 2, 2 } },
        { 1138, 1, { 2, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " entry " + std::to_string(c.at[1]));
        OpenAt(c.id, c.step);
        ChooseAt(c.at);
        RightClick(500, 300);
        EXPECT_EQ(Step(), c.step + 1);
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".2");
        Close();
    }
}

TEST_F(FolderQuestionTest, TheViewButtonOpensItsMenuOnlyFromItsLiveArea)
{
    struct Case {
        int id;
        POINT at;
        UINT command;
        int stepAfter;
        const char* methods;
    } cases[] {
        { 1144, { 330, 60 }, 32920, 2, "1.2" }, { 1145, { 330, 60 }, 32916, 2, "1.3" },
        { 1146, { 440, 92 }, 32917, 2, "1.2" },
        { 1146, { 440, 91 }, 32917, 1, "" }, // on the button's top row, outside its live area
        { 1146, { 440, 110 }, 32918, 1, "" }, // another view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(c.id);
        ChooseCommand(c.command);
        Click(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.stepAfter);
        EXPECT_EQ(MethodsDone(), c.methods);
        Close();
    }
}

TEST_F(FolderQuestionTest, AnotherBarEntryOrAClickOnTheScreenshotClosesTheBarAndRecordsNothing)
{
    struct Case {
        int id;
        int step;
        bool otherEntry; // choose btn_view_09_02 of the View menu, else click the screenshot
    } cases[] {
        { 1134, 2, true },
        { 1134, 2, false },
        { 1132, 3, false },
        { 1149, 1, false },
        { 1155, 3, false },
        { 1161, 3, false },
        { 1163, 3, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        CMenu_FolderMain* bar = Bar();
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->m_pFrame, CurrentFrame()); // the hook gives the bar of the step shown
        CButtonST* title = bar->m_pPanelView ? bar->m_pTitleView
            : bar->m_pPanelFile              ? bar->m_pTitleFile
                                             : bar->m_pTitleEdit;
        ClickOn(title);
        ASSERT_TRUE(bar->m_bOpen);
        if (c.otherEntry) {
            ClickOn(bar->m_pItemView09);
            ClickOn(bar->m_pItemView09_02);
        } else {
            Click(790, 590);
        }
        EXPECT_FALSE(bar->m_bOpen);
        for (CWnd* panel : { bar->m_pPanelView, bar->m_pPanelView09, bar->m_pPanelFile, bar->m_pPanelEdit })
            EXPECT_FALSE(Shown(panel));
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(FolderQuestionTest, AQuestionWithABarOnSeveralStepsAddressesOnlyTheBarOfTheStepShown)
{
    OpenAt(1161);
    CMenu_FolderMain* first = Bar();
    question->GotoStep(2);
    EXPECT_EQ(Bar(), nullptr);
    question->GotoStep(3);
    ASSERT_TRUE(Bar());
    EXPECT_NE(Bar(), first);
    question->GotoStep(1);
    EXPECT_EQ(Bar(), first);
}

} // namespace
