// A question of screenshots and hints alone: nothing on its steps acts, and only a demonstration moves it.
#include "engine/question_kit.h"

namespace {

class CTM1241 : public CFrameMgr { };

} // namespace

STUDIO_QUESTION(1241, CTM1241);
