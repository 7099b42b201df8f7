#pragma once
// Copy everything into another folder: select all, copy, the button at the bottom of the screen that
// opens the target folder, paste. The questions of this pattern differ in their boxes and pictures only.

#include "questions/kit/copy_paste_steps.h"

struct CopyAllLayout {
    Box files; // the selected items, where the file menu opens
    int reviewX; // btn_review's left edge, at y 573
    Box folder; // the target folder's content area
    bool copyItemChecked; // Edit > Copy drawn in its other picture
};

template <class Question> void BuildCopyAllStep(Question& question, int n, const CopyAllLayout& layout)
{
    CFrame* frame = question.StepFrame(n);
    switch (n) {
    case 1:
        Rules(frame, n, SelectAllRows(StepMenuBar<CMenu_FolderMain>(frame, n, 108, 68)));
        break;
    case 2: {
        CMenu_FolderMain* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 108, 68);
        std::vector<Rule> rows = CopyRows(bar, layout.files, 2, 3);
        if (layout.copyItemChecked)
            ShowItemAs(bar->m_pItemEdit03, "menu_foldermain\\btn_edit_03_ck");
        Rules(frame, n, std::move(rows));
        break;
    }
    case 3:
        Rules(frame, n, { ClickOn({ layout.reviewX, 573, "btn_review", true }, MethodNext(1)) });
        break;
    case 4:
        Rules(frame, n, PasteRows(StepMenuBar<CMenu_FolderMain>(frame, n, 138, 97), layout.folder, 2, 3));
        break;
    }
}
