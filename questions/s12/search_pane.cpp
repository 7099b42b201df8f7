/*
 * Makes the name field and the list, then watches only the list: a pattern typed after the choice
 * counts once the list changes again.
 */
#include "questions/s12/search_pane.h"

std::vector<Rule> LookInRows(CFrame* frame, const char* pattern, std::vector<const char*> places, int place)
{
    CEditEx* name = Edit(frame, { 26, 211, 172, 227 });
    CComboBox_Ex* lookIn = Combo(frame, { 26, 295, 174, 414 }, { .items = std::move(places), .selected = 5 });
    return { { .on = On::Change,
        .control = lookIn,
        .when = { Reads(name, pattern), { lookIn, Gate::Selected, place } },
        .lead = MethodNext(1) } };
}
