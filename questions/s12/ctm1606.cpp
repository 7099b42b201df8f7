// Search from a drive's context menu for files named "考试*" holding "考试科目", changed between
// "2008-5-10" and "2008-5-20", then send a file found to the 3.5-inch floppy.
#include "questions/s12/folder_steps.h"

namespace ctm1606 {

// BuildStep sets up one screen per call: it takes the frame of step n and gives it rules, pairing
// an input with the step it leads to. MethodNext(m) leads to step n + 1 and MethodTo(m, s) to step
// s, so on step 1 MethodTo(1, 2) goes where MethodNext(1) would. The m tells apart the ways of
// doing a step. Leads depend on the case numbers, so inserting a step means renumbering the
// explicit targets.
class CTM1606 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(Xy(12, 66, 82, 133), MenuChoice { 240, { 33497 /* 搜索(&E)... */ } }, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(18, 151, 324, 345), MethodNext(1)) });
            break;
        case 3: {
            // Control boxes are given as left, top, right, bottom, but Xy takes left, right, top,
            // bottom: the press area below spans x 16-183 and y 301-326.
            CEditEx* name = Edit(frame, { 22, 219, 177, 234 }, { .style = kEditPlain });
            CEditEx* words = Edit(frame, { 22, 262, 177, 278 }, { .style = kEditPlain });
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(16, 183, 301, 326) },
                    .when = { Reads(name, "考试*"), Reads(words, "考试科目") },
                    .lead = MethodNext(1) } });
            break;
        }
        case 4:
            Rules(frame, n, { PressIn(Xy(31, 124, 534, 551), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(15, 179, 333, 356), MethodNext(1)) });
            break;
        case 6: {
            const auto when = UncaptionedOptions(frame,
                { { 18, 261, 33, 272 }, { 18, 277, 33, 288 }, { 18, 293, 33, 304 }, { 18, 309, 33, 321 },
                    { 18, 326, 33, 336 } });
            // The index counts from 0, so 4 is the fifth button, at y 326-336.
            Rules(frame, n, { ChoosingOnly(when, 4, MethodNext(1)) });
            break;
        }
        case 7: {
            CEditEx* from = Edit(frame, { 71, 367, 162, 383 }, { .text = "2012-4-24", .style = kEditPlain });
            CEditEx* to = Edit(frame, { 71, 390, 162, 406 }, { .text = "2012-4-24", .style = kEditPlain });
            // Both fields start at "2012-4-24", so neither gate holds until its date is replaced.
            // The button and Enter share the gates and differ only in method number.
            const std::vector<Gate> dates { Reads(from, "2008-5-10"), Reads(to, "2008-5-20") };
            Rules(frame, n,
                {
                    GatedClickOn(Unclipped(Blinking({ 106, 430, "btn_sousuo" })), dates, MethodNext(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = dates, .lead = MethodNext(2) },
                });
            break;
        }
        case 8:
            Rules(frame, n, { PressIn(Xy(205, 313, 133, 154), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n,
                { RightClickIn(
                    Xy(206, 306, 132, 154), MenuChoice { 218, { 32958 /* 3.5 软盘 (A:) */ } }, MethodTo(1, 10)) });
            break;
        }
    }
};

STUDIO_QUESTION(1606, CTM1606);

} // namespace ctm1606
