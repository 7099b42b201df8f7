// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1086 {

class CTM1086 : public CFrameMgr { };

STUDIO_QUESTION(1086, CTM1086);

} // namespace ctm1086
