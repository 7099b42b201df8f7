/*
 * Builds a four-step search by date: step 1 opens the search, steps 2 and 3 are single clicks in
 * the pane, and step 4 takes the two dates and starts the search. Other step numbers get no rules.
 */
#include "questions/s07/search_steps.h"

namespace ctm1179 {

// Search for the files changed from 1 to 10 October 2009: the date options of the pane, then the range.
class CTM1179 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = MakeMenuBar(frame, 93, 89, MenuBarOf<CTM1179>);
            Rules(frame, n, SearchOpeningRows(m_pMenuBar, 263, 112));
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(109, 408, 205, 419), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Rect(109, 390, 120, 400), MethodNext(1)) });
            break;
        case 4: {
            // Both fields must exist before the rules, since the button and Enter test the same
            // pair through DateRange and differ only in the method number they pass on.
            auto [from, to] = DateFields(frame, { 160, 431, 238, 444 }, { 160, 455, 238, 468 }, "2009-10-20");
            m_pFromEdit = from;
            m_pToEdit = to;
            Rules(frame, n,
                { SearchButton(185, 494, DateRange(from, to), MethodNext(1)),
                    SearchEnter(DateRange(from, to), MethodNext(2)) });
            break;
        }
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pFromEdit { nullptr };
    CEditEx* m_pToEdit { nullptr };
};
STUDIO_QUESTION(1179, CTM1179);

} // namespace ctm1179
