/*
 * Builds the rule rows, menus and option buttons that several folder questions share. Most
 * functions return plain rows, which a step hands to Rules, with the method number in each lead
 * telling apart the ways of doing one task. Controls are made on the frame first, because gates
 * and rules keep pointers to them: the buttons from OptionButtons go on to OnlyChosen or
 * ChoosingOnly.
 */
#include "questions/s12/folder_steps.h"

CEditEx* NewFolderNameEdit(CFrame* frame, RECT rc)
{
    return Edit(frame, rc, { .text = "新建文件夹", .style = kEditMultiLine });
}

std::vector<Rule> NewNameRows(CEditEx* edit, const char* name)
{
    // Both rows share this gate, so Enter and the press judge the name alike and differ only in
    // the method recorded.
    const Gate typed = Reads(edit, name);
    return {
        { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(1) },
        { .on = On::Press, .when = { typed }, .lead = MethodNext(2) },
    };
}

std::vector<Rule> PropertiesTwoWays(CMenu_FolderMain* bar, Box item, MenuChoice menu)
{
    std::vector<Rule> rows = FileItemRows(bar, 5, MethodNext(1)); // 属性(R)
    rows.push_back(RightClickIn(item, std::move(menu), MethodNext(2)));
    return rows;
}

std::vector<Rule> OkAndApplyConfirm(const DialogFoot& foot, int back)
{
    std::vector<Rule> rows { foot.BlinkingOk(MethodNext(1)), foot.Cancel(ShowStep(back)), foot.Apply(MethodNext(1)) };
    // A foot without a close box gets no row for it, leaving three rows instead of four.
    if (foot.close)
        rows.push_back(foot.Close(ShowStep(back)));
    return rows;
}

MenuChoice ArrangedBackgroundMenu(UINT command)
{
    MenuChoice menu = FolderBackgroundMenu(command);
    // Added to the edits FolderBackgroundMenu already made, which stay in force.
    menu.edits.push_back({ MenuEdit::Check, 33187 }); // 类型(&T)
    return menu;
}

std::vector<Rule> SendToRows(UINT command, Lead byFileButton, std::vector<Box> icons, Lead byIcons, DWORD style)
{
    return {
        MenuBelowHotSpot({ .x = 1, .y = 27, .stem = "btn_file", .blink = true, .style = style }, Xy(1, 53, 26, 47), 195,
            { 1, 50 }, command, byFileButton, { { MenuEdit::Default, 32794 } }), // 打开(&O)
        RightClickIn(std::move(icons), FileIconMenu(command), byIcons),
    };
}

namespace {

std::vector<CButtonEx*> Options(CFrame* frame, std::vector<RECT> rects, int chosen, bool newGroup, const char* caption)
{
    std::vector<CButtonEx*> options;
    // The count of buttons made so far serves as the index: with chosen 1, the second button is
    // made when size() is 1 and starts checked. A chosen outside the range checks none, and only
    // the first button can open a group.
    for (const RECT& rc : rects)
        options.push_back(RadioButton(frame, rc,
            { .checked = int(options.size()) == chosen, .group = newGroup && options.empty(), .caption = caption }));
    return options;
}

} // namespace

std::vector<CButtonEx*> OptionButtons(CFrame* frame, std::vector<RECT> rects, int chosen, bool newGroup)
{
    return Options(frame, std::move(rects), chosen, newGroup, nullptr);
}

std::vector<CButtonEx*> UncaptionedOptions(CFrame* frame, std::vector<RECT> rects, int chosen, bool newGroup)
{
    return Options(frame, std::move(rects), chosen, newGroup, "");
}

std::vector<Gate> OnlyChosen(const std::vector<CButtonEx*>& options, size_t pick)
{
    // Gives one gate per option, so pick 1 of three yields clear, ticked, clear. A pick past the
    // end asks for all of them to be clear.
    std::vector<Gate> gates;
    for (size_t i = 0; i < options.size(); ++i)
        gates.push_back(i == pick ? Ticked(options[i]) : Clear(options[i]));
    return gates;
}

Rule ChoosingOnly(const std::vector<CButtonEx*>& options, size_t pick, Lead lead)
{
    // Only a change of the picked button is watched, and pick must be below options.size() because
    // the index is not checked.
    return { .on = On::Change, .control = options[pick], .when = OnlyChosen(options, pick), .lead = lead };
}

std::vector<Rule> ArrangeIconsRows(CMenu_FolderMain* bar, int item, Box background, MenuChoice menu)
{
    std::vector<Rule> rows = ViewArrangeItemRows(bar, item, MethodNext(1));
    rows.push_back(RightClickIn(background, std::move(menu), MethodNext(2)));
    return rows;
}

std::vector<Rule> FolderOptionsRows(CFrame* frame, int n, Box toolbarButton)
{
    CMenu_FolderMain* bar = FolderBar(frame, n, 7, 28);
    frame->LayoutChildren();
    std::vector<Rule> rows = ToolsItemRows(bar, 4, MethodNext(1)); // 文件夹选项(O)...
    rows.push_back(PressIn(toolbarButton, MethodNext(2)));
    return rows;
}
