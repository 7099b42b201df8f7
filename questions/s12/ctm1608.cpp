// Search from a drive's context menu for "表格*.xls" changed between "2010-7-15" and "2010-7-28", with the
// fifth choice of the first group and the second of the second, then delete a file found (File menu,
// context menu or Delete) and confirm.
#include "questions/s12/folder_steps.h"

namespace ctm1608 {

// The search is filled in over steps 3 to 6, where a step leads on only once its own text or
// choice is right. Step 7 can therefore start the search without checking anything again. Steps 8
// to 10 choose the file, ask for its deletion and confirm it, and refusing the confirmation
// returns to step 9.
class CTM1608 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(361, 460, 327, 440), MethodNext(1)) });
            break;
        case 2:
            // The drive chosen by the press of step 1 is right-clicked here in nearly the same
            // area, so the two rectangles need to be kept in line if the picture changes.
            Rules(frame, n,
                { RightClickIn(
                    Xy(357, 460, 324, 442), MenuChoice { 240, { 33497 /* 搜索(&E)... */ } }, MethodTo(1, 3)) });
            break;
        case 3: {
            CEditEx* name = Edit(frame, { 22, 219, 177, 234 }, { .style = kEditPlain });
            // The name is checked on the press that leaves this screen. The field is given no
            // starting text, so the pattern has to be typed first.
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(17, 178, 335, 356) },
                    .when = { Reads(name, "表格*.xls") },
                    .lead = MethodNext(1) } });
            break;
        }
        case 4: {
            const auto when = UncaptionedOptions(frame,
                { { 18, 261, 33, 272 }, { 18, 277, 33, 288 }, { 18, 293, 33, 304 }, { 18, 309, 33, 321 },
                    { 18, 326, 33, 336 } });
            // Index 4, counted from 0, is the fifth button; choosing another one does not meet
            // this rule.
            Rules(frame, n, { ChoosingOnly(when, 4, MethodNext(1)) });
            break;
        }
        case 5: {
            CEditEx* from = Edit(frame, { 71, 315, 163, 331 }, { .text = "2012-4-24", .style = kEditPlain });
            CEditEx* to = Edit(frame, { 71, 338, 163, 354 }, { .text = "2012-4-24", .style = kEditPlain });
            // Both dates have to be replaced before the press counts: with only the first changed,
            // the second still reads "2012-4-24" and its gate fails.
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(17, 163, 359, 382) },
                    .when = { Reads(from, "2010-7-15"), Reads(to, "2010-7-28") },
                    .lead = MethodNext(1) } });
            break;
        }
        case 6: {
            const auto size = UncaptionedOptions(frame,
                { { 18, 307, 33, 318 }, { 18, 323, 33, 335 }, { 18, 340, 33, 350 }, { 18, 357, 33, 367 },
                    { 18, 371, 33, 382 } });
            // Index 1 is the second button, at y 323-335.
            Rules(frame, n, { ChoosingOnly(size, 1, MethodNext(1)) });
            break;
        }
        case 7:
            // The click and Enter both arrive at step 8, one by an explicit target and the other
            // by n + 1. Moving this step means changing the 8 but not the Enter rule.
            Rules(frame, n,
                { ClickOn(Blinking({ 106, 430, "btn_sousuo" }), MethodTo(1, 8)),
                    KeyPress(VK_RETURN, 0, MethodNext(2)) });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(207, 317, 117, 168), MethodNext(1)) });
            break;
        case 9: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            // The menu rows count as method 1; the context menu and the Delete key are appended as
            // methods 2 and 3. All three lead to the confirmation on step 10.
            std::vector<Rule> rows = FileItemRows(bar, 3, MethodNext(1)); // 删除(D)
            Append(rows,
                {
                    RightClickIn(Xy(207, 380, 116, 167), MenuChoice { 225, { 33299 /* 删除(&D) */ } }, MethodNext(2)),
                    KeyPress(VK_DELETE, 0, MethodNext(3)),
                });
            Rules(frame, n, std::move(rows));
            break;
        }
        case 10:
            // No and the close box show step 9 rather than step 8, so the file is still chosen and
            // can be deleted in any of the three ways.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 430, 306, "btn_yes" }), MethodTo(1, 11)),
                    ClickOn({ 517, 306, "btn_no" }, ShowStep(9)),
                    PressIn(Xy(582, 603, 205, 225), ShowStep(9)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1608, CTM1608);

} // namespace ctm1608
