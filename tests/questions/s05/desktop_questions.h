#pragma once
// The fixture of the desktop and window question tests: the bank runner over a program folder with the
// sample course's shared packs (the Start menu's and the menu bars' pictures), and sample screens made
// from a question's own rows: as many steps as its rows name, as many hint lines on a step as its highest
// method there, and a picture for every hot-spot.

#include "tests/engine/bank_runner.h"
#include "tests/shell/shell_harness.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace desktoptest {

class DesktopQuestionTest : public enginetest::BankRunner {
protected:
    static constexpr int kProvisionalSteps = 16;

    DesktopQuestionTest() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~DesktopQuestionTest() override { g_pCurKM = nullptr; }

    mkcourse::QuestionSource SampleSource(int id)
    {
        std::vector<std::vector<std::string>> none(kProvisionalSteps);
        Install(id, Screens(none));
        if (!Open(id))
            return {};
        for (int n = 1; n <= kProvisionalSteps; ++n)
            question->BuildStep(n);
        const std::vector<StepRule> rows = RuleRecord(question) ? *RuleRecord(question) : std::vector<StepRule> {};
        Close();
        int steps = 1;
        std::vector<int> methods(kProvisionalSteps + 1);
        std::set<int> acting; // a step no row acts on (one the question skips) has no hint line, as generated
        std::set<std::string> pictures { "bk_drag.jpg" };
        for (const StepRule& row : rows) {
            const Lead& lead = row.rule.lead;
            steps = std::max({ steps, row.step + 1, lead.step, lead.methodStep });
            int& most = methods[size_t(lead.methodStep > 0 ? lead.methodStep : row.step)];
            most = std::max(most, lead.method);
            acting.insert(row.step);
            if (row.rule.hotSpot.stem)
                for (bool hover : { true, false })
                    pictures.insert(HotSpotPicture(row.rule.hotSpot, hover));
        }
        std::vector<std::vector<std::string>> lines(static_cast<size_t>(steps));
        for (int step = 1; step < steps; ++step)
            for (int k = 1; acting.count(step) && k <= std::max(1, methods[size_t(step)]); ++k)
                lines[size_t(step - 1)].push_back("(0,0,255),第" + std::to_string(k) + "种方法");
        mkcourse::QuestionSource source = Screens(lines);
        static const std::string button = mkcourse::ButtonPicture(40, 20, 0x808080, 1);
        for (const std::string& name : pictures)
            source.images.push_back({ name, button });
        return source;
    }

    // Installs the question's sample screens and opens it at step 1.
    bool Start(int id)
    {
        Install(id, SampleSource(id));
        return Open(id) != nullptr;
    }
};

} // namespace desktoptest
