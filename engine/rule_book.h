#pragma once
// CRuleBook: what a question written as rule tables keeps while it lives: the rows of the steps built so
// far, the drags and cursor flags they run with, and the menus it holds for its steps. The question owns
// it (CFrameMgr::m_rules), so it goes with the question.

#include "engine/question_rules.h"

#include <map>
#include <typeindex>
#include <utility>
#include <vector>

class CImageDrag;

class CRuleBook {
public:
    CRuleBook() = default;
    CRuleBook(const CRuleBook&) = delete;
    CRuleBook& operator=(const CRuleBook&) = delete;
    ~CRuleBook(); // ends a press's carry into the next step's double-click (question_rules.cpp)

    std::vector<StepRule> m_rows;
    Matching m_matching { Matching::Every };
    std::map<size_t, CImageDrag*> m_drags; // the drag of each image-drag row, by row; the question owns them
    std::map<int, BOOL> m_cross; // each step window's cross-cursor flag, by step
    size_t m_overlayRow { 0 }; // the row whose overlay runs
    std::map<std::pair<std::type_index, int>, CObject*> m_stepMenus; // by kind and step; the question owns them
};
