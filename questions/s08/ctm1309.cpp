// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1309 {

class CTM1309 : public CFrameMgr { };
STUDIO_QUESTION(1309, CTM1309);

} // namespace ctm1309
