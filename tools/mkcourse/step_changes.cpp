// What a step's screen changes of the screen it is reached from, and what one screen draws wrongly.

#include "tools/mkcourse/step_changes.h"

#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_look.h"

#include <algorithm>
#include <map>

namespace mkcourse {

namespace {

    bool Same(const ScreenRect& a, const ScreenRect& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }

    bool Same(const std::optional<ScreenRect>& a, const ScreenRect& b) { return a && Same(*a, b); }

    bool Inside(const ScreenRect& r, const ScreenRect& in)
    {
        return r.x >= in.x && r.y >= in.y && r.x + r.width <= in.x + in.width && r.y + r.height <= in.y + in.height;
    }

    std::string Spelled(const ScreenRect& r)
    {
        return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ","
            + std::to_string(r.height) + ")";
    }

    // Whether the screen draws nothing of its own for an item of this kind that stays from step to step: an open
    // menu, a name, a hint, the taskbar's buttons and clock, the desktop's icons and the Start menu come and go
    // with the learner's clicks.
    bool Passing(ScreenKind kind)
    {
        return kind == ScreenKind::Menu || kind == ScreenKind::Name || kind == ScreenKind::Hint
            || kind == ScreenKind::Task || kind == ScreenKind::Clock || kind == ScreenKind::Desktop
            || kind == ScreenKind::StartMenu;
    }

    // The words an item shows as its own, without the marks of its state (checked, selected, greyed): those change
    // with the learner's clicks, the words do not.
    std::string LabelOf(const ScreenItem& item)
    {
        const std::string plain = item.Plain();
        switch (item.kind) {
        case ScreenKind::Window:
        case ScreenKind::Dialog:
        case ScreenKind::Folder:
            return FrameTitle(item);
        case ScreenKind::Edit:
        case ScreenKind::Combo:
            return FieldCaption(item);
        case ScreenKind::TaskBox:
            return item.Entries().front();
        case ScreenKind::Tabs: {
            std::string names;
            for (const auto& tab : TabsOf(item))
                names += Unmarked(tab.first) + "|";
            return names;
        }
        case ScreenKind::Text:
        case ScreenKind::MenuBar:
            return plain;
        case ScreenKind::Button:
        case ScreenKind::Check:
        case ScreenKind::Radio:
        case ScreenKind::Group:
        case ScreenKind::Icon:
        case ScreenKind::File:
            return plain.substr(0, plain.find('~'));
        default:
            return "";
        }
    }

    // The drawn things keyed by what they are: their kind, the frame they stand in, their label.
    using Keyed = std::map<std::string, std::vector<size_t>>;

    std::string KeyOf(const ComparedThing& thing)
    {
        return std::string(ScreenKindName(thing.kind)) + "\t" + thing.owner + "\t" + thing.label;
    }

    Keyed KeyedThings(const std::vector<ComparedThing>& things)
    {
        Keyed keyed;
        for (size_t i = 0; i < things.size(); ++i)
            keyed[KeyOf(things[i])].push_back(i);
        return keyed;
    }

    std::string Named(const ComparedThing& thing)
    {
        std::string name = std::string("the ") + ScreenKindName(thing.kind);
        if (!thing.label.empty())
            name += " \"" + thing.label + "\"";
        if (!thing.owner.empty())
            name += " in \"" + thing.owner + "\"";
        return name;
    }

    // For each thing before, the thing after that is the same one: the same kind in the same frame with the same
    // label (a thing without a label only where its frame holds one of its kind on both screens); of several,
    // the one at the same place first, then in drawing order. -1: none.
    std::vector<int> Matched(const std::vector<ComparedThing>& before, const std::vector<ComparedThing>& after)
    {
        std::vector<int> match(before.size(), -1);
        const Keyed afterKeyed = KeyedThings(after);
        for (const auto& [key, was] : KeyedThings(before)) {
            auto found = afterKeyed.find(key);
            if (found == afterKeyed.end())
                continue;
            const std::vector<size_t>& now = found->second;
            if (before[was.front()].label.empty() && (was.size() != 1 || now.size() != 1))
                continue;
            std::vector<bool> taken(now.size(), false);
            for (size_t b : was)
                for (size_t n = 0; n < now.size(); ++n)
                    if (!taken[n] && Same(before[b].rect, after[now[n]].rect)) {
                        match[b] = int(now[n]);
                        taken[n] = true;
                        break;
                    }
            size_t next = 0;
            for (size_t b : was) {
                while (next < now.size() && taken[next])
                    ++next;
                if (match[b] < 0 && next < now.size()) {
                    match[b] = int(now[next]);
                    taken[next] = true;
                }
            }
        }
        return match;
    }

