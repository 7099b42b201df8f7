/*
 * Turns the text of a demonstration script into a list of command records. ParseDemoScript cuts
 * the text into reads and splits each at its first space; the front part is looked up in a word
 * table, and MakeEvent fills a record from the rest in a way that depends on the command's type.
 * Cutting and searching work on the GBK bytes, and text becomes UTF-8 only when it is stored.
 */
#include "engine/rec_event.h"

#include "platform/base/gbk.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// A script line is read at most this many bytes at a time.
constexpr size_t kLineChunk = 3022;

// A decimal number as the C library's atoi reads it: leading white space and a sign allowed, the digits up
// to the first other character; 0 without digits. Held within 32 bits.
std::int32_t ReadNumber(std::string_view text)
{
    // The scan stops at the view's end, which atoi cannot know: for a Delay with nothing after its
    // space it would skip the line end and read the next line.
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    long long value = 0;
    // The cap of 2^32 keeps a long run of digits from overflowing and still lies beyond both
    // 32-bit limits, so the clamp below settles on the right one: "99999999999" ends as
    // 2147483647.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL << 32);
    value = negative ? -value : value;
    return std::int32_t(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

CString FromGbk(std::string_view gbk) { return CString(GbkToUtf8Lossy(gbk)); }

struct Word {
    const char* name;
    CRecEvent::Type type;
    std::int32_t msg;
};

// A new command needs a row here and a Type value, and a case in MakeEvent unless its argument is
// a single number.
constexpr Word kWords[] = {
    { "Delay", CRecEvent::kDelay, 0 },
    { "MoveTo", CRecEvent::kMoveTo, 512 },
    { "LeftDown", CRecEvent::kLeftDown, 513 },
    { "LeftUp", CRecEvent::kLeftUp, 514 },
    { "RightDown", CRecEvent::kRightDown, 516 },
    { "RightUp", CRecEvent::kRightUp, 517 },
    { "LeftClick", CRecEvent::kLeftClick, 0 },
    { "LeftDoubleClick", CRecEvent::kLeftDoubleClick, 0 },
    { "RightClick", CRecEvent::kRightClick, 0 },
    { "KeyDown", CRecEvent::kKeyDown, 256 },
    { "KeyUp", CRecEvent::kKeyUp, 257 },
    { "InputFocus", CRecEvent::kInputFocus, 0 },
    { "Goto", CRecEvent::kGoto, 0 },
    { "BeginMouse", CRecEvent::kBeginMouse, 0 },
    { "EndMouse", CRecEvent::kEndMouse, 0 },
    { "GoDirect", CRecEvent::kGoDirect, 0 },
    { "MoveMode", CRecEvent::kMoveMode, 0 },
    { "FocusMode", CRecEvent::kFocusMode, 0 },
};

const Word* FindWord(std::string_view word)
{
    for (const Word& w : kWords)
        if (EqualsNoCase(word, w.name))
            return &w;
    return nullptr;
}

// The record of one line's command word and argument text; nullptr when the line yields none.
std::unique_ptr<CRecEvent> MakeEvent(const Word& word, std::string_view args)
{
    auto event = std::make_unique<CRecEvent>();
    event->m_type = word.type;
    event->m_msg = word.msg;
    switch (word.type) {
    case CRecEvent::kMoveTo: {
        // ReadNumber stops at the comma, so "120,340" gives 120 here and 340 from the text after
        // the comma.
        event->m_x = ReadNumber(args);
        size_t comma = args.find(',');
        event->m_value = comma == std::string_view::npos ? 0 : ReadNumber(args.substr(comma + 1));
        break;
    }
    case CRecEvent::kKeyDown:
    case CRecEvent::kKeyUp: {
        // "Name",scan: the name lies between the first character and the one before the comma.
        size_t comma = args.find(',');
        if (comma == std::string_view::npos)
            return nullptr;
        // In "Ctrl",29 the comma is at 6, so four characters from position 1 give Ctrl. With the
        // comma before position 2, comma - 2 would wrap round to a huge length.
        std::string_view name = comma >= 2 ? args.substr(1, comma - 2) : std::string_view();
        event->m_x = DemoKeyCode(name);
        event->m_value = ReadNumber(args.substr(comma + 1));
        break;
    }
    case CRecEvent::kInputFocus: {
        size_t open = args.find('"');
        size_t close = args.rfind('"');
        // A lone quote is found by both searches. Ending at the last quote keeps quotes inside the
        // text, and an empty pair still makes a record.
        if (open == std::string_view::npos || close == open)
            return nullptr;
        event->m_text = FromGbk(args.substr(open + 1, close - open - 1));
        break;
    }
    case CRecEvent::kBeginMouse:
    case CRecEvent::kEndMouse:
        break;
    default:
        event->m_value = ReadNumber(args);
        break;
    }
    return event;
}

} // namespace

int DemoKeyCode(std::string_view name)
{
    struct Key {
        const char* name;
        int code;
    };
    static constexpr Key kKeys[] = { { "BackSpace", 8 }, { "Tab", 9 }, { "Enter", 13 }, { "Shift", 16 }, { "Ctrl", 17 },
        { "Alt", 18 }, { "CapsLock", 20 }, { "Esc", 27 }, { "Space", 32 }, { "Left", 37 }, { "Up", 38 },
        { "Right", 39 }, { "Down", 40 }, { "Print Screen", 44 }, { "Insert", 45 }, { "Delete", 46 }, { "Win", 91 },
        { "F1", 112 }, { "F2", 113 }, { "F3", 114 }, { "F4", 115 }, { "F5", 116 }, { "F6", 117 }, { "F7", 118 },
        { "F8", 119 }, { "F9", 120 }, { "F10", 121 }, { "F11", 122 }, { "F12", 123 } };
    for (const Key& key : kKeys)
        if (EqualsNoCase(name, key.name))
            return key.code;
    if (name.size() == 1)
        return static_cast<unsigned char>(name[0]);
    return 0;
}

DemoScript ParseDemoScript(std::string_view gbkText)
{
    DemoScript script;
    size_t at = 0;
    while (at < gbkText.size()) {
        // One read: up to and with the line end, or a full chunk.
        size_t end = gbkText.find('\n', at);
        end = end == std::string_view::npos ? gbkText.size() : end + 1;
        // A line of 4000 bytes is read as 3022 and then 978; the second read is split at its own
        // first space, like any line.
        end = std::min(end, at + kLineChunk);
        std::string_view line = gbkText.substr(at, end - at);
        at = end;

        size_t space = line.find(' ');
        // Even a command without arguments needs its space: "BeginMouse" alone is dropped here.
        if (space == std::string_view::npos)
            continue;
        std::string_view args = line.substr(space + 1);
        const Word* word = FindWord(line.substr(0, space));
        if (!word) {
            script.unknownWords.push_back(FromGbk(args));
            continue;
        }
        // A line MakeEvent rejects is left out of both lists, so events holds no null entries.
        if (std::unique_ptr<CRecEvent> event = MakeEvent(*word, args))
            script.events.push_back(std::move(event));
    }
    return script;
}
