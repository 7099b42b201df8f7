#pragma once
// A path typed into a folder window's address bar opens the file: the Go button takes it (method 1), and
// so does Enter (method 2), each with its own comparison of the typed text.

#include "questions/kit/folder_question.h"

#include <vector>

struct AddressBarAt {
    RECT edit {};
    POINT go {}; // the Go button's top-left corner
    const char* goTip { nullptr };
    const char* goPath { nullptr }; // what the Go button accepts, the text upper-cased
    Fold enterFold { Fold::Exact };
    const char* enterPath { nullptr }; // what Enter accepts, the text folded by enterFold
};

// Makes the address bar's edit (it starts at "我的电脑") in *edit and gives both ways' rows.
std::vector<Rule> AddressBarOpens(CFrame* frame, const AddressBarAt& bar, CEditEx** edit);