    // What the way on acts on of the screen before, and so may change: the things it allows to move, resize,
    // change their words or go.
    class Allowed {
    public:
        Allowed(const std::vector<ComparedThing>& before, const std::vector<ComparedThing>& after, const StepWay& way)
        {
            if (!way.byRow)
                m_all = true;
            m_closes = way.closes;
            if (!way.at && way.closes) // Enter or Esc closes the dialog on top
                for (const ComparedThing& thing : before)
                    if (IsFrame(thing.kind))
                        m_frame = thing.rect;
            m_wholeFrame = m_frame.has_value();
            if (way.byRow)
                m_shut = Shut(before, after, way);
            if (!way.at)
                return;
            const ScreenRect& at = *way.at;
            const int x = at.x + at.width / 2;
            const int y = at.y + at.height / 2;
            m_point = POINT { x, y };
            // The frame it acts in: the last drawn that holds the point.
            for (const ComparedThing& thing : before)
                if (IsFrame(thing.kind) && Contains(thing.rect, x, y))
                    m_frame = thing.rect;
            // A task it ends: the task list's End Task under the point closes the window of the task chosen, where
            // no frame opens.
            for (const ComparedThing& thing : before)
                m_endsTask = m_endsTask
                    || (thing.kind == ScreenKind::Button && Contains(thing.rect, x, y)
                        && thing.label.rfind("结束任务", 0) == 0);
            m_endsTask = m_endsTask && std::all_of(after.begin(), after.end(), [&before](const ComparedThing& now) {
                return !IsFrame(now.kind)
                    || std::any_of(before.begin(), before.end(),
                        [&now](const ComparedThing& was) { return was.kind == now.kind && was.label == now.label; });
            });
            // The letter it types: a key of one letter under the point.
            for (const ComparedThing& thing : before)
                if (thing.kind == ScreenKind::Button && Contains(thing.rect, x, y) && OneLetter(thing.label))
                    m_typed = thing.label;
            // The tab it turns: a tab row's strip of tabs under the point turns its page.
            for (const ComparedThing& thing : before)
                if (thing.kind == ScreenKind::Tabs
                    && Contains({ thing.rect.x, thing.rect.y, thing.rect.width, kTabRow }, x, y)
                    && thing.rect.height > kTabRow)
                    m_tabs = thing.rect;
            if (!m_frame)
                return;
            const ScreenRect& f = *m_frame;
            // The whole frame: the way closes it, drags or presses its title bar (moved, maximised, restored), or
            // leads it elsewhere (the same frame, of the same kind at the same place, with another title).
            m_wholeFrame = way.closes || y < f.y + kTitleBarHeight;
            for (const ComparedThing& thing : before)
                if (IsFrame(thing.kind) && Same(thing.rect, f))
                    for (const ComparedThing& now : after)
                        m_wholeFrame
                            = m_wholeFrame || (now.kind == thing.kind && Same(now.rect, f) && now.label != thing.label);
            // Maximised or restored: the frame it acts in grows to the whole screen or comes back from it.
            for (const ComparedThing& thing : before)
                if (IsFrame(thing.kind) && Same(thing.rect, f))
                    for (const ComparedThing& now : after)
                        m_wholeFrame = m_wholeFrame
                            || (now.kind == thing.kind && now.label == thing.label
                                && WholeScreen(now.rect) != WholeScreen(thing.rect));
        }

        // Whether the way closes frame, so that it may go: a frame it acts in or, a key, the one on top, where the
        // step shows no frame that was not there before over its place (a window gone when its dialog opens is
        // no closing).
        bool Shuts(const ComparedThing& frame) const
        {
            return (m_shut && Same(frame.rect, *m_shut))
                || (m_endsTask && frame.kind == ScreenKind::Window && !Same(m_frame, frame.rect));
        }

        // Whether the way closes a dialog over thing's frame: what the dialog set shows there.
        bool ClosesOver() const { return m_closes && m_frame.has_value(); }

