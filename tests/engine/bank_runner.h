#pragma once
// The bank runner: plays a question written as a rule table along the path its own record names, as a
// learner does, through the real input path. At every step it checks that the pictures the rows name
// exist, tries each row's near misses (one pixel outside each edge of its boxes: nothing may happen),
// then performs the first row that leads on and checks the step it reaches; further rounds take the other
// ways on. After each round the hint lines done must be those of the ways played. At the end the question
// must be rated 2, have told its owner once, and leave no window or bitmap behind once closed. It also
// plays a question's demonstration script (RunDemonstration).
//
// It also checks what each step refuses. On the first round, at each step's first visit, the probes try
// what the rows leave out: each gate of a row unmet in turn, a key row's key with too few modifiers and
// its neighbouring key, a menu row answered with each other command of its menu (a shell menu's item: each
// other item of its panel), the other mouse button and a single click for a double one. None may take the
// question where the row leads nor record its method, unless another row of the step accepts that very
// action (then the probe is skipped and counted, as is one no learner could make). After each probe the
// question is put back on the step, with the controls, the hint lines and the focus as they were. And
// every row that goes back (or stays, recording a method) is played once, on any round: it must show the
// step it names, and the play goes on from there to the end.

#include "engine/controls/slider_ctrl_ex.h"
#include "engine/question_rules.h"
#include "tests/engine/question_harness.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace enginetest {

// The kinds of probe, in the order a row is probed.
enum class ProbeKind { Gate, Modifiers, NeighbourKey, MenuCommand, ShellItem, Button, BackRow };
constexpr size_t kProbeKinds = 7;
// "gate", "modifiers", "neighbouring key", "menu command", "shell menu item", "button", "back row".
const char* ProbeName(ProbeKind kind);

// How many probes of each kind ran, were skipped, or failed as a known failure allows.
struct ProbeTally {
    std::array<int, kProbeKinds> ran {};
    std::array<int, kProbeKinds> skipped {};
    int known { 0 };
    int Ran() const;
    int Skipped() const;
    ProbeTally& operator+=(const ProbeTally& other);
};
// "ran 34, skipped 5 (gate 10/2, modifiers 3/0, ...)": ran/skipped by kind.
std::string DescribeTally(const ProbeTally& tally);

// A probe that fails today, left for the class to be mended: any probe of that kind on that step of that
// question fails without failing the run.
struct KnownFailure {
    int id { 0 };
    int step { 0 };
    ProbeKind kind { ProbeKind::Gate };
    const char* reason { "" };
};

// What a walk along a question's path shows: a step as it is first shown, a pop-up menu the way on opens, or
// the step once the way's gates are met and its menus are in sight, just before the action that leads on.
struct WalkSight {
    enum When { Shown, MenuOpen, Acting };
    When when { Shown };
    int step { 0 };
    HBITMAP screen; // the step window's area as the screen shows it, with the windows over it
    const StepRule* way { nullptr }; // the row the walk takes from the step; none on the last step
    RECT hintBox {}; // the step hint's window, on the step window; empty while it is hidden or stands aside
    RECT menu {}; // the pop-up menu shown (MenuOpen), on the step window
    bool watched { false }; // a watched question's step before the last: its hint names what its demonstration shows
};

class BankRunner : public QuestionTest {
protected:
    // Plays question id along its path, the first way on of each step (the demonstration's), with every step's
    // hint shown by itself, as a learner with automatic hints sees it, and shows look each sight on the way, the
    // last step's too (each sight while a step window shows); "" when the path reaches the last step, else the
    // fault.
    std::string Walk(int id, const std::string& container, const std::function<void(const WalkSight&)>& look);

    // "" when the question passes, else the first fault: "question 1001, step 2, rule 1 (...): ...". The
    // question's data is its container, or the source it is made from.
    std::string Run(int id, const std::string& container, QuestionMaker make = nullptr);
    std::string Run(int id, const mkcourse::QuestionSource& source, QuestionMaker make = nullptr);
    // Plays the demonstration script of source headless to its end, on the host's clock: every step switch
    // of the script must find the question on that step already (the actions before it were taken), it must
    // end on the last step, record nothing (a demonstration marks no hint line and leaves the result), tell
    // the owner once, and leave no window, bitmap, timer or replay behind. "" when it does, else the fault,
    // naming the step and the rule whose action was refused.
    std::string RunDemonstration(int id, const std::string& container, QuestionMaker make = nullptr);
    std::string RunDemonstration(int id, const mkcourse::QuestionSource& source, QuestionMaker make = nullptr);

