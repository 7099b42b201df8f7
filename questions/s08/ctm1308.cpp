// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1308 {

class CTM1308 : public CFrameMgr { };
STUDIO_QUESTION(1308, CTM1308);

} // namespace ctm1308
