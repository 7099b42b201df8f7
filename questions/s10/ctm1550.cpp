// A new group in the Address Book, created by the File menu (item 02), the list's context menu (293), the
// New button's drop-down or Ctrl+G; named 同事, an existing member chosen, a new contact added with its
// name, title, postal code and mobile number, then OK. Every typed text must match exactly.

#include "questions/s10/address_book.h"

namespace ctm1550 {

// The group's properties, Select Group Members and the new contact's properties.
constexpr DialogFoot kGroupFoot {
    .ok = { 351, 384, "btn_ok1" }, .cancel = { 432, 384, "btn_qx1" }, .close = Xy(489, 509, 16, 36)
};
constexpr DialogFoot kMembersFoot {
    .ok = { 177, 421, "btn_ok" }, .cancel = { 261, 421, "btn_qx" }, .close = Xy(498, 518, 46, 66)
};
constexpr DialogFoot kContactFoot {
    .ok = { 386, 499, "btn_ok1" }, .cancel = { 467, 499, "btn_qx1" }, .close = Xy(524, 544, 89, 109)
};

class CTM1550 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_OETxb>(frame, n, 0, 26);
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile02, { bar->m_pTitleFile }, MethodNext(1)),
                    MenuBarClosesOnPress(bar),
                    RightMenuIn(Xy(23, 138, 113, 130), 293, kMenuBelow, 33986 /* 新建组(&G)... */, MethodNext(2)),
                    MenuBelowHotSpot(
                        kNewButton, kNewBox, kNewMenu, kNewMenuAt, 33991 /* 新建组(&G)... */, MethodTo(3, 2)),
                    KeyPress('G', kCtrl, MethodNext(4)),
                });
            break;
        }
        case 2: {
            CEditEx* name = AddressBookEdit(frame, { 135, 126, 391, 143 });
            Rules(frame, n,
                kGroupFoot.Rows(
                    GatedClickOn(Blinking({ 403, 207, "btn_xzcy" }), { TextGate(name, { "同事" }) }, MethodNext(1)),
                    1));
            break;
        }
        case 3:
            Rules(frame, n, kMembersFoot.Rows(PressIn(Xy(29, 209, 192, 205), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n,
                kMembersFoot.Rows(
                    {
                        ClickOn(Blinking({ 219, 155, "btn_xz" }), MethodNext(1)),
                        DoubleClickIn(Xy(33, 210, 193, 210), MethodNext(2)),
                    },
                    2));
            break;
        case 5:
            Rules(frame, n, kMembersFoot.Rows(kMembersFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 6:
            Rules(frame, n, kGroupFoot.Rows(ClickOn(Blinking({ 403, 234, "btn_xjlxr" }), MethodNext(1)), 1));
            break;
        case 7: { // the new contact's surname, given name and title
            CEditEx* surname = AddressBookEdit(frame, { 124, 228, 218, 245 });
            CEditEx* givenName = AddressBookEdit(frame, { 277, 228, 371, 245 });
            CEditEx* title = AddressBookEdit(frame, { 124, 256, 158, 272 });
            Rules(frame, n,
                kContactFoot.Rows(
                    GatedClickOn(Blinking({ 101, 121, "btn_zz" }),
                        { TextGate(surname, { "柯" }), TextGate(givenName, { "澜" }), TextGate(title, { "主管" }) },
                        MethodNext(1)),
                    6));
            break;
        }
        case 8: { // the postal code and the mobile number on the home page
            CEditEx* postalCode = AddressBookEdit(frame, { 157, 229, 293, 245 });
            CEditEx* mobile = AddressBookEdit(frame, { 382, 256, 518, 272 });
            Rules(frame, n,
                kContactFoot.Rows(kContactFoot.BlinkingOk(MethodNext(1),
                                      { TextGate(postalCode, { "123000" }), TextGate(mobile, { "13912345678" }) }),
                    6, false));
            break;
        }
        case 9:
            Rules(frame, n, kGroupFoot.Rows(kGroupFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1550, CTM1550);

} // namespace ctm1550
