#pragma once
// Movie Maker's Import dialog: Import in OK's place, Cancel below it and the close box, where the questions
// of Movie Maker show it.

#include "questions/kit/dialog_foot.h"

inline constexpr DialogFoot kMovieImportFoot { { 479, 384, "btn_daoru" }, { 479, 411, "btn_qx" }, {},
    Xy(536, 556, 32, 52) };
