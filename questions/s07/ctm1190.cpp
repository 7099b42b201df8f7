#include "questions/s07/move_to_folder.h"

namespace ctm1190 {

// Move the selected item into another folder with Edit > Move To Folder.
class CTM1190 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildMoveStep(*this, n,
            { .item = Rect(298, 184, 347, 234), .node = Rect(286, 320, 296, 329), .target = Rect(320, 283, 368, 299) });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1190, CTM1190);

} // namespace ctm1190
