// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1065 {

class CTM1065 : public CFrameMgr { };

STUDIO_QUESTION(1065, CTM1065);

} // namespace ctm1065
