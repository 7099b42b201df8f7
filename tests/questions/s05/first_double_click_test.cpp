// The learner's first double-click on an icon that a step selects with a press and the next step opens
// with a double-click: one double-click selects and opens it, on the screens the course shows, through
// the real input path; selecting first and double-clicking after opens it as well.

#include "engine/question_rules.h"
#include "tests/questions/built_course.h"
#include "tests/shell/shell_harness.h"

#include <string>

namespace {

class FirstDoubleClickTest : public shelltest::ShellTest {
protected:
    void OpenAt(int id, int step = 1)
    {
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        ASSERT_EQ(made.error, "") << id;
        InstallContainer(id, made.bytes);
        ASSERT_TRUE(Open(id));
        if (step > 1)
            question->GotoStep(step);
    }

    // Fills the fields a press row of the step shown reads with the first text it takes, as the learner
    // typed it before the press (a name given, then a press beside it that ends the renaming).
    void TypeWhatThePressReads()
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.rule.on == On::Press)
                for (const Gate& gate : row.rule.when)
                    if (gate.test == Gate::TextIs && GateControl(gate) && !gate.texts.empty())
                        GateControl(gate)->SetWindowText(gate.texts.front().c_str());
    }

    // The menu-bar row of the step shown, whose item and the way to it a learner clicks.
    const Rule* MenuBarRow() const
    {
        for (const StepRule& row : *RuleRecord(question))
            if (row.step == Step() && row.rule.on == On::Click && row.rule.control)
                return &row.rule;
        return nullptr;
    }
};

TEST_F(FirstDoubleClickTest, OneDoubleClickOnMyComputerSelectsAndOpensItAndTheQuestionIsFinished)
{
    OpenAt(1043);
    owner.questionDone.clear();
    DoubleClick(37, 108); // 我的电脑
    ASSERT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.2");
    const Rule* tools = MenuBarRow();
    ASSERT_TRUE(tools);
    for (const CWnd* way : tools->through)
        ClickOn(way);
    ClickOn(tools->control); // 工具 > 文件夹选项
    ASSERT_EQ(Step(), 4);
    Click(359, 27); // the question-mark button
    ASSERT_EQ(Step(), 5);
    Click(189, 177); // an option of the dialog
    EXPECT_EQ(Step(), question->StepCount());
    EXPECT_EQ(MethodsDone(), "1.1 2.2 3.1 4.1 5.1");
    EXPECT_EQ(owner.questionDone.size(), 1u);
}

// Every class whose step takes a press on an icon or a line and shows a step that takes a double-click
// there: the step, where one double-click lands, the step it leads to and the methods it records.
TEST_F(FirstDoubleClickTest, EveryStepThatSelectsWhatTheNextOneOpensTakesOneDoubleClick)
{
    struct Case {
        int id;
        int step;
        POINT at;
        int stepAfter;
        const char* methods;
    };
    const Case cases[] = {
        { 1043, 1, { 37, 108 }, 3, "1.1 2.2" },
        { 1044, 1, { 40, 108 }, 3, "1.1 2.2" },
        { 1057, 1, { 37, 25 }, 3, "1.1 2.1" },
        { 1073, 1, { 38, 106 }, 3, "1.1 2.2" },
        { 1075, 1, { 39, 106 }, 3, "1.1 2.2" },
        { 1092, 1, { 38, 25 }, 3, "1.1 2.1" },
        { 1096, 1, { 38, 24 }, 3, "1.1 2.1" },
        { 1099, 1, { 38, 24 }, 3, "1.1 2.1" },
        { 1101, 1, { 38, 24 }, 3, "1.1 2.1" },
        { 1102, 1, { 38, 106 }, 3, "1.1 2.1" },
        { 1103, 1, { 38, 106 }, 3, "1.1 2.1" },
        { 1104, 1, { 41, 27 }, 3, "1.1 2.1" },
        { 1105, 1, { 38, 109 }, 3, "1.1 2.1" },
        { 1106, 1, { 38, 109 }, 3, "1.1 2.1" },
        { 1282, 1, { 38, 107 }, 3, "1.1 2.1" },
        { 1283, 1, { 38, 107 }, 3, "1.1 2.1" },
        { 1339, 3, { 503, 469 }, 5, "3.1 4.1" },
        { 1341, 3, { 505, 299 }, 5, "3.1 4.1" },
        { 1342, 3, { 511, 350 }, 5, "3.1 4.1" },
        { 1343, 3, { 537, 247 }, 5, "3.1 4.1" },
        { 1344, 3, { 534, 453 }, 5, "3.1 4.1" },
        { 1345, 5, { 239, 312 }, 7, "5.1 6.1" },
        { 1347, 1, { 38, 356 }, 3, "1.1 2.1" },
        { 1359, 4, { 155, 159 }, 6, "4.1 5.2" },
        { 1363, 3, { 154, 159 }, 5, "3.1 4.2" },
        { 1369, 2, { 188, 249 }, 4, "2.1 3.2" },
        { 1369, 6, { 189, 268 }, 8, "6.1 7.2" },
        { 1370, 2, { 203, 285 }, 4, "2.1 3.2" },
        { 1371, 2, { 185, 268 }, 4, "2.1 3.1" },
        { 1371, 5, { 186, 251 }, 7, "5.1 6.1" },
        { 1405, 1, { 251, 357 }, 3, "1.1 2.2" },
        { 1466, 9, { 253, 252 }, 11, "9.2 10.1" },
        { 1471, 5, { 310, 204 }, 7, "5.1 6.1" },
        { 1486, 3, { 215, 126 }, 5, "3.1 4.1" },
        { 1486, 5, { 341, 465 }, 7, "5.1 6.1" },
        { 1529, 2, { 433, 378 }, 4, "2.1 3.1" },
        { 1544, 1, { 39, 437 }, 3, "1.1 2.1" },
        { 1549, 2, { 406, 147 }, 4, "2.1 3.4" },
        { 1550, 3, { 121, 199 }, 5, "3.1 4.2" },
        { 1601, 2, { 200, 353 }, 4, "2.1 3.2" },
        { 1605, 6, { 612, 257 }, 8, "6.1 7.1" },
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.id) + " step " + std::to_string(c.step);
        for (bool selectFirst : { false, true }) {
            SCOPED_TRACE(what + (selectFirst ? ", selected first" : ", one double-click"));
            OpenAt(c.id, c.step);
            TypeWhatThePressReads();
            if (selectFirst) {
                Click(c.at.x, c.at.y);
                ASSERT_EQ(Step(), c.step + 1);
            }
            DoubleClick(c.at.x, c.at.y);
            EXPECT_EQ(Step(), c.stepAfter);
            EXPECT_EQ(MethodsDone(), c.methods);
            Close();
        }
    }
}

} // namespace
