#pragma once
// The text questions of the practice player: how the learner's answer to a single-choice, multiple-choice
// or fill-in question is graded when the item is left, and how their keys and options are split.
//
// Keys: a single-choice key is the number of the right option (1 is A); a multiple-choice key holds the
// digits of the right options ("13" for A and C); a fill-in key holds the answers of up to six blanks
// joined by "&nbsp;".

#include "platform/base/cstring.h"

#include <array>
#include <vector>

class CTM;

// What the learner gave on the text page: the chosen option (-1 none), the six check boxes, the six blanks.
struct TextAnswer {
    int answer { -1 };
    std::array<int, 6> ans {};
    std::array<CString, 6> key;
};

// Grades record (kinds 1 to 3; other kinds are left as they are) and, when it is right, sets the done flag
// of listMode. The record's m_bChanged is only ever set here, never cleared: it may carry an earlier change
// of the session that the learner store has still to write.
void GradeTextItem(CTM& record, const TextAnswer& given, int listMode);

// Splits text at each "&nbsp;" from left to right; the rest after the last separator is the last segment,
// and a separator that ends the text stays on the segment before it. An empty text gives no segment.
std::vector<CString> SplitAtNbsp(const CString& text);

// How many options a choice page draws for its options text split at "&nbsp;": one for each, A to F at
// most (the answer fields hold six).
size_t ChoiceCount(const std::vector<CString>& options);

// The letters of a choice key's digits 1 to 6 in the key's order ("24" gives "BD"); other characters are
// not options and are left out.
CString KeyLetters(const CString& key);