    // Failures that the next runs let pass; each one met is counted as known and listed in KnownMet.
    void AllowKnownFailures(std::vector<KnownFailure> known)
    {
        m_known = std::move(known);
        m_knownEver.clear();
    }
    // The probes of the last Run, and the known failures it met ("question 1001, step 2, ...: ...").
    const ProbeTally& Probes() const { return m_tally; }
    const std::vector<std::string>& KnownMet() const { return m_knownMet; }
    // Whether any run since the known failures were given met the entry.
    bool KnownMetEver(const KnownFailure& entry) const
    {
        return m_knownEver.contains({ entry.id, entry.step, int(entry.kind) });
    }
    // The rows the last Run saw built, in words (row_record.h): the question, then each step that has rows.
    std::string RowsInWords() const;

private:
    // An input a probe (or a back row's play) makes: a click, a key, a control's change, a drag; the pop-up
    // menus it opens are answered with command (dismissed without one).
    struct Action {
        enum Input { LeftClick, RightClick, DoubleClick, Key, Change, Drag, Hover, Leave, Move, Pointer };
        Input input { LeftClick };
        POINT at {}; // where the pointer acts, on the step window
        POINT from {}; // where a drag starts
        bool rightButton { false }; // a drag made with the right button
        UINT key { 0 };
        unsigned mods { 0 }; // the modifiers held (kCtrl, kShift, kAlt)
        std::optional<UINT> command {};
        CWnd* control { nullptr }; // the control a change is made on
        std::optional<Gate> target {}; // the state a change brings it to; none: a click on it
        std::vector<CWnd*> through {}; // shell menu buttons that bring the item into sight first
        std::optional<POINT> panelAt {}; // a right press that shows a pop-up panel first
    };
    // What a row's result does that a probe must not: the step it shows, or the hint line it marks.
    struct Outcome {
        int step { 0 }; // 0: none to tell from the step the probe starts on
        bool timer { false };
        std::pair<int, int> line {}; // (step, method); (0, 0): none
    };
    // What a probe may change and is put back afterwards.
    struct Saved {
        int step { 0 };
        std::set<std::pair<int, int>> lines;
        size_t doneMessages { 0 };
        std::vector<std::pair<CWnd*, std::string>> controls; // each live control and its state
        HWND focus { nullptr };
    };

