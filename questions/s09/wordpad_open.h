#pragma once
// WordPad's File > Open in the questions that open a document (CTM1443, 1449): the File menu's second item
// (method 1), the toolbar's Open button (2) or Ctrl+O (3) on the window at the screen's top left, and the
// Open dialog's list of file types with Rich Text Format chosen at first.

#include "questions/kit/accessory_steps.h"

#include <iterator>
#include <vector>

inline std::vector<Rule> WordpadOpenStep(CFrame* frame, int n)
{
    return WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::File, 2 }, MethodNext(1),
        {
            ToolbarButton(29, 50, "btn_open1", MethodNext(2)),
            KeyPress('O', kCtrl, MethodNext(3)),
        });
}

inline CComboBox_Ex* WordpadFileTypes(CFrame* frame)
{
    return Combo(frame, { 318, 460, 563, 579 },
        { .items = { std::begin(kWordpadFileTypes), std::end(kWordpadFileTypes) }, .selected = 2 });
}
