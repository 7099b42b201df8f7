// The Send To questions: only the question's own target of the "发送到(&N)" submenu counts, the menu shows
// "打开(&O)" in bold, and the item's box leaves out its left and top edges.

#include "tests/questions/s07/file_question_fixture.h"

namespace {

using filetest::FileQuestionTest;

struct SendTo {
    int id;
    Box item; // as the kit holds it: both edges inside
    UINT target;
    UINT other; // another target of the same submenu
};
constexpr SendTo kSendTo[] = {
    { 1193, { 317, 486, 347, 527 }, 33158, 32954 },
    { 1194, { 618, 188, 645, 226 }, 32954, 32955 },
    { 1195, { 456, 184, 505, 239 }, 32958, 33147 },
    { 1196, { 300, 409, 365, 451 }, 32955, 32958 },
    { 1197, { 384, 483, 430, 528 }, 32954, 33158 },
    { 1198, { 317, 486, 347, 527 }, 33158, 32957 },
};

TEST_F(FileQuestionTest, OnlyTheQuestionsTargetSendsAndOnlyInsideTheItemsBox)
{
    for (const SendTo& c : kSendTo) {
        OpenAt(c.id);
        EXPECT_EQ(MenuMark(c.item.left - 1, c.item.bottom, 32794), -1) << c.id; // on the left edge
        EXPECT_EQ(MenuMark(c.item.right, c.item.top - 1, 32794), -1) << c.id; // on the top edge
        EXPECT_EQ(MenuMark(c.item.right, c.item.bottom, 32794), int(MF_DEFAULT)) << c.id;
        for (UINT command : { c.other, UINT(32794) }) {
            ChooseCommand(command);
            RightClick(c.item.left, c.item.top);
            EXPECT_EQ(Step(), 1) << c.id << " " << command;
        }
        ChooseCommand(c.target);
        RightClick(c.item.left, c.item.top);
        EXPECT_EQ(Step(), 2) << c.id;
        EXPECT_EQ(MethodsDone(), "1.1") << c.id;
        Close();
    }
}

} // namespace
