#pragma once
// The Folder Options questions: step 1 is a folder window whose Tools > Folder Options (the fourth Tools
// item) opens the dialog; the dialog's option is a hot-spot of the screenshot, the step on show is its
// state, and OK, Cancel, Apply, the View tab and the close box are buttons and boxes laid over it.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/folder_question.h"
#include "shell/menu_folder_main.h"

// A Folder Options question: keeps the menu bar of its step 1.
class CFolderOptionsQuestion : public CFrameMgr {
public:
    CMenu_FolderMain* m_pMenuBar { nullptr };

protected:
    // Step 1: the bar at (121,118) with its Tools drop-down built; Tools item 4 records method 1 and leads
    // on, a press elsewhere on the screenshot closes the bar.
    void BuildOpeningStep(CFrame* frame);
};

// The View tab, and the dialog's OK, Cancel and Apply at their usual places (y is 537 unless a step says
// otherwise) with the close box where its screenshot draws it.
Rule ViewTab(Lead lead);
constexpr DialogFoot FolderOptionsFoot(std::optional<Box> close = {}, int y = 537)
{
    return { { 266, y, "btn_ok" }, { 347, y, "btn_qx" }, { 428, y, "btn_app" }, close };
}

// The two dialog steps of an option: unchanged, the option hot-spot leads on with method 1, OK and Cancel
// send back to step 1; changed, OK (blinking) and Apply lead on with method 1, Cancel sends back to step
// 1 and the undo hot-spot back to the unchanged step. The close box sends back to step 1 on both.
struct OptionToggle {
    Box option;
    Box undo;
    std::optional<Box> undoExcept {};
    Box closeBox { Rect(484, 100, 505, 122) };
    Box changedCloseBox { Rect(484, 100, 505, 122) };
};
std::vector<Rule> UnchangedOptionRows(const OptionToggle& toggle);
std::vector<Rule> ChangedOptionRows(const OptionToggle& toggle, int unchangedStep);

// A question whose dialog opens on its View tab (step 2: the tab; steps 3 and 4: the option) or on the
// tab that holds the option (steps 2 and 3: the option).
class CViewTabOptionQuestion : public CFolderOptionsQuestion {
protected:
    explicit CViewTabOptionQuestion(OptionToggle toggle)
        : m_toggle(toggle)
    {
    }
    void BuildStep(int n) override;

private:
    OptionToggle m_toggle;
};

class COpeningTabOptionQuestion : public CFolderOptionsQuestion {
protected:
    explicit COpeningTabOptionQuestion(OptionToggle toggle)
        : m_toggle(toggle)
    {
    }
    void BuildStep(int n) override;

private:
    OptionToggle m_toggle;
};
