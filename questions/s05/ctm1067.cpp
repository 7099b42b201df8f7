// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1067 {

class CTM1067 : public CFrameMgr { };

STUDIO_QUESTION(1067, CTM1067);

} // namespace ctm1067
