/*
 * Plays questions through the BankRunner fixture and compares the text a run returns: empty for
 * three test questions, one exact message for a question broken on purpose. The broken cases share
 * a two-step question and differ in the step builder, a half-supplied picture or a demonstration
 * script. The builder has to be set before the run, because it gives step 1 its rules. Messages
 * are compared whole, so their wording, coordinates and step numbers are part of the expectation.
 */
#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"

using namespace enginetest;

namespace {

TEST_F(BankRunner, EveryQuestionWrittenAsATablePlaysToItsEndAndRefusesItsNearMisses)
{
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion })
        EXPECT_EQ(Run(id, TestQuestionSource(id)), "");
}

// A keyboard hook that lets every key pass.
LRESULT PassKey(int code, WPARAM wParam, LPARAM lParam) { return ::CallNextHookEx(nullptr, code, wParam, lParam); }

// Step 1 of the scripted question: a press in the box leads on, unless the case breaks it.
int WidePress(CWnd*) { return InBox(CursorInStep(), { 100, 100, 200, 149 }) ? Act(MethodNext(1)) : 0; }

TEST_F(BankRunner, AQuestionBrokenOnPurposeFailsNamingQuestionStepAndRule)
{
    struct Case {
        const char* fault;
        StepBuilder build;
        const char* stem; // a picture the question names but its container lacks
        std::string message;
        const char* script { nullptr }; // a demonstration played instead of the learner's path
    };
    // Step 1 takes a press in [100,199]x[100,149] to step 2.
    const StepBuilder boxOnStepOne = [](CFrameMgr& q, int n) {
        // Step 2 gets no rules because it is the last step; reaching it ends the question.
        if (n == 1)
            Rules(
                q.StepFrame(1), 1, { { .on = On::Press, .area = { { 100, 100, 199, 149 } }, .lead = MethodNext(1) } });
    };
    const Case cases[] = {
        { "a missing picture",
            [](CFrameMgr& q, int n) {
                if (n == 1)
                    Rules(q.StepFrame(1), 1,
                        { { .on = On::Click, .hotSpot = { 10, 10, "btn_ok" }, .lead = MethodNext(1) } });
            },
            "btn_ok", "question 9010, step 1, rule 1 (click on btn_ok): the picture btn_ok_in.jpg is missing" },
        { "a box off by one in the hand-written slot",
            [](CFrameMgr& q, int n) {
                if (n != 1)
                    return;
                Rules(q.StepFrame(1), 1,
                    { { .on = On::Press, .area = { { 100, 100, 199, 149 } }, .lead = MethodNext(1) } });
                // Set after Rules, so the table still claims a right edge of 199 while the slot
                // tests against 200. The press at 200,124 is outside the first box and inside the
                // second, which is the mismatch the message reports.
                q.StepFrame(1)->m_pfnStepLDown = WidePress;
            },
            nullptr,
            "question 9010, step 1, rule 1 (press in [100,199]x[100,149]): the near miss at 200,124 was taken "
            "(step 2, methods \"1.1\")" },
        { "a path that cannot reach the last step",
            [](CFrameMgr& q, int n) {
                // The lead goes back to step 1 itself, so step 2 can never be reached.
                if (n == 1)
                    Rules(q.StepFrame(1), 1, { { .on = On::Key, .key = VK_ESCAPE, .lead = ShowStep(1) } });
            },
            nullptr, "question 9010, step 1: no rule leads on" },
        { "a hook left installed",
            [](CFrameMgr& q, int n) {
                if (n != 1)
                    return;
                // The rule is sound, so the hook, whose handle is dropped, is all there is to
                // report.
                Rules(q.StepFrame(1), 1,
                    { { .on = On::Press, .area = { { 100, 100, 199, 149 } }, .lead = MethodNext(1) } });
                ::SetWindowsHookEx(WH_KEYBOARD, PassKey, nullptr, 0);
            },
            nullptr, "question 9010: windows, bitmaps or hooks are left behind" },
        { "a demonstration that clicks beside the box", boxOnStepOne, nullptr,
            "question 9010, step 1, rule 1 (press in [100,199]x[100,149]): the demonstration's action is refused, "
            "it stays on step 1 of 2",
            "Goto 1\r\nFocusMode 0\r\nMoveTo 200,124\r\nLeftClick 1\r\nDelay 100\r\nGoto 2\r\n" },
        { "a demonstration that stops short of the last step", boxOnStepOne, nullptr,
            "question 9010, step 1, rule 1 (press in [100,199]x[100,149]): the demonstration's action is refused, "
            "it stays on step 1 of 2",
            "Goto 1\r\nFocusMode 0\r\nMoveTo 150,124\r\nDelay 100\r\n" },
    };
    for (const Case& c : cases) {
        SetStepBuilder(c.build);
        mkcourse::QuestionSource source = Screens({ { "(0,0,255),a" }, {} });
        // Just the _out half is supplied, so for btn_ok the message has to name btn_ok_in.jpg.
        if (c.stem)
            source.images.push_back({ std::string(c.stem) + "_out.jpg", mkcourse::ButtonPicture(40, 20, 0x808080) });
        // One script clicks at 200,124, a pixel past the box's edge at 199; the other moves to
        // 150,124 inside the box but does not click. Both stay on step 1 and give the same
        // message.
        if (c.script)
            source.demoScript = c.script;
        EXPECT_EQ(c.script ? RunDemonstration(kScriptedQuestion, source) : Run(kScriptedQuestion, source), c.message)
            << c.fault;
    }
}

} // namespace