    std::string PlayOnce(int round);
    // Whether the open question is watched: steps after the first, and no rows on any step shown.
    bool Watched() const;
    // Walks a watched question's steps as its demonstration shows them: each step before the last has a hint
    // line and refuses the learner's clicks and keys (on its frame, or anywhere); its last step tells the owner.
    std::string PlayWatched();
    std::string CheckPictures(int rule, const StepRule& row);
    std::string TryNearMisses(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string Follow(int rule, const StepRule& row);
    void Perform(const Rule& rule, POINT at);
    void PerformAction(const Rule& rule, POINT at);
    void Satisfy(const Gate& gate);
    void Retype(CWnd* field, const std::string& text);
    POINT Centre(const StepRule& row) const;
    POINT CentreOf(const CWnd* wnd) const;
    std::string Where(int rule, const StepRule& row) const;
    std::string DemonstrationRejected(int shown, int total);

    // Probes.
    std::string ProbeStep(int step, const std::vector<StepRule>& rows);
    std::string ProbeGates(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string ProbeOwnChoice(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string ProbeModifiers(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string ProbeNeighbourKey(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string ProbeMenuCommands(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string ProbeShellItems(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string ProbeButtons(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    // Makes the action unless another row of the step accepts it, and checks that row's result did not
    // come; "" when it was refused (or skipped). The caller puts the question back.
    std::string TryProbe(ProbeKind kind, int rule, const StepRule& row, const Action& action,
        const std::vector<StepRule>& rows, const std::string& what);
    // The fault of a probe, or "" (counted) when the known failures allow it.
    std::string Failed(ProbeKind kind, int rule, const StepRule& row, const std::string& text);
    void Skip(ProbeKind kind) { ++m_tally.skipped[size_t(kind)]; }
    static Outcome ForbiddenOf(const StepRule& row);

    // Actions, and the rows that take them.
    Action RowAction(const StepRule& row) const;
    void Prepare(const Action& action);
    bool Make(const Action& action, const std::vector<StepRule>& rows);
    bool DriveChange(CWnd* control, const Gate& target);
    POINT SliderPoint(CSliderCtrlEx* slider, int value) const;
    bool Accepts(const StepRule& row, const Action& action, const std::vector<StepRule>& rows) const;
    // Whether a row of the step other than row answers the action with what row's result does.
    bool AcceptedElsewhere(
        const StepRule& row, const Action& action, const std::vector<StepRule>& rows, const Outcome& forbidden) const;
    const StepRule* RowOfButton(HWND hit, int step, const std::vector<StepRule>& rows) const;
    bool LandsOnRows(const Action& action, int step, const std::vector<StepRule>& rows) const;

    // States: what a probe changes is put back after it.
    Saved Save() const;
    void Restore(const Saved& saved);
    void RestoreControls(const Saved& saved);
    template <class Reading> auto AfterChange(const Action& action, Reading read);
    std::set<std::pair<int, int>> DoneLines() const;
    bool Reachable(const CWnd* control) const;
    // Sets a control to the state a gate names, or every gate of row but skipped (and those on the other
    // options of its group), without any row hearing of it; false when the gate (or one of them) does not
    // hold then.
    bool SetSilently(const Gate& target);
    bool MeetGates(const StepRule& row, const Gate* skipped = nullptr);

    // Back rows.
    std::string PlayBackRows(int step, const std::vector<StepRule>& rows, bool& moved);
    std::string PlayBackRow(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    // Whether row plays alone once the other rows taking its action are made to refuse it (one of their
    // gates unmet); Never sets why.
    enum class Alone { Yes, Unreachable, Never };
    Alone LeaveRowAlone(const StepRule& row, const Action& action, const std::vector<StepRule>& rows, std::string& why);
    // The rows that run on the action, as the engine runs them; whether they do what row says and no more.
    std::vector<const StepRule*> RowsThatRun(const Action& action, int step, const std::vector<StepRule>& rows) const;
    bool PlaysAlone(const StepRule& row, const Action& action, const std::vector<StepRule>& rows) const;
    // A point of a press row's area where it plays alone, else one where the step window takes the press at
    // all; none when no point of the area reaches the step window.
    std::optional<POINT> PointAlone(const StepRule& row, Action action, const std::vector<StepRule>& rows) const;
    void CountBackRowsLeft();
    void NoteRows();

    WalkSight Sight(WalkSight::When when, const StepRule* way) const;

    int m_id { 0 };
    std::function<void()> m_beforeAction; // a walk's look before the action that leads on
    int m_rounds { 1 }; // plays needed to do every way on of every step
    std::set<std::pair<int, int>> m_done; // the hint lines (step, line) done in the rounds so far
    std::set<std::pair<int, int>> m_marks; // hint lines the ways played should have marked: step, line
    std::set<int> m_probed; // the steps probed in this run
    std::set<std::pair<int, int>> m_backPlayed; // the back rows played (or found unplayable): step, rule
    ProbeTally m_tally;
    std::vector<KnownFailure> m_known;
    std::vector<std::string> m_knownMet;
    std::map<int, std::string> m_stepRows; // each step's rows in words, as the first round that built them saw
    bool m_firstMatch { false }; // the question lets the first matching row decide
    std::set<std::tuple<int, int, int>> m_knownEver; // question, step, kind
};

// A row in words: "right press in [100,199]x[100,149]", "click on btn_start", "key 27 with Ctrl".
std::string DescribeRule(const Rule& rule);

} // namespace enginetest
