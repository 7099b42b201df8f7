#include "questions/s07/search_options.h"

namespace ctm1175 {

// Search with two options of the pane chosen.
class CTM1175 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildOptionSearchStep(
            *this, n, { { 265, 112 }, { 94, 89 }, Rect(110, 432, 152, 444), Rect(109, 388, 119, 398), { 186, 494 } });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1175, CTM1175);

} // namespace ctm1175
