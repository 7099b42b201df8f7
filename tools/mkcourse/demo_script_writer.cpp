/*
 * Composes a demonstration script as text, one command a line. The simple commands each append a
 * single line, while key presses, glides and typed text are put together from those. Two things
 * are kept between calls: the text so far and the pointer's last position, from which the next
 * glide starts. Key names and scan codes come from tables shared by the lookup functions.
 */
#include "tools/mkcourse/demo_script_writer.h"

#include "platform/base/win_messages.h"

#include <iterator>
#include <utility>

namespace mkcourse {

namespace {

    struct NamedKey {
        UINT key;
        const char* name;
        int scan;
    };

    // Both ScanCode and DemoKeyName search this table first. The codes are plain numbers without
    // the prefix that tells extended keys such as the arrows from the numeric pad.
    constexpr NamedKey kNamedKeys[] = { { VK_BACK, "BackSpace", 14 }, { VK_TAB, "Tab", 15 }, { VK_RETURN, "Enter", 28 },
        { VK_SHIFT, "Shift", 42 }, { VK_CONTROL, "Ctrl", 29 }, { VK_MENU, "Alt", 56 }, { VK_CAPITAL, "CapsLock", 58 },
        { VK_ESCAPE, "Esc", 1 }, { VK_SPACE, "Space", 57 }, { VK_LEFT, "Left", 75 }, { VK_UP, "Up", 72 },
        { VK_RIGHT, "Right", 77 }, { VK_DOWN, "Down", 80 }, { VK_SNAPSHOT, "Print Screen", 55 },
        { VK_INSERT, "Insert", 82 }, { VK_DELETE, "Delete", 83 }, { VK_LWIN, "Win", 91 } };

