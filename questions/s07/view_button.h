#pragma once
// The View button of a folder window's toolbar: a press on it, while the pointer lies in the button's
// live area, drops menu 191 down below the button with the view in use ticked; the chosen view leads on.

#include "questions/kit/folder_question.h"

struct ViewButtonAt {
    POINT at {}; // the button's top-left corner
    Box live {}; // where a press opens the menu
    POINT menuAt {}; // the menu's top-left corner, client pixels
    UINT ticked { 0 }; // the view in use
    UINT command { 0 }; // the view asked for
};

Rule ViewButton(const ViewButtonAt& button, Lead lead);
