#pragma once
// Keys of the X keyboard bound to characters it has no key for (Chinese), while the object lives, so that
// xdotool types them with keys of their own. Left to itself xdotool binds a spare key to each such
// character just before pressing it and unbinds it right after; a program that reads the key event a
// moment later finds the key bound to nothing and sees no character.

#include <X11/Xlib.h>

#include <string>
#include <vector>

class BoundKeys {
public:
    // Binds a free key to each character of utf8 that no key types yet; nothing without a display.
    BoundKeys(Display* display, const std::string& utf8)
        : m_display(display)
    {
        if (!m_display)
            return;
        int first = 0, last = 0;
        XDisplayKeycodes(m_display, &first, &last);
        for (char32_t ch : CodePoints(utf8)) {
            KeySym symbol = ch < 0x80 ? KeySym(ch) : KeySym(0x1000000 + ch);
            if (XKeysymToKeycode(m_display, symbol) != 0)
                continue;
            int code = FreeKey(first, last);
            if (code == 0)
                break;
            XChangeKeyboardMapping(m_display, code, 1, &symbol, 1);
            m_bound.push_back(code);
        }
        XSync(m_display, False);
    }
    ~BoundKeys()
    {
        for (int code : m_bound) {
            KeySym none = NoSymbol;
            XChangeKeyboardMapping(m_display, code, 1, &none, 1);
        }
        if (m_display)
            XSync(m_display, False);
    }
    BoundKeys(const BoundKeys&) = delete;
    BoundKeys& operator=(const BoundKeys&) = delete;

private:
    static std::vector<char32_t> CodePoints(const std::string& utf8)
    {
        std::vector<char32_t> points;
        for (size_t i = 0; i < utf8.size();) {
            unsigned char lead = static_cast<unsigned char>(utf8[i]);
            int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t point = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k)
                point = (point << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
            points.push_back(point);
            i += size_t(length);
        }
        return points;
    }

    // A key no symbol is bound to, that this object has not taken yet; 0 when none is left.
    int FreeKey(int first, int last) const
    {
        int perKey = 0;
        for (int code = last; code >= first; --code) {
            KeySym* symbols = XGetKeyboardMapping(m_display, KeyCode(code), 1, &perKey);
            bool free = true;
            for (int k = 0; symbols && k < perKey; ++k)
                free = free && symbols[k] == NoSymbol;
            if (symbols)
                XFree(symbols);
            bool taken = false;
            for (int bound : m_bound)
                taken = taken || bound == code;
            if (free && !taken)
                return code;
        }
        return 0;
    }

    Display* m_display { nullptr };
    std::vector<int> m_bound;
};