    // Scan codes of the letter keys A to Z and the digit keys 0 to 9 on the usual keyboard.
    constexpr int kLetterScans[26]
        = { 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44 };
    // Indexed by the digit, so 0 comes first although its key lies after 9 on the keyboard, hence
    // the 11.
    constexpr int kDigitScans[10] = { 11, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    // F11 and F12 do not continue the run of F1 to F10, so the codes are listed instead of
    // computed.
    constexpr int kFunctionScans[12] = { 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88 };

    // Letters and digits have their character codes as virtual keys, which gives the index
    // directly: 'C' is index 2, scan code 46. A key in none of the tables gives 0.
    int ScanCode(UINT key)
    {
        for (const NamedKey& named : kNamedKeys)
            if (named.key == key)
                return named.scan;
        if (key >= 'A' && key <= 'Z')
            return kLetterScans[key - 'A'];
        if (key >= '0' && key <= '9')
            return kDigitScans[key - '0'];
        if (key >= VK_F1 && key <= VK_F12)
            return kFunctionScans[key - VK_F1];
        return 0;
    }

    constexpr int kGlideMs = 500; // the pointer's way to its next target
    // kGlideMs is divided by this in whole numbers, 500 / 10 = 50 ms a frame; a count that does
    // not divide it evenly would shorten the glide.
    constexpr int kGlideFrames = 10;
    constexpr int kKeyMs = 150; // between two typed characters

    // The order of this table is the order of pressing: Ctrl, Shift, Alt.
    constexpr std::pair<unsigned, UINT> kModifiers[] = { { 1, VK_CONTROL }, { 2, VK_SHIFT }, { 4, VK_MENU } };

} // namespace

std::string DemoKeyName(UINT virtualKey)
{
    for (const NamedKey& named : kNamedKeys)
        if (named.key == virtualKey)
            return named.name;
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return "F" + std::to_string(virtualKey - VK_F1 + 1);
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return std::string(1, char(virtualKey));
    return "";
}

std::string KeyCapName(UINT virtualKey)
{
    // Keys a learner presses that a demonstration never replays: the script's key names do not hold them.
    switch (virtualKey) {
    case VK_PRIOR:
        return "PageUp";
    case VK_NEXT:
        return "PageDown";
    case VK_HOME:
        return "Home";
    case VK_END:
        return "End";
    default:
        return DemoKeyName(virtualKey);
    }
}

void DemoScriptWriter::Line(const std::string& line) { m_text += line + "\r\n"; }

void DemoScriptWriter::Goto(int step) { Line("Goto " + std::to_string(step)); }

void DemoScriptWriter::FocusMode(int mode) { Line("FocusMode " + std::to_string(mode)); }

void DemoScriptWriter::BeginMouse() { Line("BeginMouse "); }

void DemoScriptWriter::EndMouse() { Line("EndMouse "); }

// The one place that records the position, so a glide starts correctly after a plain move as well.
void DemoScriptWriter::MoveTo(POINT pt)
{
    Line("MoveTo " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    m_at = pt;
}

void DemoScriptWriter::GlideTo(POINT pt)
{
    if (m_at && (m_at->x != pt.x || m_at->y != pt.y)) {
        // A copy is needed, as each MoveTo below overwrites m_at.
        const POINT from = *m_at;
        // Every frame is worked out from the starting point, so rounding does not add up. From
        // (100,100) to (200,50) the first frame is (110,95) and the ninth (190,55); the move after
        // the loop lands exactly on pt. Nine waits here and one there make 500 ms. With no earlier
        // position, or already at pt, only that last move and wait are written.
        for (int frame = 1; frame < kGlideFrames; ++frame) {
            MoveTo(
                { from.x + (pt.x - from.x) * frame / kGlideFrames, from.y + (pt.y - from.y) * frame / kGlideFrames });
            Delay(kGlideMs / kGlideFrames);
        }
    }
    MoveTo(pt);
    Delay(kGlideMs / kGlideFrames);
}

void DemoScriptWriter::TypeText(const std::string& utf8)
{
    // InputFocus puts its whole text in the field: each line holds one character more.
    for (size_t end = 0; end < utf8.size();) {
        ++end;
        // Takes in the continuation bytes of a UTF-8 character (10xxxxxx), so that no line ends in
        // half a character. For "a中" the lines hold "a" and then "a中", cut at bytes 1 and 4. An
        // empty text writes nothing at all.
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        InputText(utf8.substr(0, end));
        Delay(kKeyMs);
    }
}

void DemoScriptWriter::LeftClick() { Line("LeftClick 1"); }

void DemoScriptWriter::LeftDoubleClick() { Line("LeftDoubleClick 1"); }

void DemoScriptWriter::RightClick() { Line("RightClick 1"); }

void DemoScriptWriter::LeftDown() { Line("LeftDown 1"); }

void DemoScriptWriter::LeftUp() { Line("LeftUp 1"); }

void DemoScriptWriter::RightDown() { Line("RightDown 1"); }

void DemoScriptWriter::RightUp() { Line("RightUp 1"); }

// Gives lines such as KeyDown "Enter",28. A key without a name or scan code would be written as
// "",0.
void DemoScriptWriter::KeyEvent(const char* word, UINT virtualKey)
{
    Line(std::string(word) + " \"" + DemoKeyName(virtualKey) + "\"," + std::to_string(ScanCode(virtualKey)));
}

// With mods 5 this presses Ctrl and then Alt, and lets go of Alt before Ctrl. Bits other than 1, 2
// and 4 are ignored.
void DemoScriptWriter::Keys(unsigned mods, bool down)
{
    if (down) {
        for (const auto& [bit, key] : kModifiers)
            if (mods & bit)
                KeyEvent("KeyDown", key);
        return;
    }
    for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it)
        if (mods & it->first)
            KeyEvent("KeyUp", it->second);
}

// The modifiers enclose the key: 'S' with mods 1 gives Ctrl down, S down, S up, Ctrl up.
void DemoScriptWriter::Key(UINT virtualKey, unsigned mods)
{
    Keys(mods, true);
    KeyEvent("KeyDown", virtualKey);
    KeyEvent("KeyUp", virtualKey);
    Keys(mods, false);
}

void DemoScriptWriter::MoveMode(unsigned keys) { Line("MoveMode " + std::to_string(keys)); }

// The text goes between the quotes as it is, so it must hold no line break: a command is one line.
void DemoScriptWriter::InputText(const std::string& utf8) { Line("InputFocus \"" + utf8 + "\""); }

void DemoScriptWriter::Delay(int ms) { Line("Delay " + std::to_string(ms)); }

} // namespace mkcourse
