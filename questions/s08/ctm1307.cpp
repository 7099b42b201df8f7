// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace ctm1307 {

class CTM1307 : public CFrameMgr { };
STUDIO_QUESTION(1307, CTM1307);

} // namespace ctm1307
