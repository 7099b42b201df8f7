#pragma once
// The fixture of the second series' accessory tests: the second Control Panel series' fixture (a question
// of the bank on its generated screens, driven as a learner does) with typed fields read by a confirm.

#include "tests/questions/s13/control_panel_two_fixture.h"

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

class AccessoriesTwoTest : public cptwo::ControlPanelTwoTest {
protected:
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
};

} // namespace acctwo
