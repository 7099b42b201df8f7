// A new contact in the Address Book, opened with a click: created by the File menu (item 01), the list's
// context menu (293), Ctrl+N or the New button's drop-down; its surname, given name and e-mail address
// typed, then OK. A wrong text at OK goes back to the window; every press there closes the menu bar.

#include "questions/s10/address_book.h"

namespace ctm1551 {

// The new contact's properties.
constexpr DialogFoot kContactFoot {
    .ok = { 357, 427, "btn_ok1" }, .cancel = { 438, 427, "btn_qx1" }, .close = Xy(495, 515, 17, 37)
};

class CTM1551 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(40, 89, 129, 144), MethodNext(1)) });
            break;
        case 2: { // the New button's click is a press on the window: its box opens the drop-down
            auto* bar = StepMenuBar<CMenu_OETxb>(frame, n, 0, 26);
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile01, { bar->m_pTitleFile }, MethodNext(1)),
                    RightMenuIn(Xy(44, 94, 128, 145), 293, kMenuBelow, 33902 /* 新建联系人(&C)... */, MethodNext(2)),
                    KeyPress('N', kCtrl, MethodNext(4)),
                    { .on = On::Press,
                        .area = { kNewBox },
                        .hotSpot = { .x = kNewButton.x,
                            .y = kNewButton.y,
                            .stem = kNewButton.stem,
                            .blink = true,
                            .asPress = true },
                        .menu = MenuChoice { kNewMenu, { 33990 /* 新建联系人(&C)... */ }, kMenuBelow, {}, kNewMenuAt },
                        .lead = MethodNext(3) },
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 3: {
            CEditEx* surname = AddressBookEdit(frame, { 95, 156, 188, 173 });
            CEditEx* givenName = AddressBookEdit(frame, { 248, 156, 341, 173 });
            CEditEx* mail = AddressBookEdit(frame, { 146, 217, 384, 233 });
            Rules(frame, n,
                {
                    kContactFoot.BlinkingOk(MethodNext(1),
                        { TextGate(surname, { "穆" }), TextGate(givenName, { "枫" }),
                            TextGate(mail, { "mufeng@example.com" }) }),
                    Otherwise(kContactFoot.Ok(ShowStep(2))),
                    kContactFoot.Cancel(ShowStep(2)),
                    kContactFoot.Close(ShowStep(2)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1551, CTM1551);

} // namespace ctm1551
