#pragma once
// CRecEvent: one command of a question's demonstration script ("slide.dat"), and the reader that turns
// the script's text into them. The script is GBK text, one command a line: a command word, a space, and
// the word's arguments ("MoveTo 120,340", "KeyDown "Ctrl",29", "InputFocus "新建文件夹"", "BeginMouse ").
// The replay (demo_replay.h) plays the commands on the live step windows.

#include "engine/engine_types.h"
#include "platform/base/cstring.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CRecEvent : public CObject {
public:
    // The command numbers, as the script words name them.
    enum Type : std::int32_t {
        kDelay = 1,
        kMoveTo = 2,
        kLeftDown = 3,
        kLeftUp = 4,
        kRightDown = 5,
        kRightUp = 6,
        kLeftClick = 7,
        kLeftDoubleClick = 8,
        kRightClick = 9,
        kKeyDown = 10,
        kKeyUp = 11,
        kInputFocus = 12,
        kGoto = 13,
        kBeginMouse = 14,
        kEndMouse = 15,
        kGoDirect = 16,
        kMoveMode = 17,
        kFocusMode = 18,
    };

    std::int32_t m_type { 0 };
    std::int32_t m_msg { 0 }; // the window message of a move, button or key command, else 0
    std::int32_t m_x { 0 }; // x of MoveTo; the virtual key of KeyDown and KeyUp
    // y of MoveTo; milliseconds of Delay; the step of Goto; the flag of GoDirect, MoveMode and FocusMode;
    // the scan code of KeyDown and KeyUp; the (unused) number after a button command.
    std::int32_t m_value { 0 };
    CString m_text; // InputFocus: the text to type (UTF-8)
};

// What a script's text yields: its commands in order, and the rest of each line whose word is not a
// command word (from after the first space, line end included), in order.
struct DemoScript {
    std::vector<std::unique_ptr<CRecEvent>> events;
    std::vector<CString> unknownWords;
};

// Reads a deciphered script (GBK text, up to its first zero byte). Lines are read at most 3022 bytes at
// a time, a longer line going on as the next; a line without a space yields nothing; words are compared
// without regard to case; malformed KeyDown, KeyUp and InputFocus lines are skipped.
DemoScript ParseDemoScript(std::string_view gbkText);

// The virtual-key code of a key name of the script ("Ctrl" 17, "F5" 116, "a" 97); 0 for an unknown name.
int DemoKeyCode(std::string_view name);
