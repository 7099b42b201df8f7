// Open the Internet Explorer home page from the desktop icon (a double-click, its context menu or Enter),
// open Internet Options from the Tools menu, change to the Advanced tab, tick the setting and confirm with
// OK or Apply.

#include "questions/kit/kit.h"
#include "questions/s10/internet_options.h"

namespace ctm1347 {

class CTM1347 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1: // the icon
            Rules(frame, n, { PressIn(Span("[13,63]", "[326,386]"), MethodNext(1)) });
            return;
        case 2: { // the icon selected: a double-click, its menu's 打开主页(&H), or Enter while Enter reads as held
            const Box icon = Span("[13,66]", "[327,387]");
            Rules(frame, n,
                {
                    DoubleClickIn(icon, MethodNext(1)),
                    ContextMenu({ icon }, 274, 33688, 33688 /* 打开主页(&H) */, MethodTo(2, 3)),
                    KeyPress(VK_RETURN, kKeyDown, MethodNext(3)),
                });
            return;
        }
        case 3: // the browser: Tools > Internet Options; a left or right press closes the menus
            Rules(frame, n,
                BrowserToolsOptions(frame, n, { { .on = On::RightPress, .effect = CloseMenuBar<CMenu_IEMain> } }));
            return;
        case 4: // the General tab: the Advanced tab
            rows = { ClickOn(Blinking({ 311, 49, "btn_gaoji" }), MethodNext(1)) };
            break;
        case 5: // the setting's row
            rows = { PressIn(Span("[75,290]", "[292,307]"), MethodNext(1)) };
            break;
        case 6: // the setting ticked; a press on another row of the list takes it back
            rows = {
                kBrowserOptionsFoot.BlinkingOk(MethodNext(1)),
                kBrowserOptionsFoot.Apply(MethodNext(1)),
                { .on = On::Press,
                    .area = { Span("[52,389]", "[99,333]") },
                    .except = Span("[76,294]", "[291,308]"),
                    .lead = ShowStep(5) },
            };
            break;
        default:
            return;
        }
        Rules(frame, n, kBrowserOptionsFoot.Rows(std::move(rows), 3, n < 6)); // OK leads on at the last step
    }
};

STUDIO_QUESTION(1347, CTM1347);

} // namespace ctm1347
