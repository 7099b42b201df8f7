#include "questions/s07/search_steps.h"

Rule SearchButton(int x, int y, std::vector<Gate> when, Lead lead)
{
    return { .on = On::Click, .hotSpot = { x, y, "btn_search1", true }, .when = std::move(when), .lead = lead };
}

Rule SearchEnter(std::vector<Gate> when, Lead lead, unsigned mods)
{
    return { .on = On::Key, .key = VK_RETURN, .mods = mods, .when = std::move(when), .lead = lead };
}

std::vector<Rule> NameSearchRows(CFrame* frame, int n, const NameSearch& search, CMenu_FolderMain*& bar,
    CMenu_FolderMain* (*hook)(), CEditEx*& field)
{
    const int opening = search.clickBefore ? 2 : 1;
    const int nameStep = opening + 1 + int(search.clicksAfter.size());
    if (n < 1)
        return {}; // the build that runs once all step windows exist
    if (n < opening)
        return { PressIn(*search.clickBefore, MethodNext(1)) };
    if (n == opening) {
        bar = MakeMenuBar(frame, 93, 89, hook);
        return SearchOpeningRows(bar, search.searchButton.x, search.searchButton.y);
    }
    if (n < nameStep)
        return { PressIn(search.clicksAfter[size_t(n - opening - 1)], MethodNext(1)) };
    if (n > nameStep)
        return {};
    field = Edit(frame, search.nameField, { .style = kEditPlain });
    const Gate named { .control = field, .test = Gate::TextIs, .fold = search.fold, .texts = { search.name } };
    auto lead = [&](int method) { return search.target ? MethodTo(method, search.target) : MethodNext(method); };
    return { SearchButton(185, 494, { named }, lead(1)),
        SearchEnter({ named }, lead(2), search.enterTestsKeyState ? kKeyDown : 0u) };
}

std::vector<Gate> DateRange(CEditEx* from, CEditEx* to)
{
    return {
        { .control = from, .test = Gate::TextIs, .texts = { "2009-10-1", "2009-10-01" } },
        { .control = to, .test = Gate::TextIs, .texts = { "2009-10-10" } },
    };
}

std::pair<CEditEx*, CEditEx*> DateFields(CFrame* frame, RECT from, RECT to, const char* preset)
{
    return { Edit(frame, from, { .text = preset }), Edit(frame, to, { .text = preset }) };
}
