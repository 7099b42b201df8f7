// Find a person in the Address Book, opened from the Start menu: Find People, the name typed with or
// without a blank, the entry's properties by the Properties button or a double-click, then four of their
// pages one after another. OK or Cancel of the properties goes back to the result.

#include "questions/s10/address_book.h"

namespace ctm1552 {

constexpr HotSpotAt kClose { 568, 447, "btn_close" };
constexpr Box kFindClose = Xy(683, 703, 222, 242);

// The entry's properties: OK, Cancel and the close box go back to the result.
constexpr DialogFoot kEntryFoot {
    .ok = { 588, 537, "btn_ok1" }, .cancel = { 669, 537, "btn_qx1" }, .close = Xy(726, 746, 127, 147)
};

// A page of the properties: its tab's button leads on.
std::vector<Rule> PropertiesPage(HotSpotAt page) { return kEntryFoot.Rows(ClickOn(Blinking(page), MethodNext(1)), 4); }

class CTM1552 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kAddressBookItem, MethodNext(1), { kAllPrograms, kAccessories }));
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 167, 48, "btn_find" }), MethodNext(1)) });
            break;
        case 3: {
            CEditEx* name = AddressBookEdit(frame, { 334, 323, 543, 342 });
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 568, 307, "btn_kscz" }), { TextGate(name, { "骆 舟", "骆舟" }) }, MethodNext(1)),
                    ClickOn(kClose, ShowStep(2)),
                    PressIn(kFindClose, ShowStep(2)),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 568, 483, "btn_shuxing" }), MethodNext(1)),
                    DoubleClickIn(Xy(247, 555, 504, 521), MethodNext(2)),
                    ClickOn(kClose, ShowStep(2)),
                    PressIn(kFindClose, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n, PropertiesPage({ 303, 159, "btn_name" }));
            break;
        case 6:
            Rules(frame, n, PropertiesPage({ 351, 159, "btn_zz" }));
            break;
        case 7: // the page's pictures are named apart
            Rules(frame, n,
                PropertiesPage(
                    { .x = 399, .y = 159, .stem = "btn_ywwu", .out = "btn_ywwu_out.jpg", .in = "btn_yewu_in.jpg" }));
            break;
        case 8:
            Rules(frame, n, PropertiesPage({ 447, 159, "btn_gr" }));
            break;
        }
    }
};

STUDIO_QUESTION(1552, CTM1552);

} // namespace ctm1552
