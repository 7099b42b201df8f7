#include "tools/mkcourse/screen_labels.h"

#include "platform/wnd/controls/xp_theme.h"
#include "tools/mkcourse/hint_quotes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace mkcourse {

namespace {

    constexpr int kMenuRow = 22;
    constexpr int kMenuSeparator = 8;
    constexpr int kListRow = 17;
    constexpr int kTaskBoxTitle = 24;
    constexpr int kTaskBoxMargin = 6;
    constexpr int kTabRow = 21;
    constexpr int kStartButtonWidth = 100;
    constexpr int kClockLeft = kScreenWidth - 90;

    std::string Unmarked(const std::string& entry) { return entry.starts_with("*") ? entry.substr(1) : entry; }

    // A list-like line names each of its entries where that entry is drawn.
    void AddEntrySpots(const ScreenItem& item, std::vector<Spot>& spots)
    {
        const ScreenRect r = ExtentOf(item);
        int at = item.kind == ScreenKind::Menu ? r.y + 3 : item.kind == ScreenKind::List ? r.y + 2 : r.x;
        for (const std::string& entry : item.Entries()) {
            const std::string name = Unmarked(entry);
            switch (item.kind) {
            case ScreenKind::Menu:
                if (entry == "-") {
                    at += kMenuSeparator;
                    continue;
                }
                spots.push_back({ .rect = { r.x, at, r.width, kMenuRow },
                    .name = EntryName(name),
                    .kind = ScreenKind::Menu,
                    .label = { r.x, at, r.width, kMenuRow } });
                at += kMenuRow;
                break;
            case ScreenKind::List: {
                // The row's text stands 6 in from the list's edge, as the list draws it, past its check box if
                // it has one; the row is named by its first column.
                const ListEntry drawn = ListEntryOf(entry);
                const int left = r.x + 6 + (drawn.box >= 0 ? wnd::xp::kCheckBoxSize + 4 : 0);
                const ScreenItem text {
                    .kind = ScreenKind::Text, .place = ScreenRect { left, at, 0, 0 }, .text = drawn.columns.front()
                };
                const ScreenRect label { left, at, std::min(ExtentOf(text).width, r.x + r.width - 2 - left), kListRow };
                spots.push_back({ .rect = { r.x, at, r.width, kListRow },
                    .name = drawn.columns.front(),
                    .kind = ScreenKind::List,
                    .label = label });
                at += kListRow;
                break;
            }

            default: { // tabs and menu bars run left to right
                ScreenItem one { .kind = item.kind, .place = ScreenRect { at, r.y, 0, 0 }, .text = entry };
                const int width = item.kind == ScreenKind::Tabs ? ExtentOf(one).width : ExtentOf(one).width;
                const int height = item.kind == ScreenKind::Tabs ? kTabRow : r.height;
                spots.push_back({ .rect = { at, r.y, width, height },
                    .name = EntryName(name.substr(0, name.rfind('~'))),
                    .kind = item.kind,
                    .label = { at, r.y, width, height } });
                at += width;
                break;
            }
            }
        }
    }

    // A task-pane box names each of its links, the entries after its title, where it is drawn; a link's
    // label is its text, 10 in from the box's edge, as the box draws it.
    void AddLinkSpots(const ScreenItem& item, std::vector<Spot>& spots)
    {
        const ScreenRect r = ExtentOf(item);
        const std::vector<std::string> entries = item.Entries();
        for (size_t i = 1; i < entries.size(); ++i) {
            const ScreenRect row { r.x, r.y + kTaskBoxTitle + kTaskBoxMargin + kListRow * int(i - 1), r.width,
                kListRow };
            const std::string name = Unmarked(entries[i]);
            const ScreenItem text {
                .kind = ScreenKind::Text, .place = ScreenRect { r.x + 10, row.y, 0, 0 }, .text = name
            };
            const ScreenRect label { r.x + 10, row.y, std::min(ExtentOf(text).width, r.width - 14), kListRow };
            spots.push_back({ .rect = row, .name = name, .kind = ScreenKind::TaskBox, .label = label });
        }
    }

    // Whether a label holds a letter, a digit or a CJK character, not only symbols.
    bool HasWords(const std::string& label)
    {
        return std::any_of(label.begin(), label.end(), [](char c) {
            const unsigned char byte = static_cast<unsigned char>(c);
            return std::isalnum(byte) || (byte >= 0xE4 && byte <= 0xE9); // the lead bytes of CJK ideographs
        });
    }

} // namespace

