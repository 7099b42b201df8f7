/*
 * Turns a menu sheet's text into encoded pictures, entry labels or the titles of a menu bar.
 * SheetReader takes the sheet line by line: an unindented line changes its state or adds one
 * entry, and an indented one belongs to the block opened above it. Add turns each wanted picture's
 * description into bytes. A panel is drawn only once its block ends, so a caller that wants
 * pictures must call Finish after the last line. ExpandMenuSheet keeps each result for the whole
 * process behind a mutex, and MenuSheetPictures looks there before drawing. MenuBarTitlesOf makes
 * its own pass and shares only the small parsers.
 */
#include "tools/mkcourse/menu_sheet.h"

#include "tools/mkcourse/picture.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace {

using namespace mkcourse;
using Pictures = std::vector<std::pair<std::string, std::string>>;

struct Look {
    std::uint32_t restFill { 0xFFFFFF };
    std::uint32_t restText { 0 };
    std::uint32_t pointerFill { 0 };
    std::uint32_t pointerText { 0xFFFFFF };
    int textX { 0 };
    int textSize { 12 };
    int iconSize { 0 };
};

// strtoul stops at the first character that is no hex digit, so "#12g456" leaves end short of the
// seventh character and fails. rgb is overwritten even then, so callers must drop it on false.
bool ParseColour(const std::string& text, std::uint32_t& rgb)
{
    if (text.size() != 7 || text[0] != '#')
        return false;
    char* end = nullptr;
    rgb = std::uint32_t(std::strtoul(text.c_str() + 1, &end, 16));
    return end == text.c_str() + 7;
}

// Reading the height stops at a non-digit, and the peek then refuses the leftover: "122x19"
// passes, "122x19a" does not. A failed read can leave zeros in width and height.
bool ParseSize(const std::string& text, int& width, int& height)
{
    char x = 0;
    std::istringstream in(text);
    return bool(in >> width >> x >> height) && x == 'x' && in.peek() == EOF && width > 0 && height > 0;
}

std::string Hex(std::uint32_t rgb)
{
    // Room for '#', six digits and the closing null; the mask below keeps the number within six
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb & 0xFFFFFF));
    return text;
}

constexpr int kArrowRoom = 14; // a submenu's arrow at an entry's right end

// An icon colour of its own for each label, so that entries can be told apart.
std::uint32_t IconColour(const std::string& label)
{
    static constexpr std::uint32_t kPalette[] { 0x2d7be3, 0xe8a33d, 0x4caf50, 0xc0392b, 0x8e44ad, 0x16a085 };
    // The sum wraps as unsigned arithmetic, and a label gives the same colour on every run. "A" is
    // 65, and 65 % 6 = 5 picks 0x16a085. With six colours, two labels can share one.
    std::uint32_t hash = 0;
    for (unsigned char c : label)
        hash = hash * 31 + c;
    return kPalette[hash % std::size(kPalette)];
}

// The description of one entry's picture: its fill, icon, label and submenu arrow.
std::string EntryPicture(
    const Look& look, int width, int height, const std::string& label, bool arrow, bool underPointer)
{
    std::uint32_t fill = underPointer ? look.pointerFill : look.restFill;
    std::uint32_t text = underPointer ? look.pointerText : look.restText;
    std::ostringstream out;
    out << "size " << width << "x" << height << "\nfill " << Hex(fill) << "\n";
    if (look.iconSize > 0) {
        // Centres the icon in the space left of the text: textX 20, icon 12 and height 19 give x 4
        // and y 3. The max keeps it a pixel off the edge when it fills that space.
        int x = std::max(1, (look.textX - look.iconSize) / 2), y = (height - look.iconSize) / 2;
        out << "rect " << x << " " << y << " " << look.iconSize << " " << look.iconSize << " " << Hex(IconColour(label))
            << "\n";
    }
    // The text's box runs to the entry's right edge, even under an arrow; AddEntry has already
    // checked that the label stays clear of it.
    out << "ltext " << look.textX << " 0 " << width - look.textX << " " << height << " " << look.textSize << " "
        << Hex(text) << " " << label << "\n";
    // The arrow's box is 10 wide and starts kArrowRoom from the right: in an entry 122 wide it
    // covers 108 to 118.
    if (arrow)
        out << "text " << width - kArrowRoom << " 0 10 " << height << " 8 " << Hex(text) << " ▶\n";
    return out.str();
}

// Reads one sheet, from its first line on, since each line may depend on the looks, open block,
// name ending and counts left by those before it. After a false, its callers read no further. The
// set given as only is kept by address and must outlive the reader.
class SheetReader {
public:
    // labelsOnly: the entries' labels are read and no picture is drawn.
    explicit SheetReader(std::string* error, bool labelsOnly = false)
        : m_error(error)
        , m_labelsOnly(labelsOnly)
    {
    }
    // Draws only the pictures named in only, the others read and left undrawn.
    SheetReader(std::string* error, const std::set<std::string>& only)
        : m_error(error)
        , m_only(&only)
    {
    }