        // Whether the way types a letter at the end of thing, a text: it presses a key of one letter (an on-screen
        // keyboard's), and after shows the text at its corner with the letter added.
        bool Typed(const ComparedThing& thing, const std::vector<ComparedThing>& after) const
        {
            if (thing.kind != ScreenKind::Text || !m_typed)
                return false;
            return std::any_of(after.begin(), after.end(), [&](const ComparedThing& now) {
                return now.kind == thing.kind && now.owner == thing.owner && now.rect.x == thing.rect.x
                    && now.rect.y == thing.rect.y && now.label == thing.label + *m_typed;
            });
        }

        // Whether the way redraws what thing stands in, so that it may go, change its words or move: the frame it
        // acts in shows what the action leads to (a wizard's next page, a link's page, an opened folder's files, a
        // tree opened, another view); its push buttons off any tab page (OK, Cancel, Next) keep their places.
        // What the way acts on may change its words (a button that shows its new state).
        bool Redraws(const ComparedThing& thing) const
        {
            // What a closing dialog did lands on the files behind it (deleted, renamed, moved).
            const bool fileBehind = m_closes && (thing.kind == ScreenKind::Icon || thing.kind == ScreenKind::File);
            return Changes(thing) || fileBehind || (m_frame && Same(thing.frame, *m_frame))
                || (m_point && !IsFrame(thing.kind) && Contains(thing.rect, m_point->x, m_point->y));
        }
        bool MayMove(const ComparedThing& thing) const
        {
            return Changes(thing) || (Redraws(thing) && (!IsPushButton(thing) || thing.page));
        }

        // A tree's expander ("+", "-") is drawn as a button but moves with the tree's rows.
        static bool IsPushButton(const ComparedThing& thing)
        {
            return thing.kind == ScreenKind::Button && thing.label != "+" && thing.label != "-";
        }

        bool Changes(const ComparedThing& thing) const
        {
            if (m_all)
                return true;
            if (m_tabs && (Same(thing.rect, *m_tabs) || (thing.page && Same(*thing.page, TabPageOf(*m_tabs)))))
                return true;
            return m_wholeFrame && m_frame && (Same(thing.rect, *m_frame) || Same(thing.frame, *m_frame));
        }

    private:
        static bool OneLetter(const std::string& label)
        {
            return label.size() == 1 && label[0] > ' ' && label[0] < 0x7f;
        }

        static bool WholeScreen(const ScreenRect& r)
        {
            return r.x <= 0 && r.y <= 0 && r.x + r.width >= kScreenWidth && r.y + r.height >= kTaskbarTop - 2;
        }

        std::optional<ScreenRect> Shut(
            const std::vector<ComparedThing>& before, const std::vector<ComparedThing>& after, const StepWay& way) const
        {
            std::optional<ScreenRect> shut;
            for (const ComparedThing& thing : before)
                if (IsFrame(thing.kind)
                    && (!way.at || Contains(thing.rect, way.at->x + way.at->width / 2, way.at->y + way.at->height / 2)))
                    shut = thing.rect;
            if (!shut)
                return shut;
            for (const ComparedThing& now : after)
                if (IsFrame(now.kind) && Overlaps(now.rect, *shut)
                    && std::none_of(before.begin(), before.end(), [&now](const ComparedThing& was) {
                           return IsFrame(was.kind) && was.kind == now.kind && was.label == now.label;
                       }))
                    return std::nullopt;
            return shut;
        }

        static bool Overlaps(const ScreenRect& a, const ScreenRect& b)
        {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        }

        static ScreenRect TabPageOf(const ScreenRect& tabs)
        {
            return mkcourse::TabPageOf(ScreenItem { .kind = ScreenKind::Tabs, .place = tabs });
        }

        bool m_all { false };
        bool m_closes { false };
        std::optional<POINT> m_point;
        std::optional<ScreenRect> m_frame;
        std::optional<ScreenRect> m_tabs;
        std::optional<ScreenRect> m_shut;
        std::optional<std::string> m_typed;
        bool m_endsTask { false };
        bool m_wholeFrame { false };
    };

    // Whether after still shows the frame the thing stood in before: where it does not, the frame's going is the
    // fault, not each thing in it.
    bool OwnerStays(const ComparedThing& thing, const std::vector<ComparedThing>& after)
    {
        return thing.owner.empty() || std::any_of(after.begin(), after.end(), [&thing](const ComparedThing& now) {
            return IsFrame(now.kind) && now.label == thing.owner;
        });
    }

