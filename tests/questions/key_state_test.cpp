// The keys that count only while the key state reports them down: the question's key callback reached with
// the key up (as a caller other than the keyboard may reach it) does nothing, a real press of the key leads
// on. 1075 reads no key state: its Enter counts either way.

#include "tests/questions/s07/file_question_fixture.h"

#include <string>

namespace {

using filetest::FileQuestionTest;

TEST_F(FileQuestionTest, KeysCountOnlyWhileTheKeyStateReportsThemDown)
{
    struct Case {
        int id;
        int step; // the step the key counts on
        UINT key;
        const char* typed; // the name the step's gate reads, typed first; nullptr: none
        int after; // the step the key shows
        const char* done;
        bool keyStateTested;
    };
    const Case cases[] = {
        { 1043, 2, VK_RETURN, nullptr, 3, "2.3", true },
        { 1044, 2, VK_RETURN, nullptr, 3, "2.3", true },
        { 1048, 2, VK_DELETE, nullptr, 3, "2.2", true },
        { 1052, 2, VK_F2, nullptr, 3, "2.2", true },
        { 1057, 2, VK_RETURN, nullptr, 3, "2.3", true },
        { 1073, 2, VK_RETURN, nullptr, 3, "2.3", true },
        { 1075, 2, VK_RETURN, nullptr, 3, "2.3", false },
        { 1088, 3, VK_DELETE, nullptr, 4, "3.3", true },
        { 1099, 4, VK_DELETE, nullptr, 5, "4.4", true },
        { 1176, 2, VK_RETURN, "ks*", 4, "2.2", true },
        { 1183, 5, VK_F2, nullptr, 6, "5.3", true },
        { 1184, 2, VK_F2, nullptr, 3, "2.2", true },
        { 1185, 3, VK_DELETE, nullptr, 4, "3.3", true },
        { 1187, 2, VK_DELETE, nullptr, 3, "2.4", true },
        { 1234, 1, VK_DELETE, nullptr, 2, "1.3", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (bool pressed : { false, true }) {
            OpenAt(c.id, c.step);
            if (c.typed)
                Retype({ 112, 277, 239, 291 }, c.typed); // 1176's name field
            if (pressed)
                Key(c.key);
            else
                CallKeyCallback(c.key);
            const bool leads = pressed || !c.keyStateTested;
            EXPECT_EQ(Step(), leads ? c.after : c.step) << "pressed " << pressed;
            EXPECT_EQ(MethodsDone(), leads ? c.done : "") << "pressed " << pressed;
            Close();
        }
    }
}

} // namespace
