// Controls: push buttons, check boxes and radio buttons, fields and drop-down lists, tab rows, group boxes, lists,
// scroll bars, sliders and the display settings' monitor, as the live controls draw them.

#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include "platform/wnd/controls/trackbar.h"
#include "platform/wnd/controls/xp_theme.h"

#include <algorithm>
#include <cstdlib>

namespace mkcourse {

namespace {

    namespace xp = wnd::xp;

    constexpr COLORREF kPageWhite = RGB(252, 252, 254); // a tab page and its current tab
    constexpr COLORREF kTabHighlight = RGB(255, 200, 60); // the orange top of the current or a hot tab

    // A caption broken into centred lines as wide as room allows, after a blank where one is near, an access
    // key's "(N)" kept whole on the next line.
    std::vector<std::string> CaptionLines(const std::string& caption, int room)
    {
        std::vector<std::string> lines { "" };
        for (size_t at = 0; at < caption.size();) {
            size_t length = 1;
            while (at + length < caption.size() && (static_cast<unsigned char>(caption[at + length]) & 0xC0) == 0x80)
                ++length;
            const std::string letter = caption.substr(at, length);
            at += length;
            if (!lines.back().empty() && TextWidth(lines.back() + letter) > room) {
                const size_t blank = lines.back().rfind(' ');
                const size_t open = lines.back().rfind('(');
                std::string carried;
                if (open != std::string::npos && open > 0 && lines.back().find(')', open) == std::string::npos) {
                    carried = lines.back().substr(open);
                    lines.back().erase(open);
                } else if (blank != std::string::npos && blank > 0) {
                    carried = lines.back().substr(blank + 1);
                    lines.back().erase(blank);
                }
                lines.push_back(carried);
            }
            if (!(letter == " " && lines.back().empty()))
                lines.back() += letter;
        }
        return lines;
    }

