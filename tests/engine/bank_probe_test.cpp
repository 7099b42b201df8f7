// The bank runner's probes: each kind finds a step that takes what its rows leave out. The faults are made
// the way they slip into a question: a hand-written slot beside the table that reads less than its row,
// or a table whose rows hide one another.

#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"

using namespace enginetest;

namespace {

constexpr Box kBox { 100, 100, 199, 149 };
constexpr Box kClose { 700, 0, 799, 19 };
// Menu 9001: 40005 "属性(&R)" leads on; 40001 "打开(&O)" is the first other command.
constexpr UINT kMenu = 9001;
constexpr UINT kProperties = 40005;

// Rows as the tables write them.
Rule PressIn(Box box, Lead lead) { return { .on = On::Press, .area = { box }, .lead = lead }; }
Rule KeyPress(UINT key, unsigned mods, Lead lead) { return { .on = On::Key, .key = key, .mods = mods, .lead = lead }; }
Rule Otherwise(Rule rule)
{
    rule.otherwise = true;
    return rule;
}

bool InTheBox() { return InBox(CursorInStep(), kBox); }

// Hand-written slots, each reading less than the row beside it.
int LeadsOn(CWnd*) { return Act(MethodNext(1)); }
int PressInBoxLeadsOn(CWnd*) { return InTheBox() ? Act(MethodNext(1)) : 0; }
int AnyCommandLeadsOn(CWnd*) { return InTheBox() && PopupMenu(kMenu, CursorInStep()) ? Act(MethodNext(1)) : 0; }
void SLeadsOn(int key, int, int)
{
    if (key == 'S')
        Act(MethodNext(1));
}
void CtrlSOrTLeadsOn(int key, int, int)
{
    if ((key == 'S' || key == 'T') && CtrlHeld())
        Act(MethodNext(1));
}
// Step 2's presses: the box leads on, the close box shows step 2 again instead of step 1.
int CloseStaysOnStep(CWnd*)
{
    if (InTheBox())
        return Act(MethodNext(1));
    return InBox(CursorInStep(), kClose) ? Act(ShowStep(2)) : 0;
}

// Step 2 of every case: a press in the box leads on to the last step.
void PlainStepTwo(CFrameMgr& q) { Rules(q.StepFrame(2), 2, { PressIn(kBox, MethodNext(1)) }); }

TEST_F(BankRunner, EachProbeFindsAStepThatTakesWhatItsRowsLeaveOut)
{
    struct Case {
        const char* fault;
        StepBuilder build;
        std::string message;
    };
    const Case cases[] = {
        { "a slot that does not read the row's gate",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    CButtonEx* box = CheckBox(q.StepFrame(1), { 50, 250, 63, 263 });
                    Rules(q.StepFrame(1), 1,
                        { { .on = On::Press,
                            .area = { kBox },
                            .when = { { box, Gate::Checked } },
                            .lead = MethodNext(1) } });
                    q.StepFrame(1)->m_pfnStepLDown = PressInBoxLeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (press in [100,199]x[100,149]): gate probe: the box at 50,250 clear was "
            "taken (step 2, methods \"1.1\")" },
        { "an option whose click slot does not read the group",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    CButtonEx* first = RadioButton(q.StepFrame(1), { 50, 250, 63, 263 }, { .checked = true });
                    CButtonEx* second = RadioButton(q.StepFrame(1), { 50, 270, 63, 283 });
                    const std::vector<Gate> secondChosen { { first, Gate::Unchecked }, { second, Gate::Checked } };
                    Rules(q.StepFrame(1), 1,
                        { { .on = On::Change, .control = first, .when = secondChosen, .lead = MethodNext(1) },
                            { .on = On::Change, .control = second, .when = secondChosen, .lead = MethodNext(1) } });
                    first->m_pfnClick = LeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (change of control 1001): gate probe: the option at 50,250 chosen by its "
            "own click was taken (step 2, methods \"1.1\")" },
        { "a key slot that does not read Ctrl",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1, { KeyPress('S', kCtrl, MethodNext(1)) });
                    q.m_pfnKey = SLeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (key 83+Ctrl): modifiers probe: the action with no modifier held was taken "
            "(step 2, methods \"1.1\")" },
        { "a key slot that takes the next key too",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1, { KeyPress('S', kCtrl, MethodNext(1)) });
                    q.m_pfnKey = CtrlSOrTLeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (key 83+Ctrl): neighbouring key probe: key 84 with Ctrl was taken (step 2, "
            "methods \"1.1\")" },
        { "a menu slot that takes any command",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1,
                        { { .on = On::RightPress,
                            .area = { kBox },
                            .menu = MenuChoice { kMenu, { kProperties } },
                            .lead = MethodNext(1) } });
                    q.StepFrame(1)->m_pfnStepRDown = AnyCommandLeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (right press in [100,199]x[100,149], menu 9001): menu command probe: "
            "command 40001 of menu 9001 was taken (step 2, methods \"1.1\")" },
        { "a right-press row whose step takes a left press",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1, { { .on = On::RightPress, .area = { kBox }, .lead = MethodNext(1) } });
                    q.StepFrame(1)->m_pfnStepLDown = PressInBoxLeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (right press in [100,199]x[100,149]): button probe: the left button was "
            "taken (step 2, methods \"1.1\")" },
        { "a double-click row whose step takes a single click",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1, { { .on = On::DoubleClick, .area = { kBox }, .lead = MethodNext(1) } });
                    q.StepFrame(1)->m_pfnStepLDown = PressInBoxLeadsOn;
                } else if (n == 2) {
                    PlainStepTwo(q);
                }
            },
            "question 9010, step 1, rule 1 (double click in [100,199]x[100,149]): button probe: a single click was "
            "taken (step 2, methods \"1.1\")" },
        { "a back row whose slot shows another step",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1, { PressIn(kBox, MethodNext(1)) });
                } else if (n == 2) {
                    Rules(q.StepFrame(2), 2, { PressIn(kBox, MethodNext(1)), PressIn(kClose, ShowStep(1)) });
                    q.StepFrame(2)->m_pfnStepLDown = CloseStaysOnStep;
                }
            },
            "question 9010, step 2, rule 2 (press in [700,799]x[0,19]): back row probe: it shows step 2, not 1 "
            "(methods \"1.1\")" },
        { "a table whose other press hides its back row",
            [](CFrameMgr& q, int n) {
                if (n == 1) {
                    Rules(q.StepFrame(1), 1, { PressIn(kBox, MethodNext(1)) });
                } else if (n == 2) {
                    Rules(q.StepFrame(2), 2, { PressIn(kBox, MethodNext(1)), Otherwise(PressIn(kBox, ShowStep(1))) });
                }
            },
            "question 9010, step 2, rule 2 (press in [100,199]x[100,149]): back row probe: it never runs alone: rule 1 "
            "(press in [100,199]x[100,149]) takes the same action in every state a learner can make here" },
    };
    for (const Case& c : cases) {
        SetStepBuilder(c.build);
        EXPECT_EQ(Run(kScriptedQuestion, Screens({ { "(0,0,255),a" }, { "(0,0,255),b" }, {} })), c.message) << c.fault;
    }
}