StepLabels::StepLabels(const ScreenPlan& plan)
{
    // The desktop's icons name what lies on them where no window covers them.
    for (const ScreenItem& icon : DesktopIconsOf(plan)) {
        const ScreenRect cell = ExtentOf(icon);
        const bool covered = std::any_of(plan.items.begin(), plan.items.end(), [&cell](const ScreenItem& item) {
            return !item.carried && (IsFrame(item.kind) || item.kind == ScreenKind::StartMenu)
                && Intersects(ExtentOf(item), cell);
        });
        if (!covered)
            m_spots.push_back(
                { .rect = cell, .name = icon.Plain(), .kind = ScreenKind::Icon, .label = TextAreaOf(icon) });
    }
    for (const ScreenItem& item : plan.items) {
        // A dialog left open behind the step's own names nothing: the step's rows act on its own lines.
        if (item.carried)
            continue;
        // A frame hides what was drawn before it where it covers it (open menus are drawn over every
        // frame): that names nothing any more.
        if (IsFrame(item.kind) || item.kind == ScreenKind::StartMenu) {
            const ScreenRect frame = ExtentOf(item);
            std::erase_if(m_spots, [&frame](const Spot& spot) {
                return spot.kind != ScreenKind::Menu
                    && Contains(frame, spot.rect.x + spot.rect.width / 2, spot.rect.y + spot.rect.height / 2);
            });
        }
        switch (item.kind) {
        case ScreenKind::Menu:
        case ScreenKind::MenuBar:
        case ScreenKind::Tabs:
        case ScreenKind::List:
            AddEntrySpots(item, m_spots);
            break;
        case ScreenKind::TaskBox:
            AddLinkSpots(item, m_spots);
            break;
        case ScreenKind::StartMenu: // each entry by the label its menu sheet gives it
            for (const auto& [rect, label] : StartMenuEntriesOf(plan, item))
                m_spots.push_back({ .rect = rect, .name = EntryName(label), .kind = ScreenKind::Menu, .label = rect });
            break;
        case ScreenKind::Window:
        case ScreenKind::Dialog:
        case ScreenKind::Folder:
            m_spots.push_back({ CloseButtonOf(ExtentOf(item)), "关闭", ScreenKind::Button, false, true });
            if (HasHelpButton(item))
                m_spots.push_back({ HelpButtonOf(ExtentOf(item)), "?", ScreenKind::Button, false, true });
            if (item.kind == ScreenKind::Folder) {
                for (const auto& [rect, name] : FolderToolbarButtonsOf(item))
                    m_spots.push_back({ rect, name, ScreenKind::Button, false, true });
                // Its address bar, by the caption written at its left.
                if (const auto address = FolderAddressBarOf(item))
                    m_spots.push_back({ .rect = address->first,
                        .name = "地址",
                        .kind = ScreenKind::Edit,
                        .ofFrame = true,
                        .label = address->second });
                // Its menu bar's titles, so that a hot-spot on one takes the title's size, not a toolbar
                // button's below it.
                for (const auto& [rect, name] : FolderMenuTitlesOf(ExtentOf(item)))
                    m_spots.push_back({ rect, name, ScreenKind::MenuBar, false, true });
            }
            break;
        case ScreenKind::Task:
            m_spots.push_back({ .rect = ExtentOf(item),
                .name = item.Plain(),
                .kind = item.kind,
                .ofFrame = item.where == kWindowsOwnTaskButton,
                .label = TextAreaOf(item) });
            break;
        case ScreenKind::Edit:
        case ScreenKind::Combo:
            m_spots.push_back({ .rect = ExtentOf(item),
                .name = item.Entries().front(),
                .kind = item.kind,
                .label = TextAreaOf(item) });
            break;
        case ScreenKind::Desktop:
        case ScreenKind::Clock:
        case ScreenKind::Figure: // what the learner drew names nothing: a name line says what to act on
        case ScreenKind::Page: // nor does a document's text: a name line says where in it
        case ScreenKind::ScrollBar: // a name line says whose bar it is
        case ScreenKind::Slider: // nor whose slider
        case ScreenKind::Monitor: // a preview of the screen
        case ScreenKind::Paint: // a name or button line says which tool or colour to act on
        case ScreenKind::Hint:
            break;
        case ScreenKind::Name: // draws nothing
            m_spots.push_back({ .rect = ExtentOf(item), .name = item.Plain(), .kind = item.kind });
            break;
        case ScreenKind::Group: // frames others, its caption on its top line
            m_spots.push_back(
                { .rect = ExtentOf(item), .name = item.Plain(), .kind = item.kind, .label = TextAreaOf(item) });
            break;
        default:
            m_spots.push_back(
                { .rect = ExtentOf(item), .name = item.Plain(), .kind = item.kind, .label = TextAreaOf(item) });
            break;
        }
    }
    const int band = kScreenHeight - kTaskbarTop;
    m_spots.push_back({ { 0, kTaskbarTop, kStartButtonWidth, band }, "开始", ScreenKind::Button, true });
    m_spots.push_back({ { kClockLeft, kTaskbarTop, kScreenWidth - kClockLeft, band }, "时钟", ScreenKind::Name, true });
    m_spots.push_back({ { 0, kTaskbarTop, kScreenWidth, band }, "任务栏", ScreenKind::Name, true });
    m_spots.push_back({ { 0, 0, kScreenWidth, kTaskbarTop }, "桌面", ScreenKind::Name, true });
    for (const ScreenItem& item : plan.items)
        if (IsFrame(item.kind) && !item.carried)
            m_frames.push_back(ExtentOf(item));
    // A frame names nothing itself but its close button; the frame kinds are left out above.
    for (Spot& spot : m_spots)
        spot.name = EntryName(spot.name);
    std::erase_if(m_spots, [](const Spot& spot) { return IsFrame(spot.kind) || spot.name.empty(); });
}

