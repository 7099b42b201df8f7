// A contact's properties in the Address Book opened from the Start menu (All Programs, Accessories): the
// contact selected, then its properties by the File menu (item 04), the Properties button, its context
// menu (211) or a double-click.

#include "questions/s10/address_book.h"

namespace ctm1549 {

constexpr Box kContact = Xy(158, 655, 137, 157);

class CTM1549 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kAddressBookItem, MethodNext(1), { kAllPrograms, kAccessories }));
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(158, 656, 139, 156), MethodNext(1)) });
            break;
        case 3: {
            auto* bar = StepMenuBar<CMenu_OETxb>(frame, n, 0, 26);
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile04, { bar->m_pTitleFile }, MethodNext(1)),
                    MenuBarClosesOnPress(bar),
                    ClickOn(Blinking({ 56, 48, "btn_shuxing" }), MethodNext(2)),
                    RightMenuIn(kContact, 211, kMenuBelow, 32876 /* 属性 (&R) */, MethodNext(3)),
                    DoubleClickIn(kContact, MethodNext(4)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1549, CTM1549);

} // namespace ctm1549