// The test questions refuse every probe; each probe they call for runs (ran by kind, in ProbeKind's order:
// gate, modifiers, neighbouring key, menu command, shell menu item, button, back row).
TEST_F(BankRunner, TheTestQuestionsRefuseEveryProbeTheirRowsCallFor)
{
    struct Case {
        int id;
        std::array<int, kProbeKinds> ran;
    };
    const Case cases[] = {
        // Ctrl+Esc without Ctrl three ways and F1; the five other commands of the menu and the view submenu's
        // four; the right button on Start, the left in the menu's box, a single click for the double, the right
        // button on the close box and on Cancel; "mytest.txtx" and Space; the close box and Cancel played.
        { kMenuQuestion, { 1, 3, 2, 6, 0, 5, 2 } },
        // The list on item 1, the box clear, the bar at 3, the slider at 9.
        { kControlQuestion, { 4, 0, 0, 0, 0, 0, 0 } },
        // The drag made with the right button.
        { kDragQuestion, { 0, 0, 0, 0, 0, 1, 0 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.id, TestQuestionSource(c.id)), "") << c.id;
        EXPECT_EQ(Probes().ran, c.ran) << c.id;
        EXPECT_EQ(Probes().Skipped(), 0) << c.id;
    }
}

TEST_F(BankRunner, AKnownFailureIsCountedAndTheRunGoesOn)
{
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 1) {
            Rules(q.StepFrame(1), 1, { KeyPress('S', kCtrl, MethodNext(1)) });
            q.m_pfnKey = SLeadsOn;
        } else if (n == 2) {
            PlainStepTwo(q);
        }
    });
    AllowKnownFailures({ { kScriptedQuestion, 1, ProbeKind::Modifiers, "the slot does not read Ctrl" } });
    EXPECT_EQ(Run(kScriptedQuestion, Screens({ { "(0,0,255),a" }, { "(0,0,255),b" }, {} })), "");
    // No modifier, Shift and Alt are each taken without Ctrl; the neighbouring key with Ctrl is not.
    EXPECT_EQ(Probes().known, 3);
    ASSERT_EQ(KnownMet().size(), 3u);
    EXPECT_EQ(KnownMet()[1],
        "question 9010, step 1, rule 1 (key 83+Ctrl): modifiers probe: the action with Shift held was taken (step 2, "
        "methods \"1.1\")");
    EXPECT_TRUE(KnownMetEver({ kScriptedQuestion, 1, ProbeKind::Modifiers }));
    EXPECT_FALSE(KnownMetEver({ kScriptedQuestion, 1, ProbeKind::Gate }));
}

} // namespace
