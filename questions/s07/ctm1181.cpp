/*
 * Builds a five-step search exercise, one frame at a time: BuildStep fetches the frame of step n
 * and attaches the rules that lead on from it. Steps 1 to 3 need a click each, step 4 a choice in
 * a combo box, and step 5 two date fields that must hold the range.
 */
#include "questions/s07/search_steps.h"

namespace ctm1181 {

// Search for the files created from 1 to 10 October 2009: the date options, the kind of date, the range.
class CTM1181 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = MakeMenuBar(frame, 93, 89, MenuBarOf<CTM1181>);
            Rules(frame, n, SearchOpeningRows(m_pMenuBar, 263, 112));
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(109, 407, 204, 421), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Rect(109, 390, 120, 399), MethodNext(1)) });
            break;
        case 4:
            m_pDateKind = Combo(
                frame, { 125, 406, 236, 480 }, { .items = { "修改日期", "创建日期", "访问日期" }, .selected = 0 });
            // The box starts on item 0, so the step waits for a change that leaves item 1, "创建日期",
            // selected; changing to item 2 fires the event but fails the test.
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pDateKind,
                    .when = { { .control = m_pDateKind, .test = Gate::Selected, .value = 1 } },
                    .lead = MethodNext(1) } });
            break;
        case 5: {
            auto [from, to] = DateFields(frame, { 160, 431, 238, 446 }, { 160, 454, 238, 469 }, "2009-10-10");
            m_pFromEdit = from;
            m_pToEdit = to;
            // Button and Enter share one date check and differ in the method number they record.
            Rules(frame, n,
                { SearchButton(185, 493, DateRange(from, to), MethodNext(1)),
                    SearchEnter(DateRange(from, to), MethodNext(2)) });
            break;
        }
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CComboBox_Ex* m_pDateKind { nullptr };
    CEditEx* m_pFromEdit { nullptr };
    CEditEx* m_pToEdit { nullptr };
};
STUDIO_QUESTION(1181, CTM1181);

} // namespace ctm1181
