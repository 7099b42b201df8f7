#include "questions/s07/move_to_folder.h"

namespace ctm1188 {

// Move the selected item into another folder with Edit > Move To Folder.
class CTM1188 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildMoveStep(*this, n,
            { .item = Rect(375, 187, 425, 228), .node = Rect(285, 319, 295, 329), .target = Rect(321, 282, 368, 300) });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1188, CTM1188);

} // namespace ctm1188
