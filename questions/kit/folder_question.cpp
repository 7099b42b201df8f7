/*
 * Helpers for folder questions: menu choices, the rename box with its two ways of finishing, and
 * menu bars prepared for a step. The With functions build drop-downs and hand back the same bar,
 * so they can wrap the call that makes it and the item pointers can be used straight after.
 */
#include "questions/kit/folder_question.h"

namespace {

constexpr UINT kPaste = 32822;
constexpr UINT kPasteShortcut149 = 32823;

} // namespace

MenuChoice FolderAreaNewMenu(UINT command)
{
    // Unlike FolderAreaMenu, this leaves entry 32824 of the same menu alone.
    return { 149, { command }, kMenuBelow, { { MenuEdit::Grey, kPaste }, { MenuEdit::Grey, kPasteShortcut149 } } };
}

Rule ExplorerFromMyComputer(Box icon, Lead lead) { return RightClickIn(icon, MyComputerMenu(32795), lead); }

CEditEx* NameEdit(CFrame* frame, RECT rc, const char* text)
{
    return Edit(frame, rc, { .text = text, .style = kEditMultiLine | ES_AUTOVSCROLL });
}

std::vector<Rule> NameTyped(CEditEx* edit, Fold fold, const char* name)
{
    // Both rows copy this gate, so a click and Enter accept the same text.
    const Gate typed { .control = edit, .test = Gate::TextIs, .fold = fold, .texts = { name } };
    return {
        { .on = On::Press, .when = { typed }, .lead = MethodNext(1) },
        { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
    };
}

CMenu_FolderMain* WithViewMenu(CMenu_FolderMain* bar)
{
    bar->BuildViewMenu();
    return bar;
}

CMenu_FolderMain* WithFileNewMenu(CMenu_FolderMain* bar)
{
    bar->BuildFileMenu();
    bar->BuildFile01Submenu();
    return bar;
}

CMenu_FolderMain* WithEditMenu(CMenu_FolderMain* bar)
{
    bar->BuildEditMenu();
    return bar;
}

void ShowItemAs(CButtonST* item, const std::string& stem)
{
    // The hover picture is passed first, the resting one second.
    item->SetBitmaps(SharedImage((stem + "_in.jpg").c_str()), 0, SharedImage((stem + "_out.jpg").c_str()), 0);
}
