/*
 * Turns the tab-separated lines of sheet files into ScreenItems, files them under question ids,
 * and answers which items stand on a question's step. ReadScreenSheets passes each file's text to
 * Read, which has ReadLine check and fill one item per line before it is filed. The text column is
 * stored as written; Plain, Picture, Entries, ListEntryOf and ScrollPositionOf take it apart when
 * asked. ItemsOf hands out pointers into the stored lists, so reading must be finished before
 * those pointers are kept.
 */
#include "tools/mkcourse/screen_sheet.h"

#include "tools/mkcourse/sheet_lines.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace mkcourse {

namespace {

    // ReadLine's message for bad ids spells out this range as text, so the two must change
    // together.
    constexpr int kFirstId = 1001;
    constexpr int kLastId = 1643;
    // Also bounds how far ReadSteps writes out a range in a list: one part adds at most 100 steps.
    constexpr int kMaxStep = 100;

    // Searched both ways, by ScreenKindNamed and ScreenKindName. A kind without a row here cannot
    // be written in a sheet, and its name comes back as "".
    constexpr std::pair<ScreenKind, const char*> kKindWords[]
        = { { ScreenKind::Desktop, "desktop" }, { ScreenKind::Window, "window" }, { ScreenKind::Dialog, "dialog" },
              { ScreenKind::Folder, "folder" }, { ScreenKind::Menu, "menu" }, { ScreenKind::MenuBar, "menubar" },
              { ScreenKind::Tabs, "tabs" }, { ScreenKind::Group, "group" }, { ScreenKind::Button, "button" },
              { ScreenKind::Check, "check" }, { ScreenKind::Radio, "radio" }, { ScreenKind::Edit, "edit" },
              { ScreenKind::Combo, "combo" }, { ScreenKind::List, "list" }, { ScreenKind::Icon, "icon" },
              { ScreenKind::File, "file" }, { ScreenKind::Text, "text" }, { ScreenKind::Name, "name" },
              { ScreenKind::Task, "task" }, { ScreenKind::Clock, "clock" }, { ScreenKind::TaskBox, "taskbox" },
              { ScreenKind::Figure, "figure" }, { ScreenKind::Page, "page" }, { ScreenKind::ScrollBar, "scrollbar" },
              { ScreenKind::Slider, "slider" }, { ScreenKind::Monitor, "monitor" }, { ScreenKind::Paint, "paint" },
              { ScreenKind::StartMenu, "startmenu" }, { ScreenKind::Hint, "hint" } };

    // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part, so
    // the result is never empty. The parts are views into text and must not outlive it.
    std::vector<std::string_view> Split(std::string_view text, char at)
    {
        std::vector<std::string_view> parts;
        for (;;) {
            size_t found = text.find(at);
            parts.push_back(text.substr(0, found));
            if (found == std::string_view::npos)
                return parts;
            text.remove_prefix(found + 1);
        }
    }

    bool ReadSteps(std::string_view text, ScreenItem& item)
    {
        // Leaves the step fields as ScreenItem sets them up; LastStepNamed takes a lastStep of
        // INT_MAX as naming no last step.
        if (text == "*")
            return true;
        // One range alone is kept as its two ends: "2-3" sets firstStep 2 and lastStep 3 and
        // leaves steps empty, which is how OnStep knows to compare with the range. A single "2"
        // has no dash and goes through the list below.
        if (size_t dash = text.find('-'); dash != std::string_view::npos && text.find(',') == std::string_view::npos)
            return ReadSheetInt(text.substr(0, dash), item.firstStep)
                && ReadSheetInt(text.substr(dash + 1), item.lastStep) && item.firstStep >= 1
                && item.firstStep <= item.lastStep && item.lastStep <= kMaxStep;
        // A list, whose parts may be ranges of their own ("4-5,9").
        for (std::string_view part : Split(text, ',')) {
            int first = 0;
            int last = 0;
            const size_t dash = part.find('-');
            if (dash == std::string_view::npos
                    ? !ReadSheetInt(part, first)
                    : !ReadSheetInt(part.substr(0, dash), first) || !ReadSheetInt(part.substr(dash + 1), last))
                return false;
            if (dash == std::string_view::npos)
                last = first;
            if (first < 1 || first > last || last > kMaxStep)
                return false;
            // "4-5,9" ends as 4, 5, 9. The order written is kept and a repeated step is stored
            // twice, which is why LastStepNamed looks for the largest and not the last.
            for (int step = first; step <= last; ++step)
                item.steps.push_back(step);
        }
        return true;
    }

    bool ReadPlace(std::string_view text, ScreenItem& item)
    {
        // No place at all, which differs from a place at 0,0: item.place stays unset.
        if (text == "-")
            return true;
        std::vector<std::string_view> parts = Split(text, ',');
        if (parts.size() != 2 && parts.size() != 4)
            return false;
        ScreenRect r;
        int* fields[] = { &r.x, &r.y, &r.width, &r.height };
        for (size_t i = 0; i < parts.size(); ++i)
            if (!ReadSheetInt(parts[i], *fields[i]))
                return false;
        // A size of zero passes here; the kinds that need a real area check for it in ReadLine.
        if (r.width < 0 || r.height < 0)
            return false;
        item.place = r;
        return true;
    }

