// The editor and the e-mail program on the Programs page of Internet Options, opened from Internet
// Explorer's Tools menu (item 06). Only OK reads the combos: the editor's fourth entry and the mail's
// second; any other pair goes back to the browser, where the combos keep their entries.

#include "questions/kit/step_tables.h"
#include "questions/s10/internet_options.h"

namespace ctm1435 {

class CTM1435 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, BrowserToolsOptions(frame, n));
            break;
        case 2:
            Rules(frame, n, kBrowserOptionsFoot.Rows(ClickOn(Blinking({ 263, 49, "btn_program" }), MethodNext(1)), 1));
            break;
        case 3: {
            CComboBox_Ex* editor = Combo(frame, { 193, 127, 378, 246 },
                { .items
                    = { "Microsoft Office Excel", "Microsoft Office Publisher", "Microsoft Office Word", "记事本" },
                    .selected = 2 });
            CComboBox_Ex* mail = Combo(frame, { 193, 153, 378, 272 },
                { .items = { "Microsoft Office Outlook", "Outlook Express", "Windows Live Hotmail" }, .selected = 0 });
            Combo(frame, { 193, 178, 378, 240 }, { .items = { "Outlook Express" }, .selected = 0 });
            Combo(frame, { 193, 203, 378, 260 }, { .items = { "NetMeeting" }, .selected = 0 });
            Combo(frame, { 193, 229, 378, 300 }, { .items = { "Microsoft Office Outlook" }, .selected = 0 });
            Combo(frame, { 193, 254, 378, 320 }, { .items = { "Microsoft Office Outlook" }, .selected = 0 });
            Rules(frame, n,
                {
                    kBrowserOptionsFoot.BlinkingOk(
                        MethodNext(1), { { editor, Gate::Selected, 3 }, { mail, Gate::Selected, 1 } }),
                    Otherwise(kBrowserOptionsFoot.Ok(ShowStep(1))),
                    kBrowserOptionsFoot.Cancel(ShowStep(1)),
                    kBrowserOptionsFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1435, CTM1435);

} // namespace ctm1435
