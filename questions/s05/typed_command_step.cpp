/*
 * The text test gates the click itself, so entries of accepted must be lower-case.
 */
#include "questions/s05/typed_command_step.h"

Rule OkWhenTyped(HotSpotAt ok, CEditEx* edit, std::vector<std::string> accepted)
{
    return { .on = On::Click,
        .hotSpot = ok,
        .when = { { .control = edit, .test = Gate::TextIs, .fold = Fold::Lower, .texts = std::move(accepted) } },
        .lead = MethodNext(1) };
}
