#pragma once
// The option searches: the search pane opened, two clicks on options of the pane, the search button.

#include "questions/s07/search_steps.h"

struct OptionSearch {
    POINT searchButton; // the toolbar's
    POINT bar;
    Box first;
    Box second;
    POINT paneButton; // the pane's search button
};

template <class Question> void BuildOptionSearchStep(Question& question, int n, const OptionSearch& search)
{
    CFrame* frame = question.StepFrame(n);
    switch (n) {
    case 1:
        question.m_pMenuBar = MakeMenuBar(frame, search.bar.x, search.bar.y, MenuBarOf<Question>);
        Rules(frame, n, SearchOpeningRows(question.m_pMenuBar, search.searchButton.x, search.searchButton.y));
        break;
    case 2:
        Rules(frame, n, { PressIn(search.first, MethodNext(1)) });
        break;
    case 3:
        Rules(frame, n, { PressIn(search.second, MethodNext(1)) });
        break;
    case 4:
        Rules(frame, n, { SearchButton(search.paneButton.x, search.paneButton.y, {}, MethodNext(1)) });
        break;
    }
}
