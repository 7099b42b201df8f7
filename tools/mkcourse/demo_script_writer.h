#pragma once
// Writes a demonstration script, one command a line, as the replay reads it: points are client pixels of
// the step window, keys are named as the script names them ("Ctrl", "Enter", "A", "F5") with their scan
// codes, and typed text fills the focused field.

#include "platform/base/win_types.h"

#include <optional>
#include <string>

namespace mkcourse {

class DemoScriptWriter {
public:
    void Goto(int step);
    void FocusMode(int mode);
    // Between the two the system cursor itself moves and clicks, as the learner's hand does.
    void BeginMouse();
    void EndMouse();
    void MoveTo(POINT pt);
    void LeftClick();
    void LeftDoubleClick();
    void RightClick();
    void LeftDown();
    void LeftUp();
    void RightDown();
    void RightUp();
    // A key with every modifier of mods held (1 Ctrl, 2 Shift, 4 Alt), let go in the reverse order.
    void Key(UINT virtualKey, unsigned mods = 0);
    // Presses (down) or lets go (up, in the reverse order) every modifier of mods.
    void Keys(unsigned mods, bool down);
    // The mouse-key flags (MK_LBUTTON, ...) the replay sends with its moves.
    void MoveMode(unsigned keys);
    void InputText(const std::string& utf8);
    void Delay(int ms);

    // At a learner's pace: the pointer glides to pt in steps of a few pixels (a jump when it has not been
    // anywhere yet), and typed text grows a character at a time, each a short wait after the last.
    void GlideTo(POINT pt);
    void TypeText(const std::string& utf8);

    // The script so far (UTF-8, CRLF line ends).
    const std::string& Text() const { return m_text; }

private:
    void Line(const std::string& line);
    void KeyEvent(const char* word, UINT virtualKey);

    std::string m_text;
    std::optional<POINT> m_at; // where the last move left the pointer
};

// The script's name of a virtual key ("Esc", "F5", "A"), "" for a key it cannot name.
std::string DemoKeyName(UINT virtualKey);
// The name a hint gives a key: as printed on its cap, for keys the demonstration script has no name for too.
std::string KeyCapName(UINT virtualKey);

} // namespace mkcourse