    // Whether after draws a frame over where the thing stood, above the frame it stands in (a window opened over
    // the desktop's icons, a dialog over its parent): it is hidden there, not gone. A frame is hidden only wholly.
    bool Covered(const ComparedThing& thing, const std::vector<ComparedThing>& after)
    {
        const int x = thing.rect.x + thing.rect.width / 2;
        const int y = thing.rect.y + thing.rect.height / 2;
        bool aboveOwner = thing.owner.empty();
        for (const ComparedThing& now : after) {
            if (!IsFrame(now.kind))
                continue;
            const bool over = IsFrame(thing.kind) ? Inside(thing.rect, now.rect) : Contains(now.rect, x, y);
            if (aboveOwner && now.label != thing.label && over)
                return true;
            aboveOwner = aboveOwner || now.label == thing.owner;
        }
        return false;
    }

    // Whether after shows the frame in its place with another title: the same window showing another document or
    // folder, which is no fault.
    bool Retitled(const ComparedThing& frame, const std::vector<ComparedThing>& after)
    {
        return std::any_of(after.begin(), after.end(), [&frame](const ComparedThing& now) {
            return now.kind == frame.kind && Same(now.rect, frame.rect) && now.label != frame.label;
        });
    }

    // Whether r starts at the corner of one of the class's hot-spots: the class places it.
    bool AtHotSpot(const ScreenRect& r, const std::vector<ScreenRect>& hotSpots)
    {
        return std::any_of(
            hotSpots.begin(), hotSpots.end(), [&r](const ScreenRect& spot) { return spot.x == r.x && spot.y == r.y; });
    }

    // Whether a status line ("自动更新        启用": a name, a run of blanks, a state) shows the same name with
    // another state: a dialog closed over it set what it shows.
    bool StateChanged(const ComparedThing& was, const ComparedThing& now)
    {
        if (was.kind != ScreenKind::Text)
            return false;
        const size_t gap = was.label.find("  ");
        if (gap == std::string::npos || gap == 0 || now.label.compare(0, gap + 2, was.label, 0, gap + 2) != 0)
            return false;
        const size_t state = was.label.find_first_not_of(' ', gap);
        return state != std::string::npos && now.label.find_first_not_of(' ', gap) == state;
    }

    // Whether the dialog thing stands in can no longer be cancelled: a change made in a dialog closed over it
    // (a file type deleted, a new one made) turns its OK into Close and takes its Cancel and Apply away.
    bool OnlyClosing(
        const ComparedThing& thing, const std::vector<ComparedThing>& before, const std::vector<ComparedThing>& after)
    {
        if (thing.kind != ScreenKind::Button || thing.owner.empty()
            || (thing.label != "确定" && thing.label != "取消" && thing.label != "应用(A)"))
            return false;
        const auto button = [&thing](const std::vector<ComparedThing>& things, const char* label) {
            return std::find_if(things.begin(), things.end(), [&](const ComparedThing& other) {
                return other.kind == ScreenKind::Button && other.owner == thing.owner && other.label == label;
            });
        };
        const auto ok = button(before, "确定");
        const auto close = button(after, "关闭");
        return ok != before.end() && close != after.end() && Same(ok->rect, close->rect)
            && button(after, "确定") == after.end() && button(after, "取消") == after.end()
            && button(after, "应用(A)") == after.end();
    }

} // namespace

std::vector<ComparedThing> ThingsDrawn(const ScreenPlan& plan)
{
    std::vector<ComparedThing> things;
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const ScreenItem& item = plan.items[i];
        if (Passing(item.kind) || (!item.place && !IsFrame(item.kind)))
            continue;
        ComparedThing thing { .kind = item.kind, .owner = "", .rect = ExtentOf(item), .label = LabelOf(item) };
        thing.letters = thing.label.empty() && item.kind != ScreenKind::Page && item.kind != ScreenKind::Figure
            ? 0
            : LetterHeightOf(item);
        if (item.kind == ScreenKind::Icon) {
            const ScreenRect name = TextAreaOf(item);
            thing.drawn = IconPictureOf(thing.rect);
            if (name.width > 0 && name.height > 0)
                thing.drawn = Union(*thing.drawn, name);
        }
        if (IsFrame(item.kind)) {
            things.push_back(std::move(thing));
            continue;
        }
        // The frame it stands in, and on it the page of the last tab row that holds its corner. An icon on the
        // taskbar (Quick Launch) stands in none: the taskbar lies over a maximised frame's foot.
        const bool onTaskbar = item.kind == ScreenKind::Icon && thing.rect.y >= kTaskbarTop;
        for (size_t f = i; !onTaskbar && f-- > 0;) {
            const ScreenItem& under = plan.items[f];
            if (IsFrame(under.kind) && Contains(ExtentOf(under), thing.rect.x, thing.rect.y)) {
                thing.owner = FrameTitle(under);
                thing.frame = ExtentOf(under);
                break;
            }
            if (under.kind == ScreenKind::Tabs && !thing.page && ExtentOf(under).height > kTabRow
                && Contains(TabPageOf(under), thing.rect.x, thing.rect.y))
                thing.page = TabPageOf(under);
        }
        if (!thing.frame)
            thing.page.reset();
        things.push_back(std::move(thing));
    }
    return things;
}

