#pragma once
// The names of what a step's screen shows, as the hints call them: each line of the screen sheet names
// the place it stands on (a list-like line each of its entries), the desktop's icons their cells, and
// the screen itself names its Start button, its clock, its taskbar, the desktop outside its windows, the
// close buttons of its frames and the toolbar buttons of its folder windows.
// A row's box, hot-spot or control is named by the most specific of them that lies on it.

#include "tools/mkcourse/step_screen.h"

#include <string>
#include <vector>

namespace mkcourse {

struct Spot {
    ScreenRect rect;
    std::string name; // as the hints quote it
    ScreenKind kind { ScreenKind::Name };
    bool screenPart { false }; // the Start button, the clock, the taskbar: named by the screen itself
    bool ofFrame { false }; // a frame's own button (its close, "?" or toolbar button), drawn with the frame
    ScreenRect label {}; // where the screen draws its name (a box's label, a field's caption); empty where nowhere
};

class StepLabels {
public:
    // The spots of a step's plan: its items (with the desktop's icons the screen draws), then the screen's
    // own parts.
    explicit StepLabels(const ScreenPlan& plan);

    // The spot that names what lies in r: of those whose place lies in r or that hold r's middle, a name at a
    // point, then one that starts exactly at r's corner, else the smallest; nullptr when none does.
    const Spot* Naming(const ScreenRect& r) const;
    // The drawn label that r's middle lies on where a name line names r by a label the screen draws
    // elsewhere (a list's row "客户端" where the name line says "Internet 协议 (TCP/IP)", the list's third
    // row): the learner would act on the drawn one. nullptr when the screen shows what names r.
    const Spot* Misnamed(const ScreenRect& r) const;
    // The words the screen draws as the caption of a field named name that stands at field (a text left of it
    // on its row, just above it, or below it from its left edge, as under a slider's scale; or the caption of
    // the group box it stands in), where the field's own line draws none; nullptr when none.
    const Spot* CaptionOf(const ScreenRect& field, const std::string& name) const;
    // Every spot, for a reader of the screen that asks what a label names and where it is drawn.
    const std::vector<Spot>& Spots() const { return m_spots; }

private:
    std::vector<Spot> m_spots;
    std::vector<ScreenRect> m_frames; // the windows and dialogs: the desktop names nothing in them
};

} // namespace mkcourse
