#include "questions/s14/accessories_two.h"

std::vector<Rule> DroppedListStep(
    Box entry, Box closeBox, int beforeDialog, Box list, int dialogStep, CloseBoxWhileDropped closeBoxDoes)
{
    std::vector<Rule> rows { PressIn(entry, MethodNext(1)) };
    // The close box lies outside the list. Where its dialog's test and the list's both run on a press, the
    // list's comes last and decides: the close box closes only the list, as any press outside it does.
    if (closeBoxDoes == CloseBoxWhileDropped::ClosesDialog)
        rows.push_back(PressIn(closeBox, ShowStep(beforeDialog)));
    rows.push_back(Otherwise(PressOutside(list, ShowStep(dialogStep))));
    return rows;
}

Rule FigureDrawn(Figure figure, POINT start, Box from, Box to, Lead lead, unsigned mods, int pen)
{
    return { .on = On::Draw,
        .area = { to },
        .mods = mods,
        .drag = DragOf { .from = { from }, .anchor = start, .figure = figure, .penWidth = pen },
        .strict = { .start = 1, .drop = 0 },
        .lead = lead };
}

std::vector<Rule> PaintLaunch(CFrame* frame, int n)
{
    CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
    return {
        AccessoriesItem(frame, menu, kPaint, MethodNext(1)),
        StartMenuItem(frame, menu, kRecentPaint, MethodNext(1)),
        StartMenuClosesOnPress(),
    };
}

Rule SoundRecorderItem(CFrame* frame, int n, Lead lead)
{
    CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
    menu->BuildAccessoriesSubpanel04();
    frame->LayoutChildren();
    return AccessoriesItem(frame, menu, kSoundRecorder, lead, { kEntertainment });
}

std::vector<Rule> PaintMenuAt(CFrame* frame, int n, POINT at, PaintItemOf item, std::vector<Rule> others)
{
    auto* bar = StepMenuBar<CMenu_Painter>(frame, n, at.x, at.y);
    frame->LayoutChildren();
    std::vector<Rule> rows { PaintItem(bar, item, MethodNext(1)) };
    for (Rule& row : others)
        rows.push_back(std::move(row));
    rows.push_back(MenuBarClosesOnPress(bar));
    return rows;
}
