#include "questions/s07/move_to_folder.h"

// Move the selected item into another folder with Edit > Move To Folder.
class CTM1189 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildMoveStep(*this, n,
            { .item = Within(375, 187, 425, 228),
                .node = Within(285, 319, 295, 329),
                .target = Within(321, 282, 368, 299) });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1189, CTM1189);