    // Where each column of a list starts from the row's text: where the widest text of the column before it ends,
    // 16 pixels on, and never before the column ahead of it.
    std::vector<int> ColumnStarts(const std::vector<ListEntry>& entries)
    {
        std::vector<int> starts { 0 };
        for (const ListEntry& entry : entries) {
            const std::vector<std::string>& columns = entry.columns;
            for (size_t i = 0; i + 1 < columns.size(); ++i) {
                if (starts.size() < i + 2)
                    starts.push_back(0);
                starts[i + 1] = std::max(starts[i + 1], starts[i] + TextWidth(columns[i]) + 16);
            }
        }
        for (size_t i = 1; i < starts.size(); ++i)
            starts[i] = std::max(starts[i], starts[i - 1]);
        return starts;
    }

} // namespace

ScreenRect CaptionOfField(const ScreenRect& field, const std::string& caption, const std::optional<ScreenRect>& frame)
{
    const int width = TextWidth(caption);
    if (width == 0)
        return {};
    if (field.x - width - 6 >= (frame ? frame->x + kFrameInset : 0))
        return { field.x - width - 6, field.y + (field.height - 14) / 2, width, 14 };
    return { field.x, field.y - 17, width, 14 };
}

std::string FieldCaption(const ScreenItem& item) { return item.Entries().front(); }

std::string FieldContent(const ScreenItem& item)
{
    std::vector<std::string> entries = item.Entries();
    return entries.size() > 1 ? entries[1] : "";
}

std::vector<std::pair<std::string, int>> TabsOf(const ScreenItem& item)
{
    std::vector<std::pair<std::string, int>> tabs;
    for (std::string entry : item.Entries()) {
        int width = 0;
        if (size_t tilde = entry.rfind('~'); tilde != std::string::npos) {
            width = std::atoi(entry.c_str() + tilde + 1);
            entry.erase(tilde);
        }
        if (width <= 0)
            width = TextWidth(Unmarked(entry)) + 14;
        tabs.emplace_back(entry, width);
    }
    return tabs;
}

void Painter::Button(const ScreenRect& r, const std::string& caption, bool hot, bool isDefault)
{
    xp::PushButton(m_dc, ToRect(r), hot ? xp::Look::Hot : isDefault ? xp::Look::Focused : xp::Look::Normal);
    Text(caption, r, kBlack, DT_CENTER | DT_VCENTER);
}

void Painter::ButtonItem(const ScreenItem& item, bool hot)
{
    if (ExtentOf(item).height >= kTallButton)
        TallButton(item, hot);
    else
        Button(ExtentOf(item), item.Plain(), hot, item.Marked());
}

// A button of a program's side bar (Add or Remove Programs): its picture above its caption, wrapped.
void Painter::TallButton(const ScreenItem& item, bool hot)
{
    const ScreenRect r = ExtentOf(item);
    xp::PushButton(m_dc, ToRect(r), hot ? xp::Look::Hot : item.Marked() ? xp::Look::Focused : xp::Look::Normal);
    constexpr int kPicture = 16;
    Icon(item.Picture(), r.x + (r.width - kPicture) / 2, r.y + 4, kPicture, false);
    const int room = r.width - 4;
    int y = r.y + kPicture + 6;
    for (const std::string& line : CaptionLines(item.Plain(), room)) {
        Text(line, { r.x + 2, y, room, kTextHeight + 1 }, kBlack, DT_CENTER | DT_VCENTER);
        y += kTextHeight + 1;
    }
}

void Painter::CheckItem(const ScreenItem& item, bool hot, bool radio)
{
    const ScreenRect at = ExtentOf(item);
    const RECT box { at.x, at.y, at.x + xp::kCheckBoxSize, at.y + xp::kCheckBoxSize };
    const xp::Look look = item.Greyed() ? xp::Look::Disabled : hot ? xp::Look::Hot : xp::Look::Normal;
    if (radio)
        xp::RadioButton(m_dc, box, item.Marked(), look);
    else
        xp::CheckBox(m_dc, box, item.Marked() ? 1 : 0, look);
    const bool wrapped = item.place && item.place->width > 0 && item.place->height > 0;
    Text(item.Plain(), TextAreaOf(item), item.Greyed() ? xp::kDisabledText : kBlack,
        wrapped ? DT_LEFT | DT_TOP | DT_WORDBREAK : DT_LEFT | DT_VCENTER);
}

void Painter::FieldItem(const ScreenItem& item, bool combo)
{
    const ScreenRect field = ExtentOf(item);
    Fill(field, kWhite);
    xp::FieldFrame(m_dc, ToRect(field));
    ClippedText(FieldContent(item), { field.x + 3, field.y, field.width - (combo ? 22 : 6), field.height }, kBlack);
    if (combo)
        xp::ArrowButton(m_dc,
            RECT { field.x + field.width - 18, field.y + 1, field.x + field.width - 1, field.y + field.height - 1 },
            xp::Arrow::Down, xp::Look::Normal);
    // A toolbar's field on the taskbar (the Address bar) has its caption in white on the blue band.
    const ScreenRect caption = TextAreaOf(item);
    Text(FieldCaption(item), caption, !item.frame && caption.y >= kTaskbarTop ? kWhite : kBlack);
}

void Painter::TabsItem(const ScreenItem& item, bool hot)
{
    const ScreenRect r = ExtentOf(item);
    const ScreenRect page = TabPageOf(item);
    Fill(page, kPageWhite);
    Outline(page, kTabBorder);
    int x = r.x;
    for (const auto& [entry, width] : TabsOf(item)) {
        const bool current = entry.starts_with("*");
        const std::string name = Unmarked(entry);
        if (!name.empty()) // else a gap before the next tab ("~144"): the row starts further in
            Tab(name, { x, r.y + (current ? 0 : 2), width, kTabRow - (current ? 0 : 2) }, current, hot);
        x += width;
    }
}

// A tab: the current one a little taller, on the page's white, the others on grey; the current or a hot one
// with its orange top.
void Painter::Tab(const std::string& name, const ScreenRect& tab, bool current, bool hot)
{
    Fill(tab, current ? kPageWhite : RGB(244, 243, 238));
    Fill({ tab.x, tab.y, tab.width, 1 }, kTabBorder);
    Fill({ tab.x, tab.y, 1, tab.height }, kTabBorder);
    Fill({ tab.x + tab.width - 1, tab.y, 1, tab.height }, kTabBorder);
    if (current || hot)
        Fill({ tab.x + 1, tab.y, tab.width - 2, 2 }, kTabHighlight);
    Text(name, tab, kBlack, DT_CENTER | DT_VCENTER);
}

// A group box: its frame and its caption on the face (or the tab page) it stands on; on the desktop, a
// marked area in white, as the desktop writes its icons' names.
void Painter::GroupItem(const ScreenItem& item, bool onDesktop)
{
    const ScreenRect r = ExtentOf(item);
    const COLORREF ground = m_dc.GetPixel(r.x + 2, r.y + 2);
    Outline({ r.x, r.y + 7, r.width, r.height - 7 }, onDesktop ? kWhite : kGroupLine);
    const ScreenRect caption = TextAreaOf(item);
    Fill({ caption.x - 2, caption.y, caption.width + 4, caption.height }, ground);
    if (onDesktop)
        ShadowedText(item.Plain(), caption, DT_LEFT | DT_VCENTER);
    else
        Text(item.Plain(), caption, kGroupText);
}

void Painter::ListItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    Fill(r, kWhite);
    xp::FieldFrame(m_dc, ToRect(r));
    std::vector<ListEntry> entries;
    for (const std::string& text : item.Entries())
        entries.push_back(ListEntryOf(text));
    const std::vector<int> starts = ColumnStarts(entries);
    for (int y = r.y + 2; const ListEntry& entry : entries) {
        if (y + kListRow > r.y + r.height)
            break;
        ListRow(entry, starts, { r.x + 2, y, r.width - 4, kListRow }, r.x + r.width - 4);
        y += kListRow;
    }
}

