// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1072 {

class CTM1072 : public CFrameMgr { };

STUDIO_QUESTION(1072, CTM1072);

} // namespace ctm1072