    bool Line(const std::string& line);
    // A panel that ends the sheet has no later line to flush it, so this does.
    bool Finish() { return FlushPanel(); }
    Pictures& pictures() { return m_pictures; }
    std::map<std::string, std::string>& labels() { return m_labels; }

private:
    // Returns false so that a caller can set the reason and leave in one statement. m_error may be
    // null.
    bool Fail(const std::string& reason)
    {
        if (m_error)
            *m_error = reason;
        return false;
    }
    bool Add(const std::string& name, const std::string& description);
    bool Wanted(const std::string& name) const { return !m_labelsOnly && (!m_only || m_only->contains(name)); }
    bool AddEntry(const std::string& name, const std::string& lookName, int width, int height, std::string label);
    bool FlushPanel();
    bool Directive(const std::string& line);

    enum class Block { None, Panel, Buttons };
    std::string* m_error;
    bool m_labelsOnly { false };
    const std::set<std::string>* m_only { nullptr }; // the pictures to draw; every one when none
    Pictures m_pictures;
    // Filled for every entry whose look is known, whether or not its pictures are wanted.
    std::map<std::string, std::string> m_labels; // an entry's name -> its label
    std::map<std::string, Look> m_looks;
    Block m_block { Block::None };
    std::string m_panelName;
    std::string m_panelDescription;
    std::string m_stem;
    std::string m_look;
    int m_width { 0 };
    int m_height { 0 };
    std::string m_pressed { "_in.jpg" }; // the name's end of the picture under the pointer
    std::map<std::string, int> m_counts; // entries so far of each stem: a stem may go on in a new look
};

// An unwanted picture counts as success, so reading goes on; its description is not even parsed.
bool SheetReader::Add(const std::string& name, const std::string& description)
{
    if (!Wanted(name))
        return true;
    std::string reason;
    std::optional<Picture> picture = ParsePicture(description, &reason);
    std::string bytes = picture ? EncodePicture(*picture) : std::string();
    // Empty bytes stand for both failures: ParsePicture gave no picture, or the encoder gave
    // nothing, which leaves reason empty and needs the general text.
    if (bytes.empty())
        return Fail(name + ": " + (reason.empty() ? "picture cannot be encoded" : reason));
    m_pictures.emplace_back(name, std::move(bytes));
    return true;
}

bool SheetReader::AddEntry(
    const std::string& name, const std::string& lookName, int width, int height, std::string label)
{
    // A look must stand above the entries that use it, as it is looked up when the entry is added.
    auto look = m_looks.find(lookName);
    if (look == m_looks.end())
        return Fail(name + ": unknown look " + lookName);
    // "新建(N) >" becomes the label "新建(N)" with an arrow. The mark is cut before the label is
    // stored or measured.
    bool arrow = label.size() > 2 && label.compare(label.size() - 2, 2, " >") == 0;
    if (arrow)
        label.erase(label.size() - 2);
    m_labels[name] = label;
    // Skips measuring the text when neither picture is wanted. When just one is, Add leaves out
    // the other.
    if (!Wanted(name + m_pressed) && !Wanted(name + "_out.jpg"))
        return true;
    // A label cut at the entry's edge ("所有程序(P", "关闭计算") names nothing the learner can read.
    const int room = width - look->second.textX - (arrow ? kArrowRoom : 0);
    // With width 122 and textX 20 the label has 102 pixels, or 88 beside an arrow.
    if (TextInkWidth(label, look->second.textSize) > room)
        return Fail(
            name + ": \"" + label + "\" does not fit the " + std::to_string(room) + " pixels its entry leaves it");
    // The picture under the pointer comes first in the list, then the one at rest; a failure of
    // the first stops the second.
    return Add(name + m_pressed, EntryPicture(look->second, width, height, label, arrow, true))
        && Add(name + "_out.jpg", EntryPicture(look->second, width, height, label, arrow, false));
}

bool SheetReader::FlushPanel()
{
    if (m_block != Block::Panel)
        return true;
    // Closed before drawing, so that a second flush cannot add the same panel again.
    m_block = Block::None;
    return Add(m_panelName, m_panelDescription);
}

