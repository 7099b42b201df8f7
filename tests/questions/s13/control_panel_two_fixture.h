#pragma once
// The fixture of the second Control Panel series' tests: a question of the bank opened on the screens and
// pictures the course builder makes for it from its rows and its screen sheet, shown at a step, and driven
// as a learner does (hot-spots by picture name, controls at their centre, lists by their keys, pop-up menus
// answered by command).

#include "tests/questions/s07/disk_dialogs_fixture.h"

#include "engine/controls/slider_ctrl_ex.h"

#include <span>
#include <string>
#include <vector>

namespace cptwo {

// One learner's action on a question shown at a step, and the step and hint lines done it leads to; each
// case starts afresh.
struct ClickCase { // a single click (read once no second click can follow) or a double-click at a point
    int id;
    int step;
    POINT at;
    bool twice;
    int reached;
    const char* done;
};
struct MenuCase { // a right click at a point and the pop-up menu's command chosen (0: the menu dismissed)
    int id;
    int step;
    POINT at;
    UINT command;
    int reached;
    const char* done;
};
struct KeyCase { // a key pressed with modifiers held
    int id;
    int step;
    unsigned mods;
    UINT key;
    int reached;
    const char* done;
};
struct ChoiceCase { // boxes and options clicked in turn, then the hot-spot that reads them
    int id;
    int step;
    std::vector<POINT> clicks;
    const char* button;
    int reached;
    const char* done;
};

// A vertical scroll bar's parts as a learner clicks them: an arrow, the page below or above the thumb, or
// the thumb dragged past the bar's end.
enum class BarPart { ArrowUp, ArrowDown, PageUp, PageDown, ThumbToEnd };

class ControlPanelTwoTest : public diskdialogs::DiskDialogsTest {
protected:
    // Chooses item index of a drop-down list in its dropped list, a page at a time down to its last item
    // and then upwards, so that the items just before index are not chosen on the way; F4 drops and closes.
    void ChooseFromEnd(CWnd* combo, int index)
    {
        auto* list = static_cast<CComboBox*>(combo);
        ClickOn(combo);
        Key(VK_F4);
        for (int i = 0; i < 8 && list->GetCurSel() < list->GetCount() - 1; ++i)
            Key(VK_NEXT);
        for (int i = 0; i < 40 && list->GetCurSel() > index; ++i)
            Key(VK_UP);
        Key(VK_F4);
    }
    // Clicks the slider's channel at the point of value until the thumb stands there: each click pages the
    // thumb one page toward the point and lets it go, as a learner's clicks do.
    void SlideTo(CWnd* slider, int value)
    {
        auto* bar = static_cast<CSliderCtrlEx*>(slider);
        RECT rc {};
        slider->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        RECT channel {};
        bar->GetChannelRect(&channel);
        const int lo = bar->GetRangeMin();
        const int hi = bar->GetRangeMax();
        const int length = channel.right - channel.left - 1;
        const int x = rc.left + channel.left + ((value - lo) * length + (hi - lo) / 2) / (hi - lo);
        for (int i = 0; i < 12 && bar->GetPos() != value; ++i)
            Click(x, (rc.top + rc.bottom) / 2);
    }
    // A vertical scroll bar's part clicked as a learner does.
    void ClickBar(CWnd* bar, BarPart part)
    {
        SCROLLBARINFO info {};
        ::GetScrollBarInfo(bar->m_hWnd, OBJID_CLIENT, &info);
        RECT rc = info.rcScrollBar;
        CurrentFrame()->ScreenToClient(&rc);
        const int x = (rc.left + rc.right) / 2;
        const int line = info.dxyLineButton;
        switch (part) {
        case BarPart::ArrowUp:
            return Click(x, rc.top + line / 2);
        case BarPart::ArrowDown:
            return Click(x, rc.bottom - line / 2 - 1);
        case BarPart::PageUp:
            return Click(x, rc.top + (line + info.xyThumbTop) / 2);
        case BarPart::PageDown:
            return Click(x, rc.top + (info.xyThumbBottom + rc.bottom - rc.top - line) / 2);
        case BarPart::ThumbToEnd: {
            const POINT thumb { x, rc.top + (info.xyThumbTop + info.xyThumbBottom) / 2 };
            return DragFromTo(thumb, { x, rc.bottom + 10 });
        }
        }
    }
    void PlayClicks(std::span<const ClickCase> cases)
    {
        for (const ClickCase& c : cases) {
            OpenAt(c.id, c.step);
            c.twice ? DoubleClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
            Wait(1000); // a single click waits out the double-click time
            Expect(c.id, c.step, c.reached, c.done,
                std::string(c.twice ? "double" : "single") + " click at " + Where(c.at));
        }
    }
    void PlayMenus(std::span<const MenuCase> cases)
    {
        for (const MenuCase& c : cases) {
            OpenAt(c.id, c.step);
            c.command ? ChooseCommand(c.command) : DismissMenu();
            RightClick(c.at.x, c.at.y);
            DropMenuAnswers();
            Expect(c.id, c.step, c.reached, c.done, "command " + std::to_string(c.command) + " at " + Where(c.at));
        }
    }
    void PlayKeys(std::span<const KeyCase> cases)
    {
        for (const KeyCase& c : cases) {
            OpenAt(c.id, c.step);
            KeyWithMods(c.mods, c.key);
            Expect(c.id, c.step, c.reached, c.done, "key " + std::to_string(c.key) + " mods " + std::to_string(c.mods));
        }
    }
    void PlayChoices(std::span<const ChoiceCase> cases)
    {
        for (const ChoiceCase& c : cases) {
            OpenAt(c.id, c.step);
            std::string what = c.button;
            for (POINT at : c.clicks) {
                Click(at.x, at.y);
                what += " after " + Where(at);
            }
            Press(c.button);
            Expect(c.id, c.step, c.reached, c.done, what);
        }
    }

private:
    static std::string Where(POINT at) { return std::to_string(at.x) + "," + std::to_string(at.y); }
    // Checks where a case of question id shown at step led, then closes the question.
    void Expect(int id, int step, int reached, const char* done, const std::string& what)
    {
        EXPECT_EQ(Step(), reached) << id << " step " << step << ": " << what;
        EXPECT_EQ(MethodsDone(), done) << id << " step " << step << ": " << what;
        Close();
    }
};

} // namespace cptwo