const Spot* StepLabels::Naming(const ScreenRect& r) const
{
    const int midX = r.x + r.width / 2;
    const int midY = r.y + r.height / 2;
    const Spot* best = nullptr;
    long bestRank = 0;
    const bool inFrame = std::any_of(
        m_frames.begin(), m_frames.end(), [&](const ScreenRect& frame) { return Contains(frame, midX, midY); });
    for (const Spot& spot : m_spots) {
        // The screen's own parts name a box that lies on them, the desktop only outside every window.
        const bool placedIn = !spot.screenPart
            && Contains({ r.x, r.y, std::max(r.width, 1), std::max(r.height, 1) }, spot.rect.x, spot.rect.y);
        const bool holds = Contains(spot.rect, midX, midY) && !(spot.screenPart && spot.name == "桌面" && inFrame);
        if (!placedIn && !holds)
            continue;
        // The smallest wins; what the sheet draws exactly at the box's corner (a caption button it names)
        // comes right after a name at a point, then a frame's own part there (its menu bar's title).
        const bool atCorner = !spot.screenPart && spot.rect.x == r.x && spot.rect.y == r.y && spot.rect.width > 0;
        const long rank = atCorner ? (spot.ofFrame ? 2 : 1) : long(spot.rect.width) * spot.rect.height;
        if (!best || rank < bestRank) {
            best = &spot;
            bestRank = rank;
        }
    }
    return best;
}

const Spot* StepLabels::Misnamed(const ScreenRect& r) const
{
    const Spot* spot = Naming(r);
    if (!spot || spot->kind != ScreenKind::Name || spot->screenPart)
        return nullptr;
    const ScreenRect box { r.x, r.y, std::max(r.width, 1), std::max(r.height, 1) };
    auto drawn = [](const Spot& other) { return other.kind != ScreenKind::Name && !other.ofFrame; };
    // A name line may name more closely what is drawn (a field over its content, a symbol, a part of a
    // list); it misleads where the screen draws its name elsewhere, and something else here.
    bool elsewhere = false;
    for (const Spot& other : m_spots)
        if (drawn(other) && other.name == spot->name) {
            if (Intersects(other.rect, box))
                return nullptr;
            elsewhere = true;
        }
    if (!elsewhere)
        return nullptr;
    // The smallest drawn label under the box's middle. A group box frames others; a symbol ("<", "▼") is
    // what the name line names, its words beside it.
    const Spot* under = nullptr;
    for (const Spot& other : m_spots)
        if (drawn(other) && other.kind != ScreenKind::Group && HasWords(other.name)
            && Contains(other.rect, box.x + box.width / 2, box.y + box.height / 2)
            && (!under || other.rect.width * other.rect.height < under->rect.width * under->rect.height))
            under = &other;
    return under && under->name != spot->name ? under : nullptr;
}

const Spot* StepLabels::CaptionOf(const ScreenRect& field, const std::string& name) const
{
    constexpr int kBeside = 160; // how far left of its field a caption may end
    constexpr int kAbove = 14; // how far above it
    constexpr int kBelow = 60; // how far below it
    for (const Spot& spot : m_spots) {
        const ScreenRect& words = spot.label;
        if (spot.name != name || words.width <= 0)
            continue;
        // A group box whose caption names what stands in it (a slider, a field).
        if (spot.kind == ScreenKind::Group
            && Contains(spot.rect, field.x + field.width / 2, field.y + field.height / 2))
            return &spot;
        if (spot.kind != ScreenKind::Text)
            continue;
        const int middle = words.y + words.height / 2;
        const bool left = middle >= field.y - 4 && middle <= field.y + field.height + 4
            && words.x + words.width <= field.x + 4 && field.x - (words.x + words.width) <= kBeside;
        const bool above = words.y + words.height <= field.y + 2 && field.y - (words.y + words.height) <= kAbove
            && words.x < field.x + field.width && words.x + words.width > field.x - 4;
        // A slider's caption may stand under it, below its scale, from the same left edge.
        const bool below = words.y >= field.y + field.height - 2 && words.y - (field.y + field.height) <= kBelow
            && std::abs(words.x - field.x) <= 12;
        if (left || above || below)
            return &spot;
    }
    return nullptr;
}

} // namespace mkcourse