// Handles one unindented line, already trimmed. Line has flushed the panel before it and closed
// any block, so only "panel" and "buttons" leave one open.
bool SheetReader::Directive(const std::string& line)
{
    std::istringstream in(line);
    std::string word, name, third, size;
    in >> word >> name;
    if (word == "look") {
        Look look;
        std::string colours[4];
        if (!(in >> colours[0] >> colours[1] >> colours[2] >> colours[3] >> look.textX >> look.textSize
                >> look.iconSize)
            || !ParseColour(colours[0], look.restFill) || !ParseColour(colours[1], look.restText)
            || !ParseColour(colours[2], look.pointerFill) || !ParseColour(colours[3], look.pointerText))
            return Fail("bad look: " + line);
        // A repeated name replaces the look for later entries; those already drawn keep the old
        // one.
        m_looks[name] = look;
        return true;
    }
    if (word == "panel") {
        int width = 0, height = 0, y = 0;
        std::string fill, border;
        std::uint32_t fillRgb = 0, borderRgb = 0;
        if (!(in >> size >> fill >> border) || !ParseSize(size, width, height) || !ParseColour(fill, fillRgb)
            || !ParseColour(border, borderRgb))
            return Fail("bad panel: " + line);
        std::ostringstream out;
        out << "size " << size << "\nfill " << fill << "\n";
        // Four one-pixel bars: for 130x131 the bottom one lies at y 130 and the right one at x
        // 129.
        out << "rect 0 0 " << width << " 1 " << border << "\nrect 0 " << height - 1 << " " << width << " 1 " << border
            << "\nrect 0 0 1 " << height << " " << border << "\nrect " << width - 1 << " 0 1 " << height << " "
            << border << "\n";
        // Each separator stops 3 pixels short of both sides, 124 wide in a panel of 130. The loop
        // ends at the line's end or at a word that is no number, and the eof test tells them
        // apart.
        while (in >> y)
            out << "rect 3 " << y << " " << width - 6 << " 1 #aca899\n";
        if (!in.eof())
            return Fail("bad separator: " + line);
        // Nothing is drawn yet: indented lines may still add to the description.
        m_block = Block::Panel;
        m_panelName = name;
        m_panelDescription = out.str();
        return true;
    }
    // Only checked here, as the pitch changes no picture; MenuBarTitlesOf reads its value. atoi
    // gives 0 for a word that is no number, which is refused.
    if (word == "pitch")
        return std::atoi(name.c_str()) > 0 && in.eof() ? true : Fail("bad pitch: " + line);
    if (word == "pressed") {
        if (name.empty() || !in.eof())
            return Fail("bad pressed: " + line);
        m_pressed = "_" + name + ".jpg";
        return true;
    }
    if (word == "buttons" || word == "button") {
        if (!(in >> third >> size) || !ParseSize(size, m_width, m_height))
            return Fail("bad " + word + ": " + line);
        if (word == "button") {
            std::string label;
            // Takes the rest of the line, inner spaces included; with nothing left, label stays
            // empty and the line fails.
            std::getline(in >> std::ws, label);
            return !label.empty() ? AddEntry(name, third, m_width, m_height, label) : Fail("no label: " + line);
        }
        m_block = Block::Buttons;
        m_stem = name;
        m_look = third;
        return true;
    }
    return Fail("unknown menu sheet line: " + line);
}

bool SheetReader::Line(const std::string& line)
{
    size_t start = line.find_first_not_of(" \t");
    // Such a line leaves the open block open, so comments may stand between a block's entries.
    if (start == std::string::npos || line[start] == '#')
        return true;
    std::string text = line.substr(start);
    // A trailing space or carriage return would hide a submenu's " >" and keep "pitch" and
    // "pressed" lines from ending at eof.
    text.erase(text.find_last_not_of(" \r") + 1);
    if (start == 0) {
        // Must come before Directive, which may overwrite the waiting panel's name and
        // description.
        if (!FlushPanel())
            return false;
        m_block = Block::None;
        return Directive(text);
    }
    if (m_block == Block::Panel) {
        m_panelDescription += text + "\n";
        return true;
    }
    if (m_block != Block::Buttons)
        return Fail("indented line without a panel or buttons: " + text);
    // Copies, so that an entry's own size does not carry over to the next.
    int width = m_width, height = m_height;
    size_t space = text.find(' ');
    // "160x26 创建快捷方式(S)" gives its own size and the label after the space. A failed ParseSize may
    // have changed width and height, so the else restores the block's.
    if (space != std::string::npos && ParseSize(text.substr(0, space), width, height))
        text = text.substr(space + 1);
    else
        width = m_width, height = m_height;
    char name[256];
    // Counted for unwanted entries too, so names agree in every mode. The count goes up first: the
    // first entry ends in _01, the hundredth in _100.
    std::snprintf(name, sizeof name, "%s_%02d", m_stem.c_str(), ++m_counts[m_stem]);
    return AddEntry(name, m_look, width, height, text);
}

} // namespace

namespace mkcourse {

namespace {

    // Holds the pictures, or no pictures and the reason why.
    struct Expansion {
        std::optional<Pictures> pictures;
        std::string error;
    };

