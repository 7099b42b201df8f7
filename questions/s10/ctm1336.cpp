// A disk's defragmenter started: the disk's Properties from the File menu or its own menu, the Tools
// tab, 开始整理, then the tool's defragment button.

#include "questions/s10/disk_window.h"

namespace ctm1336 {

const DiskCommand kDisk {
    .disk = Span("[233,282]", "[269,320]"),
    .diskMenuBox = Span("[234,282]", "[271,322]"),
    .fileCommand = 32788, // 属性(&R)
    .fileLead = MethodNext(2),
    .menuCommand = 32788,
    .menuLead = MethodTo(1, 3),
};
// The disk's properties: OK, Cancel and the close box go back to the selected disk.
const DialogFoot kDiskFoot {
    .ok = { 374, 537, "btn_ok" }, .cancel = { 455, 537, "btn_qx" }, .close = Span("[593,613]", "[121,141]")
};

class CTM1336 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
        case 2:
            DiskSelectionStep(frame, n, kDisk);
            return;
        case 3: // the General tab: Tools
            rows = { ClickOn(Blinking({ 312, 153, "btn_gj" }), MethodNext(1)) };
            break;
        case 4: // the Tools tab: 开始整理
            rows = { ClickOn(Blinking({ 482, 340, "btn_kszl" }), MethodNext(1)) };
            break;
        case 5: // the defragmenter
            Rules(frame, n, { ClickOn(Blinking({ 113, 359, "btn_cdisc" }), MethodNext(1)) });
            return;
        default:
            return;
        }
        Rules(frame, n, kDiskFoot.Rows(std::move(rows), 2));
    }
};

STUDIO_QUESTION(1336, CTM1336);

} // namespace ctm1336
