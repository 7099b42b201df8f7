#include "questions/s07/move_to_folder.h"

// Move the selected item into another folder with Edit > Move To Folder.
class CTM1190 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildMoveStep(*this, n,
            { .item = Within(298, 184, 347, 234),
                .node = Within(286, 320, 296, 329),
                .target = Within(320, 283, 368, 299) });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1190, CTM1190);