    // The pictures reader draws from sheet, every line read; nullopt when a line cannot be read.
    std::optional<Pictures> Read(std::string_view sheet, SheetReader& reader)
    {
        std::istringstream in { std::string(sheet) };
        std::string line;
        while (std::getline(in, line))
            if (!reader.Line(line))
                return std::nullopt;
        if (!reader.Finish())
            return std::nullopt;
        // Moves the list out, so the reader is not to be asked for it again.
        return std::move(reader.pictures());
    }

    // The course's packs are built from the sheets, and the question generator reads the menu bars and the
    // Start button from the same sheets again: each sheet is drawn whole once in the process.
    struct DrawnSheets {
        std::mutex guard;
        // Keyed by the sheet's whole text; std::less<> lets a string_view be looked up without
        // building a string.
        std::map<std::string, Expansion, std::less<>> sheets;
    };

    DrawnSheets& Drawn()
    {
        static DrawnSheets drawn;
        return drawn;
    }

} // namespace

std::optional<Pictures> ExpandMenuSheet(std::string_view sheet, std::string* error)
{
    DrawnSheets& drawn = Drawn();
    // Held while drawing, so a second thread asking for the same sheet waits and then finds it
    // done.
    std::lock_guard lock(drawn.guard);
    auto found = drawn.sheets.find(sheet);
    if (found == drawn.sheets.end()) {
        Expansion expansion;
        SheetReader reader(&expansion.error);
        expansion.pictures = Read(sheet, reader);
        // Failures are stored as well, so a bad sheet is read once and later calls get the same
        // reason.
        found = drawn.sheets.emplace(std::string(sheet), std::move(expansion)).first;
    }
    if (!found->second.pictures && error)
        *error = found->second.error;
    return found->second.pictures;
}

std::optional<Pictures> MenuSheetPictures(
    std::string_view sheet, const std::set<std::string>& names, std::string* error)
{
    {
        // This scope frees the lock before any drawing below.
        DrawnSheets& drawn = Drawn();
        std::lock_guard lock(drawn.guard);
        if (auto found = drawn.sheets.find(sheet); found != drawn.sheets.end()) {
            if (!found->second.pictures) {
                if (error)
                    *error = found->second.error;
                return std::nullopt;
            }
            Pictures named;
            for (const auto& picture : *found->second.pictures)
                if (names.contains(picture.first))
                    named.push_back(picture);
            return named;
        }
    }
    // Drawn outside the lock and not stored, since the map holds only whole sheets.
    SheetReader reader(error, names);
    return Read(sheet, reader);
}

std::map<std::string, std::string> MenuSheetLabels(std::string_view sheet)
{
    SheetReader reader(nullptr, true);
    std::istringstream in { std::string(sheet) };
    std::string line;
    // Stops at the first bad line and keeps the labels so far. Finish is not needed, as a panel
    // has no label.
    while (std::getline(in, line))
        if (!reader.Line(line))
            break;
    return std::move(reader.labels());
}

std::optional<MenuBarTitles> MenuBarTitlesOf(std::string_view sheet)
{
    MenuBarTitles titles;
    std::string pressed = "_in.jpg";
    int firstWidth = 0;
    std::istringstream in { std::string(sheet) };
    std::string line;
    while (std::getline(in, line)) {
        // Indented lines are passed over, so titles come from "button" lines alone.
        if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '#')
            continue;
        std::istringstream words { line };
        std::string word, name, look, size;
        words >> word >> name;
        if (word == "pitch") {
            titles.pitch = std::atoi(name.c_str());
            if (titles.pitch <= 0)
                return std::nullopt;
        } else if (word == "pressed") {
            pressed = "_" + name + ".jpg";
        } else if (word == "look" && name == "title") {
            std::string fill;
            if (!(words >> fill) || !ParseColour(fill, titles.fill))
                return std::nullopt;
        } else if (word == "button" && (words >> look) && look == "title") {
            int width = 0, height = 0;
            std::string label;
            if (!(words >> size) || !ParseSize(size, width, height) || !std::getline(words >> std::ws, label))
                return std::nullopt;
            label.erase(label.find_last_not_of(" \r") + 1);
            // The first title's width is kept as the pitch for a sheet that gives none.
            if (titles.labels.empty())
                firstWidth = width;
            // The three lists grow together, so one index names the same title in each.
            titles.labels.push_back(label);
            titles.resting.push_back(name + "_out.jpg");
            titles.pressed.push_back(name + pressed);
        }
    }
    if (titles.labels.empty())
        return std::nullopt;
    // Zero can only mean that no pitch line was met, since a pitch of zero or less has already
    // returned.
    if (titles.pitch == 0)
        titles.pitch = firstWidth;
    return titles;
}

} // namespace mkcourse
