#pragma once
// The search questions: the pane is opened on its opening step (explorer_rows.h), then clicks in the pane,
// then the search button of the pane, which for the name searches tests the typed name and for the date
// searches the typed dates; Enter tests the same as the button.

#include "questions/kit/explorer_rows.h"

#include <optional>

// The search button of the pane at (x, y), blinking; leads with lead when every gate holds.
Rule SearchButton(int x, int y, std::vector<Gate> when, Lead lead);
// Enter on the name or date step, with the same gates; mods kKeyDown where Enter counts only while the key
// state reports it down.
Rule SearchEnter(std::vector<Gate> when, Lead lead, unsigned mods = 0);

// A name search: the bar at (93,89); before the opening step an optional click, then the opening step,
// clicks in the pane, and the step with the name field and the search button at (185,494).
struct NameSearch {
    std::optional<Box> clickBefore {}; // step 1 when there is one
    POINT searchButton {}; // the toolbar's Search button on the opening step
    std::vector<Box> clicksAfter {}; // one step each after the opening step
    RECT nameField {};
    const char* name { nullptr };
    Fold fold { Fold::Exact };
    int target { 0 }; // the step the search shows: 0 the next
    bool enterTestsKeyState { false }; // Enter counts only while the key state reports it down
};

template <class Question> void BuildNameSearchStep(Question& question, int n, const NameSearch& search);

// The date fields' test: from "2009-10-1" (or "2009-10-01") to "2009-10-10", as typed.
std::vector<Gate> DateRange(CEditEx* from, CEditEx* to);
// The two date fields, each starting with preset.
std::pair<CEditEx*, CEditEx*> DateFields(CFrame* frame, RECT from, RECT to, const char* preset);

// Implementation of the name search's steps.
std::vector<Rule> NameSearchRows(CFrame* frame, int n, const NameSearch& search, CMenu_FolderMain*& bar,
    CMenu_FolderMain* (*hook)(), CEditEx*& field);

template <class Question> void BuildNameSearchStep(Question& question, int n, const NameSearch& search)
{
    CFrame* frame = question.StepFrame(n);
    std::vector<Rule> rows
        = NameSearchRows(frame, n, search, question.m_pMenuBar, MenuBarOf<Question>, question.m_pNameEdit);
    if (!rows.empty())
        Rules(frame, n, std::move(rows));
}
