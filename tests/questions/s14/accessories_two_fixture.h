#pragma once
// The fixture of the second series' accessory tests: the second Control Panel series' fixture (a question
// of the bank on its generated screens, driven as a learner does) with typed fields read by a confirm.

#include "tests/questions/s13/control_panel_two_fixture.h"

#include "state/settings.h"

#include <span>
#include <string>
#include <vector>

namespace acctwo {

// Texts typed into the fields a step's rows read (in the order the rows read them; nullptr leaves a field
// as it is), then the hot-spot that reads them, and the step and hint lines done it leads to.
struct TypedCase {
    int id;
    int step;
    std::vector<const char*> typed;
    const char* button;
    int reached;
    const char* done;
};

// A figure or a picture dragged with modifiers held under a Strict setting, and whether it leads on
// (method 1 of its step).
struct DragCase {
    int id;
    int step;
    int strict;
    unsigned mods;
    POINT from;
    POINT to;
    bool taken;
};

class AccessoriesTwoTest : public cptwo::ControlPanelTwoTest {
protected:
    ~AccessoriesTwoTest() override { g_strict = m_savedStrict; }

    void PlayDrags(std::span<const DragCase> cases)
    {
        for (const DragCase& c : cases) {
            g_strict = c.strict;
            OpenAt(c.id, c.step);
            DragWithMods(c.mods, c.from, c.to);
            const std::string what = std::to_string(c.id) + " step " + std::to_string(c.step) + " Strict "
                + std::to_string(c.strict) + " from " + std::to_string(c.from.x) + "," + std::to_string(c.from.y)
                + " to " + std::to_string(c.to.x) + "," + std::to_string(c.to.y);
            EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << what;
            EXPECT_EQ(MethodsDone(), c.taken ? std::to_string(c.step) + ".1" : "") << what;
            Close();
        }
        g_strict = m_savedStrict;
    }
    void PlayTyped(std::span<const TypedCase> cases)
    {
        for (const TypedCase& c : cases) {
            OpenAt(c.id, c.step);
            std::string what = c.button;
            for (size_t i = 0; i < c.typed.size(); ++i)
                if (c.typed[i]) {
                    CWnd* field = ReadControl(i);
                    ASSERT_TRUE(field) << c.id << " step " << c.step << " field " << i;
                    Retype(field, c.typed[i]);
                    what += std::string(" ") + c.typed[i];
                }
            Press(c.button);
            EXPECT_EQ(Step(), c.reached) << c.id << " step " << c.step << ": " << what;
            EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step << ": " << what;
            Close();
        }
    }

private:
    int m_savedStrict { g_strict };
};

} // namespace acctwo
