#pragma once
// Move an item with Edit > Move To Folder: select it, the Edit item, a node of the dialog's tree expanded,
// the target folder, the Move button. The questions of this pattern differ in their boxes only.

#include "questions/kit/explorer_rows.h"

struct MoveLayout {
    Box item;
    Box node;
    Box target;
};

template <class Question> void BuildMoveStep(Question& question, int n, const MoveLayout& layout)
{
    CFrame* frame = question.StepFrame(n);
    switch (n) {
    case 1:
        Rules(frame, n, { PressIn(layout.item, MethodNext(1)) });
        break;
    case 2: {
        question.m_pMenuBar = MakeMenuBar(frame, 91, 89, MenuBarOf<Question>);
        std::vector<Rule> rows = EditItemRows(question.m_pMenuBar, 7, MethodNext(1));
        ShowItemAs(question.m_pMenuBar->m_pItemEdit07, "menu_foldermain\\btn_edit_07_ck");
        Rules(frame, n, std::move(rows));
        break;
    }
    case 3:
        Rules(frame, n, { PressIn(layout.node, MethodNext(1)) });
        break;
    case 4:
        Rules(frame, n, { PressIn(layout.target, MethodNext(1)) });
        break;
    case 5:
        Rules(frame, n, { ClickOn({ 390, 409, "btn_move", true }, MethodNext(1)) });
        break;
    }
}