std::vector<std::string> StepChangeFaults(const ScreenPlan& before, const ScreenPlan& after, const StepWay& way,
    const std::vector<ScreenRect>& hotSpotsBefore)
{
    const std::vector<ComparedThing> was = ThingsDrawn(before);
    const std::vector<ComparedThing> now = ThingsDrawn(after);
    const Allowed allowed(was, now, way);
    const std::vector<int> match = Matched(was, now);
    std::vector<bool> matchedAfter(now.size(), false);
    for (int m : match)
        if (m >= 0)
            matchedAfter[size_t(m)] = true;
    std::vector<std::string> faults;
    for (size_t b = 0; b < was.size(); ++b) {
        const ComparedThing& thing = was[b];
        if (allowed.Changes(thing))
            continue;
        if (match[b] >= 0 && !allowed.MayMove(thing)) {
            // What stands in a frame moves with it: the frame's move is its fault alone.
            const ComparedThing& same = now[size_t(match[b])];
            ScreenRect to = same.rect;
            if (thing.frame && same.frame)
                to = Moved(to, thing.frame->x - same.frame->x, thing.frame->y - same.frame->y);
            if (!Same(thing.rect, to) && !(AtHotSpot(thing.rect, hotSpotsBefore) && AtHotSpot(same.rect, way.hotSpots)))
                faults.push_back(Named(thing) + (thing.rect.x == to.x && thing.rect.y == to.y ? " resized" : " moved")
                    + " from " + Spelled(thing.rect) + " to " + Spelled(to));
            continue;
        }
        if (match[b] >= 0 || (thing.label.empty() && !IsFrame(thing.kind)) || !OwnerStays(thing, now)
            || allowed.Redraws(thing) || Covered(thing, now) || (IsFrame(thing.kind) && Retitled(thing, now))
            || (IsFrame(thing.kind) && allowed.Shuts(thing)))
            continue;
        // The same kind of thing in the same frame at the same place with other words: the thing renamed.
        auto renamed = std::find_if(now.begin(), now.end(), [&](const ComparedThing& other) {
            return !matchedAfter[size_t(&other - now.data())] && other.kind == thing.kind && other.owner == thing.owner
                && Same(other.rect, thing.rect);
        });
        if (renamed != now.end() && allowed.ClosesOver() && StateChanged(thing, *renamed))
            continue;
        if (allowed.ClosesOver() && OnlyClosing(thing, was, now))
            continue;
        if (allowed.Typed(thing, now))
            continue;
        if (renamed != now.end())
            faults.push_back(Named(thing) + " at " + Spelled(thing.rect) + " renamed \"" + renamed->label + "\"");
        else
            faults.push_back(Named(thing) + " at " + Spelled(thing.rect) + " vanished");
    }
    return faults;
}

std::vector<std::string> ScreenFaults(const std::vector<ComparedThing>& things)
{
    std::vector<std::string> faults;
    for (const ComparedThing& thing : things) {
        if (thing.letters > 0 && thing.letters < kLeastLetters)
            faults.push_back(Named(thing) + " at " + Spelled(thing.rect) + " has letters "
                + std::to_string(thing.letters) + " pixels high");
        if (!thing.frame)
            continue;
        // A drop-down's open list hangs below its frame's foot.
        ScreenRect frame = *thing.frame;
        if (thing.kind == ScreenKind::List)
            frame.height = kScreenHeight - frame.y;
        if (!Inside(thing.drawn.value_or(thing.rect), frame))
            faults.push_back(
                Named(thing) + " at " + Spelled(thing.rect) + " reaches past its frame at " + Spelled(*thing.frame));
    }
    return faults;
}

} // namespace mkcourse
