// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1455 {

class CTM1455 : public CFrameMgr { };
STUDIO_QUESTION(1455, CTM1455);

} // namespace ctm1455