    // "1006", "1006,1008", "1006-1011" or "*" (0: every question).
    bool ReadIds(std::string_view text, std::vector<int>& ids)
    {
        // 0 lies below kFirstId, so it cannot clash with a question's id, and a written "0" is
        // refused. ItemsOf looks under it for every question.
        if (text == "*") {
            ids.push_back(0);
            return true;
        }
        for (std::string_view part : Split(text, ',')) {
            int first = 0;
            int last = 0;
            const size_t dash = part.find('-');
            // Without a dash, substr(0, npos) is the whole part, so first and last are read from
            // the same number. "1006-1011" gives six ids.
            if (!ReadSheetInt(part.substr(0, dash), first)
                || !ReadSheetInt(dash == std::string_view::npos ? part : part.substr(dash + 1), last)
                || first < kFirstId || last > kLastId || first > last)
                return false;
            for (int id = first; id <= last; ++id)
                ids.push_back(id);
        }
        return true;
    }

    // The reason a line cannot be taken, or "" with item filled in.
    std::string ReadLine(std::string_view line, ScreenItem& item, std::vector<int>& ids)
    {
        // On a refusal item and ids may already be partly filled, so the caller must drop them.
        std::vector<std::string_view> columns = SheetColumns(line);
        if (columns.size() < 5)
            return "a line is: id, steps, kind, place and text, separated by tabs";
        if (!ReadIds(columns[0], ids))
            return "the ids are not question ids from 1001 to 1643 (\"1006\", \"1006,1008\", \"1006-1011\"), nor \"*\"";
        if (!ReadSteps(columns[1], item))
            return "the steps are not written \"2\", \"2-3\", \"2,4\", \"2-3,5\" or \"*\"";
        std::optional<ScreenKind> kind = ScreenKindNamed(columns[2]);
        if (!kind)
            return "unknown kind \"" + std::string(columns[2]) + "\"";
        item.kind = *kind;
        // A text may hold tabs of its own: the rest of the line is the text.
        const size_t textStart = size_t(columns[4].data() - line.data());
        // The offset is valid because the columns are views into line. With "1006", "2", "list"
        // and "-" before it, one tab after each, the text starts at 14.
        item.text = std::string(line.substr(textStart));
        // Must come before ReadPlace, which would refuse a lone method number as a place.
        if (item.kind == ScreenKind::Hint) {
            if (!ReadSheetInt(columns[3], item.method) || item.method < 1)
                return "a hint's place is the number of its method";
            if (item.text.empty())
                return "a hint needs its text";
            return "";
        }
        if (!ReadPlace(columns[3], item))
            return "the place is not written \"x,y\", \"x,y,w,h\" or \"-\"";
        // ScrollPositionOf reads both the kind and the text, so this check has to follow their
        // assignment. A scroll bar or slider that is accepted has a position and an area above
        // zero.
        if (item.kind == ScreenKind::ScrollBar
            && (!item.place || item.place->width <= 0 || item.place->height <= 0 || !ScrollPositionOf(item)))
            return "a scroll bar is placed \"x,y,w,h\" with its box's position in its range (\"5/5\")";
        if (item.kind == ScreenKind::Slider
            && (!item.place || item.place->width <= 0 || item.place->height <= 0 || !ScrollPositionOf(item)))
            return "a slider is placed \"x,y,w,h\" with its thumb's position in its range (\"2/3\", or \"10/100/100\" "
                   "with the positions from one tick mark to the next)";
        if (item.kind == ScreenKind::Paint && (!item.place || item.place->width <= 0 || item.place->height <= 0))
            return "a paint program's area is placed \"x,y,w,h\"";
        return "";
    }

} // namespace

bool ScreenItem::OnStep(int step) const
{
    // A written list of steps wins over the range.
    if (!steps.empty())
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    return step >= firstStep && step <= lastStep;
}

// A lone "*" is a label (a calculator's multiply key), not a mark on nothing.
bool ScreenItem::Marked() const { return text.size() > 1 && text.front() == '*'; }

namespace {

    // The kinds whose text may end in a '~' and what the thing shows beyond its name: an icon's, a file's, a task
    // button's or a push button's picture, a check box's or radio button's state ("~不可用").
    bool HasPicture(ScreenKind kind)
    {
        // For other kinds a '~' stays in the name, and in a list's entries it separates the
        // columns instead.
        return kind == ScreenKind::Icon || kind == ScreenKind::File || kind == ScreenKind::Task
            || kind == ScreenKind::Button || kind == ScreenKind::Check || kind == ScreenKind::Radio;
    }

    // Begins with the '~' itself, so Plain cuts the whole of it from a check box's or radio
    // button's name.
    constexpr std::string_view kGreyed = "~不可用";

} // namespace

// The name without its mark and its picture: "*A~B" gives "A" for an icon, but "A~B" for a kind
// without a picture.
std::string ScreenItem::Plain() const
{
    const std::string plain = Marked() ? text.substr(1) : text;
    return HasPicture(kind) ? plain.substr(0, plain.find('~')) : plain;
}

