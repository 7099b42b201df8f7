#include "tools/mkcourse/screen_labels.h"

#include <algorithm>

namespace mkcourse {

namespace {

    constexpr int kMenuRow = 22;
    constexpr int kMenuSeparator = 8;
    constexpr int kListRow = 17;
    constexpr int kTabRow = 21;
    constexpr int kStartButtonWidth = 100;
    constexpr int kClockLeft = kScreenWidth - 90;

    // Words of texts that point at the screen instead of saying what to act on.
    const char* const kVagueWords[] = { "提示的", "红框", "指定的", "相应的", "某个", "某一", "一个选项", "一项设置",
        "对话框中的选项", "第二个选项", "第三个选项", "最下方的选项" };

    bool IsFrame(ScreenKind kind)
    {
        return kind == ScreenKind::Window || kind == ScreenKind::Dialog || kind == ScreenKind::Folder;
    }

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
                spots.push_back({ { r.x, at, r.width, kMenuRow }, EntryName(name), ScreenKind::Menu });
                at += kMenuRow;
                break;
            case ScreenKind::List:
                spots.push_back({ { r.x, at, r.width, kListRow }, name, ScreenKind::List });
                at += kListRow;
                break;
            default: { // tabs and menu bars run left to right
                ScreenItem one { .kind = item.kind, .place = ScreenRect { at, r.y, 0, 0 }, .text = entry };
                const int width = item.kind == ScreenKind::Tabs ? ExtentOf(one).width : ExtentOf(one).width;
                const int height = item.kind == ScreenKind::Tabs ? kTabRow : r.height;
                spots.push_back({ { at, r.y, width, height }, EntryName(name.substr(0, name.rfind('~'))), item.kind });
                at += width;
                break;
            }
            }
        }
    }

} // namespace

StepLabels::StepLabels(const ScreenPlan& plan)
{
    // The desktop's icons name what lies on them where no window covers them.
    for (const ScreenItem& icon : DesktopIconsOf(plan)) {
        const ScreenRect cell = ExtentOf(icon);
        const bool covered = std::any_of(plan.items.begin(), plan.items.end(), [&cell](const ScreenItem& item) {
            return IsFrame(item.kind) && Intersects(ExtentOf(item), cell);
        });
        if (!covered)
            m_spots.push_back({ cell, icon.Plain(), ScreenKind::Icon });
    }
    for (const ScreenItem& item : plan.items) {
        // A frame hides what was drawn before it where it covers it (open menus are drawn over every
        // frame): that names nothing any more.
        if (IsFrame(item.kind)) {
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
        case ScreenKind::Window:
        case ScreenKind::Dialog:
        case ScreenKind::Folder:
            m_spots.push_back({ CloseButtonOf(ExtentOf(item)), "关闭", ScreenKind::Button, false, true });
            if (HasHelpButton(item))
                m_spots.push_back({ HelpButtonOf(ExtentOf(item)), "?", ScreenKind::Button, false, true });
            if (item.kind == ScreenKind::Folder)
                for (const auto& [rect, name] : FolderToolbarButtonsOf(ExtentOf(item)))
                    m_spots.push_back({ rect, name, ScreenKind::Button, false, true });
            break;
        case ScreenKind::Edit:
        case ScreenKind::Combo:
            m_spots.push_back({ ExtentOf(item), item.Entries().front(), item.kind });
            break;
        case ScreenKind::Desktop:
        case ScreenKind::Clock:
        case ScreenKind::Hint:
            break;
        default:
            m_spots.push_back({ ExtentOf(item), item.Plain(), item.kind });
            break;
        }
    }
    const int band = kScreenHeight - kTaskbarTop;
    m_spots.push_back({ { 0, kTaskbarTop, kStartButtonWidth, band }, "开始", ScreenKind::Button, true });
    m_spots.push_back({ { kClockLeft, kTaskbarTop, kScreenWidth - kClockLeft, band }, "时钟", ScreenKind::Name, true });
    m_spots.push_back({ { 0, kTaskbarTop, kScreenWidth, band }, "任务栏", ScreenKind::Name, true });
    m_spots.push_back({ { 0, 0, kScreenWidth, kTaskbarTop }, "桌面", ScreenKind::Name, true });
    for (const ScreenItem& item : plan.items)
        if (IsFrame(item.kind))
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
    const bool inFrame
        = std::any_of(m_frames.begin(), m_frames.end(), [&](const ScreenRect& frame) { return Contains(frame, midX, midY); });
    for (const Spot& spot : m_spots) {
        // The screen's own parts name a box that lies on them, the desktop only outside every window.
        const bool placedIn = !spot.screenPart
            && Contains({ r.x, r.y, std::max(r.width, 1), std::max(r.height, 1) }, spot.rect.x, spot.rect.y);
        const bool holds = Contains(spot.rect, midX, midY) && !(spot.name == "桌面" && inFrame);
        if (!placedIn && !holds)
            continue;
        const long area = long(spot.rect.width) * spot.rect.height;
        if (!best || area < long(best->rect.width) * best->rect.height)
            best = &spot;
    }
    return best;
}

std::string EntryName(const std::string& text)
{
    std::string name = text;
    if (size_t open = name.find("(&"); open != std::string::npos) {
        size_t close = name.find(')', open);
        if (close != std::string::npos)
            name.erase(open, close - open + 1);
    }
    if (size_t open = name.rfind('('); open != std::string::npos && name.size() >= open + 3 && name[open + 2] == ')'
        && name[open + 1] >= 'A' && name[open + 1] <= 'Z')
        name.erase(open, 3);
    std::erase(name, '&');
    while (name.ends_with("."))
        name.pop_back();
    if (name.ends_with("…"))
        name.erase(name.size() - std::string("…").size());
    if (name.ends_with(" >"))
        name.erase(name.size() - 2);
    while (name.ends_with(":") || name.ends_with(" "))
        name.pop_back();
    if (name.ends_with("："))
        name.erase(name.size() - std::string("：").size());
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

bool NamesATarget(const std::string& text)
{
    const size_t open = text.find("“");
    if (open != std::string::npos) {
        const size_t close = text.find("”", open);
        if (close != std::string::npos && close > open + std::string("“").size())
            return true;
    }
    const size_t key = text.find("按<b>");
    if (key != std::string::npos && text.find("</b>", key) != std::string::npos)
        return true;
    return text.find("任意位置") != std::string::npos;
}

std::string VagueWordIn(const std::string& text)
{
    // A quoted name is the system's own text (“带命令行提示的安全模式”): only the words around it can be vague.
    std::string unquoted;
    size_t from = 0;
    for (size_t open = text.find("“"); open != std::string::npos; open = text.find("“", from)) {
        unquoted += text.substr(from, open - from) + " ";
        const size_t close = text.find("”", open);
        from = close == std::string::npos ? text.size() : close + std::string("”").size();
    }
    unquoted += text.substr(std::min(from, text.size()));
    for (const char* word : kVagueWords)
        if (unquoted.find(word) != std::string::npos)
            return word;
    return "";
}

} // namespace mkcourse