// A list's row: its check box, where it has one (the text after it alone is selected), then its columns, each cut
// at the list's right.
void Painter::ListRow(const ListEntry& entry, const std::vector<int>& starts, ScreenRect row, int right)
{
    if (entry.box >= 0) {
        const RECT box { row.x + 2, row.y + 2, row.x + 2 + xp::kCheckBoxSize, row.y + 2 + xp::kCheckBoxSize };
        xp::CheckBox(m_dc, box, entry.box, xp::Look::Normal);
        const int text = xp::kCheckBoxSize + 4;
        row = { row.x + text, row.y, TextWidth(entry.columns.front()) + 8, row.height };
    }
    if (entry.selected)
        Fill(row, kSelection);
    for (size_t i = 0; i < entry.columns.size(); ++i) {
        const int left = row.x + 4 + starts[i];
        Text(entry.columns[i], { left, row.y, right - left, row.height }, entry.selected ? kWhite : kBlack);
    }
}

// A scroll bar as the live one draws it with no page size: an arrow button at each end, each as long as the
// bar is thick, and between them the track with a square box at its position in the range.
void Painter::ScrollBarItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    const bool vertical = r.height >= r.width;
    const int length = vertical ? r.height : r.width;
    const int thickness = vertical ? r.width : r.height;
    const int arrow = std::min(thickness, length / 2);
    const int track = length - 2 * arrow;
    const ScrollPosition at = ScrollPositionOf(item).value_or(ScrollPosition {});
    auto part = [&](int from, int to) {
        return vertical ? RECT { r.x, r.y + from, r.x + r.width, r.y + to }
                        : RECT { r.x + from, r.y, r.x + to, r.y + r.height };
    };
    xp::ScrollTrack(m_dc, ToRect(r), vertical);
    xp::ArrowButton(m_dc, part(0, arrow), vertical ? xp::Arrow::Up : xp::Arrow::Left, xp::Look::Normal);
    xp::ArrowButton(
        m_dc, part(length - arrow, length), vertical ? xp::Arrow::Down : xp::Arrow::Right, xp::Look::Normal);
    if (thickness > track)
        return; // no room for the box
    const int start = arrow + (at.max > 0 ? at.pos * (track - thickness) / at.max : 0);
    xp::ScrollThumb(m_dc, part(start, start + thickness), vertical, xp::Look::Normal);
}

// A slider as the live one paints it (its channel and thumb where the live trackbar puts them), with a tick
// mark below the channel at each end and every so many positions between them (each one unless its line says).
void Painter::SliderItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    const ScrollPosition at = ScrollPositionOf(item).value_or(ScrollPosition {});
    const bool vertical = r.height > r.width;
    const CRect client(r.x, r.y, r.x + r.width, r.y + r.height);
    const wnd::TrackbarParts parts = wnd::TrackbarPartsOf(client, 0, at.max, at.pos, vertical);
    xp::TrackbarChannel(m_dc, parts.channel);
    for (int pos = 0; pos <= at.max; pos = pos < at.max ? std::min(pos + at.every, at.max) : at.max + 1) {
        const CRect thumb = wnd::TrackbarPartsOf(client, 0, at.max, pos, vertical).thumb;
        if (vertical)
            Fill({ thumb.right + 2, thumb.top + thumb.Height() / 2, 3, 1 }, RGB(113, 111, 100));
        else
            Fill({ thumb.left + thumb.Width() / 2, thumb.bottom + 2, 1, 3 }, RGB(113, 111, 100));
    }
    xp::TrackbarThumb(m_dc, parts.thumb, vertical, xp::Look::Normal);
}

// The display settings' monitor (170 x 130): its bezel round the screen, its stand, and on its screen the
// desktop its background gives (Bliss's hills under the sky, or the plain blue) with the taskbar, or a
// screen saver's black with its name.
void Painter::MonitorItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    auto part = [&](int x, int y, int width, int height, COLORREF outline, COLORREF fill) {
        OutlinedBox({ r.x + x, r.y + y, width, height }, fill, outline);
    };
    part(0, 0, 170, 112, kShadowGrey, RGB(224, 223, 227)); // the bezel
    const std::string shows = item.text.empty() ? "Bliss" : item.text;
    const bool desktop = shows == "Bliss" || shows == "(无)";
    part(8, 7, 154, 96, RGB(64, 64, 64), !desktop ? kBlack : shows == "Bliss" ? RGB(92, 143, 216) : kDesktopBlue);
    if (shows == "Bliss")
        Fill({ r.x + 9, r.y + 66, 152, 31 }, RGB(90, 160, 44));
    if (desktop) {
        Fill({ r.x + 9, r.y + 97, 152, 5 }, RGB(36, 94, 219));
    } else { // the screen saver's name floating on the black
        Text(shows, { r.x + 9, r.y + 8, 152, 94 }, RGB(200, 200, 200), DT_CENTER | DT_VCENTER);
    }
    part(70, 112, 30, 8, kShadowGrey, RGB(192, 192, 192)); // the neck
    part(50, 120, 70, 10, kShadowGrey, RGB(212, 208, 200)); // the foot
}

} // namespace mkcourse