std::string ScreenItem::Picture() const
{
    const std::string plain = Marked() ? text.substr(1) : text;
    const size_t tilde = HasPicture(kind) ? plain.find('~') : std::string::npos;
    // Without a '~' the name itself stands for the picture. Only the first '~' divides, so "A~B~C"
    // gives "B~C", and "A~" gives an empty string, not the name.
    return tilde == std::string::npos ? plain : plain.substr(tilde + 1);
}

bool ScreenItem::Greyed() const
{
    return (kind == ScreenKind::Check || kind == ScreenKind::Radio) && text.ends_with(kGreyed);
}

// Splits the text as written, so a leading '*' stays on the first entry, where ListEntryOf reads
// it as selected. An empty text gives one empty entry.
std::vector<std::string> ScreenItem::Entries() const
{
    std::vector<std::string> entries;
    for (std::string_view part : Split(text, '|'))
        entries.emplace_back(part);
    return entries;
}

// The '*' is looked for before the box: "*[x]A~B" is selected, ticked, with columns "A" and "B",
// while in "[x]*A" the star stays part of the column. With neither box form, out.box keeps its
// initial value.
ListEntry ListEntryOf(const std::string& entry)
{
    ListEntry out;
    std::string_view rest = entry;
    if (rest.starts_with("*")) {
        out.selected = true;
        rest.remove_prefix(1);
    }
    if (rest.starts_with("[x]") || rest.starts_with("[ ]")) {
        out.box = rest[1] == 'x' ? 1 : 0;
        rest.remove_prefix(3);
    }
    for (std::string_view column : Split(rest, '~'))
        out.columns.emplace_back(column);
    return out;
}

std::optional<ScrollPosition> ScrollPositionOf(const ScreenItem& item)
{
    const std::vector<std::string_view> parts = Split(item.text, '/');
    // Only a slider may have the third number, the distance between tick marks; "10/100/100" on a
    // scroll bar is refused.
    const size_t most = item.kind == ScreenKind::Slider ? 3 : 2;
    ScrollPosition at;
    // The count is tested first, so that parts[0] and parts[1] exist when they are read. Both ends
    // of the range are allowed: "0/5" and "5/5" are positions.
    if (parts.size() < 2 || parts.size() > most || !ReadSheetInt(parts[0], at.pos) || !ReadSheetInt(parts[1], at.max)
        || at.pos < 0 || at.pos > at.max)
        return std::nullopt;
    if (parts.size() == 3 && (!ReadSheetInt(parts[2], at.every) || at.every < 1))
        return std::nullopt;
    return at;
}

std::optional<ScreenKind> ScreenKindNamed(std::string_view word)
{
    for (const auto& [kind, name] : kKindWords)
        if (word == name)
            return kind;
    return std::nullopt;
}

const char* ScreenKindName(ScreenKind kind)
{
    for (const auto& [known, name] : kKindWords)
        if (known == kind)
            return name;
    return "";
}

bool ScreenSheets::Read(std::string_view text, const std::string& name, std::string* error)
{
    return ForEachSheetLine(text, [&](std::string_view line, int number) {
        // Made anew for each line, so no steps or place carry over from the line before.
        ScreenItem item;
        std::vector<int> ids;
        item.where = name + ":" + std::to_string(number);
        std::string reason = ReadLine(line, item, ids);
        if (!reason.empty()) {
            if (error)
                *error = item.where + ": " + reason;
            return false;
        }
        // Each id gets its own copy of the item. Nothing of a refused line is filed, but the lines
        // accepted before it stay.
        for (int id : ids)
            m_byId[id].push_back(item);
        return true;
    });
}

std::vector<const ScreenItem*> ScreenSheets::ItemsOf(int id, int step) const
{
    std::vector<const ScreenItem*> items;
    // The question's own items come first, then those for every question, each group in the order
    // it was read.
    for (int owner : { id, 0 }) {
        auto found = m_byId.find(owner);
        if (found == m_byId.end())
            continue;
        for (const ScreenItem& item : found->second)
            if (item.OnStep(step))
                items.push_back(&item);
    }
    return items;
}

// The highest step that the question's own lines name, or 0 if they name none: "2-3" and "5,4"
// give 5. Lines under "*" as id are not looked at.
int ScreenSheets::LastStepNamed(int id) const
{
    int last = 0;
    auto found = m_byId.find(id);
    for (const ScreenItem& item : found == m_byId.end() ? std::vector<ScreenItem> {} : found->second) {
        if (!item.steps.empty())
            last = std::max(last, *std::max_element(item.steps.begin(), item.steps.end()));
        else if (item.lastStep != INT_MAX)
            last = std::max(last, item.lastStep);
    }
    return last;
}

std::optional<ScreenSheets> ReadScreenSheets(const std::string& folder, std::string* error)
{
    ScreenSheets sheets;
    // All or nothing: one file that fails discards the sheets already read.
    for (const std::string& sheet : SheetFiles(folder))
        if (!sheets.Read(ReadSheetFile(sheet), fs::path(sheet).filename().string(), error))
            return std::nullopt;
    return sheets;
}

} // namespace mkcourse
